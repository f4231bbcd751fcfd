// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reloj.h"

#include <cstdio>

#include "Juego.h"
#include "Textos.h"

void TickReloj()
{
    // The remaining time is read back from the counters. Each minute value lasts 61 ticks (Sec 60
    // down to 0, then a roll-over). The game ends on the first tick that sees Min below 0.
    const std::int32_t minutos = Form1->LeerValor(Contador::Min);
    if (minutos >= 0) {
        const std::int32_t segundos = Form1->LeerValor(Contador::Sec);
        if (segundos > 0) {
            Form1->PonerValor(Contador::Sec, segundos - 1);
        } else {
            Form1->PonerValor(Contador::Sec, 60);
            Form1->PonerValor(Contador::Min, minutos - 1);
        }
        return;
    }

    // Time is up. The timer stops first so no tick runs under the message.
    Form1->ActivarReloj(false);
    Form1->PonerValor(Contador::Min, 0);
    Form1->PonerValor(Contador::Sec, 0);
    Form1->PonerValor(Contador::LEDErrores, 0);
    Form1->PonerValor(Contador::LEDLetras, 0);
    // Clearing this lets the next NuevaPalabra start a fresh competition with zeroed totals.
    Competicion = false;
    Form1->PonerTexto(Etiqueta::LabelPalabra, TituloReposo);
    Form1->PonerTexto(Etiqueta::Definicion, Texto());
    Form1->TocarSonido(Sonido::Tada1);

    // snprintf truncates instead of overrunning the 96 bytes.
    char mensaje[96];
    std::snprintf(mensaje, sizeof mensaje, FormatoResultado,
                  static_cast<int>(TotalPalabras), static_cast<int>(TotalErrores));
    Form1->MostrarMensaje(mensaje);
}
