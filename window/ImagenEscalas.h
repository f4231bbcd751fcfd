// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures kept sharp on any screen: each is compiled in at 1x, 2x and 3x,
// and drawn pixel for pixel in the device's own pixels.

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// One picture, a strip of `celdas` equal cells, at every resolution the
// resources hold. Only the 1x picture is read at once; the one a paint asks
// for is read then (used in place when it fits, smoothly scaled from the
// nearest finer one when it does not) and kept until another size is asked.
class ImagenEscalas {
public:
    // `recurso` without its extension: ":/fondo" reads ":/fondo.crudo",
    // ":/fondo@2x.crudo"...
    explicit ImagenEscalas(const QString &recurso, int celdas = 1);

    // In window pixels; what shapes are tested against.
    const QImage &Base() const { return m_base; }
    QSize TamanoCelda() const { return {m_base.width() / m_celdas, m_base.height()}; }

    // The strip with each cell `celda` device pixels in size.
    const QImage &ParaCelda(const QSize &celda);

private:
    QString m_recurso;
    int m_celdas;
    QImage m_base;
    QImage m_escalada;
};

// Where the painter puts `rectangulo`, rounded to whole device pixels.
QRect RectanguloEnDispositivo(const QPainter &p, const QRect &rectangulo);

// Draws `fuente` of `imagen`, which is in device pixels, pixel for pixel at
// `destino` in device pixels: left to the painter's own scaling, a picture
// at a fractional ratio is resampled unevenly.
void DibujarEnDispositivo(QPainter &p, const QPoint &destino, const QImage &imagen, const QRect &fuente);
