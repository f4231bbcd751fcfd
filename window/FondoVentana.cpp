// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FondoVentana.h"

#include <QPaintEvent>
#include <QPainter>

FondoVentana::FondoVentana(const QImage &imagen, QWidget *parent)
    : QWidget(parent)
    , m_imagen(imagen)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(m_imagen.size());
}

void FondoVentana::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_imagen, event->rect());
    if (!m_pintado) {
        m_pintado = true;
        emit primerPintado();
    }
}
