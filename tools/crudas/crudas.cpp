// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the committed PNG pictures into raw images the program maps straight
// from its resources, so the window pays no decoding or conversion at start.
//   crudas fondo ENTRADA.png SALIDA     the background, opaque
//   crudas tecla ENTRADA.png SALIDA     a key strip: its three looks, each cut
//                                       out by its mask (cells 4 to 6)

#include <QImage>
#include <cstdio>

#include "ImagenCruda.h"

namespace {

QImage Tecla(const QImage &tira)
{
    const int ancho = tira.width() / 6;
    const QImage colores = tira.convertToFormat(QImage::Format_RGB32);
    QImage resultado(3 * ancho, tira.height(), FormatoCrudo);
    resultado.fill(Qt::transparent);
    for (int y = 0; y < tira.height(); ++y) {
        const QRgb *origen = reinterpret_cast<const QRgb *>(colores.constScanLine(y));
        QRgb *destino = reinterpret_cast<QRgb *>(resultado.scanLine(y));
        // Black inside the shape, in the mask three cells further on.
        for (int x = 0; x < 3 * ancho; ++x)
            if (qGray(origen[x + 3 * ancho]) < 128)
                destino[x] = origen[x] | 0xFF000000u;
    }
    return resultado;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: crudas fondo|tecla INPUT.png OUTPUT\n");
        return 2;
    }
    const QString modo = QString::fromLocal8Bit(argv[1]);
    const QImage entrada(QString::fromLocal8Bit(argv[2]));
    if (entrada.isNull() || (modo != QLatin1String("fondo") && modo != QLatin1String("tecla"))) {
        std::fprintf(stderr, "crudas: cannot read %s\n", argv[2]);
        return 1;
    }
    const QImage salida = modo == QLatin1String("tecla") ? Tecla(entrada) : entrada.convertToFormat(FormatoCrudo);
    if (!EscribirImagenCruda(salida, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "crudas: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
