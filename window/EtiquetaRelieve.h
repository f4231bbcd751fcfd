// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden-word display: opaque, centred text sunk into the surface,
// inside a double lowered bevel with a black border.

#include <QLabel>

class EtiquetaRelieve : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaRelieve(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
