// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's background: sky-blue paper with the keys' tray sunk into it.

#include <QDir>
#include <QImage>

inline constexpr int AnchoFondo = 550;
inline constexpr int AltoFondo = 450;

// A rounded rectangle in the picture's pixels at 1x.
struct Bandeja {
    double izquierda, arriba, derecha, abajo, radio;
};

// Behind the keyboard: its frame on the window, plus the picture's offset
// (8, 13) on the window. Its top edge clears the control panel, which ends
// at 241, and stays above the first row of keys at 248.
inline constexpr Bandeja BandejaTeclado{47 + 8, 244 + 13, 484 + 8, 409 + 13, 18.0};

// Drawn at `escala` device pixels per pixel of the window.
QImage DibujarFondo(const Bandeja &bandeja = BandejaTeclado, int escala = 1);

// assets/fondo.png, 256 colours, dithered.
void GenerarFondo(const QDir &destino);
