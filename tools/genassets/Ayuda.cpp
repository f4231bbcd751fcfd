// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ayuda.h"

#include "Comun.h"
#include "Dibujo.h"
#include "DocumentoAyuda.h"
#include "Paleta.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

// A blue ball when enabled, grey when not, lit from the upper left.
QRadialGradient Bola(const QPointF &centro, bool activo)
{
    // The gradient centre sits 2.5 left and 3 up from the ball's centre, so the light stop lands
    // upper left and the far side darkens toward the outer stop.
    QRadialGradient g(QPointF(centro.x() - 2.5, centro.y() - 3.0), 10.0);
    if (activo) {
        g.setColorAt(0.0, QColor(0x7d, 0xb4, 0xf5));
        g.setColorAt(0.55, QColor(0x2f, 0x6f, 0xd0));
        g.setColorAt(1.0, QColor(0x1a, 0x3f, 0x8a));
    } else {
        g.setColorAt(0.0, QColor(0xdc, 0xdc, 0xdc));
        g.setColorAt(0.55, QColor(0xb0, 0xb0, 0xb0));
        g.setColorAt(1.0, QColor(0x8a, 0x8a, 0x8a));
    }
    return g;
}

// One 16x16 button with its left edge at x = izquierda.
void DibujarBoton(QPainter &p, const QRawFont &fuente, double izquierda, bool activo)
{
    // Each button spans 16 units, so its centre is 8 in from its left edge and 8 down, and the
    // 7-unit ball leaves a 1-unit margin.
    const QPointF centro(izquierda + 8.0, 8.0);
    // Soft drop shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(QPointF(centro.x() + 0.4, centro.y() + 0.7), 7.4, 7.4);
    p.setBrush(Bola(centro, activo));
    p.setPen(QPen(activo ? QColor(0x15, 0x32, 0x6e) : QColor(0x7a, 0x7a, 0x7a), 0.9));
    p.drawEllipse(centro, 7.0, 7.0);

    // The box 4.6 to 11.4 across and 2.9 to 13.1 down is centred on (izquierda + 8, 8), the ball's
    // centre, so the question mark sits in the middle of the ball.
    const QPainterPath interrogacion =
        AjustarTrazoProporcional(TrazoLetra(fuente, QLatin1Char('?')), QRectF(izquierda + 4.6, 2.9, 6.8, 10.2));
    p.setPen(Qt::NoPen);
    p.setBrush(activo ? QColor(0x0e, 0x24, 0x55, 190) : QColor(0x60, 0x60, 0x60, 150));
    // A darker copy offset by (0.5, 0.7) goes down first, so it shows as a shadow under the glyph
    // drawn next.
    p.drawPath(interrogacion.translated(0.5, 0.7));
    p.setBrush(activo ? QColor(0xff, 0xd8, 0x2e) : QColor(0xf2, 0xf2, 0xf2));
    p.drawPath(interrogacion);
}

} // namespace

void GenerarBotonAyuda(const QRawFont &fuente, const QDir &destino)
{
    // The 32x16 picture is painted at 4 times that size and then averaged down; the enabled button
    // fills x 0 to 16 and the disabled one 16 to 32.
    const QImage botones = DibujarSuavizado(32, 16, 4, [&](QPainter &p) {
        DibujarBoton(p, fuente, 0.0, true);
        DibujarBoton(p, fuente, 16.0, false);
    });
    // A failed write is reported through `Fallo` by `GuardarPng`, and its result is not checked
    // here, so the run goes on.
    GuardarPng(AIndexada(botones, 16, false, {qRgba(0, 0, 0, 0)}), destino.filePath(QStringLiteral("ayuda.png")));
}

void GenerarDocumentoAyuda(const QDir &destino)
{
    // Write errors are reported through `Fallo` inside `EscribirArchivo`.
    EscribirArchivo(destino.filePath(QStringLiteral("Lerbano.HLP")), QByteArray(DocumentoAyuda));
}
