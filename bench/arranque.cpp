// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of two programs, measured in turns (A B A B ...): the time
// from fork to the MapNotify of the program's own top-level window (found
// by _NET_WM_PID, checked by title) and its VmRSS at that moment.
//
//   arranque PARES TITULO_A PROGRAMA_A TITULO_B PROGRAMA_B
//
// ARRANQUE_REGISTRO, if set, is a file that takes the programs' output.
//
// Runs against $DISPLAY with no window manager, so top-level windows map
// straight onto the root window where this program listens.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

// One start's result: milliseconds from just before fork to the matching MapNotify, and VmRSS in
// KiB read at that moment, or -1 when no VmRSS line could be read.
struct Medida {
    double ms = 0;
    long rssKb = 0;
};

// Opened once in main and used by every Medir; the three atoms are interned in main before the
// first Medir, so PidDe and TituloDe can rely on them.
Display *Pantalla = nullptr;
Atom AtomoPid, AtomoNombre, AtomoUtf8;

// Reads a single 32-bit CARDINAL from _NET_WM_PID and returns -1 when the property is absent, of
// another type or format, or not exactly one element. Xlib hands format-32 data back as an array
// of long, which is why it is read as long.
long PidDe(Window ventana)
{
    Atom tipo;
    int formato;
    unsigned long elementos, resto;
    unsigned char *datos = nullptr;
    long pid = -1;
    if (XGetWindowProperty(Pantalla, ventana, AtomoPid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &elementos,
                           &resto, &datos) == Success &&
        datos && elementos == 1 && formato == 32)
        pid = *reinterpret_cast<long *>(datos);
    // Freed even when the call succeeded but a check failed.
    if (datos)
        XFree(datos);
    return pid;
}

// Asks for up to 1024 32-bit units (4096 bytes) of _NET_WM_NAME as UTF8_STRING. For 8-bit data,
// elementos counts bytes, so it is the string's length. With no data the title stays empty and
// Medir's comparison decides the outcome.
std::string TituloDe(Window ventana)
{
    Atom tipo;
    int formato;
    unsigned long elementos, resto;
    unsigned char *datos = nullptr;
    std::string titulo;
    if (XGetWindowProperty(Pantalla, ventana, AtomoNombre, 0, 1024, False, AtomoUtf8, &tipo, &formato, &elementos,
                           &resto, &datos) == Success &&
        datos)
        titulo.assign(reinterpret_cast<char *>(datos), elementos);
    if (datos)
        XFree(datos);
    return titulo;
}

// Takes the first status line that begins with "VmRSS:". strtol skips the spaces and stops at "
// kB", so "VmRSS:    12345 kB" gives 12345. A process that is gone or has no such line gives -1.
long VmRSS(pid_t pid)
{
    std::ifstream estado("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmRSS:", 0) == 0)
            return std::strtol(linea.c_str() + 6, nullptr, 10);
    return -1;
}

// Any failure in a turn ends the whole run with status 1, so a table is printed only when every
// turn succeeded.
[[noreturn]] void Fallar(const std::string &motivo)
{
    std::fprintf(stderr, "arranque: %s\n", motivo.c_str());
    std::exit(1);
}

// The clock starts before fork, so fork, exec and the program's own start-up all count in the
// time.
Medida Medir(const std::string &titulo, const char *programa)
{
    const auto inicio = Reloj::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fallar("fork failed");
    if (pid == 0) {
        // The programs' own chatter goes aside, to keep the table readable.
        if (const char *registro = std::getenv("ARRANQUE_REGISTRO")) {
            const int fd = open(registro, O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        // The program is run with no arguments beyond its own path. execl returns only on failure,
        // and _exit then leaves the parent's atexit handlers and stdio buffers alone.
        execl(programa, programa, static_cast<char *>(nullptr));
        std::perror(programa);
        _exit(127);
    }

    Medida medida;
    bool hallada = false;
    // Polling the X connection's socket lets the loop sleep until the server sends something,
    // instead of spinning.
    pollfd espera{ConnectionNumber(Pantalla), POLLIN, 0};
    while (!hallada) {
        // With nothing queued, each pass checks the 30 s limit, waits at most 100 ms for input,
        // and fails if the child has already exited. Without this, a crashed program would hang
        // the run.
        if (XPending(Pantalla) == 0) {
            const auto pasados = Reloj::now() - inicio;
            if (pasados > std::chrono::seconds(30))
                Fallar(std::string(programa) + ": no window within 30 s");
            poll(&espera, 1, 100);
            int estado;
            if (waitpid(pid, &estado, WNOHANG) == pid)
                Fallar(std::string(programa) + " ended before mapping a window");
            continue;
        }
        XEvent evento;
        XNextEvent(Pantalla, &evento);
        // Skips other events, override-redirect windows and windows of any other process. With no
        // window manager and SubstructureNotify on the root, these MapNotify events come from the
        // root's children, the top-level windows.
        if (evento.type != MapNotify || evento.xmap.override_redirect || PidDe(evento.xmap.window) != pid)
            continue;
        // Time is taken before the RSS and title reads, so those reads add nothing to the figure.
        medida.ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        medida.rssKb = VmRSS(pid);
        const std::string visto = TituloDe(evento.xmap.window);
        if (visto != titulo)
            Fallar(std::string(programa) + " mapped \"" + visto + "\", not \"" + titulo + "\"");
        hallada = true;
    }
    // The program is stopped and reaped before the next turn, so turns never overlap. Then XSync
    // and the drain throw away its unmap and destroy events, so the next Medir starts with an
    // empty queue.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(Pantalla, False);
    while (XPending(Pantalla) > 0) {
        XEvent evento;
        XNextEvent(Pantalla, &evento);
    }
    return medida;
}

// Takes the vector by value, so sorting leaves the caller's data unchanged. Odd n gives the middle
// value; even n averages the two middle ones, e.g. {4,1,3,2} sorts to {1,2,3,4} and gives (2+3)/2
// = 2.5.
template <typename T>
double Mediana(std::vector<T> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "uso: %s PARES TITULO_A PROGRAMA_A TITULO_B PROGRAMA_B\n", argv[0]);
        return 2;
    }
    const int pares = std::atoi(argv[1]);
    Pantalla = XOpenDisplay(nullptr);
    if (!Pantalla)
        Fallar("cannot open $DISPLAY");
    AtomoPid = XInternAtom(Pantalla, "_NET_WM_PID", False);
    AtomoNombre = XInternAtom(Pantalla, "_NET_WM_NAME", False);
    AtomoUtf8 = XInternAtom(Pantalla, "UTF8_STRING", False);
    // Selecting SubstructureNotify on the root is what delivers the top-level MapNotify events.
    // XSync makes sure the selection is in place before the first fork.
    XSelectInput(Pantalla, DefaultRootWindow(Pantalla), SubstructureNotifyMask);
    XSync(Pantalla, False);

    // One untimed turn each: the first start pays for cold caches.
    Medir(argv[2], argv[3]);
    // Both programs get their untimed turn before the table starts.
    Medir(argv[4], argv[5]);

    std::vector<double> msA, msB;
    std::vector<long> kbA, kbB;
    std::printf("%4s %12s %12s %12s %12s\n", "par", "A ms", "A RSS KiB", "B ms", "B RSS KiB");
    // A and B alternate within each pair, so slow drift in the machine affects both alike.
    for (int i = 0; i < pares; ++i) {
        const Medida a = Medir(argv[2], argv[3]);
        const Medida b = Medir(argv[4], argv[5]);
        msA.push_back(a.ms);
        kbA.push_back(a.rssKb);
        msB.push_back(b.ms);
        kbB.push_back(b.rssKb);
        std::printf("%4d %12.1f %12ld %12.1f %12ld\n", i + 1, a.ms, a.rssKb, b.ms, b.rssKb);
    }
    // In the A/B ratios, a value above 1 means A is slower or larger than B.
    const double tA = Mediana(msA), tB = Mediana(msB), mA = Mediana(kbA), mB = Mediana(kbB);
    std::printf("\nA = %s\nB = %s\n", argv[3], argv[5]);
    std::printf("median start-up to map: A %.1f ms, B %.1f ms, A/B %.2f\n", tA, tB, tA / tB);
    std::printf("median VmRSS at map:    A %.0f KiB, B %.0f KiB, A/B %.2f\n", mA, mB, mA / mB);
    XCloseDisplay(Pantalla);
    return 0;
}
