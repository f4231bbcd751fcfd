// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code page's 0x80..0x9F row as the published Windows-1252 chart gives
// it; everything else in the code page is the Latin-1 code of the same value.

#include <QTest>

#include <algorithm>

#include "Windows1252.h"

// Qt Test class that checks the Windows-1252 conversions `UnicodeDe` (byte to code point) and
// `ByteDe` (code point to optional byte). `fila80` runs once per row that `fila80_data` adds,
// covering each byte from 0x80 to 0x9F. Each mapped byte must convert to the expected code point
// and back to itself. Each unused byte must read as the C1 control of the same value, and `ByteDe`
// must refuse that control. `fueraDelCodigo` lists code points that must get no byte. `idaYVuelta`
// round-trips all 256 bytes except the five unused ones.
class PruebaWindows1252 : public QObject {
    Q_OBJECT
private slots:
    void fila80_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("unicode");
        QTest::addColumn<bool>("usado");
        const struct {
            const char *nombre;
            int byte;
            char32_t unicode;
        } fila[] = {
            {"euro", 0x80, U'\u20AC'},
            {"sin uso 81", 0x81, 0},
            {"comilla baja simple", 0x82, U'\u201A'},
            {"f con gancho", 0x83, U'\u0192'},
            {"comilla baja doble", 0x84, U'\u201E'},
            {"puntos suspensivos", 0x85, U'\u2026'},
            {"daga", 0x86, U'\u2020'},
            {"daga doble", 0x87, U'\u2021'},
            {"circunflejo", 0x88, U'\u02C6'},
            {"por mil", 0x89, U'\u2030'},
            {"S con caron", 0x8A, U'\u0160'},
            {"angular simple izquierda", 0x8B, U'\u2039'},
            {"OE", 0x8C, U'\u0152'},
            {"sin uso 8D", 0x8D, 0},
            {"Z con caron", 0x8E, U'\u017D'},
            {"sin uso 8F", 0x8F, 0},
            {"sin uso 90", 0x90, 0},
            {"comilla simple de apertura", 0x91, U'\u2018'},
            {"comilla simple de cierre", 0x92, U'\u2019'},
            {"comilla doble de apertura", 0x93, U'\u201C'},
            {"comilla doble de cierre", 0x94, U'\u201D'},
            {"vineta", 0x95, U'\u2022'},
            {"raya corta", 0x96, U'\u2013'},
            {"raya larga", 0x97, U'\u2014'},
            {"tilde pequena", 0x98, U'\u02DC'},
            {"marca registrada", 0x99, U'\u2122'},
            {"s con caron", 0x9A, U'\u0161'},
            {"angular simple derecha", 0x9B, U'\u203A'},
            {"oe", 0x9C, U'\u0153'},
            {"sin uso 9D", 0x9D, 0},
            {"z con caron", 0x9E, U'\u017E'},
            {"Y con dieresis", 0x9F, U'\u0178'},
        };
        for (const auto &f : fila) {
            // A zero in the table marks an unused byte, and its expected code point becomes the
            // byte itself: for example 0x81 expects U+0081 with `usado` false.
            const bool usado = f.unicode != 0;
            QTest::newRow(f.nombre) << f.byte << uint(usado ? f.unicode : char32_t(f.byte)) << usado;
        }
    }
    void fila80()
    {
        QFETCH(int, byte);
        QFETCH(uint, unicode);
        QFETCH(bool, usado);
        // The cast keeps bytes 0x80 and above as values 128 to 255 rather than negative chars.
        QCOMPARE(uint(UnicodeDe(static_cast<unsigned char>(byte))), unicode);
        // An unused byte reads as its C1 control, but that control is not a
        // character the code page can write.
        const auto vuelta = ByteDe(unicode);
        // Reading is total but writing is not, so `has_value()` must match `usado` exactly.
        QCOMPARE(vuelta.has_value(), usado);
        if (usado)
            QCOMPARE(static_cast<unsigned char>(*vuelta), static_cast<unsigned char>(byte));
    }

    void fueraDelCodigo_data()
    {
        QTest::addColumn<uint>("unicode");
        // U+0080 is the C1 control whose byte the euro sign takes, so it has no byte of its own.
        QTest::newRow("control C1 de un byte usado") << 0x80u;
        QTest::newRow("control C1 9F") << 0x9Fu;
        QTest::newRow("A con macron") << 0x100u;
        QTest::newRow("comilla angular doble alta") << 0x201Fu;
        QTest::newRow("emoji") << 0x1F600u;
    }
    void fueraDelCodigo()
    {
        QFETCH(uint, unicode);
        QVERIFY(!ByteDe(char32_t(unicode)).has_value());
    }

    void idaYVuelta()
    {
        // These are the same five bytes that hold zero in the `fila80` table.
        const int sinUso[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
        int probados = 0;
        for (int byte = 0; byte < 256; ++byte) {
            if (std::find(std::begin(sinUso), std::end(sinUso), byte) != std::end(sinUso))
                continue;
            const auto vuelta = ByteDe(UnicodeDe(static_cast<unsigned char>(byte)));
            // The byte is printed in hex so a failing value can be identified.
            QVERIFY2(vuelta.has_value(), qPrintable(QString::number(byte, 16)));
            QCOMPARE(static_cast<unsigned char>(*vuelta), static_cast<unsigned char>(byte));
            ++probados;
        }
        // 256 minus the 5 skipped bytes gives 251, so this also catches a loop that skips more
        // bytes than intended.
        QCOMPARE(probados, 251);
    }
};

QTEST_GUILESS_MAIN(PruebaWindows1252)
#include "prueba_windows1252.moc"
