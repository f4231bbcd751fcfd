// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sonidos.h"

#include "Comun.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Senal = std::vector<double>; // samples in -1..1

// The signal's mean level around each sample, over 5 ms either side.
std::vector<double> Envolvente(const Senal &s, int frecuencia)
{
    const std::size_t ventana = std::size_t(frecuencia / 200);
    std::vector<double> acumulada(s.size() + 1, 0.0);
    for (std::size_t i = 0; i < s.size(); ++i)
        acumulada[i + 1] = acumulada[i] + std::abs(s[i]);
    std::vector<double> envolvente(s.size(), 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t a = i >= ventana ? i - ventana : 0;
        const std::size_t b = std::min(s.size(), i + ventana);
        envolvente[i] = (acumulada[b] - acumulada[a]) / double(b - a);
    }
    return envolvente;
}

// 8-bit unsigned samples with a light triangular dither that fades out with
// the signal, so silence stays at 128; an even count, so no pad byte.
QByteArray Muestras8Bits(const Senal &s, int frecuencia, std::uint64_t semilla)
{
    const std::vector<double> envolvente = Envolvente(s, frecuencia);
    Azar azar(semilla);
    QByteArray datos;
    datos.reserve(qsizetype(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double primero = azar.Uniforme();
        const double segundo = azar.Uniforme();
        const double ruido = (primero - segundo) * std::min(1.0, envolvente[i] * 40.0);
        const int v = int(std::lround(128.0 + s[i] * 127.0 + ruido));
        datos.append(char(std::clamp(v, 0, 255)));
    }
    if (datos.size() % 2)
        datos.append(char(128));
    return datos;
}

void Anadir32(QByteArray &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

void Anadir16(QByteArray &b, std::uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

QByteArray ArchivoWav(int frecuencia, const QByteArray &datos)
{
    QByteArray wav;
    wav.append("RIFF");
    Anadir32(wav, std::uint32_t(36 + datos.size()));
    wav.append("WAVE");
    wav.append("fmt ");
    Anadir32(wav, 16);
    Anadir16(wav, 1); // PCM
    Anadir16(wav, 1); // mono
    Anadir32(wav, std::uint32_t(frecuencia));
    Anadir32(wav, std::uint32_t(frecuencia)); // bytes per second
    Anadir16(wav, 1);                         // block align
    Anadir16(wav, 8);                         // bits per sample
    wav.append("data");
    Anadir32(wav, std::uint32_t(datos.size()));
    wav.append(datos);
    return wav;
}

void Normalizar(Senal &s, double pico)
{
    double mayor = 0.0;
    for (double v : s)
        mayor = std::max(mayor, std::abs(v));
    if (mayor > 0.0)
        for (double &v : s)
            v *= pico / mayor;
}

// Raised-cosine fade in over the first `entrada` samples and out over the
// last `salida`.
void SuavizarExtremos(Senal &s, int entrada, int salida)
{
    const int n = int(s.size());
    for (int i = 0; i < entrada && i < n; ++i)
        s[std::size_t(i)] *= 0.5 - 0.5 * std::cos(Pi * i / entrada);
    for (int i = 0; i < salida && i < n; ++i)
        s[std::size_t(n - 1 - i)] *= 0.5 - 0.5 * std::cos(Pi * i / salida);
}

// A muted wooden "tock": two damped modes, a falling pitch and a breath of
// filtered noise for the attack.
Senal SintetizarKlik()
{
    const int frecuencia = 44100;
    const int n = 3528; // 0.08 s
    Senal s(static_cast<std::size_t>(n), 0.0);
    Azar azar(21);
    double fase1 = 0, fase2 = 0, filtrado = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / frecuencia;
        const double f1 = 430.0 + 160.0 * std::exp(-t / 0.012);
        fase1 += 2 * Pi * f1 / frecuencia;
        fase2 += 2 * Pi * 1240.0 / frecuencia;
        const double cuerpo = std::sin(fase1) * std::exp(-t / 0.022);
        const double golpe = 0.35 * std::sin(fase2) * std::exp(-t / 0.006);
        filtrado += 0.25 * ((azar.Uniforme() * 2 - 1) - filtrado);
        const double ruido = 0.5 * filtrado * std::exp(-t / 0.0025);
        s[std::size_t(i)] = cuerpo + golpe + ruido;
    }
    SuavizarExtremos(s, 44, 441);
    Normalizar(s, 0.55);
    return s;
}

// One struck chime: slightly stretched partials, higher ones decay faster.
void AnadirCampanada(Senal &s, int frecuencia, double inicio, double tono, double amplitud)
{
    static const double razon[] = {1.0, 2.005, 3.01, 4.17, 5.43};
    static const double ganancia[] = {1.0, 0.42, 0.16, 0.09, 0.04};
    static const double caida[] = {0.30, 0.20, 0.11, 0.07, 0.05};
    const int i0 = int(std::lround(inicio * frecuencia));
    for (int i = i0; i < int(s.size()); ++i) {
        const double t = double(i - i0) / frecuencia;
        const double ataque = std::min(1.0, t / 0.003);
        double v = 0.0;
        for (int k = 0; k < 5; ++k) {
            const double f = tono * razon[k];
            if (f > frecuencia * 0.45)
                continue;
            v += ganancia[k] * std::exp(-t / caida[k]) * std::sin(2 * Pi * f * t);
        }
        // A slow beat between two close tones gives the shimmer of a bell.
        v *= 1.0 + 0.08 * std::sin(2 * Pi * 4.5 * t);
        s[std::size_t(i)] += amplitud * ataque * v;
    }
}

Senal SintetizarBowHit()
{
    const int frecuencia = 11025;
    Senal s(5734, 0.0); // 0.52 s
    AnadirCampanada(s, frecuencia, 0.000, 1046.50, 0.75); // C6
    AnadirCampanada(s, frecuencia, 0.105, 1567.98, 0.85); // G6
    AnadirCampanada(s, frecuencia, 0.105, 2093.00, 0.20); // C7 sparkle on the second strike
    SuavizarExtremos(s, 10, 880);
    Normalizar(s, 0.80);
    return s;
}

// Quick attack, a short fall, then a decay over `sosten` seconds.
double EnvolventeMetal(double t, double sosten)
{
    if (t < 0.018)
        return t / 0.018;
    if (t < 0.10)
        return Mezcla(1.0, 0.72, (t - 0.018) / 0.082);
    return 0.72 * std::exp(-(t - 0.10) / sosten);
}

// Brass-like voice: harmonic series with a brightness that opens on the
// attack, gentle vibrato and two slightly detuned copies for width.
void AnadirNotaMetal(Senal &s, int frecuencia, double inicio, double tono, double amplitud, double sosten)
{
    const int i0 = int(std::lround(inicio * frecuencia));
    double faseA = 0.0, faseB = 0.0;
    for (int i = i0; i < int(s.size()); ++i) {
        const double t = double(i - i0) / frecuencia;
        const double vibrato = 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t) * PasoSuave(0.15, 0.45, t);
        faseA += 2 * Pi * tono * vibrato * 1.0012 / frecuencia;
        faseB += 2 * Pi * tono * vibrato * 0.9988 / frecuencia;
        const double brillo = 0.35 + 0.65 * std::exp(-t / 0.35) * std::min(1.0, t / 0.03);
        double v = 0.0;
        for (int k = 1; k <= 12; ++k) {
            if (tono * k > frecuencia * 0.43)
                break;
            const double g = std::pow(1.0 / k, 1.25) * std::pow(brillo, 0.6 * (k - 1));
            v += g * (std::sin(k * faseA) + std::sin(k * faseB)) * 0.5;
        }
        s[std::size_t(i)] += amplitud * EnvolventeMetal(t, sosten) * v;
    }
}

Senal SintetizarTada()
{
    const int frecuencia = 11025;
    Senal s(14664, 0.0); // 1.33 s
    // Rising arpeggio G4 C5 E5, then the full C major chord rings out.
    AnadirNotaMetal(s, frecuencia, 0.00, 392.00, 0.55, 0.18);
    AnadirNotaMetal(s, frecuencia, 0.09, 523.25, 0.55, 0.18);
    AnadirNotaMetal(s, frecuencia, 0.18, 659.26, 0.55, 0.18);
    const double acorde = 0.30;
    AnadirNotaMetal(s, frecuencia, acorde, 130.81, 0.45, 0.70);
    AnadirNotaMetal(s, frecuencia, acorde, 261.63, 0.55, 0.70);
    AnadirNotaMetal(s, frecuencia, acorde, 392.00, 0.50, 0.70);
    AnadirNotaMetal(s, frecuencia, acorde, 523.25, 0.50, 0.70);
    AnadirNotaMetal(s, frecuencia, acorde, 659.26, 0.45, 0.70);
    AnadirNotaMetal(s, frecuencia, acorde + 0.01, 783.99, 0.35, 0.60);
    SuavizarExtremos(s, 20, 2400);
    // Gentle soft limiting: the chord onset is peaky, this lifts the body.
    Normalizar(s, 1.0);
    for (double &v : s)
        v = std::tanh(1.8 * v) / std::tanh(1.8);
    Normalizar(s, 0.85);
    return s;
}

struct Sonido {
    const char *archivo;
    int frecuencia;
    Senal (*sintetizar)();
    std::uint64_t semillaRuido; // for the dither
};

const Sonido Sonidos[] = {
    {"sonidos/Klik.wav", 44100, SintetizarKlik, 31},
    {"sonidos/BowHit.wav", 11025, SintetizarBowHit, 32},
    {"sonidos/Tada1.wav", 11025, SintetizarTada, 33},
};

} // namespace

void GenerarSonidos(const QDir &destino)
{
    for (const Sonido &sonido : Sonidos) {
        const QByteArray datos = Muestras8Bits(sonido.sintetizar(), sonido.frecuencia, sonido.semillaRuido);
        EscribirArchivo(destino.filePath(QString::fromLatin1(sonido.archivo)), ArchivoWav(sonido.frecuencia, datos));
    }
}
