// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word record of arbitrary bytes, drawn and played through the game core:
// a new word, a run of letters and clock ticks near the end of a competition.
// Every step checks what must hold whatever the record holds.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "ArchivoPalabras.h"
#include "Descifrado.h"
#include "FormatoEntrada.h"
#include "Juego.h"
#include "Reloj.h"
#include "Textos.h"
#include "VentanaMinima.h"

// Actions begin right after one whole record, so the input layout and the word file's record size
// must agree.
static_assert(formato::Acciones == formato::Registro + TamanoRegistro);

namespace {

#define COMPROBAR(condicion)                                                                                 \
    do {                                                                                                     \
        if (!(condicion)) {                                                                                  \
            std::fprintf(stderr, "fuzz_registro: %s:%d: fails: %s\n", __FILE__, __LINE__, #condicion);     \
            __builtin_trap();                                                                                \
        }                                                                                                    \
    } while (0)

// The size of a whole word file. Shapes 0 and 1 keep the file at this length.
constexpr off_t LargoCompleto = static_cast<off_t>(NumeroRegistros) * static_cast<off_t>(TamanoRegistro);

// One word file per process, unlinked at once and reached through
// /proc/self/fd, so nothing is left behind even when a run crashes.
int Descriptor = -1;
// The last length set, so ftruncate runs only when the shape asks for another length.
off_t LargoActual = -1;
std::string RutaAbierta;
// A path under the descriptor of a plain file. Opening it cannot succeed, which gives shape 3, "no
// file at all".
std::string RutaInexistente;
// The input's first four bytes. HoraFuzz returns them, so every clock read during one input sees
// the same second.
std::int64_t SemillaActual = 0;

std::int64_t HoraFuzz()
{
    return SemillaActual;
}

// Uses /dev/shm when it is writable, else TMPDIR or /tmp. Aborts if no file can be made, since no
// input could run without one.
void AbrirArchivo()
{
    std::string carpeta = "/dev/shm";
    if (access(carpeta.c_str(), W_OK) != 0)
        carpeta = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string plantilla = carpeta + "/veroravo-fuzz-XXXXXX";
    Descriptor = mkstemp(plantilla.data());
    if (Descriptor < 0) {
        std::perror("mkstemp");
        std::abort();
    }
    // Unlinked at once. The open descriptor keeps the file alive and reachable through
    // RutaAbierta.
    unlink(plantilla.c_str());
    RutaAbierta = "/proc/self/fd/" + std::to_string(Descriptor);
    RutaInexistente = RutaAbierta + "/veroravo.dat";
}

void Largo(off_t largo)
{
    if (largo != LargoActual) {
        COMPROBAR(ftruncate(Descriptor, largo) == 0);
        LargoActual = largo;
    }
}

// pwrite writes at an absolute offset without moving the file position. A short write traps.
void Escribir(off_t posicion, const char *bytes, std::size_t cuantos)
{
    COMPROBAR(pwrite(Descriptor, bytes, cuantos, posicion) == static_cast<ssize_t>(cuantos));
}

// Returns a field up to its first zero byte, or the whole width if it has none; "SOL\0\0…" gives
// "SOL".
Texto HastaCero(const RegistroPalabra &registro, std::size_t desde, std::size_t tamano)
{
    const char *inicio = registro.data() + desde;
    return Texto(inicio, std::find(inicio, inicio + tamano, '\0'));
}

// A snapshot of the game globals and the window. The defaulted == compares every field, so
// "nothing changed" is one comparison.
struct Estado {
    Texto secreta, visible, definicion, palabra;
    std::int32_t longitud, totalPalabras, totalErrores, errores;
    bool competicion;
    std::array<std::int32_t, 4> valores;
    bool reloj, teclas;
    int sonidos, mensajes;

    static Estado De(const VentanaMinima &v)
    {
        return {PalabraSecreta, PalabraVisible, v.definicion, v.palabra, LongitudPalabra, TotalPalabras,
                TotalErrores, ErroresPalabra, Competicion, v.valores, v.reloj, v.teclas, v.sonidos, v.mensajes};
    }
    bool operator==(const Estado &) const = default;
};

// Besides the ranges, each visible position holds either the hidden mark or the secret letter at
// that same position.
void ComprobarPalabraEnJuego()
{
    COMPROBAR(LongitudPalabra >= 0);
    COMPROBAR(LongitudPalabra <= static_cast<std::int32_t>(TamanoPalabra));
    COMPROBAR(PalabraSecreta.size() == static_cast<std::size_t>(LongitudPalabra));
    COMPROBAR(PalabraVisible.size() == static_cast<std::size_t>(LongitudPalabra));
    COMPROBAR(ErroresPalabra >= 0);
    COMPROBAR(TotalErrores >= 0);
    COMPROBAR(TotalPalabras >= 0);
    for (std::size_t i = 0; i < PalabraVisible.size(); ++i)
        COMPROBAR(PalabraVisible[i] == LetraOculta || PalabraVisible[i] == PalabraSecreta[i]);
}

void NuevaPalabraComprobada(VentanaMinima &v, const RegistroPalabra &registro, bool legible)
{
    const Estado antes = Estado::De(v);
    NuevaPalabra();
    // A record that is cut, missing or unplayable must leave the snapshot equal in every field,
    // totals and counters included.
    if (!legible) {
        // A record that cannot be read changes nothing at all.
        COMPROBAR(Estado::De(v) == antes);
        return;
    }
    const Texto palabra = HastaCero(registro, 0, TamanoPalabra);
    const Texto cifrada = HastaCero(registro, TamanoPalabra, TamanoDefinicion);
    COMPROBAR(PalabraSecreta == palabra);
    COMPROBAR(LongitudPalabra == static_cast<std::int32_t>(palabra.size()));
    COMPROBAR(v.definicion.size() == cifrada.size());
    // The shown definition is the stored field up to its zero, descrambled with its own length.
    COMPROBAR(v.definicion == DecodificarDefinicion(cifrada, static_cast<std::int32_t>(cifrada.size())));
    ComprobarPalabraEnJuego();
    for (std::size_t i = 0; i < PalabraVisible.size(); ++i)
        COMPROBAR(PalabraVisible[i] == (i == 0 && v.ayuda ? palabra[0] : LetraOculta));
    COMPROBAR(v.palabra == PalabraVisible);
    COMPROBAR(v.Valor(Contador::LEDLetras) == LongitudPalabra);
    COMPROBAR(v.Valor(Contador::LEDErrores) == 0);
    COMPROBAR(ErroresPalabra == 0);
    COMPROBAR(v.teclas);
    // Totals survive a new word; a new competition starts from nothing.
    if (antes.competicion || v.modo == 0) {
        COMPROBAR(Competicion == antes.competicion);
        COMPROBAR(TotalPalabras == antes.totalPalabras && TotalErrores == antes.totalErrores);
        COMPROBAR(v.reloj == antes.reloj);
    } else {
        COMPROBAR(Competicion && v.reloj);
        COMPROBAR(TotalPalabras == 0 && TotalErrores == 0);
        COMPROBAR(v.Valor(Contador::Sec) == 60);
        if (v.modo == 1)
            COMPROBAR(v.Valor(Contador::Min) == 2);
        else if (v.modo == 2)
            COMPROBAR(v.Valor(Contador::Min) == 4);
    }
}

void LetraComprobada(VentanaMinima &v, const Texto &letra)
{
    // The window refuses letters while the caption shows the idle title.
    if (v.palabra == TituloReposo)
        return;
    const Estado antes = Estado::De(v);
    // An empty text is compared as byte 0, and a two-byte text only by its first byte.
    const char c = letra.empty() ? '\0' : letra.front();
    ProbarLetra(letra);

    COMPROBAR(PalabraSecreta == antes.secreta && LongitudPalabra == antes.longitud);
    ComprobarPalabraEnJuego();
    bool presente = false;
    for (std::size_t i = 0; i < PalabraVisible.size(); ++i) {
        if (PalabraSecreta[i] == c)
            COMPROBAR(PalabraVisible[i] == c);
        else
            COMPROBAR(PalabraVisible[i] == antes.visible[i]);
        // A letter already shown counts as present, so repeating a found letter adds no error.
        presente = presente || PalabraSecreta[i] == c || antes.visible[i] == c;
    }
    COMPROBAR(ErroresPalabra == antes.errores + (presente ? 0 : 1));
    if (!presente) {
        COMPROBAR(v.Valor(Contador::LEDErrores) == ErroresPalabra);
        COMPROBAR(v.sonidos > antes.sonidos);
    }
    COMPROBAR(v.palabra == PalabraVisible);
    // Completing the word adds one word and its errors to the totals, disables the keys and plays
    // BowHit. Otherwise totals and keys stay as they were.
    const bool completa = std::count(PalabraVisible.begin(), PalabraVisible.end(), LetraOculta) == 0;
    if (completa) {
        COMPROBAR(TotalPalabras == antes.totalPalabras + 1);
        COMPROBAR(TotalErrores == antes.totalErrores + ErroresPalabra);
        COMPROBAR(!v.teclas && v.ultimoSonido == Sonido::BowHit);
    } else {
        COMPROBAR(TotalPalabras == antes.totalPalabras && TotalErrores == antes.totalErrores);
        COMPROBAR(v.teclas == antes.teclas);
    }
    COMPROBAR(v.mensajes == antes.mensajes);
}

// The clock is set from t before the tick. For example, t = 6 gives Min 1 and Sec 1, and one tick
// leaves Min 1, Sec 0; t = 1 gives Min 0, Sec 0, and one tick leaves Min -1, Sec 60.
void TickComprobado(VentanaMinima &v, std::uint8_t t)
{
    const std::int32_t minutos = (t & 3) - 1;
    const std::int32_t segundos = (t >> 2) % 3;
    v.PonerValor(Contador::Min, minutos);
    v.PonerValor(Contador::Sec, segundos);
    const Estado antes = Estado::De(v);
    TickReloj();
    if (minutos >= 0) {
        COMPROBAR(v.Valor(Contador::Min) == (segundos > 0 ? minutos : minutos - 1));
        COMPROBAR(v.Valor(Contador::Sec) == (segundos > 0 ? segundos - 1 : 60));
        COMPROBAR(Competicion == antes.competicion && v.reloj == antes.reloj);
        COMPROBAR(v.mensajes == antes.mensajes && v.palabra == antes.palabra);
        return;
    }
    // A negative minute ends the competition: clock off, all four counters zero, idle title, empty
    // definition, Tada1, and exactly one message with the totals.
    COMPROBAR(!Competicion && !v.reloj);
    for (std::int32_t valor : v.valores)
        COMPROBAR(valor == 0);
    COMPROBAR(v.palabra == TituloReposo && v.definicion.empty());
    COMPROBAR(v.ultimoSonido == Sonido::Tada1);
    COMPROBAR(v.mensajes == antes.mensajes + 1);
    char esperado[96];
    std::snprintf(esperado, sizeof esperado, "Ha conseguido %d palabras con %d errores", TotalPalabras,
                  TotalErrores);
    COMPROBAR(v.ultimoMensaje == esperado);
}

} // namespace

// Runs once per process, so the word file and the clock hook are shared by all inputs.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    AbrirArchivo();
    HoraCalendario = HoraFuzz;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    // An input shorter than the header is rejected; -1 tells libFuzzer not to add it to the
    // corpus.
    if (tamano < formato::Registro)
        return -1;
    SemillaActual = static_cast<std::int64_t>(std::uint32_t{datos[0]} | std::uint32_t{datos[1]} << 8 |
                                              std::uint32_t{datos[2]} << 16 | std::uint32_t{datos[3]} << 24);
    const std::uint8_t opciones = datos[formato::Opciones];
    const int forma = (opciones >> 4) & 3;

    // Zero-filled first, so a short input leaves the rest of the record zero.
    RegistroPalabra registro{};
    std::memcpy(registro.data(), datos + formato::Registro,
                std::min(TamanoRegistro, tamano - formato::Registro));

    const std::int32_t indice = SorteoRegistro();
    COMPROBAR(indice >= 0 && indice < NumeroRegistros);
    const off_t inicio = static_cast<off_t>(indice) * static_cast<off_t>(TamanoRegistro);
    // Shape 2 cuts the file corte bytes into the drawn record; corte 100 leaves only its first 100
    // bytes. Other records keep whatever earlier inputs wrote, since the file is reused.
    if (forma == 2) {
        const std::size_t corte = datos[formato::Corte] % TamanoRegistro;
        Largo(inicio + static_cast<off_t>(corte));
        Escribir(inicio, registro.data(), corte);
    } else {
        Largo(LargoCompleto);
        Escribir(inicio, registro.data(), TamanoRegistro);
    }
    RutaArchivoPalabras = forma == 3 ? RutaInexistente : RutaAbierta;

    // The game's globals persist across inputs, so each input resets them before the first word.
    PalabraSecreta.clear();
    PalabraVisible.clear();
    LongitudPalabra = TotalPalabras = TotalErrores = ErroresPalabra = 0;
    Competicion = false;
    VentanaMinima ventana;
    ventana.palabra = TituloReposo;
    ventana.ayuda = (opciones & 1) != 0;
    // Three bits give 0..7, and % 5 then -1 maps them to -1..3; 7 becomes 7 % 5 - 1 = 1.
    ventana.modo = ((opciones >> 1) & 7) % 5 - 1;
    Form1 = &ventana;

    // A record is played only if whole and its word is one the keys can complete.
    const Texto palabra = HastaCero(registro, 0, TamanoPalabra);
    // Playable only if the record is whole, and the word is non-empty, shorter than its field and
    // made only of A–Z and Ñ.
    const bool legible = forma < 2 && !palabra.empty() && palabra.size() < TamanoPalabra &&
                         std::all_of(palabra.begin(), palabra.end(),
                                     [](char c) { return (c >= 'A' && c <= 'Z') || c == '\xD1'; });
    NuevaPalabraComprobada(ventana, registro, legible);

    std::size_t hechas = 0;
    // At most MaxAcciones actions, whether each takes one byte or two.
    for (std::size_t i = formato::Acciones; i < tamano && hechas < formato::MaxAcciones; ++i, ++hechas) {
        const std::uint8_t b = datos[i];
        // A two-byte action at the very end of the input gets 0 as its argument.
        const std::uint8_t siguiente = i + 1 < tamano ? datos[i + 1] : 0;
        switch (b) {
        case formato::Tick:
            TickComprobado(ventana, siguiente);
            ++i;
            break;
        case formato::LetraDoble:
            // The second byte is the first with bit 0x20 flipped, which switches the case of an
            // ASCII letter.
            LetraComprobada(ventana, Texto{static_cast<char>(siguiente), static_cast<char>(siguiente ^ 0x20)});
            ++i;
            break;
        case formato::OtraPalabra:
            // Toggling help before the new word exercises both branches of the first-letter rule.
            ventana.ayuda = !ventana.ayuda;
            NuevaPalabraComprobada(ventana, registro, legible);
            break;
        case formato::LetraVacia:
            LetraComprobada(ventana, Texto());
            break;
        default:
            LetraComprobada(ventana, Texto(1, static_cast<char>(b)));
            break;
        }
    }
    // Cleared so the global never points at this function's window after it returns.
    Form1 = nullptr;
    return 0;
}
