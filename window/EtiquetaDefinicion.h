// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The definition: word-wrapped, transparent, cut off at the bottom when it
// does not fit, with "&" as a mnemonic marker: "&x" shows x underlined, "&&"
// shows one "&". Painted with QTextLayout, so no font work happens until the
// window is on screen.

#include <QList>
#include <QWidget>

class EtiquetaDefinicion : public QWidget {
    Q_OBJECT
public:
    explicit EtiquetaDefinicion(QWidget *parent = nullptr);

    void setTexto(const QString &texto);
    QString texto() const { return m_texto; }

    // What the player sees, without the markers; the accessible name.
    static QString TextoVisible(const QString &texto);
    // Positions in the visible text of the underlined characters.
    static QList<int> Subrayados(const QString &texto);
    // Whether every line of `texto`, wrapped at this label's width in its
    // font, shows in full within its height.
    bool Cabe(const QString &texto) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_texto;
};
