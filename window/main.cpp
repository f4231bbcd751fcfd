// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "CajaMensaje.h"
#include "Main.h"
#include "Recursos.h"

namespace {

// An exception escaping an event handler is shown and play goes on.
class AplicacionVeroravo : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receptor, QEvent *event) override
    {
        try {
            return QApplication::notify(receptor, event);
        } catch (const std::exception &error) {
            CajaMensaje::Mostrar(QString::fromLocal8Bit(error.what()));
        }
        return false;
    }
};

// While the application object is made: Qt's messages are held back, and a
// fatal one (no display to connect to) becomes one plain line and status 1
// instead of an abort with a core dump.
QStringList MensajesRetenidos;
QtMessageHandler ManejadorAnterior = nullptr;

void RetenerMensaje(QtMsgType tipo, const QMessageLogContext &, const QString &mensaje)
{
    if (tipo == QtFatalMsg) {
        std::fputs("veroravo: necesita una pantalla gr\u00e1fica y no ha podido abrir ninguna.\n", stderr);
        std::_Exit(1);
    }
    MensajesRetenidos << mensaje;
}

// Said by Qt when it is nothing the player needs to know: a desktop session
// without a runtime folder gets a private one and works the same.
bool SinImportancia(const QString &mensaje)
{
    return mensaje.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no arguments, and Qt's own (-reverse, -qwindowtitle
    // and the rest) must not act either.
    int argumentosQt = argc > 0 ? 1 : 0;
    char *sinArgumentos[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    ManejadorAnterior = qInstallMessageHandler(RetenerMensaje);
    AplicacionVeroravo aplicacion(argumentosQt, sinArgumentos);
    qInstallMessageHandler(ManejadorAnterior);
    for (const QString &mensaje : std::as_const(MensajesRetenidos))
        if (!SinImportancia(mensaje))
            qWarning("%s", qPrintable(mensaje));
    MensajesRetenidos.clear();
    QApplication::setApplicationName(QString::fromLatin1(TituloAplicacion));
    QGuiApplication::setDesktopFileName(QStringLiteral("es.veroravo.Veroravo"));
    QIcon icono;
    icono.addPixmap(CargarImagen(QStringLiteral(":/icono/veroravo-32.png")));
    icono.addPixmap(CargarImagen(QStringLiteral(":/icono/veroravo-64.png")));
    QApplication::setWindowIcon(icono);

    try {
        TForm1 ventana(QCoreApplication::applicationDirPath());
        if (ventana.terminado())
            return 0;
        ventana.show();
        QApplication::exec();
    } catch (const std::exception &error) {
        CajaMensaje::Mostrar(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
