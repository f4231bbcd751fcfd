// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivoPalabras.h"

#include <algorithm>
#include <ctime>

#include "ArchivoRegular.h"

// Holds only the bare file name until the window replaces it, so until then the file is looked up
// in the working directory.
std::string RutaArchivoPalabras = NombreArchivoPalabras;

namespace {

std::int64_t HoraDelSistema()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::uint64_t EstadoAleatorio = 0;
constexpr std::uint64_t Multiplicador = 0x15A'00004E35ULL;

// The caller keeps desde + tamano within the 271-byte record. The copy stops at the first zero
// byte, or at the field's end if there is none.
Texto Campo(const RegistroPalabra &registro, std::size_t desde, std::size_t tamano)
{
    const auto inicio = registro.begin() + static_cast<std::ptrdiff_t>(desde);
    const auto fin = inicio + static_cast<std::ptrdiff_t>(tamano);
    return Texto(inicio, std::find(inicio, fin, '\0'));
}

} // namespace

FuenteHora HoraCalendario = HoraDelSistema;

void SembrarAleatorio(std::uint32_t semilla)
{
    EstadoAleatorio = semilla;
}

std::int32_t Aleatorio()
{
    // Multiply-and-add with 64-bit wrap-around. The result is bits 32 to 62 of the new state, so
    // it is never negative and at most 2^31 - 1.
    EstadoAleatorio = EstadoAleatorio * Multiplicador + 1;
    return static_cast<std::int32_t>((EstadoAleatorio >> 32) & 0x7FFF'FFFFu);
}

std::int32_t SorteoRegistro()
{
    SembrarAleatorio(static_cast<std::uint32_t>(HoraCalendario()));
    // Seeding with the clock's second and then drawing once gives the same index for every call in
    // that second. The draw is never negative, so the modulo lands in 0..3645.
    return Aleatorio() % NumeroRegistros;
}

bool LeerRegistro(std::int32_t indice, RegistroPalabra &registro)
{
    const ArchivoRegular archivo(RutaArchivoPalabras);
    // The 64-bit product puts record 2 at byte 542. A negative index gives a negative position,
    // which LeerEn refuses.
    const auto posicion = static_cast<std::int64_t>(indice) * static_cast<std::int64_t>(TamanoRegistro);
    if (!archivo.LeerEn(posicion, registro.data(), registro.size()))
        return false;
    // A word the keys cannot complete (empty, 16 bytes, not letters) is a
    // corrupt record, as unusable as one that could not be read.
    return PalabraJugable(PalabraDe(registro));
}

bool PalabraJugable(const Texto &palabra)
{
    // A word field of all 16 bytes has no zero byte to end it, so only 1 to 15 bytes pass. Any
    // other byte, lower case included, fails.
    return !palabra.empty() && palabra.size() <= TamanoPalabra - 1 &&
           std::all_of(palabra.begin(), palabra.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || c == '\xD1'; });
}

bool ArchivoPalabrasUtilizable(const std::string &ruta)
{
    const ArchivoRegular archivo(ruta);
    char prueba = 0;
    // The file must open as a regular file and hold one whole record, and one byte must actually
    // be readable.
    return archivo.valido() && archivo.tamano() >= static_cast<std::int64_t>(TamanoRegistro) &&
           archivo.LeerEn(0, &prueba, 1);
}

Texto PalabraDe(const RegistroPalabra &registro)
{
    return Campo(registro, 0, TamanoPalabra);
}

Texto DefinicionDe(const RegistroPalabra &registro)
{
    return Campo(registro, TamanoPalabra, TamanoDefinicion);
}
