// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 27 letter keys, in the window's order: the control's name (its click
// handler is the name plus "Click"), its letter in Windows-1252, the top-left
// corner of its place on the window and the width of its picture cells.
// The window's keys, the key pictures and the tests are all made from it.

#define VERORAVO_TECLAS(TECLA)       \
    TECLA(BotonA, 'A', 60, 248, 24)  \
    TECLA(BotonB, 'B', 108, 248, 24) \
    TECLA(BotonC, 'C', 156, 248, 26) \
    TECLA(BotonD, 'D', 204, 248, 26) \
    TECLA(BotonE, 'E', 252, 248, 24) \
    TECLA(BotonF, 'F', 302, 248, 23) \
    TECLA(BotonG, 'G', 348, 248, 27) \
    TECLA(BotonH, 'H', 396, 248, 25) \
    TECLA(BotonI, 'I', 449, 248, 14) \
    TECLA(BotonJ, 'J', 60, 304, 19)  \
    TECLA(BotonK, 'K', 108, 304, 24) \
    TECLA(BotonL, 'L', 156, 304, 21) \
    TECLA(BotonM, 'M', 204, 304, 29) \
    TECLA(BotonN, 'N', 252, 304, 25) \
    TECLA(BotonNN, '\xD1', 300, 304, 25) \
    TECLA(BotonO, 'O', 348, 304, 27) \
    TECLA(BotonP, 'P', 396, 304, 23) \
    TECLA(BotonQ, 'Q', 444, 304, 27) \
    TECLA(BotonR, 'R', 60, 360, 26)  \
    TECLA(BotonS, 'S', 108, 360, 24) \
    TECLA(BotonT, 'T', 156, 360, 22) \
    TECLA(BotonU, 'U', 204, 360, 25) \
    TECLA(BotonV, 'V', 252, 360, 23) \
    TECLA(BotonW, 'W', 296, 360, 34) \
    TECLA(BotonX, 'X', 348, 360, 23) \
    TECLA(BotonY, 'Y', 396, 360, 24) \
    TECLA(BotonZ, 'Z', 444, 360, 23)

struct DatosTecla {
    const char *nombre;
    char letra;
    int izquierda;
    int arriba;
    int ancho;
};

#define VERORAVO_DATOS_TECLA(nombre, letra, izquierda, arriba, ancho) DatosTecla{#nombre, letra, izquierda, arriba, ancho},
inline constexpr DatosTecla Teclado[] = {VERORAVO_TECLAS(VERORAVO_DATOS_TECLA)};
#undef VERORAVO_DATOS_TECLA
