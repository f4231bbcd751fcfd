// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListaSonidos.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include "ArchivoRegular.h"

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
    // Checked through a descriptor that never blocks, then loaded through that
    // same descriptor: a FIFO or device of that name is no module, and
    // nothing can be swapped in between.
    const QString ruta =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ModuloSonidos) + QLatin1String(".so");
    const ArchivoRegular archivo(QFile::encodeName(ruta).toStdString());
    if (!archivo.valido())
        return;
    // The library stays loaded for the whole run: its objects live until exit.
    QLibrary modulo(QStringLiteral("/proc/self/fd/%1").arg(archivo.descriptor()));
    if (const auto crear = reinterpret_cast<CrearReproductor>(modulo.resolve(FabricaSonidos))) {
        m_modulo = true;
        m_reproductor.reset(crear());
    }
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
