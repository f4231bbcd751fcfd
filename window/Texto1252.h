// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game speaks Windows-1252; Qt speaks Unicode. They meet only here.

#include <QString>

#include "Texto.h"

QString DesdeTexto(const Texto &texto);
Texto ATexto(const QString &texto);
