// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A letter-shaped key drawn from a strip of its three looks (normal, pressed,
// disabled), each already cut out by its mask: transparent outside the
// letter's shape.

#include <QAbstractButton>

#include "ImagenEscalas.h"

class TeclaLetra : public QAbstractButton {
    Q_OBJECT
public:
    // `aspectos` has 3 cells; the key takes the size of one cell at 1x.
    TeclaLetra(const QString &letra, const ImagenEscalas &aspectos, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_tamano; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Forgets a press whose release will never come here.
    void Soltar();

    enum class Aspecto { Normal = 0, Pulsado = 1, Desactivado = 2 };

    QSize m_tamano;
    ImagenEscalas m_aspectos; // a press counts where the normal look is opaque at 1x
    bool m_pulsadaEnLaForma = false;
};
