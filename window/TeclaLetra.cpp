// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeclaLetra.h"

#include <QMouseEvent>
#include <QPainter>

// The key's size is one cell of the strip at 1x; the images are kept for painting and for hit
// testing.
TeclaLetra::TeclaLetra(const QString &letra, const ImagenEscalas &aspectos, QWidget *parent)
    : QAbstractButton(parent)
    , m_tamano(aspectos.TamanoCelda())
    , m_aspectos(aspectos)
{
    setText(letra);
    setFocusPolicy(Qt::NoFocus);
    resize(m_tamano);
}

bool TeclaLetra::hitButton(const QPoint &pos) const
{
    // The rectangle test comes first so pixel() is only read inside the key; an alpha of 128 or
    // more, at least half opaque, counts as the letter's shape.
    return rect().contains(pos) && qAlpha(m_aspectos.Base().pixel(pos)) >= 128;
}

void TeclaLetra::paintEvent(QPaintEvent *)
{
    // Disabled wins over pressed, so a key disabled while held shows its disabled look.
    const Aspecto aspecto = !isEnabled() ? Aspecto::Desactivado
                            : isDown()   ? Aspecto::Pulsado
                                         : Aspecto::Normal;
    QPainter p(this);
    const QRect destino = RectanguloEnDispositivo(p, rect());
    const QImage &aspectos = m_aspectos.ParaCelda(destino.size());
    // The look's number picks its cell in the strip: with a destination 64 device pixels wide,
    // Pulsado (1) copies from x = 64.
    DibujarEnDispositivo(p, destino.topLeft(), aspectos,
                         QRect(QPoint(static_cast<int>(aspecto) * destino.width(), 0), destino.size()));

    QRect caja = rect();
    // The letter moves one pixel right and down with the pressed look.
    if (aspecto == Aspecto::Pulsado)
        caja.translate(1, 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caja, Qt::AlignCenter, text());
}

void TeclaLetra::mousePressEvent(QMouseEvent *event)
{
    // Any other button, or a press off the shape, drops a held press and passes the event on.
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        Soltar();
        event->ignore();
        return;
    }
    m_pulsadaEnLaForma = true;
    setDown(true);
    emit pressed();
}

void TeclaLetra::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pulsadaEnLaForma) {
        event->ignore();
        return;
    }
    // Dragging off the shape shows the normal look; coming back onto it shows the pressed one.
    setDown(hitButton(event->position().toPoint()));
}

// The click counts anywhere inside the key's rectangle, not only on the shape.
void TeclaLetra::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pulsadaEnLaForma) {
        event->ignore();
        return;
    }
    m_pulsadaEnLaForma = false;
    setDown(false);
    // released is emitted wherever the pointer is; only clicked depends on where.
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked(false);
}

void TeclaLetra::Soltar()
{
    m_pulsadaEnLaForma = false;
    setDown(false);
}

void TeclaLetra::changeEvent(QEvent *event)
{
    // Disabling the key while it is held drops the press.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Soltar();
    QAbstractButton::changeEvent(event);
}

void TeclaLetra::hideEvent(QHideEvent *event)
{
    Soltar();
    QAbstractButton::hideEvent(event);
}

// A modal box opened while the button is held takes the release.
bool TeclaLetra::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        Soltar();
    return QAbstractButton::event(event);
}
