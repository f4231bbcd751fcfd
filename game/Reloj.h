// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The competition clock: one tick a second while a competition runs. The
// remaining time lives in the Min and Sec counters themselves.

void TickReloj();
