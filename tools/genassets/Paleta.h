// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reducing a picture to an indexed palette, the way every PNG in assets/ is
// stored.

#include <QImage>

#include <vector>

std::vector<QRgb> PixelesDe(const QImage &imagen);

// Median cut followed by a few k-means passes; the fixed colours always stay
// in the palette, and come first.
std::vector<QRgb> ConstruirPaleta(const std::vector<QRgb> &pixeles, int maximo, const std::vector<QRgb> &fijos);

// Maps the picture onto the palette. Floyd-Steinberg error diffusion
// (serpentine) runs only between pixels of the same region; a region < 0
// is mapped exactly, never dithered. No regions: the whole picture is one.
QImage Cuantizar(const QImage &origen, const std::vector<QRgb> &paleta, bool difuminar,
                 const std::vector<int> *regiones = nullptr);

// The picture on a palette of its own, at most `maximo` colours.
QImage AIndexada(const QImage &imagen, int maximo, bool difuminar, const std::vector<QRgb> &fijos = {});
