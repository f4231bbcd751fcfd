// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "Descifrado.h"
#include "ListaPalabras.h"

// LeerLista turns tab-separated UTF-8 lines into entries, checking each against a given exact
// count. EscribirArchivo packs the entries into 271-byte records: a 16-byte word field, then a
// definition that is scrambled and zero-padded. VolcarRegistro and VolcarArchivo turn records back
// into text.
class PruebaLista : public QObject {
    Q_OBJECT
private slots:
    void rechaza_data()
    {
        QTest::addColumn<QByteArray>("lista");
        QTest::addColumn<QString>("error");

        // Adds one row: the list's bytes and the start that the error message must have.
        const auto fila = [](const char *nombre, const QByteArray &lista, const char *error) {
            QTest::newRow(nombre) << lista << QString::fromUtf8(error);
        };
        const QByteArray bien = "GATO\tAnimal que ma\xC3\xBAlla.\n";
        fila("sin tabulador", bien + "PERRO animal\n", "line 2: no tab");
        fila("linea vacia", bien + "\n" + bien, "line 2: empty line");
        fila("palabra vacia", bien + "\tAlgo.\n", "line 2: word");
        // Sixteen letters fill the whole 16-byte word field and are refused, while fifteen are
        // accepted in aceptaLimites.
        fila("palabra de 16", "ABCDEFGHIJKLMNOP\tAlgo.\n", "line 1: word");
        fila("minusculas", "gato\tAlgo.\n", "line 1: word");
        fila("acento", "CANCI\xC3\x93N\tAlgo.\n", "line 1: word");
        fila("guion", "MEDIO-DIA\tAlgo.\n", "line 1: word");
        fila("definicion vacia", "GATO\t\n", "line 1: definition is empty");
        fila("fuera de Windows-1252", "GATO\tUn \xE2\x98\x83.\n", "line 1: definition is not");
        fila("UTF-8 roto", "GATO\tUn \xC3.\n", "line 1: definition is not");
        fila("tabulador en la definicion", "GATO\tUno\tdos.\n", "line 1: definition holds");
        // 254 a's plus one two-byte UTF-8 letter make 255 single bytes, one too many.
        // aceptaLimites accepts 253 plus one, which is 254.
        fila("255 bytes", "GATO\t" + QByteArray(254, 'a') + "\xC3\xA1\n", "line 1: definition is 255 bytes");
        fila("repetida", bien + "OSO\tAnimal grande.\n" + bien, "line 3: word \"GATO\" repeats line 1");
        // One entry against an expected count of 2 fails the exact count.
        fila("faltan entradas", bien, "1 entries, exactly 2");
        fila("DEL en la definicion", "GATO\tUno\x7F" "dos.\n", "line 1: definition holds");
        fila("escape en la definicion", bien + "OSO\tUn \x1B[2J oso.\n", "line 2: definition holds");
        fila("control C1 en la definicion", "GATO\tUno\xC2\x81.\n", "line 1: definition");
        // A single & is refused, a doubled && is accepted, and &&& still leaves one & unpaired.
        fila("ampersand suelto", bien + "OSO\tPan & vino.\n", "line 2: definition holds a lone \"&\"");
        fila("ampersand al final", "GATO\tPan &\n", "line 1: definition holds a lone \"&\"");
        fila("tres ampersands", "GATO\tPan &&& vino.\n", "line 1: definition holds a lone \"&\"");
        fila("marca de orden fuera del principio", bien + "\xEF\xBB\xBFOSO\tOso.\n", "line 2: word");
        // Bytes that are not UTF-8 are named, never echoed raw to the terminal.
        fila("palabra que no es UTF-8", "GA\xFFTO\tAlgo.\n", "line 1: word \"GA\\xFFTO\" must be");
        fila("palabra con escape", "GA\x1B[31mTO\tAlgo.\n", "line 1: word \"GA\\x1B[31mTO\" must be");
    }
    void rechaza()
    {
        QFETCH(QByteArray, lista);
        QFETCH(QString, error);
        std::vector<EntradaLista> entradas;
        std::string motivo;
        // Lists of several lines are given a count of 99, which they also miss. The expected
        // message still names the bad line, so a line's error is reported ahead of the count.
        QVERIFY(!LeerLista(lista.toStdString(), entradas, motivo, lista.count('\n') > 1 ? 99 : 2));
        QVERIFY2(QString::fromStdString(motivo).startsWith(error), motivo.c_str());
    }

    void aceptaLimites()
    {
        // The limits together: a 15-letter word, a definition of 253 a's plus a two-byte letter, a
        // CRLF ending, non-ASCII words and definitions, and a last line with no newline.
        const QByteArray lista = "ABCDEFGHIJKLMNO\t" + QByteArray(253, 'a') + "\xC3\xB1\r\n"
                                 "\xC3\x91U\t\xC2\xBFQu\xC3\xA9? \xE2\x82\xAC\n"
                                 "A\tUna letra.";
        std::vector<EntradaLista> entradas;
        std::string motivo;
        QVERIFY2(LeerLista(lista.toStdString(), entradas, motivo, 3), motivo.c_str());
        QCOMPARE(entradas.size(), std::size_t(3));
        QCOMPARE(entradas[0].definicion.size(), std::size_t(254));
        QCOMPARE(entradas[0].definicion.back(), '\xF1');
        QCOMPARE(entradas[1].palabra, Texto("\xD1U"));
        // The definition comes back as single bytes, one per character; the euro sign becomes
        // 0x80.
        QCOMPARE(entradas[1].definicion, Texto("\xBFQu\xE9? \x80"));
    }

    void aceptaMarcaDeOrdenYAmpersandDoble()
    {
        // The list opens with a byte-order mark, and a doubled ampersand is accepted in the
        // definition.
        const QByteArray lista = "\xEF\xBB\xBFGATO\tPan && vino.\nOSO\tUn oso.\n";
        std::vector<EntradaLista> entradas;
        std::string motivo;
        QVERIFY2(LeerLista(lista.toStdString(), entradas, motivo, 2), motivo.c_str());
        QCOMPARE(entradas[0].palabra, Texto("GATO"));
        QCOMPARE(entradas[0].definicion, Texto("Pan && vino."));
    }

    void volcadoEscapaControles()
    {
        // The record starts all zero, so both fields end in zero bytes after the copied text.
        RegistroPalabra registro{};
        const std::string palabra = "GA\x1B\tO";
        std::copy(palabra.begin(), palabra.end(), registro.begin());
        // Only lower-case letters are scrambled: these bytes are stored as they are.
        const std::string cifrada = "\x1B[2J\x7F";
        std::copy(cifrada.begin(), cifrada.end(), registro.begin() + 16);
        // Control bytes are written as backslash-x and hex. The tab inside the word also becomes
        // \x09, so the only raw tab is the separator.
        QCOMPARE(VolcarRegistro(registro), std::string("GA\\x1B\\x09O\t\\x1B[2J\\x7F\n"));
    }

    void registrosDelArchivo()
    {
        const std::vector<EntradaLista> entradas = {{"GATO", "Un gato."}, {"\xD1U", "Ave."}};
        const std::string datos = EscribirArchivo(entradas);
        // Two records of 271 bytes each.
        QCOMPARE(datos.size(), std::size_t(2 * 271));
        QCOMPARE(datos.substr(0, 16), std::string("GATO\0\0\0\0\0\0\0\0\0\0\0\0", 16));
        // The definition starts at byte 16 and is stored scrambled, "Un gato." becoming "Ut
        // jxfo.". A zero follows it, and the rest of the record stays zero up to byte 271.
        QCOMPARE(datos.substr(16, 9), std::string("Ut jxfo.\0", 9));
        QCOMPARE(datos.substr(271, 3), std::string("\xD1U\0", 3));
        // "Ave." is too short for any group of five to have a byte after it, so it is stored
        // unchanged.
        QCOMPARE(datos.substr(287, 5), std::string("Ave.\0", 5));
        QVERIFY(std::all_of(datos.begin() + 25, datos.begin() + 271, [](char c) { return c == '\0'; }));
    }

    void idaYVuelta()
    {
        const std::string lista = "GATO\tFelino dom\xC3\xA9stico que ma\xC3\xBAlla y caza ratones.\n"
                                  "\xC3\x91U\t\xC2\xA1" "Ant\xC3\xADlope africano! \xC2\xBF" "Con cuernos?\n";
        std::vector<EntradaLista> entradas;
        std::string motivo;
        QVERIFY(LeerLista(lista, entradas, motivo, 2));
        std::string vuelta;
        QVERIFY(VolcarArchivo(EscribirArchivo(entradas), vuelta, motivo, 2));
        // Reading UTF-8 into single-byte records and dumping them back gives the original text
        // byte for byte.
        QCOMPARE(vuelta, lista);
    }

    void volcadoDeArchivoIncompleto()
    {
        std::vector<EntradaLista> entradas = {{"SOL", "Astro."}, {"MAR", "Agua."}};
        std::string datos = EscribirArchivo(entradas);
        datos.pop_back();
        std::string vuelta;
        std::string motivo;
        QVERIFY(!VolcarArchivo(datos, vuelta, motivo, 2));
        // The dump fails, yet the first, complete record is still written out before the short one
        // stops it.
        QCOMPARE(vuelta, std::string("SOL\tAstro.\n"));
        QVERIFY(!motivo.empty());
    }
};

QTEST_GUILESS_MAIN(PruebaLista)
#include "prueba_lista.moc"
