// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Moves a window, frame included, to the middle of its screen's free area.
void CentrarEnPantalla(QWidget *ventana);

// Asks the X window manager, through the window's Motif hints, for a frame
// that offers moving, minimising and closing only: no resize handles, no
// resize and no maximise. Does nothing on other window systems.
void SinRedimensionar(QWidget *ventana);

// Where a second window (frame size `deseado` at most, `minimo` at least)
// opens beside the game's frame `juego`, within the screen's free area
// `libre`: clear of the game when the screen has room for it, as large as it
// can be there; otherwise over as little of the game as it can, and never
// over `protegido` (what the player needs to go on playing). It always fits
// on the screen.
QRect LugarJuntoAlJuego(const QRect &libre, const QRect &juego, const QRect &protegido, QSize deseado, QSize minimo);
