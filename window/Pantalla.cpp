// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pantalla.h"

#include <QScreen>
#include <QWidget>

void CentrarEnPantalla(QWidget *ventana)
{
    const QScreen *pantalla = ventana->screen();
    if (!pantalla)
        return;
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana->move(marco.topLeft());
}
