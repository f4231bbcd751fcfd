// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descifrado.h"

#include <algorithm>
#include <string_view>

namespace {

// Number 1..27 of each letter; index 0 is unused.
using namespace std::string_view_literals;
constexpr std::string_view Alfabeto = "\0abcdefghijklmn\xF1opqrstuvwxyz"sv;
static_assert(Alfabeto.size() == 28);
constexpr int LetrasAlfabeto = 27;

int NumeroLetra(char c)
{
    const auto posicion = Alfabeto.find(c, 1);
    return posicion == std::string_view::npos ? 0 : static_cast<int>(posicion);
}

// Shifts the letters of groups 2-6, 7-11, ... that end before the last byte;
// the first byte, the last byte and a trailing partial group stay as stored.
template <typename Paso>
Texto Recorrer(const Texto &entrada, std::int32_t longitud, Paso paso)
{
    Texto salida = entrada;
    // Never trust the caller's length beyond the text itself.
    longitud = std::min(longitud, static_cast<std::int32_t>(salida.size()));
    for (std::int32_t desde = 1; longitud - 5 > desde; desde += 5) {
        for (std::size_t k = 0; k < ClaveDesplazamientos.size(); ++k) {
            char &c = salida[static_cast<std::size_t>(desde) + k];
            if (const int b = NumeroLetra(c); b != 0)
                c = Alfabeto[static_cast<std::size_t>(paso(b, ClaveDesplazamientos[k]))];
        }
    }
    return salida;
}

} // namespace

Texto DecodificarDefinicion(const Texto &cifrada, std::int32_t longitud)
{
    return Recorrer(cifrada, longitud, [](int b, int s) {
        return b > s ? b - s : b - s + LetrasAlfabeto;
    });
}

Texto CifrarDefinicion(const Texto &clara, std::int32_t longitud)
{
    return Recorrer(clara, longitud, [](int b, int s) {
        return b + s <= LetrasAlfabeto ? b + s : b + s - LetrasAlfabeto;
    });
}
