#include "VisorAyuda.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

VisorAyuda::VisorAyuda(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_navegador(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Ayuda de Veroravo"));
    setAccessibleName(windowTitle());
    m_navegador->setOpenExternalLinks(false);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(m_navegador);
    resize(540, 500);
}

bool VisorAyuda::Abrir(const QString &ruta)
{
    const QFileInfo archivo(ruta);
    if (!archivo.isFile() || !archivo.isReadable())
        return false;
    // The document is HTML whatever its extension says.
    m_navegador->setSource(QUrl::fromLocalFile(archivo.absoluteFilePath()), QTextDocument::HtmlResource);
    m_navegador->home();
    return true;
}
