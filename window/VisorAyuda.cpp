// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VisorAyuda.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ArchivoRegular.h"

namespace {

// Reads only what the help document names inside the program's folder,
// bounded; follows only links within the document.
class NavegadorAyuda : public QTextBrowser {
public:
    explicit NavegadorAyuda(QWidget *parent)
        : QTextBrowser(parent)
    {
        // The browser follows no link itself; every click goes to Seguir, which only moves within
        // the document.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, &NavegadorAyuda::Seguir);
    }

    // The document has already been read, bounded, by the caller.
    void Preparar(const QString &carpeta, const QUrl &documento, const QByteArray &contenido)
    {
        m_carpeta = carpeta;
        m_documento = documento;
        m_contenido = contenido;
        // Resetting what has been spent makes LimiteTotal a budget for each opening.
        m_gastado = 0;
    }

    QVariant loadResource(int tipo, const QUrl &nombre) override
    {
        // Names are resolved against the document; a request for the document itself, fragment
        // aside, gets the bytes read in Abrir rather than a second read.
        const QUrl url = m_documento.resolved(nombre);
        if (tipo == QTextDocument::HtmlResource && url.adjusted(QUrl::RemoveFragment) == m_documento)
            return m_contenido;
        const QByteArray datos = LeerRecurso(url);
        // A null answer would make the document read the file itself, unbounded.
        if (tipo != QTextDocument::ImageResource)
            return datos.isEmpty() ? QByteArray(" ") : datos;
        QBuffer buffer;
        buffer.setData(datos);
        QImageReader lector(&buffer);
        // size() reads only the header, so a picture wider or taller than LadoMaximoImagen, say
        // 4000 by 100, is refused before it is decoded.
        const QSize lado = lector.size();
        QImage imagen;
        if (lado.isValid() && lado.width() <= VisorAyuda::LadoMaximoImagen &&
            lado.height() <= VisorAyuda::LadoMaximoImagen)
            imagen = lector.read();
        if (imagen.isNull()) {
            // A refused or unreadable picture becomes one transparent pixel, never a null answer.
            imagen = QImage(1, 1, QImage::Format_ARGB32);
            imagen.fill(Qt::transparent);
        }
        return imagen;
    }

private:
    // Bytes of a regular file in the program's own folder, within the limits.
    QByteArray LeerRecurso(const QUrl &url)
    {
        if (!url.isLocalFile())
            return {};
        const QFileInfo info(url.toLocalFile());
        // Canonical paths resolve links and dots, so a file in a subfolder, or one reached through
        // a link to elsewhere, gives a different folder and is refused.
        if (info.canonicalPath() != m_carpeta)
            return {};
        // Each read may take the smaller of the per-resource limit and what is left: after 14 MiB
        // spent, at most 2 MiB more.
        const auto bytes = LeerArchivoAcotado(QFile::encodeName(info.canonicalFilePath()).toStdString(),
                                              std::min(VisorAyuda::LimiteRecurso, VisorAyuda::LimiteTotal - m_gastado));
        if (!bytes)
            return {};
        // Only reads that succeed are counted.
        m_gastado += static_cast<qint64>(bytes->size());
        return QByteArray::fromStdString(*bytes);
    }

    void Seguir(const QUrl &enlace)
    {
        const QUrl url = m_documento.resolved(enlace);
        // A link to any other file does nothing; one with a fragment scrolls to that anchor, one
        // without goes back to the top.
        if (url.adjusted(QUrl::RemoveFragment) != m_documento)
            return;
        if (url.hasFragment())
            scrollToAnchor(url.fragment());
        else
            home();
    }

    QString m_carpeta;
    QUrl m_documento;
    QByteArray m_contenido;
    qint64 m_gastado = 0;
};

} // namespace

// Qt::Window makes the viewer a top-level window of its own even with a parent.
VisorAyuda::VisorAyuda(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_navegador(new NavegadorAyuda(this))
{
    setWindowTitle(QStringLiteral("Ayuda de Veroravo"));
    setAccessibleName(windowTitle());
    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(m_navegador);
    resize(TamanoPreferido);
}

bool VisorAyuda::Abrir(const QString &ruta)
{
    const QFileInfo archivo(ruta);
    const auto contenido = LeerArchivoAcotado(QFile::encodeName(archivo.absoluteFilePath()).toStdString(),
                                              LimiteDocumento);
    if (!contenido || contenido->empty())
        return false;
    // The cast holds because the constructor always makes m_navegador a NavegadorAyuda.
    auto *navegador = static_cast<NavegadorAyuda *>(m_navegador);
    const QUrl documento = QUrl::fromLocalFile(archivo.absoluteFilePath());
    // The folder's canonical path is what LeerRecurso compares each resource's folder with.
    navegador->Preparar(QFileInfo(archivo.absolutePath()).canonicalFilePath(), documento,
                        QByteArray::fromStdString(*contenido));
    // The document is HTML whatever its extension says; a second opening
    // reads it afresh, pictures and all.
    if (navegador->source() == documento)
        navegador->reload();
    else
        navegador->setSource(documento, QTextDocument::HtmlResource);
    navegador->home();
    return true;
}
