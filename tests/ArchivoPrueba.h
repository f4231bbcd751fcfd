// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word files for tests, written record by record.

#include <fstream>
#include <map>
#include <string>

#include "ArchivoPalabras.h"

// `registros` records; record i holds `especiales[i]` if given (raw bytes of
// word field then definition field, cut or zero-padded to 271), else the
// word "RELLENO" and an empty definition.
inline void EscribirArchivoPrueba(const std::string &ruta, std::size_t registros,
                                  const std::map<std::size_t, std::string> &especiales = {},
                                  std::size_t quitarAlFinal = 0)
{
    std::string datos;
    for (std::size_t i = 0; i < registros; ++i) {
        std::string registro(TamanoRegistro, '\0');
        if (const auto it = especiales.find(i); it != especiales.end())
            registro.replace(0, std::min(it->second.size(), TamanoRegistro), it->second, 0, TamanoRegistro);
        else
            registro.replace(0, 7, "RELLENO");
        datos += registro;
    }
    datos.resize(datos.size() - quitarAlFinal);
    std::ofstream(ruta, std::ios::binary).write(datos.data(), static_cast<std::streamsize>(datos.size()));
}

// A record's raw bytes from a word and an already scrambled definition.
inline std::string Registro(const std::string &palabra, const std::string &definicion)
{
    std::string bytes = palabra;
    bytes.resize(TamanoPalabra, '\0');
    return bytes + definicion;
}
