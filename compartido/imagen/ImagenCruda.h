// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A raw image: a 16-byte header ("VRIM", width, height, bytes per line, as
// little-endian 32-bit words less the magic) then the premultiplied ARGB32
// pixels. Stored uncompressed in the resources, it is used in place.

#include <QImage>
#include <QString>

inline constexpr QImage::Format FormatoCrudo = QImage::Format_ARGB32_Premultiplied;

// A read-only image over the resource's own bytes; null if it is not one.
QImage LeerImagenCruda(const QString &recurso);

bool EscribirImagenCruda(const QImage &imagen, const QString &ruta);
