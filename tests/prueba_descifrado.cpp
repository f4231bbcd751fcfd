// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Expected texts worked by hand from the shift rule with the key 7, 19, 3, 24, 12
// (a=1 ... n=14, ñ=15, o=16 ... z=27).

#include <QTest>

#include "Descifrado.h"

class PruebaDescifrado : public QObject {
    Q_OBJECT
private slots:
    void decodifica_data()
    {
        QTest::addColumn<QByteArray>("cifrada");
        QTest::addColumn<QByteArray>("clara");

        QTest::newRow("vacia") << QByteArray("") << QByteArray("");
        QTest::newRow("seis sin cambios") << QByteArray("bcdefg") << QByteArray("bcdefg");
        // Decoding subtracts the key and wraps by 27: b=2 gives 2-7=-5, +27=22=u; c=3 gives
        // 3-19=-16, +27=11=k. A group of five is only changed when a byte follows it, so the first
        // and last bytes stay.
        QTest::newRow("siete: 2 a 6") << QByteArray("abcdefg") << QByteArray("aukahtg");
        QTest::newRow("once: solo 2 a 6") << QByteArray("abcdefghijk") << QByteArray("aukahtghijk");
        // Twelve bytes hold two groups, at places 2-6 and 7-11. With eleven bytes the second group
        // has nothing after it, so it stays as it is.
        QTest::newRow("doce: 2 a 11") << QByteArray("abcdefghijkl") << QByteArray("aukahtzofmyl");
        // Only lower-case letters change, but the space and the A each still use up a key. The b
        // then meets 19: 2-19+27=10=j.
        QTest::newRow("espacio y mayuscula gastan su turno")
            << QByteArray("a bAcdefg") << QByteArray("a jAfrefg");
        QTest::newRow("enhe entra") << QByteArray("a\xF1\xF1\xF1\xF1\xF1" "a") << QByteArray("ahvlqca");
        QTest::newRow("enhe sale") << QByteArray("auaaaaa") << QByteArray("a\xF1ixdoa");
        QTest::newRow("Enhe mayuscula intacta")
            << QByteArray("a\xD1\xD1\xD1\xD1\xD1" "a") << QByteArray("a\xD1\xD1\xD1\xD1\xD1" "a");
        // g=7 minus its key 7 gives 0, which wraps to z=27.
        QTest::newRow("letra igual a su turno da z") << QByteArray("agsc la") << QByteArray("azaz za");
        QTest::newRow("frase") << QByteArray("Ut jxfo.") << QByteArray("Un gato.");
    }
    void decodifica()
    {
        QFETCH(QByteArray, cifrada);
        QFETCH(QByteArray, clara);
        const Texto entrada = cifrada.toStdString();
        // The length is passed separately from the text. Scrambling the decoded result must give
        // back the row's scrambled text, so the two functions are checked as inverses on every
        // row.
        const Texto salida = DecodificarDefinicion(entrada, static_cast<std::int32_t>(entrada.size()));
        QCOMPARE(QByteArray::fromStdString(salida), clara);
        QCOMPARE(QByteArray::fromStdString(CifrarDefinicion(salida, static_cast<std::int32_t>(salida.size()))),
                 cifrada);
    }

    // Every byte value, at every place of a group, survives scrambling.
    void idaYVueltaDeTodosLosBytes()
    {
        Texto texto;
        for (int vuelta = 0; vuelta < 5; ++vuelta)
            for (int b = 0; b < 256; ++b)
                if (b != 0)
                    texto += static_cast<char>(b);
        const auto n = static_cast<std::int32_t>(texto.size());
        const Texto cifrada = CifrarDefinicion(texto, n);
        QVERIFY(cifrada != texto);
        QCOMPARE(DecodificarDefinicion(cifrada, n), texto);
    }

    void longitudMayorQueElTextoNoLeeFuera()
    {
        // Given a length of 500 for seven bytes, the result matches the seven-byte row, so
        // decoding stops at the end of the text itself.
        QCOMPARE(DecodificarDefinicion("abcdefg", 500), Texto("aukahtg"));
    }
};

QTEST_GUILESS_MAIN(PruebaDescifrado)
#include "prueba_descifrado.moc"
