// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smallest window the game can drive: it keeps only the latest state,
// so a fuzz input costs no allocation beyond the texts themselves.

#include <array>
#include <cstddef>

#include "Ventana.h"

// Keeps only the latest value of each thing the game sets, plus counts of sounds and messages, so
// checks can compare before and after a step.
class VentanaMinima : public VentanaJuego {
public:
    Texto definicion;
    Texto palabra;
    std::array<std::int32_t, 4> valores{};
    bool ayuda = false;
    std::int32_t modo = 0;
    bool reloj = false;
    // Keys start enabled.
    bool teclas = true;
    int sonidos = 0;
    // Meaningful only once sonidos is above zero.
    Sonido ultimoSonido = Sonido::Klik;
    int mensajes = 0;
    Texto ultimoMensaje;

    // Every label other than Definicion goes to palabra.
    void PonerTexto(Etiqueta etiqueta, const Texto &texto) override
    {
        (etiqueta == Etiqueta::Definicion ? definicion : palabra) = texto;
    }
    Texto LeerTexto(Etiqueta etiqueta) const override
    {
        return etiqueta == Etiqueta::Definicion ? definicion : palabra;
    }
    // The four counters are indexed by the enum's underlying value.
    void PonerValor(Contador contador, std::int32_t valor) override { valores[Indice(contador)] = valor; }
    std::int32_t LeerValor(Contador contador) const override { return valores[Indice(contador)]; }
    bool AyudaMarcada() const override { return ayuda; }
    std::int32_t ModoSeleccionado() const override { return modo; }
    void ActivarReloj(bool activo) override { reloj = activo; }
    void ActivarTeclas(bool activas) override { teclas = activas; }
    void TocarSonido(Sonido sonido) override
    {
        ++sonidos;
        ultimoSonido = sonido;
    }
    void MostrarMensaje(const Texto &mensaje) override
    {
        ++mensajes;
        ultimoMensaje = mensaje;
    }

    // A non-virtual read used by the checks.
    std::int32_t Valor(Contador contador) const { return valores[Indice(contador)]; }

private:
    static std::size_t Indice(Contador contador) { return static_cast<std::size_t>(contador); }
};
