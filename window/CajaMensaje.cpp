#include "CajaMensaje.h"

#include <QPushButton>
#include <QScreen>

#include "Main.h"

CajaMensaje::CajaMensaje(const QString &texto, QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(TituloAplicacion), texto, QMessageBox::NoButton,
                  parent)
{
    setTextFormat(Qt::PlainText);
    QPushButton *ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    setDefaultButton(ok);
    setEscapeButton(ok);
    setWindowModality(Qt::ApplicationModal);
}

void CajaMensaje::Mostrar(const QString &texto, QWidget *parent)
{
    CajaMensaje caja(texto, parent);
    caja.exec();
}

void CajaMensaje::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    if (const QScreen *pantalla = screen()) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
}
