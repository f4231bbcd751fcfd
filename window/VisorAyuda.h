// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer: a window of its own beside the game, so the competition
// clock keeps running while it is open.

#include <QWidget>

class QTextBrowser;

class VisorAyuda : public QWidget {
    Q_OBJECT
public:
    // What the viewer reads at most: the document, each picture or style
    // sheet it names, and all of those together for one opening.
    static constexpr qint64 LimiteDocumento = 1024 * 1024;
    static constexpr qint64 LimiteRecurso = 4 * 1024 * 1024;
    static constexpr qint64 LimiteTotal = 16 * 1024 * 1024;
    static constexpr int LadoMaximoImagen = 2048;
    // The viewer's size where the screen has room, and the least it is
    // given where it has not.
    static constexpr QSize TamanoPreferido{540, 500};
    static constexpr QSize TamanoMinimo{320, 160};

    explicit VisorAyuda(QWidget *parent = nullptr);

    // Shows the contents page (the top) of the document; false if it is not
    // a regular file, is empty, too big or cannot be read.
    bool Abrir(const QString &ruta);
    QTextBrowser *navegador() const { return m_navegador; }

private:
    QTextBrowser *m_navegador;
};
