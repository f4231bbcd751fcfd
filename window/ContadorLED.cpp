// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContadorLED.h"

#include <QPainter>
#include <array>

#include "Accesibilidad.h"
#include "ImagenEscalas.h"

namespace {

// The segments a (top) b c d e f g (middle), in device pixels, for a
// character of 19 x 28 window pixels with segments 9 long and 2 thick:
// every length rounded once, so every segment comes out the same thickness
// whatever the ratio. At 1x: a = (5, 2, 9, 2), b = (14, 4, 2, 9)...
std::array<QRect, 7> Segmentos(qreal escala)
{
    // Each length is rounded to device pixels once, so segments share one thickness: at 1.5x,
    // grueso = qRound(3) = 3 and largo = qRound(13.5) = 14.
    const auto redondo = [escala](int pixeles) { return qRound(pixeles * escala); };
    const int grueso = redondo(2), largo = redondo(9);
    // Column edges: left, start of the horizontal segments, right vertical, end. At 1x this is {3,
    // 5, 14, 16}.
    const int x[] = {redondo(3), redondo(3) + grueso, redondo(3) + grueso + largo, redondo(3) + 2 * grueso + largo};
    // Row edges alternate thick and long from the top: at 1x {2, 4, 13, 15, 24, 26}.
    int y[6] = {redondo(2)};
    for (int i = 1; i < 6; ++i)
        y[i] = y[i - 1] + (i % 2 ? grueso : largo);
    // Spans column x0 to x0 + 1 and row y0 to y0 + 1, with the far edges exclusive: caja(1, 0) at
    // 1x is (5, 2) to (13, 3), 9 wide and 2 high.
    const auto caja = [&](int x0, int y0) { return QRect(QPoint(x[x0], y[y0]), QPoint(x[x0 + 1] - 1, y[y0 + 1] - 1)); };
    // Listed a to g, so index s matches bit s in SegmentosDe's masks.
    return {caja(1, 0), caja(2, 1), caja(2, 3), caja(1, 4), caja(0, 3), caja(0, 1), caja(1, 2)};
}

int SegmentosDe(QChar c)
{
    // Bit s lights segment s (a = bit 0 … g = bit 6); 0x06 sets bits 1 and 2, lighting b and c for
    // "1".
    constexpr int Digitos[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (c.isDigit())
        return Digitos[c.digitValue()];
    // '-' lights g alone; any other character lights nothing.
    return c == QLatin1Char('-') ? 0x40 : 0;
}

} // namespace

ContadorLED::ContadorLED(QWidget *parent)
    : QWidget(parent)
    , m_texto(Formato(0))
{
    InstalarAccesibilidad();
    // paintEvent covers its whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(m_texto);
}

QString ContadorLED::Formato(int valor)
{
    const QString decimal = QString::number(valor);
    // 7 gives "07", -5 gives "-5", 100 and -10 give "--". The result is always exactly two
    // characters, which Dibujar relies on.
    return decimal.size() > 2 ? QStringLiteral("--") : decimal.rightJustified(2, QLatin1Char('0'));
}

void ContadorLED::setValor(int valor)
{
    // Stored even when the shown text stays the same, for example when 100 and 250 both show "--".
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
    const QRect destino = RectanguloEnDispositivo(p, rect());
    // Rebuilt only when the device size or the text changes.
    if (m_imagen.size() != destino.size() || m_imagenTexto != m_texto) {
        m_imagen = Dibujar(m_texto, destino.size(), devicePixelRatioF());
        m_imagenTexto = m_texto;
    }
    DibujarEnDispositivo(p, destino.topLeft(), m_imagen, m_imagen.rect());
}

QImage ContadorLED::Dibujar(const QString &texto, const QSize &tamano, qreal escala)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    const std::array<QRect, 7> segmentos = Segmentos(escala);
    // Offset of the second character: 19 device pixels at 1x, qRound(28.5) = 29 at 1.5x.
    const int paso = qRound(AnchoCaracter * escala);
    const QRgb encendido = qRgb(0, 255, 0), apagado = qRgb(0, 128, 0);
    for (int lugar = 0; lugar < 2; ++lugar) {
        const int encendidos = SegmentosDe(texto.at(lugar));
        for (int s = 0; s < 7; ++s) {
            // Clipped to the image, so a widget smaller than two characters is never written out
            // of bounds.
            const QRect segmento = segmentos[std::size_t(s)].translated(lugar * paso, 0) & imagen.rect();
            for (int y = segmento.top(); y <= segmento.bottom(); ++y) {
                QRgb *linea = reinterpret_cast<QRgb *>(imagen.scanLine(y));
                for (int x = segmento.left(); x <= segmento.right(); ++x)
                    // Unlit: a checkerboard of single device pixels.
                    if (encendidos & (1 << s))
                        linea[x] = encendido;
                    else if ((x + y) % 2 == 0)
                        linea[x] = apagado;
            }
        }
    }
    return imagen;
}
