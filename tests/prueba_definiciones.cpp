// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every definition of the word list shows in full in the real window's
// definition area, and every word inside the hidden-word display's bevel, at
// the window's own fonts: the builder only knows bytes.

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

#include "EtiquetaDefinicion.h"
#include "EtiquetaRelieve.h"
#include "ListaPalabras.h"
#include "Main.h"
#include "Texto1252.h"

class PruebaDefiniciones : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> m_ventana;

    std::vector<EntradaLista> Lista()
    {
        QFile archivo(QStringLiteral(VERORAVO_LISTA));
        std::vector<EntradaLista> entradas;
        std::string error;
        if (!archivo.open(QIODevice::ReadOnly) || !LeerLista(archivo.readAll().toStdString(), entradas, error))
            qWarning("word list: %s", error.c_str());
        return entradas;
    }

    // The rectangle of pixels where `texto` in the hidden-word display differs
    // from the empty display: its ink, shadow included.
    QRect TintaPalabra(const QString &texto, const QImage &vacia)
    {
        EtiquetaRelieve *etiqueta = m_ventana->LabelPalabra;
        etiqueta->setText(texto);
        const QImage imagen = etiqueta->grab().toImage();
        QRect tinta;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (imagen.pixel(x, y) != vacia.pixel(x, y))
                    tinta |= QRect(x, y, 1, 1);
        return tinta;
    }

private slots:
    void initTestCase()
    {
        m_ventana = std::make_unique<TForm1>(QStringLiteral(VERORAVO_BIN_DIR));
        QVERIFY(!m_ventana->terminado());
    }
    void cleanupTestCase() { m_ventana.reset(); }

    // The measure itself: what fits and what loses its last line.
    void medida_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("una linea") << QStringLiteral("Animal que ma\u00falla.") << true;
        QTest::newRow("vacia") << QString() << true;
        // 254 bytes of short words wrap to more than four lines of 445 px.
        QTest::newRow("254 bytes") << QStringLiteral("palabra ").repeated(31).append(QStringLiteral("xxxxx.")) << false;
        QTest::newRow("una palabra sin fin") << QStringLiteral("W").repeated(254) << false;
    }
    void medida()
    {
        QFETCH(QString, texto);
        QFETCH(bool, cabe);
        QCOMPARE(m_ventana->Definicion->Cabe(texto), cabe);
    }

    void todasCaben()
    {
        const std::vector<EntradaLista> entradas = Lista();
        QVERIFY(!entradas.empty());
        QStringList largas;
        for (const EntradaLista &entrada : entradas)
            if (!m_ventana->Definicion->Cabe(DesdeTexto(entrada.definicion)))
                largas << DesdeTexto(entrada.palabra);
        QVERIFY2(largas.isEmpty(), qPrintable(largas.join(' ')));
    }

    // Every word of the list, shown whole and still all dashes, keeps its ink
    // inside the inner bevel (4 px in from each side: a 1 px outer bevel, a
    // 2 px border and a 1 px inner bevel). A word whose ink fits at the
    // window's font is drawn at that font, unchanged; a wider one is
    // condensed just enough, never squeezed far below the space there is.
    void palabrasDentroDelBisel()
    {
        const std::vector<EntradaLista> entradas = Lista();
        QVERIFY(!entradas.empty());
        EtiquetaRelieve *etiqueta = m_ventana->LabelPalabra;
        const QRect dentro(4, 4, etiqueta->width() - 8, etiqueta->height() - 8);
        QCOMPARE(dentro.width(), 332);
        etiqueta->setText(QString());
        const QImage vacia = etiqueta->grab().toImage();
        const QFontMetricsF medida(etiqueta->font());
        QStringList fuera, deformadas;
        int condensadas = 0;
        for (const EntradaLista &entrada : entradas) {
            const QString palabra = DesdeTexto(entrada.palabra);
            for (const QString &texto : {palabra, QString(palabra.size(), QLatin1Char('-'))}) {
                const QRect tinta = TintaPalabra(texto, vacia);
                if (tinta.isEmpty() || !dentro.contains(tinta))
                    fuera << QStringLiteral("%1 (%2..%3, %4..%5)").arg(texto).arg(tinta.left()).arg(tinta.right())
                                                                    .arg(tinta.top()).arg(tinta.bottom());
                // The face plus its shadow, 2 px to the left.
                const double natural = medida.tightBoundingRect(texto).width() + 2;
                const bool cabe = natural <= dentro.width() - 2;
                if (!cabe)
                    ++condensadas;
                if ((cabe && std::abs(tinta.width() - natural) > 2) || (!cabe && tinta.width() < dentro.width() - 10))
                    deformadas << QStringLiteral("%1 (%2 px, natural %3)").arg(texto).arg(tinta.width()).arg(natural);
            }
        }
        qInfo("%zu words, %d condensed", entradas.size(), condensadas);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(QStringLiteral(", "))));
        QVERIFY2(deformadas.isEmpty(), qPrintable(deformadas.join(QStringLiteral(", "))));
    }

    // The widest word at the window's font is wider than the bevel's inside:
    // it is condensed, and its ink fills nearly all of that space.
    void palabraMasAncha()
    {
        EtiquetaRelieve *etiqueta = m_ventana->LabelPalabra;
        etiqueta->setText(QString());
        const QImage vacia = etiqueta->grab().toImage();
        const QString palabra = QStringLiteral("QUEBRANTAHUESOS");
        QVERIFY(QFontMetricsF(etiqueta->font()).tightBoundingRect(palabra).width() + 2 > 332);
        const QRect tinta = TintaPalabra(palabra, vacia);
        QVERIFY2(tinta.left() >= 4 && tinta.right() <= 335, qPrintable(QStringLiteral("%1..%2").arg(tinta.left()).arg(tinta.right())));
        QVERIFY2(tinta.width() >= 326, qPrintable(QString::number(tinta.width())));
        qInfo("%s: ink %d..%d, %d..%d", qPrintable(palabra), tinta.left(), tinta.right(), tinta.top(), tinta.bottom());
    }
};

QTEST_MAIN(PruebaDefiniciones)
#include "prueba_definiciones.moc"
