// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// Unicode of bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte unused.
constexpr std::array<char32_t, 32> Tabla80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

char32_t UnicodeDe(unsigned char byte)
{
    // Only 0x80..0x9F go through the table, and a zero entry falls back to the byte itself. Every
    // other byte is its own code point, for example 0xD1 becomes U+00D1.
    if (byte >= 0x80 && byte < 0xA0)
        return Tabla80[byte - 0x80] ? Tabla80[byte - 0x80] : byte;
    return byte;
}

std::optional<char> ByteDe(char32_t codigo)
{
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Because 0 is handled here,
    // the table's zero entries are never matched below.
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF))
        return static_cast<char>(codigo);
    const auto it = std::find(Tabla80.begin(), Tabla80.end(), codigo);
    if (it == Tabla80.end())
        return std::nullopt;
    // A match at table index i is byte 0x80 + i.
    return static_cast<char>(0x80 + (it - Tabla80.begin()));
}
