// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every definition of the word list shows in full in the real window's
// definition area, at the window's own font: the builder only knows bytes.

#include <QFile>
#include <QTest>
#include <memory>

#include "EtiquetaDefinicion.h"
#include "ListaPalabras.h"
#include "Main.h"
#include "Texto1252.h"

class PruebaDefiniciones : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> m_ventana;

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
        QFile archivo(QStringLiteral(VERORAVO_LISTA));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        std::vector<EntradaLista> entradas;
        std::string error;
        QVERIFY2(LeerLista(archivo.readAll().toStdString(), entradas, error), error.c_str());
        QStringList largas;
        for (const EntradaLista &entrada : entradas)
            if (!m_ventana->Definicion->Cabe(DesdeTexto(entrada.definicion)))
                largas << DesdeTexto(entrada.palabra);
        QVERIFY2(largas.isEmpty(), qPrintable(largas.join(' ')));
    }
};

QTEST_MAIN(PruebaDefiniciones)
#include "prueba_definiciones.moc"
