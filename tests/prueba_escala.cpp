// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window read back pixel by pixel at the screen scale CTest sets for the
// run (QT_SCALE_FACTOR): counters, keys and background must stay sharp.
#include <QFrame>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ArchivoPrueba.h"
#include "ContadorLED.h"
#include "Escalas.h"
#include "ImagenCruda.h"
#include "Juego.h"
#include "Main.h"
#include "ObservadorMensajes.h"
#include "TeclaLetra.h"
#include "Teclado.h"

namespace {

std::int64_t HoraCero() { return 0; }

constexpr QRgb Encendido = qRgb(0, 255, 0);
constexpr QRgb Apagado = qRgb(0, 128, 0);
constexpr QRgb Negro = qRgb(0, 0, 0);

// The solid rectangles a colour makes in `imagen`, each a 4-connected patch;
// an empty rectangle stands for a patch that is not one.
QList<QRect> Manchas(const QImage &imagen, QRgb color)
{
    QList<QRect> manchas;
    QImage vistos(imagen.size(), QImage::Format_Mono);
    vistos.fill(0);
    for (int y0 = 0; y0 < imagen.height(); ++y0)
        for (int x0 = 0; x0 < imagen.width(); ++x0) {
            if (vistos.pixelIndex(x0, y0) || (imagen.pixel(x0, y0) | 0xFF000000u) != color)
                continue;
            QList<QPoint> pendientes{{x0, y0}};
            vistos.setPixel(x0, y0, 1);
            QRect caja(x0, y0, 1, 1);
            int cuantos = 0;
            while (!pendientes.isEmpty()) {
                const QPoint q = pendientes.takeLast();
                ++cuantos;
                caja |= QRect(q, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint v = q + d;
                    if (imagen.rect().contains(v) && !vistos.pixelIndex(v) &&
                        (imagen.pixel(v) | 0xFF000000u) == color) {
                        vistos.setPixel(v, 1);
                        pendientes.append(v);
                    }
                }
            }
            manchas.append(cuantos == caja.width() * caja.height() ? caja : QRect());
        }
    return manchas;
}

// Adjacent columns, then rows, that are the same pixel for pixel (but for
// wholly transparent ones): what blowing a picture up by repeating its
// pixels leaves behind.
int Repetidas(const QImage &imagen)
{
    const auto repetida = [&imagen](QPoint inicio, QPoint paso, QPoint antes) {
        bool visible = false;
        for (QPoint q = inicio; imagen.rect().contains(q); q += paso) {
            if (imagen.pixel(q) != imagen.pixel(q - antes))
                return false;
            visible = visible || qAlpha(imagen.pixel(q)) != 0;
        }
        return visible;
    };
    int repetidas = 0;
    for (int x = 1; x < imagen.width(); ++x)
        repetidas += repetida(QPoint(x, 0), QPoint(0, 1), QPoint(1, 0)) ? 1 : 0;
    for (int y = 1; y < imagen.height(); ++y)
        repetidas += repetida(QPoint(0, y), QPoint(1, 0), QPoint(0, 1)) ? 1 : 0;
    return repetidas;
}

double Brillo(const QImage &imagen, const QRect &zona)
{
    double suma = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            suma += qGray(imagen.pixel(x, y));
    return suma / (zona.width() * zona.height());
}

} // namespace

class PruebaEscala : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;
    std::unique_ptr<ObservadorMensajes> m_mensajes;
    std::unique_ptr<TForm1> m_ventana;
    double m_escala = 1.0;

    bool Entera() const { return m_escala == std::floor(m_escala); }

    // A rectangle of the window, in the device pixels of a grab of it, grown
    // by `margen` device pixels on every side to take any rounding.
    QRect EnDispositivo(const QRect &r, int margen) const
    {
        return QRect(QPoint(int(std::floor(r.left() * m_escala)) - margen, int(std::floor(r.top() * m_escala)) - margen),
                     QPoint(int(std::ceil((r.right() + 1) * m_escala)) - 1 + margen,
                            int(std::ceil((r.bottom() + 1) * m_escala)) - 1 + margen));
    }

    QImage Captura() const
    {
        QImage imagen = m_ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
        imagen.setDevicePixelRatio(1);
        return imagen;
    }

    // The key's normal look at 1x blown up to `tamano` by repeating pixels.
    static QImage Doblada(const QString &nombre, const QSize &tamano)
    {
        const QImage base = LeerImagenCruda(QStringLiteral(":/teclas/%1.crudo").arg(nombre));
        return base.copy(0, 0, base.width() / 3, base.height())
            .scaled(tamano, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

private slots:
    void initTestCase()
    {
        bool valida = false;
        m_escala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(&valida);
        QVERIFY(valida);
        HoraCalendario = HoraCero;
        EscribirArchivoPrueba(m_carpeta.filePath("veroravo.dat").toStdString(), 3646,
                              {{0, Registro("GATO", "Ut jxfo.")}});
        m_mensajes = std::make_unique<ObservadorMensajes>();
        m_ventana = std::make_unique<TForm1>(m_carpeta.path());
        QCOMPARE(m_ventana->devicePixelRatio(), m_escala);
        // The captions would hide the key pictures underneath.
        for (TeclaLetra *tecla : m_ventana->Teclas())
            tecla->setText(QString());
    }
    void cleanupTestCase()
    {
        m_ventana.reset();
        m_mensajes.reset();
    }

    void contador_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const char *nombre : {"LEDLetras", "LEDErrores", "Min", "Sec"})
            QTest::newRow(nombre) << QString::fromLatin1(nombre);
    }
    // "88" lights all fourteen segments: each must be a solid bar of the same
    // thickness, 2 window pixels rounded to device pixels, and 9 long; the
    // second place is the first moved sideways. "--" leaves all but the
    // middle ones unlit: a checkerboard of single device pixels, in step
    // across the whole counter, on black.
    void contador()
    {
        QFETCH(QString, nombre);
        auto *contador = m_ventana->findChild<ContadorLED *>(nombre);
        QVERIFY(contador);
        const QRect zona = EnDispositivo(QRect(contador->mapTo(m_ventana.get(), QPoint(0, 0)), contador->size()), 2);

        contador->setValor(88);
        const QImage ochos = Captura().copy(zona);
        QList<QRect> segmentos = Manchas(ochos, Encendido);
        QCOMPARE(segmentos.size(), 14);
        // Left to right, then top to bottom: the first place's seven, then the
        // second's in the same order.
        std::sort(segmentos.begin(), segmentos.end(), [](const QRect &a, const QRect &b) {
            return std::pair(a.left(), a.top()) < std::pair(b.left(), b.top());
        });
        const int grueso = std::min(segmentos[0].width(), segmentos[0].height());
        const int largo = std::max(segmentos[0].width(), segmentos[0].height());
        QVERIFY2(std::abs(grueso - 2 * m_escala) <= 0.5, qPrintable(QString::number(grueso)));
        QVERIFY2(std::abs(largo - 9 * m_escala) <= 0.5, qPrintable(QString::number(largo)));
        for (const QRect &s : segmentos) {
            QVERIFY(!s.isEmpty());
            QCOMPARE(std::min(s.width(), s.height()), grueso);
            QCOMPARE(std::max(s.width(), s.height()), largo);
        }
        const QPoint paso = segmentos[7].topLeft() - segmentos[0].topLeft();
        QCOMPARE(paso.y(), 0);
        QVERIFY(std::abs(paso.x() - 19 * m_escala) <= 0.5);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(segmentos[i + 7], segmentos[i].translated(paso));

        contador->setValor(100);
        const QImage guiones = Captura().copy(zona);
        const QPoint esquina = segmentos[0].topLeft();
        const int fase = (esquina.x() + esquina.y() + ((guiones.pixel(esquina) | 0xFF000000u) == Apagado ? 0 : 1)) % 2;
        QRect todo;
        for (const QRect &s : segmentos)
            todo |= s;
        for (int y = todo.top(); y <= todo.bottom(); ++y)
            for (int x = todo.left(); x <= todo.right(); ++x) {
                const QRgb pixel = guiones.pixel(x, y) | 0xFF000000u;
                const auto dentro = std::find_if(segmentos.cbegin(), segmentos.cend(),
                                                 [x, y](const QRect &s) { return s.contains(x, y); });
                const bool medio = dentro != segmentos.cend() && dentro->width() > dentro->height() &&
                                   dentro->top() > todo.top() + grueso && dentro->bottom() < todo.bottom() - grueso;
                const QRgb esperado = dentro == segmentos.cend() ? Negro
                                      : medio                    ? Encendido
                                      : (x + y) % 2 == fase ? Apagado
                                                                    : Negro;
                if (pixel != esperado)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel, 0, 16).arg(x).arg(y)));
            }
        contador->setValor(0);
    }

    void tecla_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const DatosTecla &tecla : Teclado)
            QTest::newRow(tecla.nombre) << QString::fromLatin1(tecla.nombre);
    }
    // At 1x, 2x and 3x the key shows its own picture for that resolution,
    // pixel for pixel; in between, a picture resampled smoothly. Either way
    // it repeats far fewer rows and columns than the 1x picture blown up
    // (straight strokes repeat some of their own).
    void tecla()
    {
        QFETCH(QString, nombre);
        auto *tecla = m_ventana->findChild<TeclaLetra *>(nombre);
        QVERIFY(tecla);
        const QImage captura = Captura();
        if (Entera()) {
            const int e = int(m_escala);
            const QImage propia = LeerImagenCruda(QStringLiteral(":/teclas/%1%2.crudo").arg(nombre, SufijoEscala(e)));
            QCOMPARE(propia.size(), QSize(3 * tecla->width() * e, tecla->height() * e));
            const QImage zona = captura.copy(QRect(tecla->pos() * e, tecla->size() * e));
            int opacos = 0;
            for (int y = 0; y < zona.height(); ++y)
                for (int x = 0; x < zona.width(); ++x)
                    if (qAlpha(propia.pixel(x, y)) == 255) {
                        ++opacos;
                        QCOMPARE(zona.pixel(x, y), propia.pixel(x, y));
                    }
            QVERIFY2(opacos > zona.width() * zona.height() / 4, qPrintable(QString::number(opacos)));
            if (e > 1) {
                const int repetidas = Repetidas(propia.copy(0, 0, zona.width(), zona.height()));
                const int dobladas = Repetidas(Doblada(nombre, zona.size()));
                QVERIFY2(2 * repetidas < dobladas, qPrintable(QStringLiteral("%1 %2").arg(repetidas).arg(dobladas)));
            }
        } else {
            // The key alone: the background has flat stretches of its own.
            const QImage sola = tecla->grab().toImage();
            QCOMPARE(sola.size(), (QSizeF(tecla->size()) * m_escala).toSize());
            const int repetidas = Repetidas(sola);
            const int dobladas = Repetidas(Doblada(nombre, sola.size()));
            QVERIFY2(2 * repetidas < dobladas, qPrintable(QStringLiteral("%1 %2").arg(repetidas).arg(dobladas)));
        }
    }

    // A strip of background left of the panel and the keys: the picture for
    // this resolution, pixel for pixel, or resampled smoothly.
    void fondo()
    {
        const QRect ventana(2, 150, 20, 90);
        const QImage captura = Captura();
        if (Entera()) {
            const int e = int(m_escala);
            const QImage propia = LeerImagenCruda(QStringLiteral(":/fondo%1.crudo").arg(SufijoEscala(e)));
            QCOMPARE(propia.size(), QSize(550 * e, 450 * e));
            const QRect zona(ventana.topLeft() * e, ventana.size() * e);
            QCOMPARE(captura.copy(zona), propia.copy(zona.translated(8 * e, 13 * e)).convertToFormat(QImage::Format_RGB32));
        } else {
            QCOMPARE(Repetidas(captura.copy(EnDispositivo(ventana, -1))), 0);
        }
    }

    // The keys' tray begins below the panel, which ends at 241: just under
    // the panel lies the paper, a few pixels lower the tray's darker floor.
    void bandeja()
    {
        const QImage captura = Captura();
        const QRect panel = m_ventana->Panel1->geometry();
        QCOMPARE(panel.bottom(), 240);
        const auto franja = [this](int y) {
            return QRect(int(std::ceil(278 * m_escala)), int((y + 0.5) * m_escala), int(20 * m_escala), 1);
        };
        const double papel = Brillo(captura, franja(241));
        const double suelo = Brillo(captura, franja(250));
        QVERIFY2(suelo < 0.92 * papel, qPrintable(QStringLiteral("%1 %2").arg(papel).arg(suelo)));
    }
};

QTEST_MAIN(PruebaEscala)
#include "prueba_escala.moc"
