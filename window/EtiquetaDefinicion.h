#pragma once
// A word-wrapped transparent label that treats "&" as a mnemonic marker:
// "&x" shows x underlined, "&&" shows one "&".

#include <QLabel>

class EtiquetaDefinicion : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaDefinicion(QWidget *parent = nullptr);

    void setTexto(const QString &texto);
    QString texto() const { return m_texto; }

    // What the player sees, without the markers; the accessible name.
    static QString TextoVisible(const QString &texto);
    static QString ComoHtml(const QString &texto);

private:
    QString m_texto;
};
