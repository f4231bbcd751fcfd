// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of a fuzz_registro input, shared with the seed cutter.
//
//   [0..3]   draw seed, little endian: what HoraCalendario returns
//   [4]      flags: bit 0 help box ticked; bits 1-3 mode, (v % 5) - 1, so -1..3;
//            bits 4-5 file shape: 0-1 whole file, 2 cut inside the drawn
//            record, 3 no file at all
//   [5]      where the cut falls inside the record (% 271)
//   [6..276] the drawn record (zero-padded if the input is shorter)
//   [277..]  one action a byte:
//            0xFE t  clock tick with Min = (t & 3) - 1, Sec = (t >> 2) % 3
//            0xFD x  letter as a two-byte text {x, x ^ 0x20}
//            0xFC    tick/untick the help box, then a new word
//            0xFB    letter as an empty text
//            other   that byte as a one-byte letter

#include <cstddef>
#include <cstdint>

namespace formato {
inline constexpr std::size_t Semilla = 0;
inline constexpr std::size_t Opciones = 4;
inline constexpr std::size_t Corte = 5;
inline constexpr std::size_t Registro = 6;
inline constexpr std::size_t Acciones = Registro + 271;

inline constexpr std::uint8_t Tick = 0xFE;
inline constexpr std::uint8_t LetraDoble = 0xFD;
inline constexpr std::uint8_t OtraPalabra = 0xFC;
inline constexpr std::uint8_t LetraVacia = 0xFB;
inline constexpr std::size_t MaxAcciones = 512;
} // namespace formato
