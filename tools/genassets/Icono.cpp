// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icono.h"

#include "Comun.h"
#include "Dibujo.h"
#include "Paleta.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

// Below 48 pixels the dashes would be a blur.
bool ConGuiones(int tamano)
{
    // Shared by CajaLetra and DibujarIcono, so the letter only moves up when the dashes are really
    // drawn.
    return tamano >= 48;
}

void DibujarBaldosa(QPainter &p, int tamano)
{
    const double n = tamano;
    // At 16 pixels the margin is half a pixel; above it 5% of the size, and the tile also loses 2%
    // of its height to leave room for the shadow drawn 2.5% lower. At 64: margin 3.2, tile 57.6 by
    // 56.32, radius 12.8.
    const double margen = tamano <= 16 ? 0.5 : n * 0.05;
    const QRectF baldosa(margen, margen, n - 2 * margen, n - 2 * margen - (tamano <= 16 ? 0.0 : n * 0.02));
    const double radio = n * 0.2;
    if (tamano > 16) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(baldosa.translated(0, n * 0.025), radio, radio);
    }
    QLinearGradient degradado(baldosa.topLeft(), baldosa.bottomLeft());
    degradado.setColorAt(0.0, QColor(0x5b, 0x97, 0xdc));
    degradado.setColorAt(1.0, QColor(0x1c, 0x4a, 0x8c));
    p.setBrush(degradado);
    // The outline is at least 0.8 wide and grows one pixel per 48: 5.33 at 256.
    p.setPen(QPen(QColor(0x12, 0x32, 0x66), std::max(0.8, n / 48.0)));
    p.drawRoundedRect(baldosa, radio, radio);
    // Icons under 32 pixels get no gloss.
    if (tamano < 32)
        return;
    // Gloss on the upper half.
    QPainterPath brillo;
    // Inset by 4% on the top and sides, the gloss covers the tile's upper half.
    const QRectF zona = baldosa.adjusted(n * 0.04, n * 0.04, -n * 0.04, -baldosa.height() * 0.5);
    brillo.addRoundedRect(zona, radio * 0.8, radio * 0.8);
    QLinearGradient desvanecido(zona.topLeft(), zona.bottomLeft());
    desvanecido.setColorAt(0.0, QColor(255, 255, 255, 70));
    desvanecido.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(desvanecido);
    p.drawPath(brillo);
}

QRectF CajaLetra(int tamano)
{
    const double n = tamano;
    // With dashes the letter box sits higher and narrower, clearing the dashes drawn from 0.79 of
    // the height; without them it is larger.
    return ConGuiones(tamano) ? QRectF(n * 0.22, n * 0.12, n * 0.56, n * 0.60)
                              : QRectF(n * 0.17, n * 0.13, n * 0.66, n * 0.72);
}

// At 16 pixels the real glyph is too small: an N and an enlarged tilde, each
// fitted to whole pixels so the tilde stays readable.
QPainterPath EnePequena(const QRawFont &fuente)
{
    const QPainterPath completa = TrazoLetra(fuente, QChar(0x00D1));
    const QPainterPath cuerpo = TrazoLetra(fuente, QLatin1Char('N'));
    const QRectF fb = completa.boundingRect();
    const QRectF nb = cuerpo.boundingRect();
    QPainterPath recorte;
    // A clip from above the Ñ down to the plain N's top edge (padded by 10 units) keeps only the
    // tilde.
    recorte.addRect(QRectF(fb.left() - 10, fb.top() - 10, fb.width() + 20, nb.top() - fb.top() + 10));
    const QPainterPath tilde = completa.intersected(recorte);
    // On the 16-pixel grid the N fills 10x10 from (3, 5) and the tilde 8x3 from (4, 1), leaving
    // one blank row between them.
    QPainterPath letra = AjustarTrazo(cuerpo, QRectF(3.0, 5.0, 10.0, 10.0));
    letra.addPath(AjustarTrazo(tilde, QRectF(4.0, 1.0, 8.0, 3.0)));
    return letra;
}

void DibujarLetra(QPainter &p, const QRawFont &fuente, int tamano)
{
    const double n = tamano;
    const QRectF caja = CajaLetra(tamano);
    const QPainterPath letra =
        tamano <= 16 ? EnePequena(fuente) : AjustarTrazoProporcional(TrazoLetra(fuente, QChar(0x00D1)), caja);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x1e, 0x45, 150));
    // A translucent dark copy, offset slightly down and right, serves as a drop shadow.
    p.drawPath(letra.translated(n * 0.012, n * 0.022));
    QLinearGradient dorado(caja.topLeft(), caja.bottomLeft());
    dorado.setColorAt(0.0, QColor(0xff, 0xf6, 0xd2));
    dorado.setColorAt(1.0, QColor(0xf3, 0xbd, 0x4b));
    p.setBrush(dorado);
    // Below 32 pixels the pen stays NoPen from above, so small letters have no outline.
    if (tamano >= 32)
        p.setPen(QPen(QColor(0x8a, 0x50, 0x0c), n / 64.0));
    p.drawPath(letra);
}

void DibujarGuiones(QPainter &p, int tamano)
{
    const double n = tamano;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0xc0));
    const double ancho = n * 0.15, hueco = n * 0.05, alto = std::max(1.5, n * 0.04);
    // The three dashes are centred: at 64, ancho 9.6 and hueco 3.2 make 35.2 in all, so x0 is
    // 14.4.
    const double x0 = (n - (3 * ancho + 2 * hueco)) / 2.0;
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(x0 + i * (ancho + hueco), n * 0.79, ancho, alto), alto / 2, alto / 2);
}

} // namespace

QImage DibujarIcono(const QRawFont &fuente, int tamano)
{
    // Small icons are drawn with a supersampling factor of 8, large ones with 2.
    const QImage icono = DibujarSuavizado(tamano, tamano, tamano < 64 ? 8 : 2, [&](QPainter &p) {
        DibujarBaldosa(p, tamano);
        DibujarLetra(p, fuente, tamano);
        if (ConGuiones(tamano))
            DibujarGuiones(p, tamano);
    });
    if (tamano == 32)
        return AIndexada(icono, 16, false, {qRgba(0, 0, 0, 0)});
    return icono;
}

void GenerarIconos(const QRawFont &fuente, const QDir &destino)
{
    // One PNG per size, each drawn afresh rather than scaled.
    for (int tamano : {16, 32, 48, 64, 128, 256})
        GuardarPng(DibujarIcono(fuente, tamano),
                   destino.filePath(QStringLiteral("icono/veroravo-%1.png").arg(tamano)));
}
