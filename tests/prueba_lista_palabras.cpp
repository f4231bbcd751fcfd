// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real word list in data/ and the word file built from it.

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include "ListaPalabras.h"
#include "RevisionDefiniciones.h"

namespace {

// Returns an empty array when the file cannot be opened, so callers use isEmpty() to tell a
// missing or unreadable file from one that was read.
QByteArray Leer(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Entries keep their text as Windows-1252 bytes. This helper goes through UTF-8 into a QString, so
// Qt's character tests and lengths count letters rather than bytes.
QString Unicode(const Texto &texto)
{
    return QString::fromStdString(Windows1252AUtf8(texto));
}

} // namespace

// Qt Test runs initTestCase before every other slot, whatever the order they are declared in. The
// checks on made-up text and the checks on the real list therefore run together, and each list
// check reads m_entradas.
class PruebaListaPalabras : public QObject {
    Q_OBJECT
    QByteArray m_fuente;
    // Filled once by initTestCase and only read afterwards. m_fuente is kept alongside it so that
    // archivoConstruido can compare the built file with the same source bytes.
    std::vector<EntradaLista> m_entradas;

private slots:
    // The checks themselves, on small made-up definitions, so that a check
    // that passes everything fails here and not in a reader's hands.
    void delatorDeFamilia_data()
    {
        // An empty expected delator means the definition must pass. Otherwise the expected value
        // is the giveaway word in lower case with its accents dropped, as «centímetros» becomes
        // centimetros.
        QTest::addColumn<QString>("palabra");
        QTest::addColumn<QString>("definicion");
        QTest::addColumn<QString>("delator");
        const auto fila = [](const char *caso, const char *palabra, const char *definicion, const char *delator) {
            QTest::newRow(caso) << QString::fromUtf8(palabra) << QString::fromUtf8(definicion) << QString::fromUtf8(delator);
        };
        fila("plural", "GATO", "Animal de compañía; los gatos maúllan.", "gatos");
        fila("raiz en la palabra", "MAYORDOMO", "Criado mayor de una casa rica.", "mayor");
        fila("parte de un compuesto", "SOBRENOMBRE", "Otro nombre que se da a alguien.", "nombre");
        fila("verbo dentro", "QUEHACER", "Tarea que hay que hacer en casa.", "hacer");
        fila("raiz sin prefijo", "COMANDANTE", "Oficial que manda una tropa.", "manda");
        fila("plural culto", "INTERNACIONAL", "Que reúne a varias naciones.", "naciones");
        fila("palabra dentro de otra", "METRO", "Cien centímetros de longitud.", "centimetros");
        fila("compuesto con tilde", "IRIS", "Parte del ojo que da color, como un arcoíris.", "arcoiris");
        fila("diptongo ue", "ESFUERZO", "Uso de mucha fuerza.", "fuerza");
        fila("diptongo ue en la definicion", "CORDEL", "Cuerda fina y delgada.", "cuerda");
        fila("diptongo ie", "TERRITORIO", "Extensión de tierra de un país.", "tierra");
        fila("diptongo ue y sufijo", "PUEBLO", "Población pequeña del campo.", "poblacion");
        fila("diptongo ue largo", "CORPULENTO", "De cuerpo grande y robusto.", "cuerpo");
        fila("diptongo en la palabra", "VOLTERETA", "Vuelta que se da sobre sí mismo.", "vuelta");
        fila("ll y diptongo", "COLLAR", "Adorno que se lleva al cuello.", "cuello");
        fila("raiz corta de verbo", "SONAR", "Hacer un sonido.", "sonido");
        fila("raiz corta", "MAREA", "Subida y bajada del mar.", "mar");
        fila("adjetivo dentro", "UNICELULAR", "Ser vivo de una única célula.", "unica");
        fila("sustantivo dentro", "SUBMARINO", "Buque de la marina que navega bajo el agua.", "marina");
        fila("prefijo en la definicion", "VORAZ", "Que devora con ansia.", "devora");
        fila("prefijo y raiz", "HELADO", "Postre congelado y dulce.", "congelado");
        fila("palabra en la definicion", "TRUENO", "Estruendo que sigue al rayo.", "estruendo");
        fila("doblete agua", "ACUEDUCTO", "Obra que lleva agua a una ciudad.", "agua");
        fila("doblete dios", "DIVINO", "Propio de Dios.", "dios");
        fila("doblete mover", "MOTOR", "Máquina que produce movimiento.", "movimiento");
        fila("doblete calcio", "CALIZA", "Roca rica en calcio.", "calcio");
        fila("doblete fuego", "HOGUERA", "Montón de leña ardiendo al aire libre, con un fuego alto.", "fuego");
        fila("doblete rueda", "RULETA", "Juego de casino con una rueda que gira.", "rueda");
        // The last four rows expect nothing: a shared suffix, a short look-alike such as «ven a»
        // beside VENA, or a similar start such as «sonido» beside SONRISA must not count as
        // family.
        fila("sufijo comun", "PENSAMIENTO", "Lo que pasa por la mente.", "");
        fila("raiz corta ajena", "VENA", "Vaso que devuelve la sangre al corazón; ven a verla.", "");
        fila("comienzo parecido", "SONRISA", "Gesto alegre de la boca, sin sonido.", "");
        fila("sin familia", "ABEJA", "Insecto que fabrica miel y cera en la colmena.", "");
    }

    void delatorDeFamilia()
    {
        QFETCH(QString, palabra);
        QFETCH(QString, definicion);
        QFETCH(QString, delator);
        // The word goes in capitals, as the list stores it, and the definition goes in mixed case.
        QCOMPARE(DelatorDeFamilia(palabra, definicion), delator);
    }

    void casiIguales_data()
    {
        QTest::addColumn<QString>("una");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<bool>("iguales");
        QTest::newRow("casi las mismas palabras")
            << QString::fromUtf8("Ave tropical de pico curvo y plumas verdes que imita la voz humana.")
            << QString::fromUtf8("Ave de plumas verdes y pico curvo que imita la voz de las personas.") << true;
        QTest::newRow("mismo campo, rasgos distintos")
            << QString::fromUtf8("Ave tropical de pico curvo y plumas verdes que imita la voz humana.")
            << QString::fromUtf8("Ave grande de América, de plumaje rojo, azul y amarillo y cola muy larga.") << false;
        QTest::newRow("la mitad justa no basta")
            << QString::fromUtf8("Pez marino de carne blanca, pescado en aguas frías.")
            << QString::fromUtf8("Pez marino de carne blanca y escamas plateadas que vive cerca de la costa rocosa.")
            << false;
        QTest::newRow("dos palabras comunes no bastan")
            << QString::fromUtf8("Flor blanca olorosa.") << QString::fromUtf8("Flor blanca pequeña.") << false;
    }

    void casiIguales()
    {
        QFETCH(QString, una);
        QFETCH(QString, otra);
        QFETCH(bool, iguales);
        // The call is checked in both orders, so CasiIguales has to be symmetric: an answer that
        // differs by argument order fails one of the two comparisons.
        QCOMPARE(CasiIguales(ContenidoDe(una), ContenidoDe(otra)), iguales);
        QCOMPARE(CasiIguales(ContenidoDe(otra), ContenidoDe(una)), iguales);
    }

    void apertura_data()
    {
        QTest::addColumn<QString>("definicion");
        QTest::addColumn<QString>("apertura");
        // Expected openings are lower case, stop at six words and drop punctuation. A leading
        // «Dicho de …:» is skipped, and if fewer than six words follow, as with «muy frío», the
        // result is empty.
        QTest::newRow("seis palabras") << QString::fromUtf8("Pez marino de carne blanca muy apreciada en la cocina.")
                                       << QStringLiteral("pez marino de carne blanca muy");
        QTest::newRow("tras dicho de")
            << QString::fromUtf8("Dicho de una persona: que habla mucho y sin pensar.")
            << QStringLiteral("que habla mucho y sin pensar");
        QTest::newRow("corta") << QString::fromUtf8("Dicho de algo: muy frío.") << QString();
    }

    void apertura()
    {
        QFETCH(QString, definicion);
        QFETCH(QString, apertura);
        QCOMPARE(AperturaDe(definicion), apertura);
    }

    void estilo_data()
    {
        QTest::addColumn<QString>("definicion");
        QTest::addColumn<QStringList>("faltas");
        // Each expected message is the exact text FaltasDeEstilo returns, in order, so any change
        // of wording there must be made in these rows too. A well-written definition gives an
        // empty list.
        QTest::newRow("comillas rectas") << QString::fromUtf8("Palabra como \"azul\" que califica al nombre.")
                                         << QStringList{QStringLiteral("quotes other than «»")};
        QTest::newRow("dicho de con coma") << QString::fromUtf8("Dicho de una persona, terca y poco sensata.")
                                           << QStringList{QString::fromUtf8("«Dicho de …» without its colon")};
        QTest::newRow("relativo suelto") << QString::fromUtf8("Que le falta un brazo o una mano.")
                                         << QStringList{QString::fromUtf8("loose relative «Que le…»")};
        QTest::newRow("raya") << QString::fromUtf8("Fruta roja \u2014 y dulce.")
                              << QStringList{QStringLiteral("dash or ellipsis character")};
        QTest::newRow("bien escrita")
            << QString::fromUtf8("Dicho de una persona: terca, y que no atiende a razones, como «un burro».")
            << QStringList();
    }

    void estilo()
    {
        QFETCH(QString, definicion);
        QFETCH(QStringList, faltas);
        QCOMPARE(FaltasDeEstilo(definicion), faltas);
    }

    void initTestCase()
    {
        // VERORAVO_LISTA is a path given by the build. Because Qt Test skips the remaining slots
        // when initTestCase fails, a missing or unparsable list stops the run here.
        m_fuente = Leer(QStringLiteral(VERORAVO_LISTA));
        QVERIFY(!m_fuente.isEmpty());
        std::string error;
        // On failure LeerLista leaves its reason in error, which becomes the failure message.
        QVERIFY2(LeerLista(m_fuente.toStdString(), m_entradas, error), error.c_str());
    }

    void palabrasDelDiccionario()
    {
        // Each line of the system Spanish word list goes into the set exactly as written. The
        // lookup is therefore case- and accent-sensitive against the lowercased entry.
        const QByteArray diccionario = Leer(QStringLiteral("/usr/share/dict/spanish"));
        QVERIFY2(!diccionario.isEmpty(), "install the wspanish package");
        const QSet<QString> conocidas = [&] {
            QSet<QString> set;
            for (const QByteArray &linea : diccionario.split('\n'))
                set.insert(QString::fromUtf8(linea));
            return set;
        }();
        QStringList ausentes;
        for (const EntradaLista &entrada : m_entradas) {
            const QString palabra = QString::fromStdString(Windows1252AUtf8(entrada.palabra)).toLower();
            if (!conocidas.contains(palabra))
                ausentes << palabra;
        }
        // Every missing word is collected first and reported in one message, instead of the check
        // stopping at the first one.
        QVERIFY2(ausentes.isEmpty(), qPrintable(ausentes.join(' ')));
    }

    void definiciones()
    {
        QStringList faltas;
        for (const EntradaLista &entrada : m_entradas) {
            const QString palabra = Unicode(entrada.palabra);
            const QString definicion = Unicode(entrada.definicion);
            // Length is counted in UTF-16 units of the converted text, so «ñ» or «á» counts once.
            // Lengths from 40 to 180 inclusive pass.
            if (definicion.size() < 40 || definicion.size() > 180)
                faltas << palabra + ": length " + QString::number(definicion.size());
            // Besides a capital letter, a definition may open with ¿ (U+00BF) or ¡ (U+00A1), which
            // isUpper() rejects.
            if (!definicion.front().isUpper() && definicion.front() != QChar(0xBF) && definicion.front() != QChar(0xA1))
                faltas << palabra + ": no capital first letter";
            if (!definicion.endsWith('.'))
                faltas << palabra + ": no final period";
            if (definicion.contains('&'))
                faltas << palabra + ": holds an ampersand";
            // Catches a doubled space anywhere, and any leading or trailing whitespace, because
            // trimmed() would then differ from the original.
            if (definicion.contains(QStringLiteral("  ")) || definicion.trimmed() != definicion)
                faltas << palabra + ": stray spaces";
            // Runs the check proven by delatorDeFamilia_data on every real entry.
            if (const QString delator = DelatorDeFamilia(palabra, definicion); !delator.isEmpty())
                faltas << palabra + ": gives itself away with '" + delator + "'";
            for (const QString &falta : FaltasDeEstilo(definicion))
                faltas << palabra + ": " + falta;
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
    }

    // Each definition points to its own word: no two share most of their
    // content words or their first six words.
    void definicionesDistintas()
    {
        // contenidos grows in step with m_entradas, so index i names the same entry in both. Each
        // new definition is compared with every earlier one, which makes the loop quadratic in the
        // size of the list.
        std::vector<std::vector<int>> contenidos;
        QHash<QString, QString> aperturas;
        QStringList pares;
        for (const EntradaLista &entrada : m_entradas) {
            const QString palabra = Unicode(entrada.palabra);
            const QString definicion = Unicode(entrada.definicion);
            contenidos.push_back(ContenidoDe(definicion));
            for (std::size_t i = 0; i + 1 < contenidos.size(); ++i)
                if (CasiIguales(contenidos[i], contenidos.back()))
                    pares << Unicode(m_entradas[i].palabra) + "/" + palabra;
            if (const QString apertura = AperturaDe(definicion); !apertura.isEmpty()) {
                if (aperturas.contains(apertura))
                    pares << aperturas.value(apertura) + "/" + palabra + " open alike";
                // insert() replaces the earlier holder. With entries A, B and C all opening alike,
                // the report reads A/B and then B/C, never A/C.
                aperturas.insert(apertura, palabra);
            }
        }
        QVERIFY2(pares.isEmpty(), qPrintable(pares.join('\n')));
    }

    void formasDeUnaMismaPalabra()
    {
        // Words stay as Windows-1252 bytes; the endings tested are plain ASCII, so no conversion
        // is needed.
        QSet<Texto> palabras;
        for (const EntradaLista &entrada : m_entradas)
            palabras.insert(entrada.palabra);
        QStringList pares;
        for (const Texto &w : palabras) {
            // Flags a word whose plural is also listed, for example GATO with GATOS or MES with
            // MESES.
            for (const Texto &otra : {w + "S", w + "ES"})
                if (palabras.contains(otra))
                    pares << QString::fromStdString(w + "/" + otra);
            // Flags a word ending in O whose A form is listed too, as GATO with GATA. The pair is
            // reported from the O side only, so it appears once.
            if (w.back() == 'O' && palabras.contains(w.substr(0, w.size() - 1) + "A"))
                pares << QString::fromStdString(w + "/" + w.substr(0, w.size() - 1) + "A");
        }
        QVERIFY2(pares.isEmpty(), qPrintable(pares.join(' ')));
    }

    void reparto()
    {
        int cortas = 0;
        int medias = 0;
        int largas = 0;
        int conEnhe = 0;
        for (const EntradaLista &entrada : m_entradas) {
            // n is a length in bytes, and each Windows-1252 letter takes one byte, so n equals the
            // letter count.
            const auto n = entrada.palabra.size();
            // Words of four letters fall into no bucket; each comparison adds 1 when true and 0
            // when false.
            cortas += n <= 3;
            medias += n >= 5 && n <= 10;
            largas += n >= 11;
            // '\xD1' is Ñ in Windows-1252.
            conEnhe += entrada.palabra.find('\xD1') != Texto::npos;
        }
        // Integer division makes 3646 / 50 equal 72 and 3646 * 7 / 10 equal 2552. So at most 72
        // words may have three letters or fewer, and at least 2552 must have five to ten.
        QVERIFY2(cortas <= 3646 / 50, qPrintable(QString::number(cortas)));
        QVERIFY2(medias >= 3646 * 7 / 10, qPrintable(QString::number(medias)));
        QVERIFY2(largas >= 200, qPrintable(QString::number(largas)));
        QVERIFY(conEnhe >= 30);
    }

    void ordenada()
    {
        // Strict less-than rejects duplicates as well as wrong order. It compares bytes, so Ñ
        // (0xD1) sorts after Z rather than between N and O.
        for (std::size_t i = 1; i < m_entradas.size(); ++i)
            QVERIFY2(m_entradas[i - 1].palabra < m_entradas[i].palabra, m_entradas[i].palabra.c_str());
    }

    // Read back exactly as the game reads it, the built file is the list.
    void archivoConstruido()
    {
        const QByteArray datos = Leer(QStringLiteral(VERORAVO_DAT));
        // The file must hold 3646 records of 271 bytes, 988066 bytes in all; a wrong size fails
        // before any decoding.
        QCOMPARE(datos.size(), qsizetype(3646 * 271));
        std::string texto;
        std::string error;
        // VolcarArchivo turns the built file back into text, which must match the source list byte
        // for byte, so any loss or reordering during the build shows up here.
        QVERIFY2(VolcarArchivo(datos.toStdString(), texto, error), error.c_str());
        QCOMPARE(QByteArray::fromStdString(texto), m_fuente);
    }
};

// A core application is enough, since these checks only read files and call functions.
QTEST_GUILESS_MAIN(PruebaListaPalabras)
#include "prueba_lista_palabras.moc"
