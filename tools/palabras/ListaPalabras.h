// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The human-editable word list (UTF-8, one "PALABRA<TAB>definición" a line)
// and the word file built from it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArchivoPalabras.h"

struct EntradaLista {
    Texto palabra;    // Windows-1252
    Texto definicion; // Windows-1252, plain (not scrambled)
};

std::optional<Texto> Utf8AWindows1252(std::string_view utf8);
std::string Windows1252AUtf8(std::string_view texto);

// Fills `entradas`, or returns false with `error` naming the line and fault.
bool LeerLista(std::string_view utf8, std::vector<EntradaLista> &entradas, std::string &error,
               std::size_t esperadas = static_cast<std::size_t>(NumeroRegistros));

// The word file's bytes: one scrambled record per entry, in list order.
std::string EscribirArchivo(const std::vector<EntradaLista> &entradas);

// A word file's record as one line of the list's format, control bytes
// shown as \xNN so a crafted file cannot drive the terminal.
std::string VolcarRegistro(const RegistroPalabra &registro);

// Bytes from outside made safe to print in a message: valid UTF-8 as it is,
// control characters and malformed bytes as \xNN.
std::string Escapado(std::string_view bytes);

// Every whole record of a word file, decoded, in the list's own format.
// Returns false (after decoding what there is) if the file is not exactly
// `esperados` records long.
bool VolcarArchivo(std::string_view datos, std::string &utf8, std::string &error,
                   std::size_t esperados = static_cast<std::size_t>(NumeroRegistros));
