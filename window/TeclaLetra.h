#pragma once
// A letter-shaped key cut from a six-cell picture strip: normal, pressed and
// disabled looks, then their masks (black inside the letter's shape).

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

class TeclaLetra : public QAbstractButton {
    Q_OBJECT
public:
    // `tira` is 6 cells wide; the key takes the size of one cell.
    TeclaLetra(const QString &letra, const QImage &tira, QWidget *parent = nullptr);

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
    QPixmap m_aspectos[3];
    QImage m_forma; // the normal look's mask: a press counts on its black pixels
    bool m_pulsadaEnLaForma = false;
};
