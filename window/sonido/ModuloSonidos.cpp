// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: Qt Multimedia behind the small interface the window uses.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>
#include <mutex>
#include <utility>
#include <vector>

#include "ReproductorSonidos.h"

namespace {

class ReproductorQt : public ReproductorSonidos {
public:
    ReproductorQt()
    {
        for (std::size_t i = 0; i < m_efectos.size(); ++i)
            m_efectos[i].setSource(QUrl(QString::fromLatin1(RecursosSonidos[i])));
    }

    void Tocar(int indice) override
    {
        if (m_ultimo >= 0)
            m_efectos[static_cast<std::size_t>(m_ultimo)].stop();
        m_ultimo = indice;
        m_efectos[static_cast<std::size_t>(indice)].play();
    }

private:
    std::array<QSoundEffect, 3> m_efectos;
    int m_ultimo = -1;
};

// What Qt says while the sound devices are looked for; the sound server may
// answer from a thread of its own.
std::mutex CerrojoRetenidos;
std::vector<std::pair<QtMsgType, QString>> Retenidos;

void Retener(QtMsgType tipo, const QMessageLogContext &, const QString &mensaje)
{
    const std::lock_guard<std::mutex> cerrojo(CerrojoRetenidos);
    Retenidos.emplace_back(tipo, mensaje);
}

bool HaySalidaDeSonido()
{
    const QtMessageHandler anterior = qInstallMessageHandler(Retener);
    const bool hay = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(anterior);
    std::vector<std::pair<QtMsgType, QString>> mensajes;
    {
        const std::lock_guard<std::mutex> cerrojo(CerrojoRetenidos);
        mensajes.swap(Retenidos);
    }
    // A machine without a sound device is nothing to report; with one, what
    // went wrong on the way may matter.
    if (hay)
        for (const auto &[tipo, mensaje] : mensajes)
            qt_message_output(tipo, QMessageLogContext(), mensaje);
    return hay;
}

} // namespace

// No player at all when there is no device to play on: the window then
// plays nothing and says nothing.
extern "C" Q_DECL_EXPORT ReproductorSonidos *CrearReproductorSonidos()
{
    return HaySalidaDeSonido() ? new ReproductorQt : nullptr;
}
