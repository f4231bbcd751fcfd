// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window needs of the sound module. The module links Qt Multimedia
// and is loaded at run time, after the first paint, so the window appears
// without paying for the audio stack.

#include <array>

inline constexpr std::array<const char *, 3> RecursosSonidos = {
    "qrc:/sonidos/Klik.wav", "qrc:/sonidos/BowHit.wav", "qrc:/sonidos/Tada1.wav"};

class ReproductorSonidos {
public:
    virtual ~ReproductorSonidos() = default;
    // Returns at once; a new sound cuts off the one playing.
    virtual void Tocar(int indice) = 0;
};

// The module beside the program, and the factory it exports: a player, or
// null when the machine has no sound device.
inline constexpr char ModuloSonidos[] = "veroravo_sonido";
inline constexpr char FabricaSonidos[] = "CrearReproductorSonidos";
using CrearReproductor = ReproductorSonidos *(*)();
