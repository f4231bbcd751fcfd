// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden-word display: opaque, centred text sunk into the surface,
// inside a double lowered bevel with a black border.

#include <QLabel>
#include <QTransform>

class EtiquetaRelieve : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaRelieve(QWidget *parent = nullptr);

    // The space inside the inner bevel, where every bit of ink must stay.
    QRect interior() const { return rect().adjusted(4, 4, -4, -4); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Both copies of the text (the sunk shadow and the face), as painted
    // through `ajuste`; returns the rectangle their ink covers.
    QRect Tinta(const QTransform &ajuste) const;
    void PintarTexto(QPainter &p, const QTransform &ajuste) const;
    // Identity for a text that fits; otherwise that text alone condensed
    // (and nudged) just enough to keep its ink inside the bevel.
    QTransform Ajuste() const;

    // The fit is worked out once per text and font, at paint time.
    mutable QString m_medido;
    mutable QFont m_fuenteMedida;
    mutable QTransform m_ajuste;
};
