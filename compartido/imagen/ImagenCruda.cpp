// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagenCruda.h"

#include <QFile>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace {

// Firma is the 4-byte magic. Cabecera is the magic plus three 32-bit words: width, height and
// bytes per line.
constexpr char Firma[4] = {'V', 'R', 'I', 'M'};
constexpr qsizetype Cabecera = 16;

} // namespace

// Rejects, returning a null QImage, a resource that is missing, compressed (its bytes could not be
// used in place), shorter than the header, or without the magic.
QImage LeerImagenCruda(const QString &recurso)
{
    const QResource datos(recurso);
    if (!datos.isValid() || datos.compressionAlgorithm() != QResource::NoCompression || datos.size() < Cabecera ||
        std::memcmp(datos.data(), Firma, sizeof Firma) != 0)
        return {};
    const uchar *bytes = datos.data();
    const auto ancho = qFromLittleEndian<quint32>(bytes + 4);
    const auto alto = qFromLittleEndian<quint32>(bytes + 8);
    const auto linea = qFromLittleEndian<quint32>(bytes + 12);
    // Dividing instead of multiplying keeps linea × alto from overflowing. With linea 400 and
    // 40000 bytes after the header, at most 100 rows fit, so alto 101 is refused.
    if (ancho == 0 || alto == 0 || linea < ancho * 4 || (datos.size() - Cabecera) / linea < alto)
        return {};
    // A QImage over const bytes does not copy them and stays read-only. It is valid only while the
    // resource data stays loaded.
    const QImage imagen(bytes + Cabecera, static_cast<int>(ancho), static_cast<int>(alto),
                        static_cast<qsizetype>(linea), FormatoCrudo);
    // Pixels must be 4-byte aligned to be used in place; else one copy.
    return reinterpret_cast<quintptr>(bytes + Cabecera) % 4 == 0 ? imagen : imagen.copy();
}

// Converts first, so the written pixels are in the format the reader assumes. Writes the header,
// then every byte including line padding. Succeeds only if both writes are complete and the flush
// succeeds.
bool EscribirImagenCruda(const QImage &imagen, const QString &ruta)
{
    const QImage pixeles = imagen.convertToFormat(FormatoCrudo);
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    uchar cabecera[Cabecera];
    std::memcpy(cabecera, Firma, sizeof Firma);
    qToLittleEndian<quint32>(static_cast<quint32>(pixeles.width()), cabecera + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(pixeles.height()), cabecera + 8);
    qToLittleEndian<quint32>(static_cast<quint32>(pixeles.bytesPerLine()), cabecera + 12);
    return archivo.write(reinterpret_cast<const char *>(cabecera), Cabecera) == Cabecera &&
           archivo.write(reinterpret_cast<const char *>(pixeles.constBits()), pixeles.sizeInBytes()) ==
               pixeles.sizeInBytes() &&
           archivo.flush();
}
