// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Generates every picture, sound and the help document in assets/.
// Output must be byte-identical from run to run: fixed seeds, no time
// stamps, the font is read from a fixed file instead of the font database.

#include <QDir>
#include <QGuiApplication>
#include <QRawFont>

#include <cstdio>

#include "Ayuda.h"
#include "Comun.h"
#include "Dibujo.h"
#include "Fondo.h"
#include "Icono.h"
#include "Sonidos.h"
#include "Teclas.h"

namespace {

bool CrearCarpetas(const QDir &destino)
{
    for (const char *carpeta : {"teclas", "icono", "sonidos"})
        if (!destino.mkpath(QString::fromLatin1(carpeta))) {
            std::fprintf(stderr, "genassets: cannot create %s\n", carpeta);
            return false;
        }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genassets <assets-dir>\n");
        return 2;
    }
    const QDir destino(QString::fromLocal8Bit(argv[1]));
    if (!CrearCarpetas(destino))
        return 1;
    const QRawFont fuente(QString::fromLatin1(ArchivoFuente), 200.0, QFont::PreferNoHinting);
    if (!fuente.isValid()) {
        std::fprintf(stderr, "genassets: cannot load %s\n", ArchivoFuente);
        return 1;
    }

    GenerarFondo(destino);
    GenerarTeclas(fuente, destino);
    GenerarBotonAyuda(fuente, destino);
    GenerarIconos(fuente, destino);
    GenerarSonidos(destino);
    GenerarDocumentoAyuda(destino);
    return HuboFallos() ? 1 : 0;
}
