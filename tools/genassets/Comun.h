// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every asset of the generator uses: the failure flag, a seeded random
// source, a few blending steps and writing a file.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <numbers>

inline constexpr double Pi = std::numbers::pi;

// Reports the fault and carries on, so one run lists every fault.
void Fallo(const QString &mensaje);
bool HuboFallos();

// SplitMix64: tiny and identical on every platform, so the assets are too.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : m_estado(semilla) {}
    std::uint64_t Siguiente();
    // In [0, 1).
    double Uniforme();

private:
    std::uint64_t m_estado;
};

double Limitar01(double v);
// Hermite step from 0 at e0 to 1 at e1.
double PasoSuave(double e0, double e1, double x);
double Mezcla(double a, double b, double t);

// An opaque colour, channels in 0..255, not rounded yet.
struct Color {
    double r, g, b;
};
Color MezclaColor(const Color &a, const Color &b, double t);
Color Escalado(const Color &c, double f);
Color ColorHex(unsigned rgb);
QRgb AQRgb(const Color &c);
int A8Bits(double v);

bool GuardarPng(const QImage &imagen, const QString &ruta);
bool EscribirArchivo(const QString &ruta, const QByteArray &bytes);
