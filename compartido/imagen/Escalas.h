// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resolutions every picture is drawn at, in device pixels per window
// pixel, and how a file names its resolution: "fondo.png", "fondo@2x.png".

#include <QString>

inline constexpr int EscalasImagenes[] = {1, 2, 3};

inline QString SufijoEscala(int escala)
{
    return escala == 1 ? QString() : QStringLiteral("@%1x").arg(escala);
}
