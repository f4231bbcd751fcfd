// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letters as outlines, and drawing large to average down to clean edges.

#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>

#include <functional>

// Read from a fixed file, not the font database, so every machine draws the
// same letters.
inline constexpr const char *ArchivoFuente = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";

QPainterPath TrazoLetra(const QRawFont &fuente, QChar letra);

// Stretches the outline so that its bounding box fills the rectangle.
QPainterPath AjustarTrazo(const QPainterPath &trazo, const QRectF &caja);

// Keeps the proportions; centres the outline in the rectangle.
QPainterPath AjustarTrazoProporcional(const QPainterPath &trazo, const QRectF &caja);

// A transparent ARGB32 picture of ancho x alto: `dibujar` paints it in those
// units on a canvas `veces` as fine, which is then averaged down.
QImage DibujarSuavizado(int ancho, int alto, int veces, const std::function<void(QPainter &)> &dibujar);
