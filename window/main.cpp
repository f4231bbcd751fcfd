#include <QApplication>
#include <QIcon>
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

} // namespace

int main(int argc, char *argv[])
{
    AplicacionVeroravo aplicacion(argc, argv);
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
