// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dibujo.h"

#include "Comun.h"

#include <QList>
#include <QPainter>
#include <QTransform>

#include <algorithm>

QPainterPath TrazoLetra(const QRawFont &fuente, QChar letra)
{
    const QList<quint32> indices = fuente.glyphIndexesForString(QString(letra));
    // Glyph index 0 is the font's missing-glyph box; the empty path returned instead draws
    // nothing.
    if (indices.isEmpty() || indices[0] == 0) {
        Fallo(QStringLiteral("glyph missing for %1").arg(letra));
        return {};
    }
    QPainterPath trazo = fuente.pathForGlyph(indices[0]);
    // Winding fill lets overlapping contours of the letter fill solid instead of alternating.
    trazo.setFillRule(Qt::WindingFill);
    return trazo;
}

QPainterPath AjustarTrazo(const QPainterPath &trazo, const QRectF &caja)
{
    const QRectF b = trazo.boundingRect();
    // Points take these steps last to first: the bounding box moves to the origin, is scaled to
    // the box size, then moves to the box's corner.
    QTransform t;
    t.translate(caja.left(), caja.top());
    t.scale(caja.width() / b.width(), caja.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(trazo);
}

QPainterPath AjustarTrazoProporcional(const QPainterPath &trazo, const QRectF &caja)
{
    const QRectF b = trazo.boundingRect();
    // The smaller ratio makes both sides fit: a 10x20 outline in a 6.8x10.2 box scales by 0.51 and
    // ends up 5.1 wide.
    const double s = std::min(caja.width() / b.width(), caja.height() / b.height());
    QTransform t;
    t.translate(caja.center().x(), caja.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(trazo);
}

QImage DibujarSuavizado(int ancho, int alto, int veces, const std::function<void(QPainter &)> &dibujar)
{
    QImage grande(ancho * veces, alto * veces, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    {
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(veces, veces);
        dibujar(p);
    }
    // Smooth scaling averages each `veces` x `veces` block into one pixel, which gives the clean
    // edges; converting to ARGB32 undoes the premultiplication.
    return grande.scaled(ancho, alto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
