// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definitions are stored with a periodic shift over the Spanish lower-case
// alphabet (a..n, ñ, o..z); every other byte is left as it is.

#include <array>
#include <cstdint>

#include "Texto.h"

// One shift per place in a group of five; the word file builder scrambles
// with the same key.
inline constexpr std::array<int, 5> ClaveDesplazamientos = {7, 19, 3, 24, 12};

Texto DecodificarDefinicion(const Texto &cifrada, std::int32_t longitud);
// The inverse, for the word file builder.
Texto CifrarDefinicion(const Texto &clara, std::int32_t longitud);
