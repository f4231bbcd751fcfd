// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter keys' pictures: one strip per key with three looks (normal,
// pressed, disabled) then its mask, repeated in the last three cells.

#include <QDir>
#include <QImage>
#include <QRawFont>

#include <vector>

#include "Teclado.h"

inline constexpr int AltoTecla = 38;

struct TiraTecla {
    QImage imagen; // ARGB32, 6 cells of the key's width times `escala`
    // Per pixel: the look's cell (0..2) on the letter, -1 elsewhere, so
    // dithering never carries across a cell or into the mask.
    std::vector<int> regiones;
};

// Drawn at `escala` device pixels per pixel of the window.
TiraTecla DibujarTecla(const QRawFont &fuente, const DatosTecla &tecla, int escala = 1);

// assets/teclas/<name>.png for all 27 keys, indexed.
void GenerarTeclas(const QRawFont &fuente, const QDir &destino);
