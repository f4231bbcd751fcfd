// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContadorLED.h"

#include <QPainter>
#include <QPixmap>

#include "Accesibilidad.h"

namespace {

// Segment rectangles inside one 19 x 28 character, thickness 2, in the
// usual order a (top) b c d e f g (middle).
constexpr QRect Segmentos[7] = {
    QRect(5, 2, 9, 2),  QRect(14, 4, 2, 9), QRect(14, 15, 2, 9), QRect(5, 24, 9, 2),
    QRect(3, 15, 2, 9), QRect(3, 4, 2, 9),  QRect(5, 13, 9, 2),
};

int SegmentosDe(QChar c)
{
    constexpr int Digitos[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (c.isDigit())
        return Digitos[c.digitValue()];
    return c == QLatin1Char('-') ? 0x40 : 0;
}

const QBrush &BrochaApagada()
{
    static const QBrush brocha = [] {
        QPixmap patron(2, 2);
        patron.fill(Qt::black);
        QPainter p(&patron);
        p.fillRect(0, 0, 1, 1, QColor(0, 128, 0));
        p.fillRect(1, 1, 1, 1, QColor(0, 128, 0));
        return QBrush(patron);
    }();
    return brocha;
}

} // namespace

ContadorLED::ContadorLED(QWidget *parent)
    : QWidget(parent)
    , m_texto(Formato(0))
{
    InstalarAccesibilidad();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(m_texto);
}

QString ContadorLED::Formato(int valor)
{
    const QString decimal = QString::number(valor);
    return decimal.size() > 2 ? QStringLiteral("--") : decimal.rightJustified(2, QLatin1Char('0'));
}

void ContadorLED::setValor(int valor)
{
    m_valor = valor;
    const QString texto = Formato(valor);
    if (texto == m_texto)
        return;
    m_texto = texto;
    setAccessibleName(m_texto);
    update();
}

void ContadorLED::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setBrushOrigin(0, 0);
    for (int lugar = 0; lugar < 2; ++lugar) {
        const int encendidos = SegmentosDe(m_texto.at(lugar));
        const QPoint origen(lugar * AnchoCaracter, 0);
        for (int s = 0; s < 7; ++s) {
            const QRect segmento = Segmentos[s].translated(origen);
            if (encendidos & (1 << s))
                p.fillRect(segmento, QColor(0, 255, 0));
            else
                p.fillRect(segmento, BrochaApagada());
        }
    }
}
