// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio group: a titled frame holding one option button per item, one of
// them selected. The frame is drawn at paint time, so building it measures
// no text before the window is on screen.

#include <QWidget>

class QButtonGroup;
class QRadioButton;

class GrupoOpciones : public QWidget {
    Q_OBJECT
public:
    GrupoOpciones(const QString &titulo, const QStringList &opciones, QWidget *parent = nullptr);

    QString title() const { return m_titulo; }
    QRadioButton *opcion(int indice) const;
    // The selected item's index, -1 when none is.
    int seleccionado() const;
    void seleccionar(int indice);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_titulo;
    QButtonGroup *m_opciones;
};
