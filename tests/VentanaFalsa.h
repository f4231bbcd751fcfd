// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that remembers what the game did to it, in order.

#include <map>
#include <string>
#include <vector>

#include "Juego.h"

// Stands in for the game's window. Each setter stores its value where the matching getter reads it
// back, and also appends a line to registro, so a test can check both the final state and the
// exact order of calls.
class VentanaFalsa : public VentanaJuego {
public:
    std::map<Etiqueta, Texto> textos;
    std::map<Contador, std::int32_t> valores;
    bool ayuda = false;
    std::int32_t modo = 0;
    bool reloj = false;
    bool teclas = true;
    std::vector<Sonido> sonidos;
    std::vector<Texto> mensajes;
    std::vector<std::string> registro; // every call that changes something, in order
    // Holds the global Competicion flag as it stood at the last MostrarMensaje, so a test can
    // check which mode a message was shown in; it stays true until a message is shown.
    bool competicionAlMostrar = true;

    void PonerTexto(Etiqueta etiqueta, const Texto &texto) override
    {
        textos[etiqueta] = texto;
        // Any label other than Definicion is logged as LabelPalabra, since only these two are told
        // apart.
        registro.push_back(std::string(etiqueta == Etiqueta::Definicion ? "Definicion=" : "LabelPalabra=") + texto);
    }
    Texto LeerTexto(Etiqueta etiqueta) const override
    {
        const auto it = textos.find(etiqueta);
        // A label that was never set reads as an empty Texto rather than adding a map entry.
        return it == textos.end() ? Texto() : it->second;
    }
    void PonerValor(Contador contador, std::int32_t valor) override
    {
        valores[contador] = valor;
        registro.push_back(Nombre(contador) + "=" + std::to_string(valor));
    }
    std::int32_t LeerValor(Contador contador) const override
    {
        const auto it = valores.find(contador);
        // A counter that was never set reads as 0.
        return it == valores.end() ? 0 : it->second;
    }
    bool AyudaMarcada() const override { return ayuda; }
    std::int32_t ModoSeleccionado() const override { return modo; }
    void ActivarReloj(bool activo) override
    {
        reloj = activo;
        registro.push_back(activo ? "Timer1 on" : "Timer1 off");
    }
    void ActivarTeclas(bool activas) override
    {
        teclas = activas;
        registro.push_back(activas ? "teclas on" : "teclas off");
    }
    void TocarSonido(Sonido sonido) override
    {
        sonidos.push_back(sonido);
        // The sound is logged by its enum value as a number, so the log does not depend on the
        // enum's names.
        registro.push_back("sonido " + std::to_string(static_cast<int>(sonido)));
    }
    void MostrarMensaje(const Texto &mensaje) override
    {
        mensajes.push_back(mensaje);
        competicionAlMostrar = Competicion;
        registro.push_back("mensaje " + mensaje);
    }

    static std::string Nombre(Contador contador)
    {
        switch (contador) {
        case Contador::LEDLetras: return "LEDLetras";
        case Contador::LEDErrores: return "LEDErrores";
        case Contador::Min: return "Min";
        case Contador::Sec: return "Sec";
        }
        // Reached only for a value outside the four named counters.
        return "?";
    }
};

// Puts the module state back to its initial values between test cases.
inline void ReiniciarJuego()
{
    // Clears the globals the game keeps between calls, so one case's secret word, counts and
    // competition flag cannot leak into the next.
    PalabraSecreta.clear();
    PalabraVisible.clear();
    LongitudPalabra = 0;
    TotalPalabras = 0;
    TotalErrores = 0;
    ErroresPalabra = 0;
    Competicion = false;
}
