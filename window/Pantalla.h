// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Moves a window, frame included, to the middle of its screen's free area.
void CentrarEnPantalla(QWidget *ventana);
