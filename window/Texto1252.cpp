#include "Texto1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString DesdeTexto(const Texto &texto)
{
    QStringDecoder decodificador("windows-1252");
    return decodificador(QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())));
}

Texto ATexto(const QString &texto)
{
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador(texto);
    return Texto(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
