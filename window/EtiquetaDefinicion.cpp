// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EtiquetaDefinicion.h"

#include <QPainter>
#include <QTextLayout>

#include "Accesibilidad.h"

namespace {

// Walks the text as shown: `visible` gets each shown character, `subrayado`
// the position of each one marked by a single "&".
void Recorrer(const QString &texto, QString *visible, QList<int> *subrayados)
{
    // "&Hola && x&" gives visible "Hola & x" and underlined {0}.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        bool marcado = false;
        if (texto[i] == QLatin1Char('&')) {
            // A trailing lone "&" is dropped.
            if (++i >= texto.size())
                break;
            // "&&" shows one "&" with no underline.
            marcado = texto[i] != QLatin1Char('&');
        }
        if (marcado && subrayados)
            subrayados->append(static_cast<int>(visible->size()));
        visible->append(texto[i]);
    }
}

} // namespace

EtiquetaDefinicion::EtiquetaDefinicion(QWidget *parent)
    : QWidget(parent)
{
    InstalarAccesibilidad();
}

void EtiquetaDefinicion::setTexto(const QString &texto)
{
    // The same text skips the accessible-name update and the repaint.
    if (texto == m_texto)
        return;
    m_texto = texto;
    setAccessibleName(TextoVisible(texto));
    update();
}

QString EtiquetaDefinicion::TextoVisible(const QString &texto)
{
    QString visible;
    Recorrer(texto, &visible, nullptr);
    return visible;
}

QList<int> EtiquetaDefinicion::Subrayados(const QString &texto)
{
    QString visible;
    QList<int> subrayados;
    Recorrer(texto, &visible, &subrayados);
    return subrayados;
}

bool EtiquetaDefinicion::Cabe(const QString &texto) const
{
    // Lays out the visible text, as paintEvent does, so both measure the same.
    QTextLayout disposicion(TextoVisible(texto), font());
    QTextOption opcion(Qt::AlignLeft);
    opcion.setWrapMode(QTextOption::WordWrap);
    disposicion.setTextOption(opcion);
    disposicion.beginLayout();
    qreal alto = 0;
    bool ancho = true;
    for (QTextLine linea = disposicion.createLine(); linea.isValid(); linea = disposicion.createLine()) {
        linea.setLineWidth(width());
        // A word longer than the width cannot wrap: it is cut at the side.
        ancho = ancho && linea.naturalTextWidth() <= width();
        alto += linea.height();
    }
    disposicion.endLayout();
    // Three lines of 15 px need a height of at least 45.
    return ancho && alto <= height();
}

void EtiquetaDefinicion::paintEvent(QPaintEvent *)
{
    QString visible;
    QList<int> subrayados;
    Recorrer(m_texto, &visible, &subrayados);

    QTextLayout disposicion(visible, font());
    QTextCharFormat formato;
    formato.setFontUnderline(true);
    QList<QTextLayout::FormatRange> rangos;
    // One character underlined at each marked position.
    for (const int posicion : subrayados)
        rangos.append({posicion, 1, formato});
    disposicion.setFormats(rangos);
    QTextOption opcion(Qt::AlignLeft);
    opcion.setWrapMode(QTextOption::WordWrap);
    disposicion.setTextOption(opcion);

    disposicion.beginLayout();
    qreal arriba = 0;
    // Stops once a line would start at or below the bottom edge; the last line started may extend
    // past it and be cut off.
    for (QTextLine linea = disposicion.createLine(); linea.isValid() && arriba < height();
         linea = disposicion.createLine()) {
        linea.setLineWidth(width());
        linea.setPosition(QPointF(0, arriba));
        arriba += linea.height();
    }
    disposicion.endLayout();

    QPainter p(this);
    // No background is filled, so whatever lies beneath shows through.
    p.setPen(palette().color(QPalette::WindowText));
    disposicion.draw(&p, QPointF(0, 0));
}
