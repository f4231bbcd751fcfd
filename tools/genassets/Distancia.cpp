// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Distancia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Squared distances along one line: the lower envelope of the parabolas
// rooted at each cell.
void Distancia1D(const std::vector<double> &f, std::vector<double> &d, int n)
{
    // `v` holds the cells whose parabolas form the envelope and `z` the boundaries between them;
    // `k` is the last one kept.
    std::vector<int> v(std::size_t(n), 0);
    std::vector<double> z(std::size_t(n) + 1, 0.0);
    // This is where the parabolas rooted at q and p cross: ((f(q) + q²) − (f(p) + p²)) / (2q −
    // 2p).
    auto cruce = [&](int q, int p) {
        return ((f[std::size_t(q)] + double(q) * q) - (f[std::size_t(p)] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    z[0] = -1e300;
    z[1] = 1e300;
    for (int q = 1; q < n; ++q) {
        double s = cruce(q, v[std::size_t(k)]);
        // When the new crossing lies at or left of the last boundary, the last parabola is hidden
        // everywhere, so it is dropped and the test repeats.
        while (s <= z[std::size_t(k)]) {
            --k;
            s = cruce(q, v[std::size_t(k)]);
        }
        ++k;
        v[std::size_t(k)] = q;
        z[std::size_t(k)] = s;
        z[std::size_t(k) + 1] = 1e300;
    }
    k = 0;
    // Each cell takes the parabola whose span contains it; the spans only move right, so `k` only
    // grows.
    for (int q = 0; q < n; ++q) {
        while (z[std::size_t(k) + 1] < q)
            ++k;
        const int p = v[std::size_t(k)];
        d[std::size_t(q)] = double(q - p) * (q - p) + f[std::size_t(p)];
    }
}

} // namespace

std::vector<double> DistanciaASitios(const std::vector<bool> &sitio, int ancho, int alto)
{
    // A large finite value instead of infinity keeps the subtractions in the crossing formula
    // finite.
    const double infinito = 1e20;
    auto indice = [ancho](int x, int y) { return std::size_t(y) * std::size_t(ancho) + std::size_t(x); };
    std::vector<double> g(std::size_t(ancho) * std::size_t(alto));
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = sitio[i] ? 0.0 : infinito;
    std::vector<double> f(std::size_t(std::max(ancho, alto))), d(std::size_t(std::max(ancho, alto)));
    // Columns come first, then rows over the column results; the squared distances add, so the
    // square root is taken only after the second pass.
    for (int x = 0; x < ancho; ++x) {
        for (int y = 0; y < alto; ++y)
            f[std::size_t(y)] = g[indice(x, y)];
        Distancia1D(f, d, alto);
        for (int y = 0; y < alto; ++y)
            g[indice(x, y)] = d[std::size_t(y)];
    }
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x)
            f[std::size_t(x)] = g[indice(x, y)];
        Distancia1D(f, d, ancho);
        for (int x = 0; x < ancho; ++x)
            g[indice(x, y)] = std::sqrt(d[std::size_t(x)]);
    }
    return g;
}
