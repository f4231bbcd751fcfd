// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagenEscalas.h"

#include <QPainter>
#include <iterator>

#include "Escalas.h"
#include "ImagenCruda.h"

namespace {

QString Ruta(const QString &recurso, int escala)
{
    // One file per scale: the resource name, the scale's suffix, then ".crudo".
    return recurso + SufijoEscala(escala) + QStringLiteral(".crudo");
}

} // namespace

ImagenEscalas::ImagenEscalas(const QString &recurso, int celdas)
    : m_recurso(recurso)
    , m_celdas(celdas)
    , m_base(LeerImagenCruda(Ruta(recurso, 1)))
{
}

const QImage &ImagenEscalas::ParaCelda(const QSize &celda)
{
    const QSize base = TamanoCelda();
    // An exact size, or a base that failed to load, returns the base as it is.
    if (celda == base || base.isEmpty())
        return m_base;
    // Only one scaled size is kept; a different cell size replaces it.
    if (m_escalada.width() == celda.width() * m_celdas && m_escalada.height() == celda.height())
        return m_escalada;

    // Scaled down from the finest resolution needed, never up from a coarser one.
    int escala = *std::prev(std::end(EscalasImagenes));
    // Takes the first listed scale whose base size covers the cell, or the last one if none does.
    for (int e : EscalasImagenes)
        if (base.width() * e >= celda.width() && base.height() * e >= celda.height()) {
            escala = e;
            break;
        }
    QImage origen = escala == 1 ? m_base : LeerImagenCruda(Ruta(m_recurso, escala));
    // A missing or unreadable file falls back to the base, scaled up.
    if (origen.isNull())
        origen = m_base;
    // A file that matches the size exactly is used without scaling.
    if (origen.size() == QSize(celda.width() * m_celdas, celda.height())) {
        m_escalada = origen;
        return m_escalada;
    }
    // Cell by cell, so no cell bleeds into its neighbour.
    const int anchoOrigen = origen.width() / m_celdas;
    m_escalada = QImage(celda.width() * m_celdas, celda.height(), origen.format());
    m_escalada.fill(Qt::transparent);
    QPainter p(&m_escalada);
    // Source mode copies the alpha channel as it is, instead of blending onto the transparent
    // fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < m_celdas; ++i)
        p.drawImage(i * celda.width(), 0,
                    origen.copy(i * anchoOrigen, 0, anchoOrigen, origen.height())
                        .scaled(celda, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return m_escalada;
}

QRect RectanguloEnDispositivo(const QPainter &p, const QRect &rectangulo)
{
    const QRectF r = p.deviceTransform().mapRect(QRectF(rectangulo));
    // QRect's right and bottom edges are inclusive: (0, 0, 10, 10) at 1.5x maps to 0..15 and
    // becomes 0..14, 15 pixels wide.
    return QRect(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

void DibujarEnDispositivo(QPainter &p, const QPoint &destino, const QImage &imagen, const QRect &fuente)
{
    // The world transform that cancels the rest of the painter's.
    p.save();
    // Putting the inverse of the device transform in front of the world transform makes the
    // painter map one to one to device pixels, so the image is drawn unscaled at `destino`.
    p.setWorldTransform(p.deviceTransform().inverted() * p.worldTransform());
    p.drawImage(destino, imagen, fuente);
    p.restore();
}
