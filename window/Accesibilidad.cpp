#include "Accesibilidad.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *ComoEtiqueta(const QString &clase, QObject *objeto)
{
    if ((clase == QLatin1String("ContadorLED") || clase == QLatin1String("EtiquetaDefinicion")) &&
        objeto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstalarAccesibilidad()
{
    static const bool instalada = (QAccessible::installFactory(ComoEtiqueta), true);
    Q_UNUSED(instalada);
}
