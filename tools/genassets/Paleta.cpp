// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Paleta.h"

#include "Comun.h"

#include <QList>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Colours are handled premultiplied, in 0..255, as (r, g, b, a).
using Premultiplicado = std::array<double, 4>;

// Green matters most to the eye, blue least.
constexpr std::array<double, 4> PesoCanal = {0.30, 0.59, 0.11, 0.5};

// Multiplying by alpha makes the colour of nearly transparent pixels count little; alpha itself
// stays in 0..255.
Premultiplicado APremultiplicado(QRgb c)
{
    const double a = qAlpha(c) / 255.0;
    return {qRed(c) * a, qGreen(c) * a, qBlue(c) * a, double(qAlpha(c))};
}

// Reverses APremultiplicado. Example: (100, 50, 0, 127.5) divides by 0.5 to (200, 100, 0) with
// alpha 128.
QRgb DePremultiplicado(const Premultiplicado &v)
{
    const int a = A8Bits(v[3]);
    // A fully transparent result has no colour to recover and returns transparent black, which
    // also avoids dividing by zero.
    if (a == 0)
        return qRgba(0, 0, 0, 0);
    const double inv = 255.0 / v[3];
    return qRgba(A8Bits(v[0] * inv), A8Bits(v[1] * inv), A8Bits(v[2] * inv), a);
}

// Squared distance weighted per channel by PesoCanal, alpha counting 0.5.
double Distancia2(const Premultiplicado &a, const Premultiplicado &b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const double d = a[i] - b[i];
        s += PesoCanal[i] * d * d;
    }
    return s;
}

// One colour of the picture and how many pixels have it.
struct Muestra {
    Premultiplicado color;
    double peso;
};

// Each colour counts as many times as its weight; callers only pass non-empty lists.
Premultiplicado MediaPonderada(const std::vector<Muestra> &muestras)
{
    double total = 0.0;
    Premultiplicado media{0, 0, 0, 0};
    for (const Muestra &m : muestras) {
        total += m.peso;
        for (std::size_t i = 0; i < 4; ++i)
            media[i] += m.color[i] * m.peso;
    }
    for (double &c : media)
        c /= total;
    return media;
}

// The colours of the picture that are not fixed ones, fully transparent
// pixels counted as one colour.
std::vector<Muestra> Histograma(const std::vector<QRgb> &pixeles, const std::vector<QRgb> &fijos)
{
    // Every fully transparent pixel is folded into transparent black; the map's ordering by value
    // makes the result the same on every run.
    std::map<QRgb, int> cuenta;
    for (QRgb p : pixeles)
        ++cuenta[qAlpha(p) == 0 ? qRgba(0, 0, 0, 0) : p];
    std::vector<Muestra> muestras;
    // Fixed colours are left out since they are already in the palette.
    for (const auto &[color, n] : cuenta)
        if (std::find(fijos.begin(), fijos.end(), color) == fijos.end())
            muestras.push_back({APremultiplicado(color), double(n)});
    return muestras;
}

struct Caja {
    std::vector<Muestra> muestras;
    double error = 0.0; // weighted spread
    int eje = 0;        // the channel that spreads most
};

// Variances are weighted sums, not divided by the total weight, so a box covering more pixels
// reports a larger error and is split sooner.
void Analizar(Caja &caja)
{
    const Premultiplicado media = MediaPonderada(caja.muestras);
    Premultiplicado varianza{0, 0, 0, 0};
    for (const Muestra &m : caja.muestras)
        for (std::size_t i = 0; i < 4; ++i) {
            const double d = m.color[i] - media[i];
            varianza[i] += d * d * m.peso;
        }
    caja.error = 0.0;
    caja.eje = 0;
    double mayor = -1.0;
    for (std::size_t i = 0; i < 4; ++i) {
        caja.error += varianza[i] * PesoCanal[i];
        // A strict comparison leaves ties to the lower channel.
        if (varianza[i] * PesoCanal[i] > mayor) {
            mayor = varianza[i] * PesoCanal[i];
            caja.eje = int(i);
        }
    }
}

// The box worth splitting next, or -1 when none can be split.
int CajaMasDispersa(const std::vector<Caja> &cajas)
{
    int elegida = -1;
    for (int i = 0; i < int(cajas.size()); ++i)
        if (cajas[std::size_t(i)].muestras.size() > 1 &&
            (elegida < 0 || cajas[std::size_t(i)].error > cajas[std::size_t(elegida)].error))
            elegida = i;
    return elegida;
}

// Splits the box at the weighted median of its widest channel; the box
// keeps the lower half and the upper half is returned.
Caja Partir(Caja &caja)
{
    const std::size_t eje = std::size_t(caja.eje);
    // Sorting along the axis, with the full colour as tie-break, keeps the split the same on every
    // run.
    std::sort(caja.muestras.begin(), caja.muestras.end(), [eje](const Muestra &x, const Muestra &y) {
        if (x.color[eje] != y.color[eje])
            return x.color[eje] < y.color[eje];
        return x.color < y.color;
    });
    double total = 0.0;
    for (const Muestra &m : caja.muestras)
        total += m.peso;
    double acumulado = 0.0;
    std::size_t corte = 1;
    // corte is the first count of samples whose weight reaches half the total, capped at size-1 so
    // both halves keep one. Weights 1, 1, 6: 1 < 4 and 2 < 4, the loop ends with corte 2, so the
    // lower box keeps two colours and the upper box one.
    for (std::size_t i = 0; i + 1 < caja.muestras.size(); ++i) {
        acumulado += caja.muestras[i].peso;
        corte = i + 1;
        if (acumulado >= total / 2.0)
            break;
    }
    Caja alta;
    alta.muestras.assign(caja.muestras.begin() + std::ptrdiff_t(corte), caja.muestras.end());
    caja.muestras.resize(corte);
    Analizar(caja);
    Analizar(alta);
    return alta;
}

// Boxes are split until there are cuantas of them or none can be split, so fewer centres can come
// back.
std::vector<Premultiplicado> CortarPorMediana(const std::vector<Muestra> &muestras, int cuantas)
{
    std::vector<Caja> cajas(1);
    cajas[0].muestras = muestras;
    Analizar(cajas[0]);
    while (int(cajas.size()) < cuantas) {
        const int elegida = CajaMasDispersa(cajas);
        if (elegida < 0)
            break;
        Caja alta = Partir(cajas[std::size_t(elegida)]);
        cajas.push_back(std::move(alta));
    }
    std::vector<Premultiplicado> centros;
    for (const Caja &caja : cajas)
        centros.push_back(MediaPonderada(caja.muestras));
    return centros;
}

// The centre nearest to the colour, or -1 when a fixed colour is nearer.
int CentroMasCercano(const Premultiplicado &color, const std::vector<Premultiplicado> &centros,
                     const std::vector<Premultiplicado> &fijos)
{
    // Starting from the nearest fixed colour means a centre wins only if strictly closer than
    // every fixed one.
    double mejor = 1e300;
    int indice = -1;
    for (const Premultiplicado &f : fijos)
        mejor = std::min(mejor, Distancia2(color, f));
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const double d = Distancia2(color, centros[i]);
        if (d < mejor) {
            mejor = d;
            indice = int(i);
        }
    }
    return indice;
}

// Lloyd's passes: each centre moves to the mean of the colours it took.
void RefinarCentros(std::vector<Premultiplicado> &centros, const std::vector<Muestra> &muestras,
                    const std::vector<QRgb> &fijos)
{
    std::vector<Premultiplicado> fijosPremultiplicados;
    for (QRgb c : fijos)
        fijosPremultiplicados.push_back(APremultiplicado(c));
    // Eight passes regardless of convergence. Colours nearest a fixed entry move no centre, and a
    // centre that took no colours stays where it is.
    for (int pasada = 0; pasada < 8; ++pasada) {
        std::vector<std::vector<Muestra>> grupos(centros.size());
        for (const Muestra &m : muestras) {
            const int i = CentroMasCercano(m.color, centros, fijosPremultiplicados);
            if (i >= 0)
                grupos[std::size_t(i)].push_back(m);
        }
        for (std::size_t i = 0; i < centros.size(); ++i)
            if (!grupos[i].empty())
                centros[i] = MediaPonderada(grupos[i]);
    }
}

// Ties go to the lowest index, so fixed colours, placed first, win them; an empty palette yields
// 0.
int IndiceMasCercano(const Premultiplicado &color, const std::vector<Premultiplicado> &paleta)
{
    int mejor = 0;
    double menor = 1e300;
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        const double d = Distancia2(color, paleta[i]);
        if (d < menor) {
            menor = d;
            mejor = int(i);
        }
    }
    return mejor;
}

// Error diffusion over one picture; holds the error still to be spent.
class Difusion {
public:
    // regiones, when given, holds a region number per pixel: error never crosses from one region
    // to another, and Cuantizar does not dither pixels in negative regions.
    Difusion(int ancho, int alto, const std::vector<int> *regiones)
        : m_ancho(ancho), m_alto(alto), m_regiones(regiones),
          m_errores(std::size_t(ancho) * std::size_t(alto), Premultiplicado{0, 0, 0, 0})
    {
    }

    // Without a region map every pixel is in region 0.
    int Region(int x, int y) const { return m_regiones ? (*m_regiones)[Indice(x, y)] : 0; }

    Premultiplicado ConError(Premultiplicado color, int x, int y) const
    {
        for (std::size_t k = 0; k < 4; ++k)
            color[k] = std::clamp(color[k] + m_errores[Indice(x, y)][k], 0.0, 255.0);
        return color;
    }

    // Floyd-Steinberg weights; `dx` is the direction the row is walked.
    void Repartir(int x, int y, int dx, const Premultiplicado &error)
    {
        const int region = Region(x, y);
        Sumar(x + dx, y, region, error, 7.0 / 16.0);
        Sumar(x - dx, y + 1, region, error, 3.0 / 16.0);
        Sumar(x, y + 1, region, error, 5.0 / 16.0);
        Sumar(x + dx, y + 1, region, error, 1.0 / 16.0);
    }

private:
    std::size_t Indice(int x, int y) const { return std::size_t(y) * std::size_t(m_ancho) + std::size_t(x); }

    void Sumar(int x, int y, int region, const Premultiplicado &error, double parte)
    {
        // Shares falling off the picture or into another region are dropped, not passed elsewhere;
        // y never drops below the current row.
        if (x < 0 || x >= m_ancho || y >= m_alto || Region(x, y) != region)
            return;
        Premultiplicado &destino = m_errores[Indice(x, y)];
        for (std::size_t k = 0; k < 4; ++k)
            destino[k] += error[k] * parte;
    }

    int m_ancho;
    int m_alto;
    const std::vector<int> *m_regiones;
    std::vector<Premultiplicado> m_errores;
};

QImage ImagenIndexada(int ancho, int alto, const std::vector<QRgb> &paleta)
{
    // An 8-bit indexed picture, so the palette can hold at most 256 entries.
    QImage imagen(ancho, alto, QImage::Format_Indexed8);
    QList<QRgb> tabla;
    for (QRgb c : paleta)
        tabla.append(c);
    imagen.setColorTable(tabla);
    return imagen;
}

} // namespace

std::vector<QRgb> PixelesDe(const QImage &imagen)
{
    // Converting first lets every scanline be read as QRgb, row by row in reading order.
    const QImage argb = imagen.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> pixeles;
    pixeles.reserve(std::size_t(argb.width()) * std::size_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *linea = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        pixeles.insert(pixeles.end(), linea, linea + argb.width());
    }
    return pixeles;
}

std::vector<QRgb> ConstruirPaleta(const std::vector<QRgb> &pixeles, int maximo, const std::vector<QRgb> &fijos)
{
    // Fixed colours come first and keep their indices 0..n-1.
    std::vector<QRgb> paleta = fijos;
    const std::vector<Muestra> muestras = Histograma(pixeles, fijos);
    const int libres = maximo - int(fijos.size());
    // If the distinct colours fit in the free slots, each is copied exactly.
    if (int(muestras.size()) <= libres) {
        for (const Muestra &m : muestras)
            paleta.push_back(DePremultiplicado(m.color));
        return paleta;
    }
    // Otherwise median cut picks the centres and Lloyd's passes refine them; for example maximo 16
    // with one fixed colour leaves 15 slots.
    std::vector<Premultiplicado> centros = CortarPorMediana(muestras, libres);
    RefinarCentros(centros, muestras, fijos);
    for (const Premultiplicado &centro : centros) {
        const QRgb c = DePremultiplicado(centro);
        // Centres that round to the same 8-bit colour, or to a fixed one, are added once, so the
        // palette may come out shorter than maximo.
        if (std::find(paleta.begin(), paleta.end(), c) == paleta.end())
            paleta.push_back(c);
    }
    return paleta;
}

QImage Cuantizar(const QImage &origen, const std::vector<QRgb> &paleta, bool difuminar,
                 const std::vector<int> *regiones)
{
    const QImage argb = origen.convertToFormat(QImage::Format_ARGB32);
    const int ancho = argb.width();
    const int alto = argb.height();
    std::vector<Premultiplicado> colores;
    for (QRgb c : paleta)
        colores.push_back(APremultiplicado(c));
    QImage indexada = ImagenIndexada(ancho, alto, paleta);
    Difusion difusion(ancho, alto, regiones);
    for (int y = 0; y < alto; ++y) {
        // Even rows run left to right, odd rows right to left, so the error does not drift always
        // one way.
        const bool haciaDerecha = (y % 2) == 0;
        const QRgb *linea = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *salida = indexada.scanLine(y);
        for (int i = 0; i < ancho; ++i) {
            const int x = haciaDerecha ? i : ancho - 1 - i;
            // Pixels in a negative region, or all of them without difuminar, simply take the
            // nearest entry and neither receive nor spread error.
            const bool difunde = difuminar && difusion.Region(x, y) >= 0;
            Premultiplicado deseado = APremultiplicado(linea[x]);
            if (difunde)
                deseado = difusion.ConError(deseado, x, y);
            const int elegido = IndiceMasCercano(deseado, colores);
            salida[x] = uchar(elegido);
            if (!difunde)
                continue;
            Premultiplicado error;
            for (std::size_t k = 0; k < 4; ++k)
                error[k] = deseado[k] - colores[std::size_t(elegido)][k];
            difusion.Repartir(x, y, haciaDerecha ? 1 : -1, error);
        }
    }
    return indexada;
}

QImage AIndexada(const QImage &imagen, int maximo, bool difuminar, const std::vector<QRgb> &fijos)
{
    // Builds the palette from the picture's own pixels, then maps the picture onto it without a
    // region map.
    return Cuantizar(imagen, ConstruirPaleta(PixelesDe(imagen), maximo, fijos), difuminar);
}
