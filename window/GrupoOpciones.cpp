// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrupoOpciones.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

#include "Accesibilidad.h"

namespace {
constexpr int Izquierda = 8;
constexpr int Arriba = 14;
constexpr int AltoOpcion = 15;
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

void GrupoOpciones::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionGroupBox opcion;
    opcion.initFrom(this);
    opcion.text = m_titulo;
    opcion.textAlignment = Qt::AlignLeft;
    opcion.textColor = palette().color(QPalette::WindowText);
    opcion.lineWidth = 1;
    opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    style()->drawComplexControl(QStyle::CC_GroupBox, &opcion, &p, this);
}
