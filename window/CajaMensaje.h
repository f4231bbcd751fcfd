// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's plain message box: no icon, one "OK" that is both default and
// cancel, the application title as caption, centred on the screen, modal.

#include <QMessageBox>

class CajaMensaje : public QMessageBox {
    Q_OBJECT
public:
    explicit CajaMensaje(const QString &texto, QWidget *parent = nullptr);

    // Shows the box and waits until the player closes it.
    static void Mostrar(const QString &texto, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
