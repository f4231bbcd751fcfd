// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: Qt Multimedia behind the small interface the window uses.

#include <QSoundEffect>
#include <QUrl>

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

} // namespace

extern "C" Q_DECL_EXPORT ReproductorSonidos *CrearReproductorSonidos()
{
    return new ReproductorQt;
}
