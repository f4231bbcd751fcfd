// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EtiquetaRelieve.h"

#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {
constexpr int ProfundidadRelieve = 2;
constexpr int BordeInterior = 2;

// How far ink from `inicio` to `fin` must move to lie within `desde`..`hasta`;
// 0 when it already does.
double Empuje(double inicio, double fin, double desde, double hasta)
{
    if (inicio < desde)
        return desde - inicio;
    if (fin > hasta)
        return hasta - fin;
    return 0;
}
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

    PintarTexto(p, Ajuste());
}

// Sunk text: a black copy up and to the left, light from the top-left.
void EtiquetaRelieve::PintarTexto(QPainter &p, const QTransform &ajuste) const
{
    p.save();
    p.setTransform(ajuste, true);
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(rect().translated(-ProfundidadRelieve, -ProfundidadRelieve), alignment(), text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), alignment(), text());
    p.restore();
}

QRect EtiquetaRelieve::Tinta(const QTransform &ajuste) const
{
    // Room all round, so ink that spills out of the label is measured too.
    const QSize holgura = size();
    const qreal escala = devicePixelRatioF();
    QImage lienzo((size() + 2 * holgura) * escala, QImage::Format_ARGB32_Premultiplied);
    lienzo.setDevicePixelRatio(escala);
    lienzo.fill(Qt::transparent);
    {
        QPainter p(&lienzo);
        p.translate(holgura.width(), holgura.height());
        PintarTexto(p, ajuste);
    }
    int izquierda = lienzo.width(), derecha = -1, arriba = lienzo.height(), abajo = -1;
    for (int y = 0; y < lienzo.height(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(lienzo.constScanLine(y));
        for (int x = 0; x < lienzo.width(); ++x) {
            if (qAlpha(fila[x]) == 0)
                continue;
            izquierda = std::min(izquierda, x);
            derecha = std::max(derecha, x);
            arriba = std::min(arriba, y);
            abajo = std::max(abajo, y);
        }
    }
    if (derecha < 0)
        return {};
    const QRectF enDispositivo(QPointF(izquierda, arriba), QPointF(derecha + 1, abajo + 1));
    const QRectF logico(enDispositivo.topLeft() / escala, enDispositivo.bottomRight() / escala);
    return logico.toAlignedRect().translated(-holgura.width(), -holgura.height());
}

QTransform EtiquetaRelieve::Ajuste() const
{
    if (text() == m_medido && font() == m_fuenteMedida)
        return m_ajuste;
    m_medido = text();
    m_fuenteMedida = font();

    const QRectF dentro = interior();
    QTransform ajuste;
    QRect tinta = Tinta(ajuste);
    // Condensing moves antialiased edges by a fraction of a pixel; measure
    // again and tighten until the ink is inside.
    for (int margen = 0; !tinta.isEmpty() && !dentro.toRect().contains(tinta) && margen < 8; ++margen) {
        const double anchoTinta = tinta.width();
        const double altoTinta = tinta.height();
        const QRectF original = ajuste.inverted().mapRect(QRectF(tinta));
        const double sx = std::min(1.0, (dentro.width() - margen) / anchoTinta) * ajuste.m11();
        const double sy = std::min(1.0, (dentro.height() - margen) / altoTinta) * ajuste.m22();
        // Scale about the ink's own centre, then push it inside if it still sticks out.
        const QPointF centro = original.center();
        QTransform nuevo = QTransform::fromTranslate(-centro.x(), -centro.y()) * QTransform::fromScale(sx, sy) *
                           QTransform::fromTranslate(centro.x(), centro.y());
        const QRectF escalada = nuevo.mapRect(original);
        nuevo *= QTransform::fromTranslate(
            Empuje(escalada.left(), escalada.right(), dentro.left() + margen / 2.0, dentro.right() + 1 - margen / 2.0),
            Empuje(escalada.top(), escalada.bottom(), dentro.top() + margen / 2.0, dentro.bottom() + 1 - margen / 2.0));
        ajuste = nuevo;
        tinta = Tinta(ajuste);
    }
    m_ajuste = ajuste;
    return ajuste;
}
