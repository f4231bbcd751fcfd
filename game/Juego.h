// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word play: the state of the word in play and what the player does with it.

#include <cstdint>

#include "Ventana.h"

extern Texto PalabraSecreta;
extern Texto PalabraVisible;
extern std::int32_t LongitudPalabra;
extern std::int32_t TotalPalabras;
extern std::int32_t TotalErrores;
extern std::int32_t ErroresPalabra;
extern bool Competicion;

inline constexpr char LetraOculta = '-';

void NuevaPalabra();
// Only the first byte of `letra` is used: 'A'..'Z' or 0xD1 for Ñ.
void ProbarLetra(const Texto &letra);
void SumarPalabra(std::int32_t errores);
void IniciarCompeticion();
