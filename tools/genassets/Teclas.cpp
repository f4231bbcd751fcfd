// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shading is computed on a supersampled height field (a rounded bevel from a
// distance transform), lit from the upper left; the mask is the shape
// thresholded at half coverage.

#include "Teclas.h"

#include "Comun.h"
#include "Dibujo.h"
#include "Distancia.h"
#include "Escalas.h"
#include "Paleta.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Supermuestreo = 8; // samples per device pixel, each way
constexpr double Crecimiento = 0.8; // widening of the letter's outline, in window pixels
constexpr double Bisel = 2.3;       // bevel width, in window pixels

enum class Aspecto { Normal, Pulsada, Inactiva };
constexpr std::array<Aspecto, 3> Aspectos = {Aspecto::Normal, Aspecto::Pulsada, Aspecto::Inactiva};

struct Vector3 {
    double x, y, z;
};

Vector3 Normalizado(const Vector3 &v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

double Producto(const Vector3 &a, const Vector3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The letter's body on a grid Supermuestreo times finer than the device
// pixels; lengths are in device pixels.
struct Relieve {
    int ancho = 0;
    int alto = 0;
    double escala = 1.0;
    std::vector<double> profundidad; // below the grown outline; > 0 inside the letter
    std::vector<double> altura;      // the bevelled surface

    std::size_t Indice(int x, int y) const { return std::size_t(y) * std::size_t(ancho) + std::size_t(x); }
    double AlturaLimitada(int x, int y) const
    {
        return altura[Indice(std::clamp(x, 0, ancho - 1), std::clamp(y, 0, alto - 1))];
    }
};

std::vector<bool> Cobertura(const QPainterPath &forma, int ancho, int alto, double escala)
{
    QImage cobertura(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    cobertura.fill(Qt::transparent);
    {
        QPainter p(&cobertura);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        p.fillPath(forma, Qt::black);
    }
    std::vector<bool> dentro(std::size_t(ancho) * std::size_t(alto));
    for (int y = 0; y < alto; ++y) {
        const QRgb *linea = reinterpret_cast<const QRgb *>(cobertura.constScanLine(y));
        for (int x = 0; x < ancho; ++x)
            dentro[std::size_t(y) * std::size_t(ancho) + std::size_t(x)] = qAlpha(linea[x]) >= 128;
    }
    return dentro;
}

std::vector<double> Profundidad(const std::vector<bool> &dentro, int ancho, int alto, double crecimiento)
{
    std::vector<bool> fuera(dentro.size());
    for (std::size_t i = 0; i < dentro.size(); ++i)
        fuera[i] = !dentro[i];
    const std::vector<double> hastaDentro = DistanciaASitios(dentro, ancho, alto);
    const std::vector<double> hastaFuera = DistanciaASitios(fuera, ancho, alto);
    std::vector<double> profundidad(dentro.size());
    for (std::size_t i = 0; i < profundidad.size(); ++i) {
        const double distancia = dentro[i] ? -(hastaFuera[i] - 0.5) : (hastaDentro[i] - 0.5);
        profundidad[i] = (crecimiento * Supermuestreo - distancia) / Supermuestreo;
    }
    return profundidad;
}

std::vector<double> Alturas(const std::vector<double> &profundidad, double bisel)
{
    std::vector<double> altura(profundidad.size());
    for (std::size_t i = 0; i < profundidad.size(); ++i) {
        const double t = Limitar01(profundidad[i] / bisel);
        altura[i] = 0.62 * bisel * (1.0 - (1.0 - t) * (1.0 - t));
    }
    return altura;
}

Relieve ModelarRelieve(const QRawFont &fuente, const DatosTecla &tecla, int escala)
{
    const QPainterPath forma = AjustarTrazo(
        TrazoLetra(fuente, QChar(static_cast<uchar>(tecla.letra))),
        QRectF(1.0 + Crecimiento, 1.0 + Crecimiento, tecla.ancho - 2.0 - 2.0 * Crecimiento,
               AltoTecla - 2.0 - 2.0 * Crecimiento));
    Relieve relieve;
    relieve.escala = escala;
    relieve.ancho = tecla.ancho * escala * Supermuestreo;
    relieve.alto = AltoTecla * escala * Supermuestreo;
    const std::vector<bool> dentro =
        Cobertura(forma, relieve.ancho, relieve.alto, double(Supermuestreo * escala));
    relieve.profundidad = Profundidad(dentro, relieve.ancho, relieve.alto, Crecimiento * relieve.escala);
    relieve.altura = Alturas(relieve.profundidad, Bisel * relieve.escala);
    return relieve;
}

// Which device pixels belong to the key: more than half their samples.
struct Mascara {
    int ancho = 0;
    int alto = 0;
    std::vector<bool> dentro;

    bool Dentro(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < ancho && y < alto && dentro[std::size_t(y) * std::size_t(ancho) + std::size_t(x)];
    }
};

Mascara MascaraDe(const Relieve &relieve)
{
    const int S = Supermuestreo;
    Mascara mascara{relieve.ancho / S, relieve.alto / S, {}};
    mascara.dentro.resize(std::size_t(mascara.ancho) * std::size_t(mascara.alto));
    for (int y = 0; y < mascara.alto; ++y)
        for (int x = 0; x < mascara.ancho; ++x) {
            int n = 0;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx)
                    n += relieve.profundidad[relieve.Indice(x * S + sx, y * S + sy)] > 0.0 ? 1 : 0;
            mascara.dentro[std::size_t(y) * std::size_t(mascara.ancho) + std::size_t(x)] = n * 2 >= S * S;
        }
    return mascara;
}

// The surface normal from the height field's slope in device pixels
// (samples are 1/Supermuestreo apart).
Vector3 NormalEn(const Relieve &relieve, int x, int y)
{
    const double gx = (relieve.AlturaLimitada(x + 1, y) - relieve.AlturaLimitada(x - 1, y)) * Supermuestreo / 2.0;
    const double gy = (relieve.AlturaLimitada(x, y + 1) - relieve.AlturaLimitada(x, y - 1)) * Supermuestreo / 2.0;
    return Normalizado({-gx, -gy, 1.0});
}

// From the upper left; a pressed key is lit from the opposite side so it
// looks sunk.
Vector3 Luz(Aspecto aspecto)
{
    Vector3 luz{-0.55, -0.72, 0.95};
    if (aspecto == Aspecto::Pulsada) {
        luz.x = -luz.x;
        luz.y = -luz.y;
    }
    return Normalizado(luz);
}

// Golden body, lighter at the top; yv runs 0..1 down the key.
Color ColorBase(Aspecto aspecto, double yv)
{
    if (aspecto != Aspecto::Normal)
        return MezclaColor(ColorHex(0xf0dca6), ColorHex(0xd99a2b), PasoSuave(0.0, 1.0, yv));
    const Color c = MezclaColor(ColorHex(0xfff6d2), ColorHex(0xf3bd4b), PasoSuave(0.0, 1.0, yv));
    // Glossy band across the upper part.
    return MezclaColor(c, Color{255, 255, 250}, 0.25 * (1.0 - PasoSuave(0.15, 0.45, yv)));
}

// `luz` is the lit share of the surface, 1 for a flat top.
Color Iluminado(const Color &c, double luz)
{
    if (luz >= 1.0)
        return MezclaColor(c, Color{255, 253, 240}, Limitar01((luz - 1.0) * 0.9));
    return MezclaColor(Escalado(c, 0.58), c, luz);
}

// Blinn specular highlight, on a normal key only.
Color ConBrillo(const Color &c, const Vector3 &normal, const Vector3 &luz)
{
    const Vector3 medio = Normalizado({luz.x, luz.y, luz.z + 1.0});
    const double brillo = std::pow(std::max(0.0, Producto(normal, medio)), 60.0);
    return MezclaColor(c, Color{255, 255, 255}, 0.55 * brillo);
}

Color Sombrear(const Relieve &relieve, Aspecto aspecto, int x, int y)
{
    const double yv = (y + 0.5) / relieve.alto;
    if (aspecto == Aspecto::Inactiva)
        return MezclaColor(ColorHex(0xe2e2df), ColorHex(0xb9bab7), yv);
    const Vector3 normal = NormalEn(relieve, x, y);
    const Vector3 luz = Luz(aspecto);
    const double iluminado = std::max(0.0, Producto(normal, luz)) / luz.z;
    Color c = Iluminado(ColorBase(aspecto, yv), iluminado);
    // Deep edge darkening gives the piece a crisp outline.
    const double borde = 1.0 - PasoSuave(0.0, 0.9 * relieve.escala, relieve.profundidad[relieve.Indice(x, y)]);
    c = MezclaColor(c, aspecto == Aspecto::Normal ? ColorHex(0x9a5a10) : ColorHex(0x7a4508),
                    0.35 * borde * (iluminado < 1.0 ? 1.0 : 0.3));
    return aspecto == Aspecto::Normal ? ConBrillo(c, normal, luz) : c;
}

// The mean of the samples of device pixel (x, y) that lie on the letter.
Color ColorPixel(const Relieve &relieve, Aspecto aspecto, int x, int y)
{
    const int S = Supermuestreo;
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int sy = 0; sy < S; ++sy)
        for (int sx = 0; sx < S; ++sx) {
            const int hx = x * S + sx, hy = y * S + sy;
            if (relieve.profundidad[relieve.Indice(hx, hy)] <= 0.0)
                continue;
            const Color c = Sombrear(relieve, aspecto, hx, hy);
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    return {r / n, g / n, b / n};
}

// Within `grosor` device pixels of the outside, along a row or a column.
bool EnElContorno(const Mascara &mascara, int x, int y, int grosor)
{
    for (int d = 1; d <= grosor; ++d)
        if (!mascara.Dentro(x - d, y) || !mascara.Dentro(x + d, y) || !mascara.Dentro(x, y - d) ||
            !mascara.Dentro(x, y + d))
            return true;
    return false;
}

void PintarCelda(TiraTecla &tira, const Relieve &relieve, const Mascara &mascara, int celda)
{
    const Aspecto aspecto = Aspectos[std::size_t(celda)];
    for (int y = 0; y < mascara.alto; ++y)
        for (int x = 0; x < mascara.ancho; ++x) {
            if (!mascara.Dentro(x, y))
                continue;
            Color c = ColorPixel(relieve, aspecto, x, y);
            // Flat, with a darker outline one window pixel wide so the shape reads.
            if (aspecto == Aspecto::Inactiva && EnElContorno(mascara, x, y, int(relieve.escala)))
                c = ColorHex(0x9a9b98);
            const int columna = celda * mascara.ancho + x;
            tira.imagen.setPixel(columna, y, AQRgb(c));
            tira.regiones[std::size_t(y) * std::size_t(tira.imagen.width()) + std::size_t(columna)] = celda;
        }
}

void PintarMascara(TiraTecla &tira, const Mascara &mascara, int celda)
{
    for (int y = 0; y < mascara.alto; ++y)
        for (int x = 0; x < mascara.ancho; ++x)
            tira.imagen.setPixel(celda * mascara.ancho + x, y,
                                 mascara.Dentro(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}

} // namespace

TiraTecla DibujarTecla(const QRawFont &fuente, const DatosTecla &tecla, int escala)
{
    const Relieve relieve = ModelarRelieve(fuente, tecla, escala);
    const Mascara mascara = MascaraDe(relieve);
    TiraTecla tira{QImage(6 * mascara.ancho, mascara.alto, QImage::Format_ARGB32),
                   std::vector<int>(std::size_t(6 * mascara.ancho) * std::size_t(mascara.alto), -1)};
    tira.imagen.fill(qRgb(255, 255, 255));
    for (int celda = 0; celda < 3; ++celda)
        PintarCelda(tira, relieve, mascara, celda);
    for (int celda = 3; celda < 6; ++celda)
        PintarMascara(tira, mascara, celda);
    return tira;
}

void GenerarTeclas(const QRawFont &fuente, const QDir &destino)
{
    for (const DatosTecla &tecla : Teclado)
        for (int escala : EscalasImagenes) {
            const TiraTecla tira = DibujarTecla(fuente, tecla, escala);
            // Black and white come first and are exact; only the letter faces
            // are dithered, each cell on its own.
            const std::vector<QRgb> paleta =
                ConstruirPaleta(PixelesDe(tira.imagen), 256, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
            GuardarPng(Cuantizar(tira.imagen, paleta, true, &tira.regiones),
                       destino.filePath(QStringLiteral("teclas/%1%2.png")
                                            .arg(QString::fromLatin1(tecla.nombre), SufijoEscala(escala))));
        }
}
