// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// For every cell of an ancho x alto grid, the exact Euclidean distance to the
// nearest cell marked in `sitio` (Felzenszwalb and Huttenlocher).
std::vector<double> DistanciaASitios(const std::vector<bool> &sitio, int ancho, int alto);
