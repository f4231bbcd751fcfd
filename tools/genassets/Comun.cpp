// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Comun.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Set by every call to `Fallo` and never cleared, so `HuboFallos` reports whether any fault
// happened during the whole run.
bool fallado = false;
}

void Fallo(const QString &mensaje)
{
    std::fprintf(stderr, "genassets: %s\n", qPrintable(mensaje));
    fallado = true;
}

bool HuboFallos()
{
    return fallado;
}

std::uint64_t Azar::Siguiente()
{
    // The state advances by a fixed constant and only the mixed copy is returned, so one seed
    // always yields the same sequence.
    m_estado += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_estado;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Azar::Uniforme()
{
    // 9007199254740992 is 2^53, so the top 53 bits map exactly onto doubles below 1; the largest
    // result is 1 − 2^-53.
    return double(Siguiente() >> 11) * (1.0 / 9007199254740992.0);
}

double Limitar01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double PasoSuave(double e0, double e1, double x)
{
    // For example, e0 = 0, e1 = 10 and x = 5 give t = 0.5 and a result of 0.5; x outside [e0, e1]
    // gives 0 or 1.
    const double t = Limitar01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

double Mezcla(double a, double b, double t)
{
    return a + (b - a) * t;
}

Color MezclaColor(const Color &a, const Color &b, double t)
{
    return {Mezcla(a.r, b.r, t), Mezcla(a.g, b.g, t), Mezcla(a.b, b.b, t)};
}

Color Escalado(const Color &c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

Color ColorHex(unsigned rgb)
{
    // For example, 0x336699 gives r = 51, g = 102 and b = 153.
    return {double((rgb >> 16) & 0xff), double((rgb >> 8) & 0xff), double(rgb & 0xff)};
}

int A8Bits(double v)
{
    // The value is clamped first, then rounded with halves going up: 255.6 gives 255, −3 gives 0,
    // and 127.5 gives 128.
    return int(std::lround(std::clamp(v, 0.0, 255.0)));
}

QRgb AQRgb(const Color &c)
{
    return qRgb(A8Bits(c.r), A8Bits(c.g), A8Bits(c.b));
}

bool GuardarPng(const QImage &imagen, const QString &ruta)
{
    if (!imagen.save(ruta, "PNG")) {
        Fallo(QStringLiteral("cannot write %1").arg(ruta));
        return false;
    }
    return true;
}

bool EscribirArchivo(const QString &ruta, const QByteArray &bytes)
{
    QFile archivo(ruta);
    // A short write counts as a failure, just like a failed open.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size()) {
        Fallo(QStringLiteral("cannot write %1").arg(ruta));
        return false;
    }
    return true;
}
