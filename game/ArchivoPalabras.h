// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word file: fixed-size records of a plain word and a scrambled definition.

#include <array>
#include <cstdint>
#include <string>

#include "Texto.h"

inline constexpr std::int32_t NumeroRegistros = 3646;
inline constexpr std::size_t TamanoRegistro = 271;
inline constexpr std::size_t TamanoPalabra = 16;
inline constexpr std::size_t TamanoDefinicion = TamanoRegistro - TamanoPalabra;
inline constexpr const char *NombreArchivoPalabras = "veroravo.dat";

using RegistroPalabra = std::array<char, TamanoRegistro>;

// Where LeerRegistro looks. The window sets it to the file beside the
// program at start-up, so the working directory never matters.
extern std::string RutaArchivoPalabras;

// Calendar time in whole seconds; tests replace it.
using FuenteHora = std::int64_t (*)();
extern FuenteHora HoraCalendario;

// The runtime's 31-bit generator: 64-bit state, seeded in its low half.
void SembrarAleatorio(std::uint32_t semilla);
std::int32_t Aleatorio();

// Re-seeds from the clock on every call: two draws in one second agree.
std::int32_t SorteoRegistro();

// False, with nothing usable in `registro`, unless all 271 bytes were read
// and the word can be played. The file is opened without blocking and used
// only if it is a regular file.
bool LeerRegistro(std::int32_t indice, RegistroPalabra &registro);

// 1 to 15 letters A-Z or Ñ: a word the letter keys can complete.
bool PalabraJugable(const Texto &palabra);

// What the start-up check asks: a regular file we may read, holding at
// least one whole record.
bool ArchivoPalabrasUtilizable(const std::string &ruta);

// The fields up to their zero byte, or to the field's end if it has none.
Texto PalabraDe(const RegistroPalabra &registro);
Texto DefinicionDe(const RegistroPalabra &registro);
