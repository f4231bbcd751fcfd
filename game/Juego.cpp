// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Juego.h"

#include <algorithm>

#include "ArchivoPalabras.h"
#include "Descifrado.h"

VentanaJuego *Form1 = nullptr;

Texto PalabraSecreta;
Texto PalabraVisible;
std::int32_t LongitudPalabra = 0;
std::int32_t TotalPalabras = 0;
std::int32_t TotalErrores = 0;
std::int32_t ErroresPalabra = 0;
bool Competicion = false;

namespace {

constexpr std::int32_t ModoEstandar = 0;
constexpr std::int32_t ModoTresMinutos = 1;
constexpr std::int32_t ModoCincoMinutos = 2;

} // namespace

void NuevaPalabra()
{
    RegistroPalabra registro;
    // If the read fails, the previous word, counters and labels stay exactly as they were.
    if (!LeerRegistro(SorteoRegistro(), registro))
        return;

    const Texto cifrada = DefinicionDe(registro);
    // The whole definition field, up to its zero byte, is passed as the length to decode.
    Form1->PonerTexto(Etiqueta::Definicion,
                      DecodificarDefinicion(cifrada, static_cast<std::int32_t>(cifrada.size())));

    PalabraSecreta = PalabraDe(registro);
    LongitudPalabra = static_cast<std::int32_t>(PalabraSecreta.size());
    Form1->PonerValor(Contador::LEDLetras, LongitudPalabra);

    // Errors of an abandoned word never reach the totals.
    Form1->PonerValor(Contador::LEDErrores, 0);
    ErroresPalabra = 0;

    PalabraVisible.clear();
    // With help on, the first letter is shown and the rest is padded with LetraOculta. For
    // example, CASA shows as "C---", and as "----" without help.
    if (Form1->AyudaMarcada())
        PalabraVisible = PalabraSecreta.substr(0, 1);
    PalabraVisible.resize(static_cast<std::size_t>(LongitudPalabra), LetraOculta);
    Form1->PonerTexto(Etiqueta::LabelPalabra, PalabraVisible);

    Form1->ActivarTeclas(true);
    // This runs on every new word, but it only starts a competition when none is running.
    IniciarCompeticion();
}

void IniciarCompeticion()
{
    const std::int32_t modo = Form1->ModoSeleccionado();
    // Totals are reset only here, when a timed mode starts a competition. Later words in the same
    // competition keep adding to them.
    if (Competicion || modo == ModoEstandar)
        return;

    TotalPalabras = 0;
    TotalErrores = 0;
    Competicion = true;
    // Min 2 and Sec 60 give 3 × 61 + 1 = 184 ticks before TickReloj ends the game. Min 4 gives 5 ×
    // 61 + 1.
    if (modo == ModoTresMinutos)
        Form1->PonerValor(Contador::Min, 2);
    else if (modo == ModoCincoMinutos)
        Form1->PonerValor(Contador::Min, 4);
    Form1->PonerValor(Contador::Sec, 60);
    Form1->ActivarReloj(true);
}

void ProbarLetra(const Texto &letra)
{
    const char c = letra.empty() ? '\0' : letra.front();

    std::int32_t fallos = 0;
    // Each position is either revealed now, or it already shows the letter, or it counts as a
    // miss. For secret CASA with "C---", the letter A reveals positions 1 and 3 with 2 misses.
    // Trying A again still gives 2 misses, and Z gives 4, which is an error.
    for (std::size_t i = 0; i < static_cast<std::size_t>(LongitudPalabra); ++i) {
        if (PalabraSecreta[i] == c && PalabraVisible[i] != c)
            PalabraVisible[i] = c;
        else if (PalabraVisible[i] != c)
            ++fallos;
    }

    // No position revealed now and none already showing the letter.
    if (fallos == LongitudPalabra) {
        ++ErroresPalabra;
        Form1->PonerValor(Contador::LEDErrores, ErroresPalabra);
        Form1->TocarSonido(Sonido::Klik);
    }

    Form1->PonerTexto(Etiqueta::LabelPalabra, PalabraVisible);

    // The word is done when no hidden mark is left. Its errors go to the totals, and the keys are
    // disabled so no later letter counts.
    if (std::count(PalabraVisible.begin(), PalabraVisible.end(), LetraOculta) == 0) {
        SumarPalabra(ErroresPalabra);
        Form1->TocarSonido(Sonido::BowHit);
        Form1->ActivarTeclas(false);
    }
}

// Totals grow whether or not a competition runs. IniciarCompeticion zeroes them at the start of
// one.
void SumarPalabra(std::int32_t errores)
{
    TotalErrores += errores;
    TotalPalabras += 1;
}
