// Generates every picture, sound and the help document in assets/.
// Output must be byte-identical from run to run: fixed seeds, no time
// stamps, the font is read from a fixed file instead of the font database.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "Comun.h"
#include "Dibujo.h"
#include "Ayuda.h"
#include "Fondo.h"
#include "Icono.h"
#include "Paleta.h"
#include "Teclas.h"
#include "Teclado.h"

namespace {


// ---------------------------------------------------------------- sounds

bool writeWav(const QString &path, int rate, const std::vector<double> &signal, std::uint64_t seed)
{
    // Normalised float samples; scale to 8-bit unsigned with a light
    // triangular dither that fades out with the signal, so silence stays 128.
    std::vector<double> envelope(signal.size(), 0.0);
    const int win = rate / 200;
    double acc = 0.0;
    std::vector<double> absPrefix(signal.size() + 1, 0.0);
    for (size_t i = 0; i < signal.size(); ++i)
        absPrefix[i + 1] = absPrefix[i] + std::abs(signal[i]);
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t a = i >= size_t(win) ? i - size_t(win) : 0;
        const size_t b = std::min(signal.size(), i + size_t(win));
        acc = (absPrefix[b] - absPrefix[a]) / double(b - a);
        envelope[i] = acc;
    }
    Azar rng(seed);
    QByteArray data;
    data.reserve(qsizetype(signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double d = (rng.Uniforme() - rng.Uniforme()) * std::min(1.0, envelope[i] * 40.0);
        const int v = int(std::lround(128.0 + signal[i] * 127.0 + d));
        data.append(char(std::clamp(v, 0, 255)));
    }
    if (data.size() % 2)
        data.append(char(128)); // keep the chunk even, no pad byte needed

    auto le32 = [](QByteArray &b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [](QByteArray &b, std::uint16_t v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    QByteArray out;
    out.append("RIFF");
    le32(out, std::uint32_t(36 + data.size()));
    out.append("WAVE");
    out.append("fmt ");
    le32(out, 16);
    le16(out, 1); // PCM
    le16(out, 1); // mono
    le32(out, std::uint32_t(rate));
    le32(out, std::uint32_t(rate)); // bytes per second
    le16(out, 1);                   // block align
    le16(out, 8);                   // bits per sample
    out.append("data");
    le32(out, std::uint32_t(data.size()));
    out.append(data);

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
        Fallo(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

void normalise(std::vector<double> &s, double peak)
{
    double m = 0.0;
    for (double v : s)
        m = std::max(m, std::abs(v));
    if (m > 0.0)
        for (double &v : s)
            v *= peak / m;
}

// Raised-cosine fade in over the first `in` samples and out over the last `out`.
void fadeEdges(std::vector<double> &s, int in, int out)
{
    const int n = int(s.size());
    for (int i = 0; i < in && i < n; ++i)
        s[size_t(i)] *= 0.5 - 0.5 * std::cos(Pi * i / in);
    for (int i = 0; i < out && i < n; ++i)
        s[size_t(n - 1 - i)] *= 0.5 - 0.5 * std::cos(Pi * i / out);
}

// A muted wooden "tock": two damped modes, a falling pitch and a breath of
// filtered noise for the attack.
std::vector<double> synthKlik()
{
    const int rate = 44100;
    const int n = 3528; // 0.08 s
    std::vector<double> s(static_cast<size_t>(n), 0.0);
    Azar rng(21);
    double ph1 = 0, ph2 = 0, lp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double f1 = 430.0 + 160.0 * std::exp(-t / 0.012);
        ph1 += 2 * Pi * f1 / rate;
        ph2 += 2 * Pi * 1240.0 / rate;
        const double body = std::sin(ph1) * std::exp(-t / 0.022);
        const double knock = 0.35 * std::sin(ph2) * std::exp(-t / 0.006);
        lp += 0.25 * ((rng.Uniforme() * 2 - 1) - lp);
        const double noise = 0.5 * lp * std::exp(-t / 0.0025);
        s[size_t(i)] = body + knock + noise;
    }
    fadeEdges(s, 44, 441);
    normalise(s, 0.55);
    return s;
}

// One struck chime: slightly stretched partials, higher ones decay faster.
void addChime(std::vector<double> &s, int rate, double start, double freq, double amp)
{
    static const double ratio[] = {1.0, 2.005, 3.01, 4.17, 5.43};
    static const double gain[] = {1.0, 0.42, 0.16, 0.09, 0.04};
    static const double decay[] = {0.30, 0.20, 0.11, 0.07, 0.05};
    const int i0 = int(std::lround(start * rate));
    for (int i = i0; i < int(s.size()); ++i) {
        const double t = double(i - i0) / rate;
        const double attack = std::min(1.0, t / 0.003);
        double v = 0.0;
        for (int k = 0; k < 5; ++k) {
            const double f = freq * ratio[k];
            if (f > rate * 0.45)
                continue;
            v += gain[k] * std::exp(-t / decay[k]) * std::sin(2 * Pi * f * t);
        }
        // A slow beat between two close tones gives the shimmer of a bell.
        v *= 1.0 + 0.08 * std::sin(2 * Pi * 4.5 * t);
        s[size_t(i)] += amp * attack * v;
    }
}

std::vector<double> synthBowHit()
{
    const int rate = 11025;
    std::vector<double> s(5734, 0.0); // 0.52 s
    addChime(s, rate, 0.000, 1046.50, 0.75); // C6
    addChime(s, rate, 0.105, 1567.98, 0.85); // G6
    addChime(s, rate, 0.105, 2093.00, 0.20); // C7 sparkle on the second strike
    fadeEdges(s, 10, 880);
    normalise(s, 0.80);
    return s;
}

// Brass-like voice: harmonic series with a brightness that opens on the
// attack, gentle vibrato and two slightly detuned copies for width.
void addBrassNote(std::vector<double> &s, int rate, double start, double freq, double amp, double hold)
{
    const int i0 = int(std::lround(start * rate));
    double phA = 0.0, phB = 0.0;
    for (int i = i0; i < int(s.size()); ++i) {
        const double t = double(i - i0) / rate;
        double env;
        if (t < 0.018)
            env = t / 0.018;
        else if (t < 0.10)
            env = Mezcla(1.0, 0.72, (t - 0.018) / 0.082);
        else
            env = 0.72 * std::exp(-(t - 0.10) / hold);
        const double vib = 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t) * PasoSuave(0.15, 0.45, t);
        phA += 2 * Pi * freq * vib * 1.0012 / rate;
        phB += 2 * Pi * freq * vib * 0.9988 / rate;
        const double bright = 0.35 + 0.65 * std::exp(-t / 0.35) * std::min(1.0, t / 0.03);
        double v = 0.0;
        for (int k = 1; k <= 12; ++k) {
            if (freq * k > rate * 0.43)
                break;
            const double g = std::pow(1.0 / k, 1.25) * std::pow(bright, 0.6 * (k - 1));
            v += g * (std::sin(k * phA) + std::sin(k * phB)) * 0.5;
        }
        s[size_t(i)] += amp * env * v;
    }
}

std::vector<double> synthTada()
{
    const int rate = 11025;
    std::vector<double> s(14664, 0.0); // 1.33 s
    // Rising arpeggio G4 C5 E5, then the full C major chord rings out.
    addBrassNote(s, rate, 0.00, 392.00, 0.55, 0.18);
    addBrassNote(s, rate, 0.09, 523.25, 0.55, 0.18);
    addBrassNote(s, rate, 0.18, 659.26, 0.55, 0.18);
    const double chord = 0.30;
    addBrassNote(s, rate, chord, 130.81, 0.45, 0.70);
    addBrassNote(s, rate, chord, 261.63, 0.55, 0.70);
    addBrassNote(s, rate, chord, 392.00, 0.50, 0.70);
    addBrassNote(s, rate, chord, 523.25, 0.50, 0.70);
    addBrassNote(s, rate, chord, 659.26, 0.45, 0.70);
    addBrassNote(s, rate, chord + 0.01, 783.99, 0.35, 0.60);
    fadeEdges(s, 20, 2400);
    // Gentle soft limiting: the chord onset is peaky, this lifts the body.
    normalise(s, 1.0);
    for (double &v : s)
        v = std::tanh(1.8 * v) / std::tanh(1.8);
    normalise(s, 0.85);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genassets <assets-dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"teclas", "icono", "sonidos"})
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "genassets: cannot create %s\n", sub);
            return 1;
        }

    const QRawFont font(QString::fromLatin1(ArchivoFuente), 200.0, QFont::PreferNoHinting);
    if (!font.isValid()) {
        std::fprintf(stderr, "genassets: cannot load %s\n", ArchivoFuente);
        return 1;
    }

    GenerarFondo(dir);
    GenerarTeclas(font, dir);

    GenerarBotonAyuda(font, dir);
    GenerarIconos(font, dir);

    writeWav(dir.filePath(QStringLiteral("sonidos/Klik.wav")), 44100, synthKlik(), 31);
    writeWav(dir.filePath(QStringLiteral("sonidos/BowHit.wav")), 11025, synthBowHit(), 32);
    writeWav(dir.filePath(QStringLiteral("sonidos/Tada1.wav")), 11025, synthTada(), 33);

    GenerarDocumentoAyuda(dir);

    return HuboFallos() ? 1 : 0;
}
