// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help document the help button shows: HTML, UTF-8.
extern const char DocumentoAyuda[];
