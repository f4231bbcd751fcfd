// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FondoVentana.h"

#include <QPaintEvent>
#include <QPainter>

FondoVentana::FondoVentana(const QString &recurso, QWidget *parent)
    : QWidget(parent)
    , m_imagen(recurso)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse events go to what lies beneath, not to the background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One cell of the picture, in window pixels.
    resize(m_imagen.TamanoCelda());
}

void FondoVentana::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect destino = RectanguloEnDispositivo(p, rect());
    const QImage &imagen = m_imagen.ParaCelda(destino.size());
    // Only the part that needs painting.
    const QRect parte = RectanguloEnDispositivo(p, event->rect()).adjusted(-1, -1, 1, 1) & destino;
    DibujarEnDispositivo(p, parte.topLeft(), imagen, parte.translated(-destino.topLeft()));
    // Emitted only on this widget's first paint.
    if (!m_pintado) {
        m_pintado = true;
        emit primerPintado();
    }
}
