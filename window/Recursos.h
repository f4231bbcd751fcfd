// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures compiled into the program.

#include <QImage>
#include <QPixmap>

// Through QImage: QPixmap's own loader (and QIcon::addFile) first loads every
// image format plugin installed, which costs the start several milliseconds.
inline QPixmap CargarImagen(const QString &recurso)
{
    return QPixmap::fromImage(QImage(recurso));
}
