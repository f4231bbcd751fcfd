// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CajaMensaje.h"

#include <QPushButton>

#include "Pantalla.h"
#include "Textos.h"

CajaMensaje::CajaMensaje(const QString &texto, QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(TituloAplicacion), texto, QMessageBox::NoButton,
                  parent)
{
    // Plain text, so characters in the message that look like markup are shown as typed.
    setTextFormat(Qt::PlainText);
    QPushButton *ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    setDefaultButton(ok);
    // Escape and the window's close button both act as this single OK.
    setEscapeButton(ok);
    setWindowModality(Qt::ApplicationModal);
}

void CajaMensaje::Mostrar(const QString &texto, QWidget *parent)
{
    // exec() runs a local event loop until the box is closed; the box lives on the stack and is
    // destroyed on return.
    CajaMensaje caja(texto, parent);
    caja.exec();
}

void CajaMensaje::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    // Re-centred on every show, after QMessageBox has handled the event.
    CentrarEnPantalla(this);
}
