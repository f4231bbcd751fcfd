#include "TeclaLetra.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A cell's picture with everything outside its mask made transparent.
QPixmap Recortar(const QImage &dibujo, const QImage &mascara)
{
    QImage resultado = dibujo.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mascara.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < resultado.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(resultado.scanLine(y));
        const auto *filaMascara = reinterpret_cast<const QRgb *>(m.constScanLine(y));
        for (int x = 0; x < resultado.width(); ++x)
            if (qGray(filaMascara[x]) >= 128)
                fila[x] = qRgba(0, 0, 0, 0);
    }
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
    // Black in the normal look's mask is where a press counts.
    m_forma = QRegion(QBitmap::fromImage(celda(3).convertToFormat(QImage::Format_Mono,
                                                                  Qt::ThresholdDither)));
    resize(m_tamano);
}

bool TeclaLetra::hitButton(const QPoint &pos) const
{
    return m_forma.contains(pos);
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
