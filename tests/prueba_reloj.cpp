// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "Reloj.h"
#include "VentanaFalsa.h"

// Each test leaves the global Form1 pointing at m_ventana, whose fields record what the clock code
// does: whether the timer runs, the counter values, the messages shown and an ordered log of
// window calls.
class PruebaReloj : public QObject {
    Q_OBJECT
    VentanaFalsa m_ventana;

    // Ticks until the timer is switched off; returns how many it took.
    int TicksHastaElFinal()
    {
        int ticks = 0;
        // The 10000-tick cap stops the loop if the timer never switches off; the count then comes
        // back as 10000 and the comparison with the expected duration fails instead of hanging.
        while (m_ventana.reloj && ticks < 10000) {
            TickReloj();
            ++ticks;
        }
        return ticks;
    }

private slots:
    void init()
    {
        // The game globals are reset before the window is replaced, so no test sees the totals,
        // flags or word left by an earlier one.
        ReiniciarJuego();
        m_ventana = VentanaFalsa();
        // Form1 must point at the fresh window before any clock function runs, because those
        // functions act on Form1.
        Form1 = &m_ventana;
    }

    void duracion_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("ticks");
        // Each minute value lasts 61 ticks (from :60 down to :00), and one more tick at -1 ends
        // the run. Mode 1 starts at 2 minutes, so the timer stops after 3 * 61 + 1 = 184 ticks;
        // mode 2 starts at 4 and takes 5 * 61 + 1 = 306.
        QTest::newRow("3 minutos") << 1 << 184;
        QTest::newRow("5 minutos") << 2 << 306;
    }
    void duracion()
    {
        QFETCH(int, modo);
        QFETCH(int, ticks);
        m_ventana.modo = modo;
        IniciarCompeticion();
        QCOMPARE(TicksHastaElFinal(), ticks);
        QVERIFY(!Competicion);
        // No letter was played, so the single closing message reports zero words and zero errors.
        QCOMPARE(m_ventana.mensajes, std::vector<Texto>{"Ha conseguido 0 palabras con 0 errores"});
    }

    void cuentaAtras_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<int>("segundos");
        QTest::newRow("inicio") << 0 << 2 << 60;
        QTest::newRow("primer tick") << 1 << 2 << 59;
        // After 60 ticks the display reads 2:00; the next tick wraps to 1:60 rather than 1:59.
        QTest::newRow("60 ticks") << 60 << 2 << 0;
        QTest::newRow("vuelta del minuto") << 61 << 1 << 60;
        QTest::newRow("cero y cero") << 182 << 0 << 0;
        // The minutes go below zero: -1:60 is shown while the timer still runs, and only the
        // following tick ends the competition.
        QTest::newRow("menos uno un tick") << 183 << -1 << 60;
    }
    void cuentaAtras()
    {
        QFETCH(int, ticks);
        QFETCH(int, minutos);
        QFETCH(int, segundos);
        m_ventana.modo = 1;
        IniciarCompeticion();
        for (int i = 0; i < ticks; ++i)
            TickReloj();
        QCOMPARE(m_ventana.valores[Contador::Min], minutos);
        QCOMPARE(m_ventana.valores[Contador::Sec], segundos);
        QVERIFY(m_ventana.reloj);
        QVERIFY(Competicion);
        QVERIFY(m_ventana.mensajes.empty());
    }

    void finalEnOrden()
    {
        // The state just before the final tick is set by hand, without IniciarCompeticion, so this
        // test sees only what that last tick does.
        m_ventana.valores[Contador::Min] = -1;
        m_ventana.valores[Contador::Sec] = 60;
        m_ventana.reloj = true;
        Competicion = true;
        TotalPalabras = 12;
        TotalErrores = 31;

        TickReloj();

        // The log shows the required order: the timer stops first, then the four counters and the
        // word label are reset, the definition is cleared, sound 2 plays, and only then does the
        // message appear.
        const std::vector<std::string> esperado = {
            "Timer1 off",
            "Min=0",
            "Sec=0",
            "LEDErrores=0",
            "LEDLetras=0",
            "LabelPalabra=VERORAVO",
            "Definicion=",
            "sonido 2",
            "mensaje Ha conseguido 12 palabras con 31 errores",
        };
        QCOMPARE(m_ventana.registro, esperado);
        // Competicion is already false when the message is shown, so the flag is cleared before
        // the message box appears.
        QVERIFY(!m_ventana.competicionAlMostrar);
    }

    // Only words completed during the competition count; a word still in
    // play when time runs out adds nothing.
    void totalesDeLaCompeticion()
    {
        // The totals start non-zero. The final message shows 2 and 3, so starting the competition
        // sets them back to zero.
        TotalPalabras = 4;
        TotalErrores = 4;
        m_ventana.modo = 2;
        IniciarCompeticion();
        PalabraSecreta = "SOL";
        PalabraVisible = "---";
        LongitudPalabra = 3;
        // SOL: X is wrong and S, O, L complete the word, giving 1 word with 1 error.
        for (const char *letra : {"X", "S", "O", "L"})
            ProbarLetra(letra);
        PalabraSecreta = "MAR";
        PalabraVisible = "---";
        LongitudPalabra = 3;
        ErroresPalabra = 0;
        for (const char *letra : {"E", "M", "I", "A", "R"})
            ProbarLetra(letra);
        PalabraSecreta = "PAN";
        PalabraVisible = "---";
        LongitudPalabra = 3;
        ErroresPalabra = 0;
        // PAN is still unfinished when time runs out, so its error for Z is not added to the
        // totals.
        ProbarLetra("Z");

        m_ventana.modo = 0; // changing the mode does not stop it
        // The run still lasts 306 ticks, the mode 2 duration, even though the mode was changed to
        // 0.
        QCOMPARE(TicksHastaElFinal(), 306);
        QCOMPARE(m_ventana.mensajes, std::vector<Texto>{"Ha conseguido 2 palabras con 3 errores"});
    }
};

// A guiless main is enough here because this test creates no widgets of its own.
QTEST_GUILESS_MAIN(PruebaReloj)
#include "prueba_reloj.moc"
