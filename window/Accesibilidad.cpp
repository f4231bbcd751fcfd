// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accesibilidad.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt passes the class name of each object needing an accessible interface; only these three widget
// classes get one here, and nullptr leaves every other object to Qt's other factories.
QAccessibleInterface *Fabrica(const QString &clase, QObject *objeto)
{
    if (!objeto->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(objeto);
    if (clase == QLatin1String("ContadorLED") || clase == QLatin1String("EtiquetaDefinicion"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (clase == QLatin1String("GrupoOpciones"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstalarAccesibilidad()
{
    // A function-local static is initialised only once, so however many widget constructors call
    // this, the factory is installed a single time.
    static const bool instalada = (QAccessible::installFactory(Fabrica), true);
    Q_UNUSED(instalada);
}
