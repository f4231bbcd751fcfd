// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "ArchivoPrueba.h"
#include "VentanaFalsa.h"

// Lets Texto be a QTest column type, as probarLetra_data uses it for the word.
Q_DECLARE_METATYPE(Texto)

namespace {

std::int64_t HoraFija = 0;
// Installed as HoraCalendario in init, so every draw in NuevaPalabra depends only on HoraFija,
// which each test sets before drawing.
std::int64_t LeerHoraFija() { return HoraFija; }

// Seeds whose draw is worked by hand: 0 gives record 0, 1 gives record 346.
constexpr std::int64_t SemillaRegistro0 = 0;
constexpr std::int64_t SemillaRegistro346 = 1;
// r = 215957 * 346 + 1 (carry of 215957 * 20021) = 74721123 = 3646 * 20493 + 3645.
constexpr std::int64_t SemillaRegistro3645 = 215957;

// A one-byte string holding 0xD1, passed as a key press in the enhe rows.
const Texto Enhe(1, '\xD1');

} // namespace

// Each test drives the game's globals through the fake window, which Form1 points to. The window
// records label texts, counter values, sounds, the key and timer state, and an ordered log of
// calls.
class PruebaJuego : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;
    VentanaFalsa m_ventana;

    // Puts `palabra` at record 0 and draws it.
    void Jugar(const Texto &palabra, bool ayuda = false)
    {
        // The file has 3646 records, and only record 0 is filled. Its stored definition "Ut jxfo."
        // decodes to "Un gato.".
        EscribirArchivoPrueba(RutaArchivoPalabras, 3646, {{0, Registro(palabra, "Ut jxfo.")}});
        HoraFija = SemillaRegistro0;
        // The help flag is set before the draw, because NuevaPalabra reads it when it shows the
        // word.
        m_ventana.ayuda = ayuda;
        NuevaPalabra();
    }

private slots:
    // Qt runs init before every test function. The game state, the fake window and the hooks are
    // rebuilt there so no test sees another's leftovers.
    void init()
    {
        ReiniciarJuego();
        m_ventana = VentanaFalsa();
        // Form1 must point at the fresh window before any game call, or the calls would reach the
        // window from the previous test.
        Form1 = &m_ventana;
        HoraCalendario = LeerHoraFija;
        // The temporary folder lives as long as the test object, so the file persists between
        // tests; each test rewrites it before drawing.
        RutaArchivoPalabras = m_carpeta.filePath("veroravo.dat").toStdString();
    }

    void nuevaPalabra_data()
    {
        QTest::addColumn<bool>("ayuda");
        QTest::addColumn<QByteArray>("visible");
        QTest::newRow("sin ayuda") << false << QByteArray("----");
        // With help on, the word's first letter is shown at the start.
        QTest::newRow("con ayuda") << true << QByteArray("G---");
    }
    void nuevaPalabra()
    {
        QFETCH(bool, ayuda);
        QFETCH(QByteArray, visible);
        // Cleared first, so the check below proves that NuevaPalabra turned the keys on.
        m_ventana.teclas = false;
        Jugar("GATO", ayuda);

        QCOMPARE(m_ventana.textos[Etiqueta::Definicion], Texto("Un gato."));
        QCOMPARE(QByteArray::fromStdString(m_ventana.textos[Etiqueta::LabelPalabra]), visible);
        // The letter counter shows the word's length, four for GATO.
        QCOMPARE(m_ventana.valores[Contador::LEDLetras], 4);
        QCOMPARE(m_ventana.valores[Contador::LEDErrores], 0);
        QVERIFY(m_ventana.teclas);
        QCOMPARE(PalabraSecreta, Texto("GATO"));
        QCOMPARE(LongitudPalabra, 4);
        QVERIFY(!Competicion);
        QVERIFY(!m_ventana.reloj);
    }

    void nuevaPalabraEnOrden()
    {
        // Mode 1 starts a three-minute competition: the clock reads 2 minutes and 60 seconds.
        m_ventana.modo = 1;
        Jugar("GATO");
        const std::vector<std::string> esperado = {
            "Definicion=Un gato.", "LEDLetras=4", "LEDErrores=0", "LabelPalabra=----",
            "teclas on",           "Min=2",       "Sec=60",       "Timer1 on",
        };
        // The word and its counters are shown and the keys enabled before the clock is set and
        // started.
        QCOMPARE(m_ventana.registro, esperado);
    }

    void registroSorteadoSegunLaHora()
    {
        EscribirArchivoPrueba(RutaArchivoPalabras, 3646,
                              {{0, Registro("CERO", "")}, {346, Registro("TRESCIENTOS", "")}});
        // Seed 1 draws record 346 on both calls, so the same hour gives the same record again.
        // Only changing the seed to 0 moves the draw to record 0.
        HoraFija = SemillaRegistro346;
        NuevaPalabra();
        QCOMPARE(PalabraSecreta, Texto("TRESCIENTOS"));
        NuevaPalabra();
        QCOMPARE(PalabraSecreta, Texto("TRESCIENTOS"));
        HoraFija = SemillaRegistro0;
        NuevaPalabra();
        QCOMPARE(PalabraSecreta, Texto("CERO"));
    }

    void sinArchivoNadaCambia_data()
    {
        QTest::addColumn<int>("registros");
        QTest::addColumn<int>("recortar");
        // Row "no existe" writes no file at all, and row "vacio" writes one with no records. With
        // 347 records cut by one byte, seed 1 draws record 346, the one cut short.
        QTest::newRow("no existe") << -1 << 0;
        QTest::newRow("vacio") << 0 << 0;
        QTest::newRow("registro sorteado cortado") << 347 << 1;
    }
    void sinArchivoNadaCambia()
    {
        QFETCH(int, registros);
        QFETCH(int, recortar);
        Jugar("GATO");
        // A wrong letter leaves one error on the word, so a later reset of the game would show.
        ProbarLetra("X");
        // A copy of the window's state, compared with the texts after the failed draw.
        const VentanaFalsa antes = m_ventana;
        QFile::remove(QString::fromStdString(RutaArchivoPalabras));
        if (registros >= 0)
            EscribirArchivoPrueba(RutaArchivoPalabras, static_cast<std::size_t>(registros), {},
                                  static_cast<std::size_t>(recortar));
        // Cleared so that any call the failed draw makes on the window would appear in the log.
        m_ventana.registro.clear();

        HoraFija = SemillaRegistro346;
        NuevaPalabra();

        QVERIFY(m_ventana.registro.empty());
        QCOMPARE(PalabraSecreta, Texto("GATO"));
        QCOMPARE(PalabraVisible, Texto("----"));
        QCOMPARE(ErroresPalabra, 1);
        // A file that cannot yield the drawn record leaves the word, its progress, its errors and
        // every label as they were.
        QCOMPARE(m_ventana.textos, antes.textos);
    }

    // Only the record cut short is lost; every other one still plays.
    void archivoUnByteCorto()
    {
        EscribirArchivoPrueba(RutaArchivoPalabras, 3646,
                              {{0, Registro("PRIMERA", "")}, {3645, Registro("ULTIMA", "")}}, 1);
        // Per the worked sum above, this seed draws record 3645, which is one byte short.
        HoraFija = SemillaRegistro3645;
        NuevaPalabra();
        QVERIFY(m_ventana.registro.empty());
        // init left no word in play, and the cut record does not supply one, so the secret word
        // stays empty.
        QCOMPARE(PalabraSecreta, Texto());
        HoraFija = SemillaRegistro0;
        NuevaPalabra();
        // Record 0 is complete and still plays, even though the file's length is short.
        QCOMPARE(PalabraSecreta, Texto("PRIMERA"));
    }

    // A record whose word the keys cannot complete is as good as unread:
    // the word in play stays, and nothing in the window changes.
    void registrosRaros_data()
    {
        // Each row is the raw bytes of record 0, a 16-byte word field followed by the definition.
        // Row "sin ceros" fills the word field without a terminating zero.
        QTest::addColumn<QByteArray>("registro");
        QTest::newRow("sin ceros") << QByteArray(16, 'A') + QByteArray(255, 'b');
        QTest::newRow("bytes que no son letras") << QByteArray("1a-Z", 5);
        QTest::newRow("todo 0xFF") << QByteArray(271, '\xFF');
        QTest::newRow("todo ceros") << QByteArray(271, '\0');
        QTest::newRow("palabra vacia con definicion") << QByteArray(16, '\0') + QByteArray("Ut jxfo.");
        QTest::newRow("minusculas") << QByteArray("gato", 5);
        QTest::newRow("espacio final") << QByteArray("GATO ", 6);
    }
    void registrosRaros()
    {
        QFETCH(QByteArray, registro);
        Jugar("GATO");
        m_ventana.registro.clear();
        // The odd record replaces GATO's at the place that seed 0 draws.
        EscribirArchivoPrueba(RutaArchivoPalabras, 3646, {{0, registro.toStdString()}});
        HoraFija = SemillaRegistro0;
        NuevaPalabra();
        QVERIFY(m_ventana.registro.empty());
        QCOMPARE(PalabraSecreta, Texto("GATO"));
        QCOMPARE(m_ventana.valores[Contador::LEDLetras], 4);
        // The game still answers presses on GATO: G is found, no error is counted and no word is
        // completed.
        ProbarLetra("G");
        QCOMPARE(m_ventana.textos[Etiqueta::LabelPalabra], Texto("G---"));
        QCOMPARE(ErroresPalabra, 0);
        QCOMPARE(TotalPalabras, 0);
    }

    void probarLetra_data()
    {
        QTest::addColumn<Texto>("palabra");
        QTest::addColumn<bool>("ayuda");
        QTest::addColumn<QList<QByteArray>>("letras");
        QTest::addColumn<QByteArray>("visible");
        QTest::addColumn<int>("errores");
        // klik counts the Klik sounds, one per wrong press in these rows.
        QTest::addColumn<int>("klik");
        QTest::addColumn<int>("completadas");

        using L = QList<QByteArray>;
        QTest::newRow("letra ausente") << Texto("CASA") << false << L{"X"} << QByteArray("----") << 1 << 1 << 0;
        // The same wrong letter costs an error every time it is pressed.
        QTest::newRow("fallo repetido cuesta dos") << Texto("CASA") << false << L{"X", "X"}
                                                   << QByteArray("----") << 2 << 2 << 0;
        QTest::newRow("todas las apariciones") << Texto("CASA") << false << L{"A"} << QByteArray("-A-A") << 0
                                               << 0 << 0;
        // Pressing a letter already shown reveals nothing new and costs nothing.
        QTest::newRow("letra ya mostrada no es error") << Texto("CASA") << false << L{"A", "A"}
                                                       << QByteArray("-A-A") << 0 << 0 << 0;
        QTest::newRow("primera letra de la ayuda no es error") << Texto("CASA") << true << L{"C"}
                                                               << QByteArray("C---") << 0 << 0 << 0;
        // With help only the first letter is shown. Pressing it reveals its other occurrences, as
        // in A-A.
        QTest::newRow("ayuda: revela las demas") << Texto("ANA") << true << L{"A"} << QByteArray("A-A") << 0
                                                 << 0 << 0;
        // Letters are matched byte for byte, so lower-case a does not find A.
        QTest::newRow("minuscula no es la letra") << Texto("CASA") << false << L{"a"} << QByteArray("----")
                                                  << 1 << 1 << 0;
        QTest::newRow("enhe") << Texto("NI\xD1O") << false << L{Enhe.c_str()}
                              << QByteArray("--\xD1-") << 0 << 0 << 0;
        // N and the byte 0xD1 are different letters, so N uncovers only the N.
        QTest::newRow("N no descubre la enhe") << Texto("NI\xD1O") << false << L{"N"}
                                               << QByteArray("N---") << 0 << 0 << 0;
        QTest::newRow("completa sin errores") << Texto("OSO") << false << L{"O", "S"} << QByteArray("OSO")
                                              << 0 << 0 << 1;
        // X and E cost two errors, yet the word still completes. Its errors go to the totals only
        // on completion.
        QTest::newRow("completa con errores") << Texto("OSO") << false << L{"X", "O", "E", "S"}
                                              << QByteArray("OSO") << 2 << 2 << 1;
        // Help already shows the whole one-letter word, but it is counted as completed only when a
        // key is pressed.
        QTest::newRow("una letra con ayuda: cuenta al pulsar") << Texto("Y") << true << L{"Y"}
                                                               << QByteArray("Y") << 0 << 0 << 1;
        // The wrong key costs an error and still completes the word: one word, one error.
        QTest::newRow("una letra con ayuda: otra letra es error") << Texto("Y") << true << L{"A"}
                                                                   << QByteArray("Y") << 1 << 1 << 1;
    }
    void probarLetra()
    {
        QFETCH(Texto, palabra);
        QFETCH(bool, ayuda);
        QFETCH(QList<QByteArray>, letras);
        QFETCH(QByteArray, visible);
        QFETCH(int, errores);
        QFETCH(int, klik);
        QFETCH(int, completadas);

        Jugar(palabra, ayuda);
        // Cleared so that only the sounds made by the presses below are counted.
        m_ventana.sonidos.clear();
        for (const QByteArray &letra : letras)
            ProbarLetra(letra.toStdString());

        QCOMPARE(QByteArray::fromStdString(m_ventana.textos[Etiqueta::LabelPalabra]), visible);
        QCOMPARE(ErroresPalabra, errores);
        QCOMPARE(m_ventana.valores[Contador::LEDErrores], errores);
        QCOMPARE(static_cast<int>(std::count(m_ventana.sonidos.begin(), m_ventana.sonidos.end(), Sonido::Klik)),
                 klik);
        QCOMPARE(TotalPalabras, completadas);
        // A word's errors reach TotalErrores only when the word is completed.
        QCOMPARE(TotalErrores, completadas ? errores : 0);
        const bool suenaBowHit =
            std::find(m_ventana.sonidos.begin(), m_ventana.sonidos.end(), Sonido::BowHit) != m_ventana.sonidos.end();
        QCOMPARE(suenaBowHit, completadas == 1);
        // The keys are turned off once the word is completed, and stay on otherwise.
        QCOMPARE(m_ventana.teclas, completadas == 0);
    }

    // OSO is completed with no errors. GATO is left with two errors, and a new word clears its
    // errors and counter without adding them to the totals.
    void palabraAbandonadaNoSuma()
    {
        Jugar("OSO");
        ProbarLetra("O");
        ProbarLetra("S");
        Jugar("GATO");
        ProbarLetra("X");
        ProbarLetra("Z");
        QCOMPARE(ErroresPalabra, 2);
        Jugar("GATO");
        QCOMPARE(ErroresPalabra, 0);
        QCOMPARE(m_ventana.valores[Contador::LEDErrores], 0);
        QCOMPARE(TotalPalabras, 1);
        QCOMPARE(TotalErrores, 0);
    }

    void iniciarCompeticion_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("enCurso");
        QTest::addColumn<bool>("inicia");
        QTest::addColumn<int>("minutos");
        // Mode 0 starts nothing. Modes 1 and 2 set 2 and 4 minutes with 60 seconds, and mode 3
        // starts the competition but leaves the minutes alone. A competition already running is
        // not restarted.
        QTest::newRow("Standar") << 0 << false << false << 9;
        QTest::newRow("3 minutos") << 1 << false << true << 2;
        QTest::newRow("5 minutos") << 2 << false << true << 4;
        QTest::newRow("otro indice deja Min") << 3 << false << true << 9;
        QTest::newRow("ya en curso") << 1 << true << false << 9;
    }
    void iniciarCompeticion()
    {
        QFETCH(int, modo);
        QFETCH(bool, enCurso);
        QFETCH(bool, inicia);
        QFETCH(int, minutos);
        m_ventana.modo = modo;
        // The counters and totals are preset to values that a start would change, so the checks
        // can tell whether a start happened.
        m_ventana.valores[Contador::Min] = 9;
        m_ventana.valores[Contador::Sec] = 9;
        Competicion = enCurso;
        TotalPalabras = 5;
        TotalErrores = 7;

        IniciarCompeticion();

        QCOMPARE(m_ventana.valores[Contador::Min], minutos);
        QCOMPARE(m_ventana.valores[Contador::Sec], inicia ? 60 : 9);
        QCOMPARE(m_ventana.reloj, inicia);
        // A competition already running stays on even though nothing was started.
        QCOMPARE(Competicion, inicia || enCurso);
        QCOMPARE(TotalPalabras, inicia ? 0 : 5);
        QCOMPARE(TotalErrores, inicia ? 0 : 7);
    }

    void nuevaPalabraEnCompeticionNoTocaElReloj()
    {
        m_ventana.modo = 1;
        Jugar("GATO");
        QVERIFY(Competicion);
        m_ventana.valores[Contador::Min] = 1;
        m_ventana.valores[Contador::Sec] = 17;
        // The mode changes while the competition runs. The next word must not reset the clock to
        // the new mode's time or stop it.
        m_ventana.modo = 2;
        Jugar("OSO");
        QCOMPARE(m_ventana.valores[Contador::Min], 1);
        QCOMPARE(m_ventana.valores[Contador::Sec], 17);
        QVERIFY(m_ventana.reloj);
    }
};

// Runs without a GUI application, since the fake window stands in for the real one.
QTEST_GUILESS_MAIN(PruebaJuego)
#include "prueba_juego.moc"
