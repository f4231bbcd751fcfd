// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A two-character seven-segment counter: green on black, with the unlit
// segments showing as a dark checkerboard.

#include <QImage>
#include <QWidget>

class ContadorLED : public QWidget {
    Q_OBJECT
public:
    explicit ContadorLED(QWidget *parent = nullptr);

    void setValor(int valor);
    int valor() const { return m_valor; }
    QString texto() const { return m_texto; }

    // Zero-padded to two places, minus sign kept, "--" when it does not fit.
    static QString Formato(int valor);

    static constexpr int AnchoCaracter = 19;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The two characters drawn in device pixels, `escala` per window pixel.
    static QImage Dibujar(const QString &texto, const QSize &tamano, qreal escala);

    int m_valor = 0;
    QString m_texto;
    QImage m_imagen; // of m_imagenTexto, at the last size painted
    QString m_imagenTexto;
};
