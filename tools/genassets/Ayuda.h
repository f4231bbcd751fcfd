// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help button's picture and the help document it opens.

#include <QDir>
#include <QRawFont>

// assets/ayuda.png: the button enabled, then disabled, 16x16 each.
void GenerarBotonAyuda(const QRawFont &fuente, const QDir &destino);

// assets/Lerbano.HLP, the text of DocumentoAyuda.cpp as it stands.
void GenerarDocumentoAyuda(const QDir &destino);
