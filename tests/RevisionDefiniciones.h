// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editorial checks on the word list's definitions: each finds what a player
// would see as a fault and names it, so a failing test says what to rewrite.

#include <QString>
#include <QStringList>
#include <vector>

// Lower case without accents, ñ kept apart from n.
QString Llano(const QString &texto);

// The first word of the definition that belongs to the answer's own family
// (its forms, its stem with o/ue and e/ie alternations, a learned doublet of
// its root, a part of a compound), or an empty string.
QString DelatorDeFamilia(const QString &palabra, const QString &definicion);

// The definition's content words reduced to their stems, as sorted ids
// shared by every call, so that two definitions compare by merging.
std::vector<int> ContenidoDe(const QString &definicion);

// True when two definitions share most of their content words: at least
// three stems, and more than half of the longer one's.
bool CasiIguales(const std::vector<int> &a, const std::vector<int> &b);

// The first six words, past a «Dicho de …:» opening; empty when shorter.
QString AperturaDe(const QString &definicion);

// House style: «» quotes, «Dicho de …:» with its colon, no loose «Que le…»,
// no dash or ellipsis characters.
QStringList FaltasDeEstilo(const QString &definicion);
