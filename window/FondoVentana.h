#pragma once
// The window's background picture, drawn once, unscaled, behind every control.

#include <QPixmap>
#include <QWidget>

class FondoVentana : public QWidget {
    Q_OBJECT
public:
    FondoVentana(const QPixmap &imagen, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_imagen;
};
