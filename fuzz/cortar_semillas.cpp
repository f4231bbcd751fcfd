// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seed inputs for both fuzzers: a handful of hand-made records that probe the
// edges of the format, plus, given a word file, records cut from it. For
// fuzz_registro a record with a play of its own letters, a few misses and
// clock ticks; for fuzz_descifrado the definition field with its full length.
//
//   cortar_semillas DIR_REGISTRO DIR_DESCIFRADO [veroravo.dat [CUANTAS]]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <iterator>

#include "ArchivoPalabras.h"
#include "FormatoEntrada.h"

namespace {

void Guardar(const std::string &ruta, const std::string &bytes)
{
    std::ofstream(ruta, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Both seeds of one record; `n` varies seed, help, mode and file shape.
void Semillas(const std::string &registro, std::size_t n, const std::string &nombre, const char *dirRegistro,
              const char *dirDescifrado)
{
    std::string palabra = registro.substr(0, TamanoPalabra);
    palabra.resize(std::min(palabra.find('\0'), palabra.size()));

    std::string semilla;
    for (int b = 0; b < 4; ++b)
        semilla += static_cast<char>((n * 2654435761u) >> (8 * b));
    const int modo = static_cast<int>(n % 4) + 1; // 0..3 once the -1 is taken off
    const int forma = n % 10 == 9 ? 2 : 0;
    semilla += static_cast<char>((n / 4) % 2 | modo << 1 | forma << 4);
    semilla += static_cast<char>(n % TamanoRegistro);
    semilla += registro;
    // A couple of misses, then the word's letters in order, ticks between.
    semilla += "KW";
    for (std::size_t k = 0; k < palabra.size(); ++k) {
        semilla += palabra[k];
        if (k % 3 == 2) {
            semilla += static_cast<char>(formato::Tick);
            semilla += static_cast<char>(k);
        }
    }
    semilla += static_cast<char>(formato::Tick);
    semilla += static_cast<char>(0x00); // Min -1: time is up
    Guardar(std::string(dirRegistro) + "/registro-" + nombre, semilla);

    std::string definicion = registro.substr(TamanoPalabra);
    definicion.resize(std::min(definicion.find('\0'), definicion.size()));
    const auto largo = static_cast<std::uint16_t>(definicion.size());
    Guardar(std::string(dirDescifrado) + "/descifrado-" + nombre,
            std::string{static_cast<char>(largo & 0xFF), static_cast<char>(largo >> 8)} + definicion);
}

// Word and definition fields as raw bytes, cut or zero-padded to a record.
std::string Registro(std::string palabra, std::string definicion)
{
    palabra.resize(TamanoPalabra, '\0');
    definicion.resize(TamanoDefinicion, '\0');
    return palabra + definicion;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s DIR_REGISTRO DIR_DESCIFRADO [veroravo.dat [CUANTAS]]\n", argv[0]);
        return 2;
    }
    // Edges: a short word, one with Ñ, an empty word, a word and a definition
    // that fill their fields with no zero byte, bytes that are no letters.
    const std::string propias[] = {
        Registro("SOL", "astro que alumbra de dia"),
        Registro("\xD1U", "animal con cuernos"),
        Registro("", "campo de palabra vacio"),
        Registro("ABCDEFGHIJKLMNOP", std::string(TamanoDefinicion, 'z')),
        Registro("A-B\xC1\x01", std::string("\x01\xFF\xF1\xD1 -", 6)),
    };
    std::size_t n = 0;
    for (const std::string &registro : propias) {
        Semillas(registro, n, "propia-" + std::to_string(n), argv[1], argv[2]);
        ++n;
    }
    if (argc < 4)
        return 0;

    std::ifstream archivo(argv[3], std::ios::binary);
    const std::string todo((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    const std::size_t registros = todo.size() / TamanoRegistro;
    if (registros == 0) {
        std::fprintf(stderr, "%s: no whole record\n", argv[3]);
        return 1;
    }
    const std::size_t pedidas = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 300;
    const std::size_t cuantas = std::clamp<std::size_t>(pedidas, 1, registros);
    const std::size_t paso = registros / cuantas;
    for (std::size_t k = 0; k < cuantas; ++k) {
        const std::size_t i = k * paso;
        Semillas(todo.substr(i * TamanoRegistro, TamanoRegistro), i, std::to_string(i), argv[1], argv[2]);
    }
    std::printf("%zu seeds per fuzzer cut from %zu records\n", cuantas, registros);
    return 0;
}
