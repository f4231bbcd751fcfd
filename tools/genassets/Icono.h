// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: a golden Ñ on a blue tile, drawn afresh per size.

#include <QDir>
#include <QImage>
#include <QRawFont>

// ARGB32, except the 32-pixel icon, indexed to 16 colours.
QImage DibujarIcono(const QRawFont &fuente, int tamano);

// assets/icono/veroravo-<size>.png for every size we install.
void GenerarIconos(const QRawFont &fuente, const QDir &destino);
