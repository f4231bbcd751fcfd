// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds veroravo.dat from the word list, or prints a word file decoded.
//   construir_dat LISTA.txt SALIDA.dat
//   construir_dat --volcar ARCHIVO.dat

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ArchivoRegular.h"
#include "ListaPalabras.h"

namespace {

// Far beyond any word list; a bigger input is a mistake, not a list.
constexpr std::int64_t LimiteLista = 64 * 1024 * 1024;
constexpr std::int64_t LargoArchivo = static_cast<std::int64_t>(NumeroRegistros) * TamanoRegistro;

const char Uso[] = "usage: construir_dat LIST.txt OUTPUT.dat\n"
                   "       construir_dat --volcar WORDFILE.dat\n";

std::string Motivo()
{
    return std::strerror(errno);
}

int Volcar(const char *ruta)
{
    const ArchivoRegular archivo(ruta);
    if (!archivo.valido()) {
        std::cerr << Escapado(ruta) << ": cannot read a regular file\n";
        return 1;
    }
    const std::string problema = std::to_string(archivo.tamano()) + " bytes: " + std::to_string(NumeroRegistros) +
                                 " records of " + std::to_string(TamanoRegistro) + " bytes are expected";
    // Nothing is read from a file that is too big to be a word file.
    if (archivo.tamano() > LargoArchivo) {
        std::cerr << Escapado(ruta) << ": " << problema << '\n';
        return 1;
    }
    const std::int64_t enteros = archivo.tamano() / static_cast<std::int64_t>(TamanoRegistro);
    for (std::int64_t i = 0; i < enteros; ++i) {
        RegistroPalabra registro;
        if (!archivo.LeerEn(i * static_cast<std::int64_t>(TamanoRegistro), registro.data(), registro.size())) {
            std::cerr << Escapado(ruta) << ": cannot read record " << i << '\n';
            return 1;
        }
        std::cout << VolcarRegistro(registro);
    }
    if (archivo.tamano() != LargoArchivo) {
        std::cerr << Escapado(ruta) << ": " << problema << '\n';
        return 1;
    }
    return std::cout.flush() ? 0 : 1;
}

bool EscribirTodo(int descriptor, const std::string &datos)
{
    std::size_t hecho = 0;
    while (hecho < datos.size()) {
        const ssize_t escritos = ::write(descriptor, datos.data() + hecho, datos.size() - hecho);
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0)
            return false;
        hecho += static_cast<std::size_t>(escritos);
    }
    return true;
}

// Written to a new file made exclusively beside the output (a name planted
// there is never followed), renamed into place only when complete, removed
// on any failure.
int Escribir(const std::string &salida, const std::string &datos)
{
    const auto barra = salida.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : salida.substr(0, barra + 1);
    const std::string nombre = barra == std::string::npos ? salida : salida.substr(barra + 1);
    std::string temporal = carpeta + (barra == std::string::npos ? "/." : ".") + nombre + ".XXXXXX";
    const int descriptor = ::mkstemp(temporal.data());
    if (descriptor < 0) {
        std::cerr << Escapado(salida) << ": cannot create a temporary file beside it: " << Motivo() << '\n';
        return 1;
    }
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    bool bien = ::fchmod(descriptor, 0666 & ~mascara) == 0 && EscribirTodo(descriptor, datos) &&
                ::fsync(descriptor) == 0;
    std::string fallo = bien ? std::string() : Motivo();
    if (::close(descriptor) != 0 && bien) {
        bien = false;
        fallo = Motivo();
    }
    if (bien && ::rename(temporal.c_str(), salida.c_str()) != 0) {
        bien = false;
        fallo = Motivo();
    }
    if (!bien) {
        ::unlink(temporal.c_str());
        std::cerr << Escapado(salida) << ": cannot write: " << fallo << '\n';
        return 1;
    }
    return 0;
}

int Construir(const char *lista, const char *salida)
{
    const ArchivoRegular entrada(lista);
    std::string contenido(entrada.valido() && entrada.tamano() <= LimiteLista
                              ? static_cast<std::size_t>(entrada.tamano())
                              : 0,
                          '\0');
    if (!entrada.valido() || entrada.tamano() > LimiteLista ||
        !entrada.LeerEn(0, contenido.data(), contenido.size())) {
        std::cerr << Escapado(lista) << ": cannot read a regular file of at most " << LimiteLista << " bytes\n";
        return 1;
    }
    struct stat deEntrada {};
    struct stat deSalida {};
    if (::fstat(entrada.descriptor(), &deEntrada) == 0 && ::stat(salida, &deSalida) == 0) {
        if (S_ISDIR(deSalida.st_mode)) {
            std::cerr << Escapado(salida) << ": is a folder\n";
            return 1;
        }
        if (deSalida.st_dev == deEntrada.st_dev && deSalida.st_ino == deEntrada.st_ino) {
            std::cerr << Escapado(salida) << ": is the input list itself\n";
            return 1;
        }
    }
    std::vector<EntradaLista> entradas;
    std::string error;
    if (!LeerLista(contenido, entradas, error)) {
        std::cerr << Escapado(lista) << ": " << error << '\n';
        return 1;
    }
    return Escribir(salida, EscribirArchivo(entradas));
}

} // namespace

int main(int argc, char **argv)
{
    // A file size limit makes write() fail, so the temporary file is removed,
    // instead of the signal ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);

    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << Uso;
        return 0;
    }
    if (argc != 3) {
        std::cerr << Uso;
        return 2;
    }
    if (std::string(argv[1]) == "--volcar")
        return Volcar(argv[2]);
    return Construir(argv[1], argv[2]);
}
