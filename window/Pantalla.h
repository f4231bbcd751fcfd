// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a window, frame included, to the middle of its screen's free area.
void CentrarEnPantalla(QWidget *ventana);

// Asks the X window manager, through the window's Motif hints, for a frame
// that offers moving, minimising and closing only: no resize handles, no
// resize and no maximise. Does nothing on other window systems.
void SinRedimensionar(QWidget *ventana);
