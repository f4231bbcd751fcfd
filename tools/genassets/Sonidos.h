// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's three sounds, synthesised.

#include <QDir>

// assets/sonidos/*.wav: 8-bit mono PCM.
void GenerarSonidos(const QDir &destino);
