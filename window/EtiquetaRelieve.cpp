// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EtiquetaRelieve.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int ProfundidadRelieve = 2;
constexpr int BordeInterior = 2;
} // namespace

EtiquetaRelieve::EtiquetaRelieve(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EtiquetaRelieve::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &paleta = palette();
    p.fillRect(rect(), paleta.color(QPalette::Base));

    // Outer lowered bevel, black border, inner lowered bevel.
    QRect caja = rect();
    qDrawShadePanel(&p, caja, paleta, true, 1);
    caja.adjust(1, 1, -1, -1);
    p.setPen(Qt::black);
    p.drawRect(caja.adjusted(0, 0, -1, -1));
    caja.adjust(BordeInterior, BordeInterior, -BordeInterior, -BordeInterior);
    qDrawShadePanel(&p, caja, paleta, true, 1);

    // Sunk text: a black copy up and to the left, light from the top-left.
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(rect().translated(-ProfundidadRelieve, -ProfundidadRelieve), alignment(), text());
    p.setPen(paleta.color(QPalette::WindowText));
    p.drawText(rect(), alignment(), text());
}
