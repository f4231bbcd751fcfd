// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The only way the game reaches the window. The Qt window implements this;
// tests put a fake behind Form1.

#include <cstdint>

#include "Texto.h"

enum class Etiqueta { Definicion, LabelPalabra };
enum class Contador { LEDLetras, LEDErrores, Min, Sec };
enum class Sonido { Klik = 0, BowHit = 1, Tada1 = 2 };

class VentanaJuego {
public:
    virtual ~VentanaJuego() = default;

    virtual void PonerTexto(Etiqueta etiqueta, const Texto &texto) = 0;
    virtual Texto LeerTexto(Etiqueta etiqueta) const = 0;
    virtual void PonerValor(Contador contador, std::int32_t valor) = 0;
    virtual std::int32_t LeerValor(Contador contador) const = 0;
    virtual bool AyudaMarcada() const = 0;
    virtual std::int32_t ModoSeleccionado() const = 0;
    virtual void ActivarReloj(bool activo) = 0;
    virtual void ActivarTeclas(bool activas) = 0;
    // Returns at once; a new sound cuts off the one playing.
    virtual void TocarSonido(Sonido sonido) = 0;
    virtual void MostrarMensaje(const Texto &mensaje) = 0;
};

extern VentanaJuego *Form1;
