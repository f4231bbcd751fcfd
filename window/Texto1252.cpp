// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texto1252.h"

#include "Windows1252.h"

QString DesdeTexto(const Texto &texto)
{
    QString unicode;
    unicode.reserve(static_cast<qsizetype>(texto.size()));
    for (const char byte : texto)
        unicode += QChar(static_cast<char16_t>(UnicodeDe(static_cast<unsigned char>(byte))));
    return unicode;
}

// Every byte comes back as it went out, the unused ones included; anything
// else the code page cannot hold becomes "?".
Texto ATexto(const QString &texto)
{
    Texto bytes;
    bytes.reserve(static_cast<std::size_t>(texto.size()));
    for (const QChar c : texto) {
        const char16_t codigo = c.unicode();
        const bool sinUso = codigo >= 0x80 && codigo < 0xA0 && UnicodeDe(static_cast<unsigned char>(codigo)) == codigo;
        bytes += sinUso ? static_cast<char>(codigo) : ByteDe(codigo).value_or('?');
    }
    return bytes;
}
