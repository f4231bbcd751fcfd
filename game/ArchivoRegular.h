// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files from outside, opened so that nothing they are can stall or flood us:
// never blocking (a FIFO or a device is refused, not waited on), regular
// files only, and never more read than the caller allows.

#include <cstdint>
#include <optional>
#include <string>

// A read-only descriptor of a regular file, closed when it goes out of scope.
class ArchivoRegular {
public:
    // Opens `ruta` without blocking; valido() is false unless it is a regular file.
    explicit ArchivoRegular(const std::string &ruta);
    ~ArchivoRegular();
    ArchivoRegular(const ArchivoRegular &) = delete;
    ArchivoRegular &operator=(const ArchivoRegular &) = delete;

    bool valido() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    std::int64_t tamano() const { return m_tamano; }
    // Exactly `cuantos` bytes from `posicion`, or false.
    bool LeerEn(std::int64_t posicion, char *destino, std::size_t cuantos) const;

private:
    int m_descriptor = -1;
    std::int64_t m_tamano = 0;
};

// The whole of a regular file of at most `limite` bytes; nothing for
// anything else (missing, not regular, too big, unreadable).
std::optional<std::string> LeerArchivoAcotado(const std::string &ruta, std::int64_t limite);
