// Cuts a word file into seed inputs: for fuzz_registro a record with a play
// of its own letters, a few misses and clock ticks; for fuzz_descifrado the
// definition field with its full length.
//
//   cortar_semillas veroravo.dat DIR_REGISTRO DIR_DESCIFRADO [CUANTAS]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ArchivoPalabras.h"
#include "FormatoEntrada.h"

namespace {

void Guardar(const std::string &ruta, const std::string &bytes)
{
    std::ofstream(ruta, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s veroravo.dat DIR_REGISTRO DIR_DESCIFRADO [CUANTAS]\n", argv[0]);
        return 2;
    }
    std::ifstream archivo(argv[1], std::ios::binary);
    const std::string todo((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    const std::size_t registros = todo.size() / TamanoRegistro;
    if (registros == 0) {
        std::fprintf(stderr, "%s: no whole record\n", argv[1]);
        return 1;
    }
    const std::size_t cuantas = std::min<std::size_t>(argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 300, registros);
    const std::size_t paso = registros / cuantas;

    for (std::size_t n = 0; n < cuantas; ++n) {
        const std::size_t i = n * paso;
        const std::string registro = todo.substr(i * TamanoRegistro, TamanoRegistro);
        std::string palabra = registro.substr(0, TamanoPalabra);
        palabra.resize(std::min(palabra.find('\0'), palabra.size()));

        // Seed and flags vary with n so modes, help and file shapes all show up.
        std::string semilla;
        for (int b = 0; b < 4; ++b)
            semilla += static_cast<char>((i * 2654435761u) >> (8 * b));
        const int modo = static_cast<int>(n % 4) + 1; // 0..3 after the -1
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
        semilla += static_cast<char>(0x00); // Min -1: time up
        Guardar(std::string(argv[2]) + "/registro-" + std::to_string(i), semilla);

        std::string definicion = registro.substr(TamanoPalabra);
        definicion.resize(std::min(definicion.find('\0'), definicion.size()));
        const auto largo = static_cast<std::uint16_t>(definicion.size());
        Guardar(std::string(argv[3]) + "/descifrado-" + std::to_string(i),
                std::string{static_cast<char>(largo & 0xFF), static_cast<char>(largo >> 8)} + definicion);
    }
    std::printf("%zu seeds per fuzzer from %zu records\n", cuantas, registros);
    return 0;
}
