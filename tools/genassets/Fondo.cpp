// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fondo.h"

#include "Comun.h"
#include "Escalas.h"
#include "Paleta.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Smooth value noise on a lattice of random values; u and v run 0..1.
class RuidoSuave {
public:
    // The lattice holds (columnas+1)x(filas+1) knots so the last cell, x0 = columnas-1, can still
    // read its right and lower neighbours.
    RuidoSuave(int columnas, int filas, std::uint64_t semilla) : m_columnas(columnas), m_filas(filas)
    {
        // A fixed seed makes each layer the same on every run and at every scale.
        Azar azar(semilla);
        m_valores.resize(std::size_t(columnas + 1) * std::size_t(filas + 1));
        // Each knot gets Uniforme()*2-1, centring the noise on zero so it brightens and darkens
        // alike.
        for (double &v : m_valores)
            v = azar.Uniforme() * 2.0 - 1.0;
    }

    // Eased bilinear interpolation: the two knots along x are blended by fx in the upper and lower
    // rows, then the rows by fy.
    double Valor(double u, double v) const
    {
        const double x = u * m_columnas;
        const double y = v * m_filas;
        // The clamp keeps u = 1 in the last cell (fx reaches 1 there) rather than reading one knot
        // past the edge; for example columnas 7 and u 0.5 give x 3.5 and x0 3.
        const int x0 = std::clamp(int(std::floor(x)), 0, m_columnas - 1);
        const int y0 = std::clamp(int(std::floor(y)), 0, m_filas - 1);
        const double fx = PasoSuave(0.0, 1.0, x - x0);
        const double fy = PasoSuave(0.0, 1.0, y - y0);
        return Mezcla(Mezcla(Nudo(x0, y0), Nudo(x0 + 1, y0), fx), Mezcla(Nudo(x0, y0 + 1), Nudo(x0 + 1, y0 + 1), fx), fy);
    }

private:
    // The row stride is columnas+1, matching the size the constructor allocated.
    double Nudo(int x, int y) const { return m_valores[std::size_t(y) * std::size_t(m_columnas + 1) + std::size_t(x)]; }

    int m_columnas;
    int m_filas;
    std::vector<double> m_valores;
};

// Mottling, soft horizontal fibres (a stretched lattice) and fine grain.
struct Papel {
    // Seeds 11 to 14 differ so no two layers share a pattern; amplio only bends the colour
    // gradient in ColorPapel and is not part of Textura.
    RuidoSuave amplio{7, 6, 11};
    RuidoSuave medio{40, 34, 12};
    // With 14 columns but 300 rows the values change fast vertically and slowly horizontally,
    // which draws horizontal streaks.
    RuidoSuave fibra{14, 300, 13};
    // A running generator: every Textura call advances it, so the grain depends on the order
    // pixels are visited.
    Azar grano{14};

    double Textura(double u, double v)
    {
        // The result is a small brightness offset: about ±0.018 from medio and ±0.014 from fibra,
        // plus grain; DibujarFondo applies it as the factor 1 + textura.
        return 0.018 * medio.Valor(u, v) + 0.014 * fibra.Valor(u, v) + 0.010 * (grano.Uniforme() - 0.5);
    }
};

// Signed distance to a rounded box centred at (cx, cy).
double DistanciaCajaRedondeada(double px, double py, double cx, double cy, double semiancho, double semialto,
                               double radio)
{
    // q is the point's offset beyond the box shrunk by the radius on each side; the radius is
    // added back as a rounding below.
    const double qx = std::abs(px - cx) - (semiancho - radio);
    const double qy = std::abs(py - cy) - (semialto - radio);
    const double ox = std::max(qx, 0.0);
    const double oy = std::max(qy, 0.0);
    // Negative inside, zero on the edge, positive outside. Example: semiancho 10, semialto 5,
    // radio 2 at the centre give qx -8, qy -3, so -3 - 2 = -5, five pixels from the top and bottom
    // edges.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radio;
}

// The tray in device pixels.
struct BandejaEnPixeles {
    // Every edge is scaled before halving. For BandejaTeclado at scale 1: cx (55+492)/2 = 273.5,
    // semiancho 218.5, cy 339.5, semialto 82.5.
    BandejaEnPixeles(const Bandeja &b, double e)
        : cx((b.izquierda * e + b.derecha * e) / 2), cy((b.arriba * e + b.abajo * e) / 2),
          semiancho((b.derecha * e - b.izquierda * e) / 2), semialto((b.abajo * e - b.arriba * e) / 2),
          radio(b.radio * e), arriba(b.arriba * e), abajo(b.abajo * e), escala(e)
    {
    }

    double Distancia(double px, double py) const
    {
        return DistanciaCajaRedondeada(px, py, cx, cy, semiancho, semialto, radio);
    }
    // Positive towards the lower right, negative towards the upper left.
    double Diagonal(double px, double py) const { return (px - cx) / semiancho + (py - cy) / semialto; }

    // All in device pixels; arriba and abajo feed the floor's vertical shading in Hundido.
    double cx, cy, semiancho, semialto, radio, arriba, abajo, escala;
};

// Light at the top where the text sits, deeper below where the golden keys
// need contrast; soft light from the upper left, gentle vignette.
Color ColorPapel(const Papel &papel, double u, double v)
{
    const Color arriba = ColorHex(0xf1f6fb);
    const Color medio = ColorHex(0xcfe0ef);
    const Color abajo = ColorHex(0x87abcd);
    // t runs down the page, wobbled by up to ±0.04 through the low-frequency layer so the bands
    // are not perfectly straight.
    const double t = PasoSuave(0.05, 1.0, v + 0.04 * papel.amplio.Valor(u, v));
    // Two segments meet at t 0.45: for instance t 0.7 lies (0.7-0.45)/0.55 ≈ 0.45 of the way from
    // medio to abajo.
    Color c = t < 0.45 ? MezclaColor(arriba, medio, t / 0.45) : MezclaColor(medio, abajo, (t - 0.45) / 0.55);
    const double dl = std::hypot(u - 0.2, v - 0.05);
    // Up to 10% white around (0.2, 0.05), fading out by a distance of 0.7.
    c = MezclaColor(c, Color{255, 255, 255}, 0.10 * (1.0 - PasoSuave(0.0, 0.7, dl)));
    const double dv = std::hypot(u - 0.5, (v - 0.5) * 1.1);
    // The vignette stretches v by 1.1 and darkens by up to 10% between distances 0.45 and 0.85
    // from the centre.
    return Escalado(c, 1.0 - 0.10 * PasoSuave(0.45, 0.85, dv));
}

// The tray's floor, darker under an inner shadow along its upper-left edge;
// the paper's texture shows less there.
Color Hundido(const Color &c, const BandejaEnPixeles &bandeja, double px, double py, double distancia,
              double &textura)
{
    // dentro goes from 1 inside to 0 outside across a one-pixel band centred on the edge, which
    // smooths the outline.
    const double dentro = 1.0 - PasoSuave(-0.5, 0.5, distancia);
    // Outside the tray both the colour and the texture are left as they are.
    if (dentro <= 0.0)
        return c;
    const double e = bandeja.escala;
    // Measuring at a point shifted up and left is like moving the box down and right, so pixels
    // just inside the upper-left edge read as outside and get shadow, while deeper ones (below
    // -7e) get none.
    const double desplazada = bandeja.Distancia(px - 2.5 * e, py - 3.5 * e);
    // The inner shadow darkens by at most 22%.
    const double sombra = PasoSuave(-7.0 * e, 1.0 * e, desplazada) * 0.22;
    // The floor's brightness goes from 0.84 at the tray's top to 0.79 at its bottom.
    const double suelo = 0.84 - 0.05 * PasoSuave(bandeja.arriba, bandeja.abajo, py);
    Color hondo = Escalado(c, suelo * (1.0 - sombra));
    hondo = MezclaColor(hondo, ColorHex(0x3d6890), 0.10);
    // Written back through the reference, so DibujarFondo applies 80% of the grain anywhere dentro
    // is above zero.
    textura *= 0.8;
    return MezclaColor(c, hondo, dentro);
}

// A light rim just outside the lower-right edge, a thin dark line just
// inside the upper-left one.
Color ConBordes(const Color &c, const BandejaEnPixeles &bandeja, double px, double py, double distancia)
{
    const double e = bandeja.escala;
    const double diagonal = bandeja.Diagonal(px, py);
    // Brightest where distancia is 0.8e, just outside the edge, fading within 1.6e of it; the
    // diagonal factor keeps the rim to the lower-right side.
    const double claro = (1.0 - PasoSuave(0.0, 1.6 * e, std::abs(distancia - 0.8 * e))) * Limitar01(diagonal * 0.9);
    const Color iluminado = MezclaColor(c, Color{255, 255, 255}, 0.35 * claro);
    // A darker line centred 0.6e inside the edge, on the upper-left side only, darkening by at
    // most 18%.
    const double oscuro = (1.0 - PasoSuave(0.0, 1.2 * e, std::abs(distancia + 0.6 * e))) * Limitar01(-diagonal * 0.9);
    return Escalado(iluminado, 1.0 - 0.18 * oscuro);
}

} // namespace

QImage DibujarFondo(const Bandeja &bandeja, int escala)
{
    // At scale 2 the picture is 1100x900 device pixels.
    const int ancho = AnchoFondo * escala;
    const int alto = AltoFondo * escala;
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    Papel papel;
    const BandejaEnPixeles enPixeles(bandeja, escala);
    for (int y = 0; y < alto; ++y) {
        QRgb *linea = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        // u and v sample pixel centres as fractions of the picture, so the noise lattice lands on
        // the same paper at every scale.
        const double v = (y + 0.5) / alto;
        for (int x = 0; x < ancho; ++x) {
            const double u = (x + 0.5) / ancho;
            Color c = ColorPapel(papel, u, v);
            double textura = papel.Textura(u, v);
            // Pixel centres in device pixels, the same units as enPixeles.
            const double px = x + 0.5, py = y + 0.5;
            const double distancia = enPixeles.Distancia(px, py);
            // The tray is sunk before the rims are drawn, so the rims sit over the darkened floor;
            // Hundido may also weaken textura here.
            c = Hundido(c, enPixeles, px, py, distancia, textura);
            c = ConBordes(c, enPixeles, px, py, distancia);
            // The grain goes on last, as a brightness factor over the finished colour.
            linea[x] = AQRgb(Escalado(c, 1.0 + textura));
        }
    }
    return imagen;
}

void GenerarFondo(const QDir &destino)
{
    // One file per scale, each reduced to 256 colours with dithering and no fixed colours, named
    // with SufijoEscala's suffix.
    for (int escala : EscalasImagenes)
        GuardarPng(AIndexada(DibujarFondo(BandejaTeclado, escala), 256, true),
                   destino.filePath(QStringLiteral("fondo%1.png").arg(SufijoEscala(escala))));
}
