// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers every modal message box the window opens, and remembers it.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// One observed box: its text, its title, its button labels, whether it has any icon, and whether a
// default button exists that is also the escape button.
struct MensajeVisto {
    QString texto;
    QString titulo;
    QStringList botones;
    bool conIcono;
    bool okEsDefectoYEscape;
};

class ObservadorMensajes : public QObject {
    Q_OBJECT
public:
    QList<MensajeVisto> vistos;

    ObservadorMensajes()
    {
        connect(&m_reloj, &QTimer::timeout, this, &ObservadorMensajes::Responder);
        // Polls every 5 ms through the event loop. That loop keeps running inside a modal box's
        // own loop, even while the test code that opened the box is blocked.
        m_reloj.start(5);
    }

private:
    void Responder()
    {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Skips modals that are not message boxes, and boxes not yet shown.
        if (!caja || !caja->isVisible())
            return;
        QStringList botones;
        for (QAbstractButton *boton : caja->buttons())
            botones << boton->text();
        vistos.append({caja->text(), caja->windowTitle(), botones, caja->icon() != QMessageBox::NoIcon,
                       caja->defaultButton() && caja->defaultButton() == caja->escapeButton()});
        // Escape closes it, as the player would.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key at once, so the box closes through its escape button before
        // the next poll.
        QApplication::sendEvent(caja, &escape);
    }

    QTimer m_reloj;
};
