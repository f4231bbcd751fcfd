#include "EtiquetaDefinicion.h"

EtiquetaDefinicion::EtiquetaDefinicion(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void EtiquetaDefinicion::setTexto(const QString &texto)
{
    m_texto = texto;
    setText(ComoHtml(texto));
    setAccessibleName(TextoVisible(texto));
}

QString EtiquetaDefinicion::TextoVisible(const QString &texto)
{
    QString visible;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && ++i >= texto.size())
            break;
        visible += texto[i];
    }
    return visible;
}

QString EtiquetaDefinicion::ComoHtml(const QString &texto)
{
    QString html;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        bool subrayar = false;
        if (texto[i] == QLatin1Char('&')) {
            if (++i >= texto.size())
                break;
            subrayar = texto[i] != QLatin1Char('&');
        }
        const QString letra = QString(texto[i]).toHtmlEscaped();
        html += subrayar ? QStringLiteral("<u>") + letra + QStringLiteral("</u>") : letra;
    }
    // Spaces show as stored, not collapsed as HTML would.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}
