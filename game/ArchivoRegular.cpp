// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivoRegular.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ArchivoRegular::ArchivoRegular(const std::string &ruta)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return;
    struct stat estado {};
    // The type is checked with fstat on the open descriptor, so it is the type of the file
    // actually opened. Anything else is closed, and the object stays invalid.
    if (::fstat(descriptor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
    // The size is taken once, at open. Later growth or shrinking of the file does not change
    // tamano().
    m_tamano = static_cast<std::int64_t>(estado.st_size);
}

ArchivoRegular::~ArchivoRegular()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ArchivoRegular::LeerEn(std::int64_t posicion, char *destino, std::size_t cuantos) const
{
    if (m_descriptor < 0 || posicion < 0)
        return false;
    // pread may return fewer bytes than asked, so the loop keeps reading. It retries on EINTR and
    // fails on an error or on end of file (0) before all `cuantos` bytes arrive. pread leaves the
    // file offset untouched.
    while (cuantos > 0) {
        const ssize_t leidos = ::pread(m_descriptor, destino, cuantos, static_cast<off_t>(posicion));
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos <= 0)
            return false;
        destino += leidos;
        posicion += leidos;
        cuantos -= static_cast<std::size_t>(leidos);
    }
    return true;
}

std::optional<std::string> LeerArchivoAcotado(const std::string &ruta, std::int64_t limite)
{
    const ArchivoRegular archivo(ruta);
    // The limit is checked before anything is allocated, and only tamano() bytes are read, even if
    // the file has grown since it was opened.
    if (!archivo.valido() || archivo.tamano() > limite)
        return std::nullopt;
    std::string contenido(static_cast<std::size_t>(archivo.tamano()), '\0');
    if (!archivo.LeerEn(0, contenido.data(), contenido.size()))
        return std::nullopt;
    return contenido;
}
