#include "TeclaLetra.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A cell's picture with everything outside its mask made transparent.
QPixmap Recortar(const QImage &dibujo, const QImage &mascara)
{
    QImage alfa = mascara.convertToFormat(QImage::Format_Grayscale8);
    alfa.invertPixels(); // black inside the shape becomes opaque
    QImage resultado = dibujo.convertToFormat(QImage::Format_ARGB32);
    resultado.setAlphaChannel(alfa);
    return QPixmap::fromImage(resultado);
}

} // namespace

TeclaLetra::TeclaLetra(const QString &letra, const QImage &tira, QWidget *parent)
    : QAbstractButton(parent)
    , m_tamano(tira.width() / 6, tira.height())
{
    setText(letra);
    setFocusPolicy(Qt::NoFocus);
    const int ancho = m_tamano.width();
    auto celda = [&](int i) { return tira.copy(i * ancho, 0, ancho, m_tamano.height()); };
    for (int i = 0; i < 3; ++i)
        m_aspectos[i] = Recortar(celda(i), celda(i + 3));
    m_forma = celda(3).convertToFormat(QImage::Format_Grayscale8);
    resize(m_tamano);
}

bool TeclaLetra::hitButton(const QPoint &pos) const
{
    return m_forma.valid(pos) && qGray(m_forma.pixel(pos)) < 128;
}

void TeclaLetra::paintEvent(QPaintEvent *)
{
    const Aspecto aspecto = !isEnabled() ? Aspecto::Desactivado
                            : isDown()   ? Aspecto::Pulsado
                                         : Aspecto::Normal;
    QPainter p(this);
    p.drawPixmap(0, 0, m_aspectos[static_cast<int>(aspecto)]);

    QRect caja = rect();
    if (aspecto == Aspecto::Pulsado)
        caja.translate(1, 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caja, Qt::AlignCenter, text());
}

void TeclaLetra::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        Soltar();
        event->ignore();
        return;
    }
    m_pulsadaEnLaForma = true;
    setDown(true);
    emit pressed();
}

void TeclaLetra::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pulsadaEnLaForma) {
        event->ignore();
        return;
    }
    setDown(hitButton(event->position().toPoint()));
}

// The click counts anywhere inside the key's rectangle, not only on the shape.
void TeclaLetra::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pulsadaEnLaForma) {
        event->ignore();
        return;
    }
    m_pulsadaEnLaForma = false;
    setDown(false);
    emit released();
    if (rect().contains(event->position().toPoint()))
        emit clicked(false);
}

void TeclaLetra::Soltar()
{
    m_pulsadaEnLaForma = false;
    setDown(false);
}

void TeclaLetra::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        Soltar();
    QAbstractButton::changeEvent(event);
}

void TeclaLetra::hideEvent(QHideEvent *event)
{
    Soltar();
    QAbstractButton::hideEvent(event);
}

// A modal box opened while the button is held takes the release.
bool TeclaLetra::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        Soltar();
    return QAbstractButton::event(event);
}
