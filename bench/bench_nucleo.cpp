// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Core timings through a do-nothing window: NuevaPalabra drawing and reading
// a real record from the word file, and ProbarLetra on the word it drew.
//
//   bench_nucleo [--benchmark_* options]     (VERORAVO_DAT: the word file,
//                                             else veroravo.dat beside it)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ArchivoPalabras.h"
#include "Juego.h"

namespace {

class VentanaMuda : public VentanaJuego {
public:
    Texto textos[2];
    std::int32_t valores[4] = {};

    void PonerTexto(Etiqueta etiqueta, const Texto &texto) override { textos[static_cast<int>(etiqueta)] = texto; }
    Texto LeerTexto(Etiqueta etiqueta) const override { return textos[static_cast<int>(etiqueta)]; }
    void PonerValor(Contador contador, std::int32_t valor) override { valores[static_cast<int>(contador)] = valor; }
    std::int32_t LeerValor(Contador contador) const override { return valores[static_cast<int>(contador)]; }
    bool AyudaMarcada() const override { return false; }
    std::int32_t ModoSeleccionado() const override { return 0; }
    void ActivarReloj(bool) override {}
    void ActivarTeclas(bool) override {}
    void TocarSonido(Sonido) override {}
    void MostrarMensaje(const Texto &) override {}
};

VentanaMuda Ventana;
// A new second for every draw, so each call reads another record.
std::int64_t Segundo = 1'700'000'000;
std::int64_t HoraQueAvanza()
{
    return ++Segundo;
}

void BM_NuevaPalabra(benchmark::State &estado)
{
    for (auto _ : estado) {
        NuevaPalabra();
        benchmark::DoNotOptimize(PalabraVisible.data());
    }
    if (LongitudPalabra == 0)
        estado.SkipWithError("no record was read");
}
BENCHMARK(BM_NuevaPalabra)->Unit(benchmark::kMicrosecond);

// One letter a call, A..Z then Ñ; the word is hidden again after each round
// so the calls keep doing the same work.
void BM_ProbarLetra(benchmark::State &estado)
{
    NuevaPalabra();
    const Texto oculta(static_cast<std::size_t>(LongitudPalabra), LetraOculta);
    Texto letras[27];
    for (int i = 0; i < 26; ++i)
        letras[i] = Texto(1, static_cast<char>('A' + i));
    letras[26] = Texto(1, '\xD1');
    int siguiente = 0;
    for (auto _ : estado) {
        ProbarLetra(letras[siguiente]);
        if (++siguiente == 27) {
            siguiente = 0;
            PalabraVisible = oculta;
            ErroresPalabra = 0;
        }
    }
}
BENCHMARK(BM_ProbarLetra)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    const char *ruta = std::getenv("VERORAVO_DAT");
    RutaArchivoPalabras = ruta ? std::string(ruta)
                               : (std::filesystem::canonical("/proc/self/exe").parent_path() / NombreArchivoPalabras)
                                     .string();
    if (!std::filesystem::exists(RutaArchivoPalabras)) {
        std::fprintf(stderr, "bench_nucleo: no word file at %s\n", RutaArchivoPalabras.c_str());
        return 1;
    }
    HoraCalendario = HoraQueAvanza;
    Form1 = &Ventana;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
