#include "ListaSonidos.h"

#include <QCoreApplication>
#include <QLibrary>

ListaSonidos::ListaSonidos(QObject *parent)
    : QObject(parent)
{
}

ListaSonidos::~ListaSonidos() = default;

void ListaSonidos::Cargar()
{
    if (m_cargada)
        return;
    m_cargada = true;
    // The library stays loaded for the whole run: its objects live until exit.
    QLibrary modulo(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ModuloSonidos));
    if (const auto crear = reinterpret_cast<CrearReproductor>(modulo.resolve(FabricaSonidos)))
        m_reproductor.reset(crear());
    else
        qWarning("Veroravo plays no sounds: %s", qPrintable(modulo.errorString()));
}

void ListaSonidos::Tocar(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(RecursosSonidos.size()))
        return;
    Cargar();
    m_ultimo = indice;
    if (m_reproductor)
        m_reproductor->Tocar(indice);
}
