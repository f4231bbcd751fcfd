// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Roles for our own widgets: painted text reads as a label named by what it
// shows, the radio group as a grouping named by its title.

// Safe to call from every such widget's constructor; installs once.
void InstalarAccesibilidad();
