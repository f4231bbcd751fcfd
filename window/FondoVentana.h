// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's background picture, drawn once, unscaled, behind every control.

#include <QWidget>

#include "ImagenEscalas.h"

class FondoVentana : public QWidget {
    Q_OBJECT
public:
    // `recurso` names the picture as ImagenEscalas does.
    FondoVentana(const QString &recurso, QWidget *parent = nullptr);

signals:
    // Once, after the first paint: the window is on screen.
    void primerPintado();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImagenEscalas m_imagen;
    bool m_pintado = false;
};
