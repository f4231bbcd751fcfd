#pragma once
// The help viewer: a window of its own beside the game, so the competition
// clock keeps running while it is open.

#include <QWidget>

class QTextBrowser;

class VisorAyuda : public QWidget {
    Q_OBJECT
public:
    explicit VisorAyuda(QWidget *parent = nullptr);

    // Shows the contents page (the top) of the document; false if it cannot be read.
    bool Abrir(const QString &ruta);
    QTextBrowser *navegador() const { return m_navegador; }

private:
    QTextBrowser *m_navegador;
};
