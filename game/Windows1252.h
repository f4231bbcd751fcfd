// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows-1252 code page, both ways, for the word file builder and the
// window's edge.

#include <optional>

// Bytes the code page leaves unused map to the C1 control of the same value.
char32_t UnicodeDe(unsigned char byte);
// Nothing for characters the code page cannot hold.
std::optional<char> ByteDe(char32_t codigo);
