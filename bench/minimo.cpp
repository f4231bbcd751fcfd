// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with a window like the game's: 532x423,
// one label. Start-up figures of the game are read against this one.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Minimo Veroravo"));
    ventana.setFixedSize(532, 423);
    QLabel etiqueta(QStringLiteral("VERORAVO"), &ventana);
    etiqueta.setGeometry(96, 1, 340, 37);
    ventana.show();
    return QApplication::exec();
}
