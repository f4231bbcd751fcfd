// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The game's text: Windows-1252 bytes, as the word file and the window's
// captions hold them.
using Texto = std::string;
