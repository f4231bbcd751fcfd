// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The definition descrambler on arbitrary bytes and lengths: it must keep
// the text's length, touch only letters inside whole groups, and undo the
// scrambler exactly.
//
// Input: [0..1] length argument, little-endian signed 16 bits; [2..] the text.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "Descifrado.h"

namespace {

#define COMPROBAR(condicion)                                                                                 \
    do {                                                                                                     \
        if (!(condicion)) {                                                                                  \
            std::fprintf(stderr, "fuzz_descifrado: %s:%d: fails: %s\n", __FILE__, __LINE__, #condicion);   \
            __builtin_trap();                                                                                \
        }                                                                                                    \
    } while (0)

constexpr std::string_view Letras = "abcdefghijklmn\xF1opqrstuvwxyz";

bool EsLetra(char c)
{
    return Letras.find(c) != std::string_view::npos;
}

// Whether byte `i` lies in a group the rules let change: groups of five from
// byte 1 on, each ending before the last byte the length takes in.
bool Desplazable(std::size_t i, std::int32_t longitud, std::size_t tamano)
{
    const std::int64_t efectiva = std::min<std::int64_t>(longitud, static_cast<std::int64_t>(tamano));
    if (i == 0)
        return false;
    const std::int64_t desde = 1 + static_cast<std::int64_t>((i - 1) / 5) * 5;
    return efectiva - 5 > desde;
}

void ComprobarUnPaso(const Texto &entrada, const Texto &salida, std::int32_t longitud)
{
    COMPROBAR(salida.size() == entrada.size());
    if (entrada.empty())
        return;
    COMPROBAR(salida.front() == entrada.front());
    COMPROBAR(salida.back() == entrada.back());
    for (std::size_t i = 0; i < entrada.size(); ++i) {
        if (!EsLetra(entrada[i]) || !Desplazable(i, longitud, entrada.size()))
            COMPROBAR(salida[i] == entrada[i]);
        else
            COMPROBAR(EsLetra(salida[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    if (tamano < 2)
        return -1;
    const auto longitud = static_cast<std::int32_t>(static_cast<std::int16_t>(datos[0] | datos[1] << 8));
    const Texto texto(reinterpret_cast<const char *>(datos) + 2, tamano - 2);

    const Texto clara = DecodificarDefinicion(texto, longitud);
    ComprobarUnPaso(texto, clara, longitud);
    const Texto cifrada = CifrarDefinicion(texto, longitud);
    ComprobarUnPaso(texto, cifrada, longitud);

    COMPROBAR(DecodificarDefinicion(cifrada, longitud) == texto);
    COMPROBAR(CifrarDefinicion(clara, longitud) == texto);
    // The game always passes the whole field as the length.
    const auto entera = static_cast<std::int32_t>(texto.size());
    COMPROBAR(DecodificarDefinicion(CifrarDefinicion(texto, entera), entera) == texto);
    return 0;
}
