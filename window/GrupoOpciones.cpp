// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrupoOpciones.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <qdrawutil.h>

#include "Accesibilidad.h"

namespace {
constexpr int Izquierda = 8;
constexpr int Arriba = 14;
constexpr int AltoOpcion = 15;
// Where the caption starts on the frame's top edge.
constexpr int SangriaTitulo = 8;
} // namespace

GrupoOpciones::GrupoOpciones(const QString &titulo, const QStringList &opciones, QWidget *parent)
    : QWidget(parent)
    , m_titulo(titulo)
    , m_opciones(new QButtonGroup(this))
{
    InstalarAccesibilidad();
    setAccessibleName(titulo);
    for (int i = 0; i < opciones.size(); ++i) {
        auto *boton = new QRadioButton(opciones[i], this);
        boton->setGeometry(Izquierda, Arriba + AltoOpcion * i, 132, AltoOpcion);
        boton->setCursor(Qt::ArrowCursor);
        m_opciones->addButton(boton, i);
    }
    // Screen readers hear the selection as the group's description.
    connect(m_opciones, &QButtonGroup::idToggled, this, [this](int, bool) {
        if (const QAbstractButton *elegido = m_opciones->checkedButton())
            setAccessibleDescription(elegido->text());
    });
}

QRadioButton *GrupoOpciones::opcion(int indice) const
{
    return qobject_cast<QRadioButton *>(m_opciones->button(indice));
}

int GrupoOpciones::seleccionado() const
{
    return m_opciones->checkedId();
}

void GrupoOpciones::seleccionar(int indice)
{
    if (QAbstractButton *boton = m_opciones->button(indice))
        boton->setChecked(true);
}

// A classic group box: an etched frame whose top edge runs through the
// middle of the caption, the caption breaking it on the surface's colour.
void GrupoOpciones::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics medida = fontMetrics();
    const QRect titulo(SangriaTitulo, 0, medida.horizontalAdvance(m_titulo), medida.height());
    const int bordeSuperior = titulo.center().y();
    qDrawShadeRect(&p, QRect(0, bordeSuperior, width(), height() - bordeSuperior), palette(), true, 1, 0);
    p.fillRect(titulo, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(titulo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_titulo);
}
