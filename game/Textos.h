// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every fixed text the program shows or looks for, in Windows-1252 as the
// game's texts are.

inline constexpr char TituloAplicacion[] = "Veroravo";
inline constexpr char TituloVentana[] = "Programa  Veroravo ";
// The idle caption: the letter keys read it to know no word was asked for.
inline constexpr char TituloReposo[] = "VERORAVO";
inline constexpr char NombreAyuda[] = "Lerbano.HLP";

inline constexpr char InstruccionesIniciales[] =
    "Acierte, con el menor n\xFAmero de errores, la palabra escondida tr\xE1s su definici\xF3n.";
inline constexpr const char *OpcionesModo[] = {"Standar", "Competici\xF3n 3 Min.", "Competici\xF3n 5 Min."};

inline constexpr char MensajeSinArchivo[] = "Error! - Compruebe que existe el archivo 'veroravo.dat'";
inline constexpr char MensajeSinPalabra[] = "Primero debe pulsar el bot\xF3n 'Nueva Palabra'";
inline constexpr char MensajeSinAyuda[] = "No se encuentra el archivo de ayuda 'Lerbano.HLP'.";
inline constexpr char FormatoResultado[] = "Ha conseguido %d palabras con %d errores";
