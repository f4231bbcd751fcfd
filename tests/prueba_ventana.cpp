// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <memory>

#include "ArchivoPrueba.h"
#include "ContadorLED.h"
#include "EtiquetaDefinicion.h"
#include "EtiquetaRelieve.h"
#include "GrupoOpciones.h"
#include "ImagenCruda.h"
#include "Juego.h"
#include "Main.h"
#include "ObservadorMensajes.h"
#include "Pantalla.h"
#include "TeclaLetra.h"
#include "Teclado.h"
#include "Texto1252.h"
#include "ListaSonidos.h"
#include "VentanaFalsa.h"
#include "VisorAyuda.h"

namespace {

// initTestCase installs this as HoraCalendario, so every new word comes from the single record
// written into the test word file.
std::int64_t HoraCero() { return 0; } // draws record 0

// For each key, VERORAVO_TECLAS expands this macro into a pointer to the TForm1 member of that
// name. The array therefore follows the macro's order, and miembrosDeTeclas indexes it with
// Teclado's indices, so the two lists must stay in the same order.
#define VERORAVO_MIEMBRO_TECLA(nombre, letra, izquierda, arriba, ancho) &TForm1::nombre,
TeclaLetra *TForm1::*const MiembrosTeclas[] = {VERORAVO_TECLAS(VERORAVO_MIEMBRO_TECLA)};
#undef VERORAVO_MIEMBRO_TECLA

// This is the reminder shown when a letter is pressed with no word in play. Both teclaEnReposo and
// finDeCompeticion compare against it.
const QString SinPalabra = QStringLiteral("Primero debe pulsar el bot\u00f3n 'Nueva Palabra'");

} // namespace

// The tests drive a real TForm1 built over a temporary folder, and an ObservadorMensajes records
// every message box the window shows.
class PruebaVentana : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;
    std::unique_ptr<TForm1> m_ventana;
    std::unique_ptr<ObservadorMensajes> m_mensajes;

    void CrearVentana(const QString &carpeta)
    {
        // The observer is created before the window so that messages shown while the window is
        // being built are recorded; falta_el_archivo_al_empezar checks these right after
        // construction.
        m_mensajes = std::make_unique<ObservadorMensajes>();
        m_ventana = std::make_unique<TForm1>(carpeta);
    }

    template <typename T = QWidget>
    T *Control(const char *nombre) const
    {
        // findChild returns null if no child has that name or it is not of type T.
        return m_ventana->findChild<T *>(QString::fromLatin1(nombre));
    }

    // The click point is explicit because keys react only on their letter's shape (see
    // formaDeLaTecla), and the default centre point may fall on a hole.
    void Clic(QWidget *control, QPoint punto)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, punto);
    }

private slots:
    void initTestCase()
    {
        ReiniciarJuego();
        // The time function is set once for the whole run; ReiniciarJuego is called before it, not
        // after.
        HoraCalendario = HoraCero;
        EscribirArchivoPrueba(m_carpeta.filePath("veroravo.dat").toStdString(), 3646,
                              {{0, Registro("GATO", "Ut jxfo.")}});
        // The help file is copied from the assets so that every help test opens the same document.
        QVERIFY(QFile::copy(QStringLiteral(VERORAVO_ASSETS "/Lerbano.HLP"), m_carpeta.filePath("Lerbano.HLP")));
    }
    void init()
    {
        // Every test starts from fresh game globals and a new window over the shared folder. Tests
        // that need another folder replace the window themselves.
        ReiniciarJuego();
        CrearVentana(m_carpeta.path());
    }
    void cleanup()
    {
        // The window is destroyed before the observer, reversing the order in which CrearVentana
        // built them.
        m_ventana.reset();
        m_mensajes.reset();
    }

    void ventana()
    {
        QCOMPARE(m_ventana->size(), QSize(532, 423));
        // Equal minimum and maximum sizes make the window fixed in size, which matches having no
        // maximize button.
        QCOMPARE(m_ventana->minimumSize(), m_ventana->maximumSize());
        QCOMPARE(m_ventana->windowTitle(), QStringLiteral("Programa  Veroravo "));
        QVERIFY(!(m_ventana->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_ventana->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The form shows a pointing-hand cursor, but the mode options keep the arrow.
        QCOMPARE(m_ventana->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(m_ventana->OpcionModo(1)->cursor().shape(), Qt::ArrowCursor);
        // There are 27 keys: A to Z plus Ñ.
        QCOMPARE(m_ventana->Teclas().size(), 27);
    }

    void geometria_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("padre");
        QTest::addColumn<QRect>("rect");
        const auto fila = [](const char *nombre, const char *padre, int x, int y, int w, int h) {
            QTest::newRow(nombre) << QString::fromLatin1(nombre) << QString::fromLatin1(padre) << QRect(x, y, w, h);
        };
        // The background fill starts at -8, -13 and is 550 x 450, so it extends past every edge of
        // the 532 x 423 window.
        fila("LMDFormFill1", "Form1", -8, -13, 550, 450);
        fila("LabelPalabra", "Form1", 96, 1, 340, 37);
        fila("Definicion", "Form1", 45, 60, 445, 80);
        fila("Panel1", "Form1", 24, 168, 480, 73);
        fila("BNuevaPalabra", "Panel1", 9, 8, 104, 27);
        fila("CheckAyuda", "Panel1", 10, 45, 63, 17);
        fila("BAyuda", "Panel1", 88, 40, 25, 25);
        fila("Modo", "Panel1", 128, 2, 145, 63);
        fila("Label2", "Panel1", 282, 13, 39, 14);
        fila("Label3", "Panel1", 328, 13, 45, 14);
        fila("Label4", "Panel1", 402, 13, 45, 14);
        fila("LEDLetras", "Panel1", 280, 29, 41, 30);
        fila("LEDErrores", "Panel1", 328, 29, 41, 30);
        fila("Min", "Panel1", 384, 29, 38, 30);
        fila("Sec", "Panel1", 424, 29, 41, 30);
        // Every key is 38 px high; its position and width come from the Teclado table, relative to
        // the form.
        for (const DatosTecla &tecla : Teclado)
            fila(tecla.nombre, "Form1", tecla.izquierda, tecla.arriba, tecla.ancho, 38);
    }
    void geometria()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, padre);
        QFETCH(QRect, rect);
        const QWidget *control = m_ventana->findChild<QWidget *>(nombre);
        QVERIFY(control);
        // Rectangles are in the parent's coordinates, so the parent's name is checked first.
        QCOMPARE(control->parentWidget()->objectName(), padre);
        QCOMPARE(control->geometry(), rect);
    }

    // A few keys worked out from the window's layout, so a slip in the keys'
    // table shows here and not only in the pictures.
    void tablaDeTeclas_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("primera") << "BotonA" << "A" << QRect(60, 248, 24, 38);
        QTest::newRow("I, la mas estrecha") << "BotonI" << "I" << QRect(449, 248, 14, 38);
        QTest::newRow("enhe") << "BotonNN" << "\u00d1" << QRect(300, 304, 25, 38);
        QTest::newRow("W, la mas ancha") << "BotonW" << "W" << QRect(296, 360, 34, 38);
        QTest::newRow("ultima") << "BotonZ" << "Z" << QRect(444, 360, 23, 38);
    }
    void tablaDeTeclas()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, letra);
        QFETCH(QRect, rect);
        QCOMPARE(std::size(Teclado), std::size_t(27));
        const auto tecla = std::find_if(std::begin(Teclado), std::end(Teclado),
                                        [&](const DatosTecla &d) { return nombre == QLatin1String(d.nombre); });
        QVERIFY(tecla != std::end(Teclado));
        // Texto(1, letra) builds a one-byte string, and DesdeTexto decodes it as windows-1252, so
        // the Ñ byte compares equal to U+00D1.
        QCOMPARE(DesdeTexto(Texto(1, tecla->letra)), letra);
        QCOMPARE(QRect(tecla->izquierda, tecla->arriba, tecla->ancho, 38), rect);
    }

    // Every key of the table is the window's member of that name and shows its letter.
    void miembrosDeTeclas_data()
    {
        QTest::addColumn<int>("indice");
        // One data row is generated per table entry, named after the key, so a failure names the
        // key at fault.
        for (std::size_t i = 0; i < std::size(Teclado); ++i)
            QTest::newRow(Teclado[i].nombre) << static_cast<int>(i);
    }
    void miembrosDeTeclas()
    {
        QFETCH(int, indice);
        // The pointer-to-member is applied to the live window to get the widget that member holds.
        TeclaLetra *miembro = m_ventana.get()->*MiembrosTeclas[indice];
        QCOMPARE(miembro, Control<TeclaLetra>(Teclado[indice].nombre));
        QCOMPARE(miembro->text(), DesdeTexto(Texto(1, Teclado[indice].letra)));
    }

    void estadoInicial()
    {
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("VERORAVO"));
        QCOMPARE(m_ventana->ModoSeleccionado(), 0);
        QVERIFY(!m_ventana->CheckAyuda->isChecked());
        QVERIFY(!m_ventana->Timer1->isActive());
        // The clock ticks once per second, but only once a competition starts.
        QCOMPARE(m_ventana->Timer1->interval(), 1000);
        for (const ContadorLED *contador : {m_ventana->LEDLetras, m_ventana->LEDErrores, m_ventana->Min, m_ventana->Sec})
            QCOMPARE(contador->texto(), QStringLiteral("00"));
        QCOMPARE(m_ventana->Definicion->texto(),
                 QStringLiteral("Acierte, con el menor n\u00famero de errores, la palabra escondida tr\u00e1s su "
                                "definici\u00f3n."));
        QCOMPARE(m_ventana->OpcionModo(1)->text(), QStringLiteral("Competici\u00f3n 3 Min."));
        QCOMPARE(m_ventana->BNuevaPalabra->text(), QStringLiteral("Nueva  Palabra "));
        QCOMPARE(m_ventana->Modo->title(), QStringLiteral(" Modo  "));
        QVERIFY(m_mensajes->vistos.isEmpty());
        // terminado() stays false: building the window with a valid word file does not ask the
        // program to end.
        QVERIFY(!m_ventana->terminado());
    }

    // A classic group box: the frame's top edge runs through the caption,
    // which breaks it, and all three options lie inside the frame with no
    // line crossing them. Read from the box's own pixels, options hidden.
    void marcoDelModo()
    {
        GrupoOpciones *modo = m_ventana->Modo;
        // Any pixel that differs from the window background colour counts as frame ink.
        const QColor fondo = modo->palette().color(QPalette::Window);
        // The options are hidden while the box is grabbed so that their pixels are not taken for
        // frame lines.
        for (int i = 0; i < 3; ++i)
            modo->opcion(i)->hide();
        const QImage marco = modo->grab().toImage();
        for (int i = 0; i < 3; ++i)
            modo->opcion(i)->show();
        QCOMPARE(marco.size(), QSize(145, 63));
        const auto tinta = [&](int x, int y) { return marco.pixelColor(x, y) != fondo; };
        // Scans from desde towards hasta, stepping by +1 or -1 depending on the direction, and
        // returns the first index where hay holds, or -1 if there is none.
        const auto primera = [](int desde, int hasta, const auto &hay) {
            for (int i = desde; i != hasta; i += desde < hasta ? 1 : -1)
                if (hay(i))
                    return i;
            return -1;
        };
        // Edges measured away from the caption, which sits at the top left.
        const int arriba = primera(0, 63, [&](int y) { return tinta(120, y); });
        // The scans use column x = 120 and row y = 40, which lie right of and below the caption,
        // so they meet only the frame lines.
        const int abajo = primera(62, -1, [&](int y) { return tinta(120, y); });
        const int izquierda = primera(0, 145, [&](int x) { return tinta(x, 40); });
        const int derecha = primera(144, -1, [&](int x) { return tinta(x, 40); });
        // arriba must be above zero because the caption's upper half sits above the top edge.
        QVERIFY(arriba > 0 && abajo > arriba && izquierda >= 0 && derecha > izquierda);

        // The caption straddles the top edge and breaks the line before "M".
        bool encima = false, debajo = false;
        // In the caption's columns (8 to 44), ink above the line and ink more than one row below
        // it show that the text straddles the edge.
        for (int x = 8; x < 45; ++x)
            for (int y = 0; y < abajo - 1; ++y)
                if (tinta(x, y)) {
                    encima = encima || y < arriba;
                    debajo = debajo || y > arriba + 1;
                }
        QVERIFY2(encima && debajo, "the caption does not sit on the frame's edge");
        // The top line is drawn three pixels inside the left edge but not at x = 9, where the
        // caption interrupts it.
        QVERIFY(tinta(izquierda + 3, arriba));
        QVERIFY(!tinta(9, arriba));

        // Each option (its whole rectangle, so its circle and text too) lies
        // clear inside the frame's lines, and no line runs through it.
        for (int i = 0; i < 3; ++i) {
            const QRect opcion = modo->opcion(i)->geometry();
            // The +1 and -1 margins leave room for edges two pixels thick, such as the arriba + 1
            // row used above.
            QVERIFY2(opcion.top() > arriba + 1 && opcion.bottom() < abajo - 1 && opcion.left() > izquierda + 1 &&
                         opcion.right() < derecha - 1,
                     qPrintable(QStringLiteral("option %1 at %2,%3 %4x%5, frame %6..%7 x %8..%9")
                                    .arg(i).arg(opcion.x()).arg(opcion.y()).arg(opcion.width()).arg(opcion.height())
                                    .arg(izquierda).arg(derecha).arg(arriba).arg(abajo)));
            // Every pixel of each option's rectangle is checked in the image taken with the
            // options hidden, so no frame line may cross it.
            for (int y = opcion.top(); y <= opcion.bottom(); ++y)
                for (int x = opcion.left(); x <= opcion.right(); ++x)
                    QVERIFY2(!tinta(x, y), qPrintable(QStringLiteral("frame ink at %1,%2").arg(x).arg(y)));
        }
    }

    void formatoContador_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("60") << 60 << "60";
        // Values from -1 to 99 fit in two places; 7 gets a leading zero.
        QTest::newRow("-1") << -1 << "-1";
        QTest::newRow("99") << 99 << "99";
        // Values of 100 or more, or -10 or less, do not fit in two places and show "--". LeerValor
        // still returns the stored value.
        QTest::newRow("100") << 100 << "--";
        QTest::newRow("-10") << -10 << "--";
    }
    void formatoContador()
    {
        QFETCH(int, valor);
        QFETCH(QString, texto);
        m_ventana->PonerValor(Contador::LEDErrores, valor);
        QCOMPARE(m_ventana->LEDErrores->texto(), texto);
        QCOMPARE(m_ventana->LeerValor(Contador::LEDErrores), valor);
        QAccessibleInterface *accesible = QAccessible::queryAccessibleInterface(m_ventana->LEDErrores);
        // The screen-reader name is the same text the LEDs show.
        QCOMPARE(accesible->text(QAccessible::Name), texto);
        QCOMPARE(accesible->role(), QAccessible::StaticText);
    }

    // Middle segment of the first place and upper right one of the second.
    void segmentosDelContador()
    {
        // -1 lights the middle segment in the first place as the minus sign, and the "1" in the
        // second place, which starts 19 px further right.
        m_ventana->PonerValor(Contador::Sec, -1);
        const QImage encendido = m_ventana->Sec->grab().toImage();
        QCOMPARE(encendido.pixelColor(9, 13), QColor(0, 255, 0));
        QCOMPARE(encendido.pixelColor(19 + 14, 8), QColor(0, 255, 0));
        // Unlit segments are drawn as a pixel checkerboard, so neighbouring columns alternate
        // between black and dark green.
        QCOMPARE(encendido.pixelColor(19 + 9, 13), QColor(0, 0, 0)); // unlit checkerboard, dark cell
        QCOMPARE(encendido.pixelColor(19 + 10, 13), QColor(0, 128, 0)); // unlit checkerboard, green cell
        // The pixel near the bottom-right corner is black background.
        QCOMPARE(encendido.pixelColor(39, 29), QColor(0, 0, 0));
    }

    void formaDeLaTecla_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<bool>("cuenta");
        QTest::newRow("A: en la letra") << "BotonA" << QPoint(4, 30) << true;
        // The hole inside A (and later inside O), and the gap between E's arms, are not part of
        // the key's shape, so clicks there are ignored.
        QTest::newRow("A: en el agujero") << "BotonA" << QPoint(11, 17) << false;
        QTest::newRow("A: al lado") << "BotonA" << QPoint(1, 5) << false;
        QTest::newRow("O: en la letra") << "BotonO" << QPoint(3, 18) << true;
        QTest::newRow("O: en el agujero") << "BotonO" << QPoint(13, 18) << false;
        QTest::newRow("E: entre los brazos") << "BotonE" << QPoint(15, 11) << false;
        QTest::newRow("E: en el brazo") << "BotonE" << QPoint(15, 4) << true;
    }
    void formaDeLaTecla()
    {
        QFETCH(QString, tecla);
        QFETCH(QPoint, punto);
        QFETCH(bool, cuenta);
        auto *boton = m_ventana->findChild<TeclaLetra *>(tecla);
        QSignalSpy clics(boton, &QAbstractButton::clicked);
        QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, punto);
        QCOMPARE(clics.count(), cuenta ? 1 : 0);
        // A disabled key never emits clicked, even on its shape, so the count stays where it was.
        boton->setEnabled(false);
        QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, punto);
        QCOMPARE(clics.count(), cuenta ? 1 : 0);
    }

    // Pressed on the shape, released anywhere inside the key: a click.
    void soltarDentroDelRectangulo()
    {
        TeclaLetra *a = m_ventana->BotonA;
        QSignalSpy clics(a, &QAbstractButton::clicked);
        QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(4, 30));
        QVERIFY(a->isDown());
        // A move with the left button held carries the pointer into A's hole. The key drops its
        // pressed look there, but the press is kept.
        QMouseEvent mover(QEvent::MouseMove, QPointF(11, 17), a->mapToGlobal(QPointF(11, 17)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a, &mover);
        QVERIFY(!a->isDown()); // off the shape: normal look
        // Releasing in the hole, which is still inside the key's rectangle, completes the click.
        QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(11, 17));
        QCOMPARE(clics.count(), 1);

        QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(4, 30));
        // x = 30 is past A's 24 px width, so this release falls outside the key and no click is
        // counted.
        QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(clics.count(), 1);
    }

    // A press whose release went elsewhere (a modal box took it) is forgotten:
    // the next press beside the shape does nothing.
    void pulsacionPerdida()
    {
        TeclaLetra *a = m_ventana->BotonA;
        QSignalSpy clics(a, &QAbstractButton::clicked);
        QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(4, 30));
        // WindowBlocked is what a widget receives when a modal window opens. The key clears its
        // pending press on this event.
        QEvent bloqueo(QEvent::WindowBlocked);
        QApplication::sendEvent(a, &bloqueo);
        QVERIFY(!a->isDown());
        // A press and release in the hole then produce nothing, which shows that no old press was
        // left to complete.
        QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(11, 17));
        QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(11, 17));
        QCOMPARE(clics.count(), 0);

        QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(4, 30));
        // Disabling the key and enabling it again also drops a pending press, so the release on
        // the shape that follows is not a click.
        a->setEnabled(false);
        a->setEnabled(true);
        QVERIFY(!a->isDown());
        QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(4, 30));
        QCOMPARE(clics.count(), 0);
    }

    void aspectosDeLaTecla()
    {
        TeclaLetra *o = m_ventana->BotonO;
        const QImage normal = o->grab().toImage();
        o->setDown(true);
        const QImage pulsada = o->grab().toImage();
        o->setDown(false);
        o->setEnabled(false);
        const QImage desactivada = o->grab().toImage();
        // The normal, pressed and disabled looks must all differ from one another.
        QVERIFY(normal != pulsada);
        QVERIFY(normal != desactivada);
        QVERIFY(pulsada != desactivada);
    }

    void teclaEnReposo()
    {
        Clic(m_ventana->BotonE, QPoint(3, 20));
        // QTRY_COMPARE lets the event loop run until the message is recorded.
        QTRY_COMPARE(m_mensajes->vistos.size(), 1);
        const MensajeVisto &mensaje = m_mensajes->vistos.first();
        QCOMPARE(mensaje.texto, SinPalabra);
        QCOMPARE(mensaje.titulo, QStringLiteral("Veroravo"));
        QCOMPARE(mensaje.botones, QStringList{QStringLiteral("OK")});
        // The reminder has only an OK button and no icon; OK is both the default button and the
        // Escape button.
        QVERIFY(!mensaje.conIcono);
        QVERIFY(mensaje.okEsDefectoYEscape);
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("VERORAVO"));
        // The stray letter leaves the word, the error count and the LED unchanged.
        QCOMPARE(ErroresPalabra, 0);
        QCOMPARE(m_ventana->LEDErrores->texto(), QStringLiteral("00"));
    }

    void partida()
    {
        // With help checked, the new word is shown with its first letter revealed: "G---". Without
        // help (archivoJuntoAlPrograma) it shows "----".
        m_ventana->CheckAyuda->setChecked(true);
        QTest::mouseClick(m_ventana->BNuevaPalabra, Qt::LeftButton);
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("G---"));
        QCOMPARE(m_ventana->Definicion->texto(), QStringLiteral("Un gato."));
        QCOMPARE(m_ventana->LEDLetras->texto(), QStringLiteral("04"));

        Clic(m_ventana->BotonE, QPoint(3, 20));
        QCOMPARE(m_ventana->LEDErrores->texto(), QStringLiteral("01"));
        // A wrong letter adds one error and plays sound 0. Completing the word plays sound 1.
        QCOMPARE(m_ventana->Sonidos->ultimo(), 0);
        Clic(m_ventana->BotonA, QPoint(4, 32));
        Clic(m_ventana->BotonT, QPoint(11, 30));
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("GAT-"));
        Clic(m_ventana->BotonO, QPoint(3, 18));
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("GATO"));
        QCOMPARE(m_ventana->Sonidos->ultimo(), 1);
        // Once the word is complete every key is disabled, so the two clicks that follow change
        // neither the word nor the counters.
        for (const TeclaLetra *tecla : m_ventana->Teclas())
            QVERIFY(!tecla->isEnabled());
        Clic(m_ventana->BotonO, QPoint(3, 18));
        Clic(m_ventana->BotonE, QPoint(3, 20));
        QCOMPARE(m_ventana->LEDErrores->texto(), QStringLiteral("01"));
        // The finished word adds 1 to TotalPalabras and its single error to TotalErrores.
        QCOMPARE(TotalPalabras, 1);
        QCOMPARE(TotalErrores, 1);
        QVERIFY(m_mensajes->vistos.isEmpty());
    }

    void letraEnhe()
    {
        QCOMPARE(m_ventana->BotonNN->text(), QString(QChar(0xD1)));
        QCOMPARE(QAccessible::queryAccessibleInterface(m_ventana->BotonNN)->text(QAccessible::Name),
                 QString(QChar(0xD1)));
        // The secret word holds Ñ as the windows-1252 byte 0xD1. Clicking Ñ must match that byte
        // and reveal the third position.
        PalabraSecreta = "NI\xD1O";
        PalabraVisible = "----";
        LongitudPalabra = 4;
        m_ventana->LabelPalabra->setText(QStringLiteral("----"));
        Clic(m_ventana->BotonNN, QPoint(3, 30));
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("--\u00d1-"));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("foco");
        QTest::addColumn<bool>("termina");
        QTest::newRow("casilla de ayuda") << "CheckAyuda" << true;
        QTest::newRow("opcion de modo") << "opcion" << false;
        QTest::newRow("ventana") << "Form1" << true;
    }
    void escape()
    {
        QFETCH(QString, foco);
        QFETCH(bool, termina);
        m_ventana->show();
        QVERIFY(QTest::qWaitForWindowActive(m_ventana.get()));
        // Focus is placed on the help box, on the first mode option, or on no widget at all so
        // that the window itself gets the key.
        QWidget *destino = foco == "CheckAyuda" ? static_cast<QWidget *>(m_ventana->CheckAyuda)
                           : foco == "opcion"   ? static_cast<QWidget *>(m_ventana->OpcionModo(0))
                                                : static_cast<QWidget *>(m_ventana.get());
        if (destino == m_ventana.get()) {
            if (QWidget *conFoco = QApplication::focusWidget())
                conFoco->clearFocus();
        } else {
            destino->setFocus();
        }
        // The key goes to whichever widget has focus, falling back to the target when none does.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : destino, Qt::Key_Escape);
        // Escape ends the program unless a mode option has focus; there it does nothing.
        QCOMPARE(m_ventana->terminado(), termina);
    }

    void focoInicial()
    {
        m_ventana->show();
        QVERIFY(QTest::qWaitForWindowActive(m_ventana.get()));
        // Initial focus is on the first mode option, where Escape does not close the program.
        QCOMPARE(QApplication::focusWidget(), m_ventana->OpcionModo(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_ventana->terminado());
        for (const QWidget *sinFoco : std::initializer_list<const QWidget *>{
                 m_ventana->BotonA, m_ventana->BNuevaPalabra, m_ventana->BAyuda, m_ventana->Panel1,
                 m_ventana->LabelPalabra, m_ventana->LEDLetras})
            QVERIFY(!(sinFoco->focusPolicy() & Qt::TabFocus));
        QCOMPARE(m_ventana->CheckAyuda->focusPolicy(), Qt::ClickFocus);
    }

    void finDeCompeticion()
    {
        // Mode 1 is selected before the new word, so the word starts a three-minute competition
        // with the counters at 02 and 60.
        m_ventana->OpcionModo(1)->setChecked(true);
        QTest::mouseClick(m_ventana->BNuevaPalabra, Qt::LeftButton);
        QVERIFY(m_ventana->Timer1->isActive());
        QCOMPARE(m_ventana->Min->texto(), QStringLiteral("02"));
        QCOMPARE(m_ventana->Sec->texto(), QStringLiteral("60"));
        // Switching to mode 0 mid-run does not stop the clock; the competition still lasts the 184
        // ticks worked out in prueba_reloj.
        m_ventana->OpcionModo(0)->setChecked(true);
        for (int tick = 0; tick < 184; ++tick)
            m_ventana->Timer1Timer();
        QVERIFY(!m_ventana->Timer1->isActive());
        // At the end the label shows VERORAVO again, the definition is empty, sound 2 plays and
        // the closing message reports the totals.
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("VERORAVO"));
        QCOMPARE(m_ventana->Definicion->texto(), QString());
        QCOMPARE(m_ventana->Sonidos->ultimo(), 2);
        QTRY_COMPARE(m_mensajes->vistos.size(), 1);
        QCOMPARE(m_mensajes->vistos.first().texto, QStringLiteral("Ha conseguido 0 palabras con 0 errores"));

        // With no word in play after the end, a letter gives the reminder, and a new word in mode
        // 0 does not start the timer.
        Clic(m_ventana->BotonA, QPoint(4, 30));
        QTRY_COMPARE(m_mensajes->vistos.size(), 2);
        QCOMPARE(m_mensajes->vistos.last().texto, SinPalabra);
        QTest::mouseClick(m_ventana->BNuevaPalabra, Qt::LeftButton);
        QVERIFY(!m_ventana->Timer1->isActive());
    }

    void falta_el_archivo_al_empezar_data()
    {
        QTest::addColumn<bool>("carpeta");
        QTest::newRow("no existe") << false;
        QTest::newRow("una carpeta en su lugar") << true;
    }
    void falta_el_archivo_al_empezar()
    {
        QFETCH(bool, carpeta);
        QTemporaryDir vacia;
        if (carpeta)
            QVERIFY(QDir(vacia.path()).mkdir(QStringLiteral("veroravo.dat")));
        // The old window is destroyed before the new one is built, so only one window exists at a
        // time.
        m_ventana.reset();
        CrearVentana(vacia.path());
        QVERIFY(m_ventana->terminado());
        // The error is checked without waiting: it is shown while the window is being built, and
        // the window then asks to end.
        QCOMPARE(m_mensajes->vistos.size(), 1);
        QCOMPARE(m_mensajes->vistos.first().texto,
                 QStringLiteral("Error! - Compruebe que existe el archivo 'veroravo.dat'"));
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("VERORAVO"));
    }

    // The word file beside the program is used whatever the working directory,
    // even one holding a word file of its own.
    void archivoJuntoAlPrograma()
    {
        QTemporaryDir otra;
        EscribirArchivoPrueba(otra.filePath("veroravo.dat").toStdString(), 3646,
                              {{0, Registro("EQUIVOCADA", "x")}});
        const QString antes = QDir::currentPath();
        // The working directory is moved to a folder holding a different word file. The window is
        // given the program's folder, so EQUIVOCADA must not appear.
        QVERIFY(QDir::setCurrent(otra.path()));
        m_ventana.reset();
        CrearVentana(m_carpeta.path());
        QTest::mouseClick(m_ventana->BNuevaPalabra, Qt::LeftButton);
        // The working directory is restored right after the click so that later tests are
        // unaffected.
        QDir::setCurrent(antes);
        QCOMPARE(m_ventana->LabelPalabra->text(), QStringLiteral("----"));
        QCOMPARE(PalabraSecreta, Texto("GATO"));
    }

    void definicionConAmpersand_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QList<int>>("subrayados");
        // A single & underlines the next character and is removed: y lands at index 4 of the
        // visible text.
        QTest::newRow("subraya") << "Pan &y vino" << "Pan y vino" << QList<int>{4};
        QTest::newRow("doble") << "Sal && pimienta" << "Sal & pimienta" << QList<int>{};
        // In "a&&&b", the pair gives a literal & and the last & underlines b, which is at index 2
        // in "a&b".
        QTest::newRow("doble y simple") << "a&&&b" << "a&b" << QList<int>{2};
        // A trailing & has nothing to underline and is dropped. Tags are shown as plain text and
        // runs of spaces are kept.
        QTest::newRow("al final") << "Fin&" << "Fin" << QList<int>{};
        QTest::newRow("etiquetas") << "<b>" << "<b>" << QList<int>{};
        QTest::newRow("espacios") << "  dos  espacios" << "  dos  espacios" << QList<int>{};
    }
    void definicionConAmpersand()
    {
        QFETCH(QString, texto);
        QFETCH(QString, visible);
        QFETCH(QList<int>, subrayados);
        m_ventana->Definicion->setTexto(texto);
        QCOMPARE(EtiquetaDefinicion::Subrayados(texto), subrayados);
        QAccessibleInterface *accesible = QAccessible::queryAccessibleInterface(m_ventana->Definicion);
        QCOMPARE(accesible->text(QAccessible::Name), visible);
        QCOMPARE(accesible->role(), QAccessible::StaticText);
    }

    // Long text wraps inside the area; what does not fit is cut at the bottom.
    void definicionLarga()
    {
        EtiquetaDefinicion *definicion = m_ventana->Definicion;
        // Counts the pixels darker than gray level 100 in rows desde to hasta - 1.
        const auto tinta = [](const QImage &imagen, int desde, int hasta) {
            int oscuros = 0;
            for (int y = desde; y < hasta; ++y)
                for (int x = 0; x < imagen.width(); ++x)
                    oscuros += qGray(imagen.pixel(x, y)) < 100;
            return oscuros;
        };
        // Sixty copies of "palabra " wrap down to rows 60 to 79, the bottom of the 80 px area.
        definicion->setTexto(QString(QStringLiteral("palabra ")).repeated(60));
        const QImage larga = definicion->grab().toImage();
        QVERIFY(tinta(larga, 60, 80) > 0); // four wrapped lines reach the bottom
        definicion->setTexto(QStringLiteral("Corta."));
        const QImage corta = definicion->grab().toImage();
        QVERIFY(tinta(corta, 0, 20) > 0);
        // A short text stays on its first line, so nothing from row 25 down is inked.
        QCOMPARE(tinta(corta, 25, 80), 0);
    }

    void ayuda()
    {
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_VERIFY(m_ventana->visorAyuda() && m_ventana->visorAyuda()->isVisible());
        // The help opens in a separate window that is not modal, so the game stays usable, and it
        // shows the copied document.
        QVERIFY(m_ventana->visorAyuda()->isWindow());
        QVERIFY(!m_ventana->visorAyuda()->isModal());
        QVERIFY(m_ventana->visorAyuda()->navegador()->toPlainText().contains(QStringLiteral("Contenido")));
        QVERIFY(m_mensajes->vistos.isEmpty());
    }

    // The help viewer's place for a game centred on the screen (or not),
    // frames as rectangles, no decorations. The protected part is the panel
    // and the keyboard: client 24..503 across, 168..397 down.
    void lugarDeLaAyuda_data()
    {
        QTest::addColumn<QRect>("libre");
        QTest::addColumn<QPoint>("juego");
        QTest::addColumn<QRect>("esperado");
        // 374 px on either side of the game: 8 px apart, 366 px wide.
        QTest::newRow("1280 x 1024, juego centrado: al lado, mas estrecha")
            << QRect(0, 0, 1280, 1024) << QPoint(374, 300) << QRect(914, 300, 366, 500);
        // 694 + 532 + 8 = 1234, and the full 540 px fits before 1920.
        QTest::newRow("1920 x 1080: al lado, entera")
            << QRect(0, 0, 1920, 1080) << QPoint(694, 328) << QRect(1234, 328, 540, 500);
        // Only the left side has room: 700 - 8 - 540 = 152.
        QTest::newRow("1280 x 1024, juego a la derecha: a la izquierda")
            << QRect(0, 0, 1280, 1024) << QPoint(700, 300) << QRect(152, 300, 540, 500);
        // 237 px at the sides, 172 above and 173 below: below, 165 px high.
        QTest::newRow("1024 x 768: debajo, sin tapar")
            << QRect(0, 0, 1024, 768) << QPoint(246, 172) << QRect(246, 603, 540, 165);
        // No room anywhere: the least size, in the corner that covers the
        // fewest pixels of the game (266 x 132), above the panel.
        QTest::newRow("640 x 480: esquina, lo menos posible")
            << QRect(0, 0, 640, 480) << QPoint(54, 28) << QRect(0, 0, 320, 160);
        // The usable area starts at y = 32; the result is the centred case moved down with it.
        QTest::newRow("panel del escritorio arriba")
            << QRect(0, 32, 1280, 992) << QPoint(374, 316) << QRect(914, 316, 366, 500);
    }
    void lugarDeLaAyuda()
    {
        QFETCH(QRect, libre);
        QFETCH(QPoint, juego);
        QFETCH(QRect, esperado);
        // The frame is the game window at the given place; the protected rectangle is the panel
        // and keyboard area, offset (24, 168), 480 x 230. The viewer's preferred size is 540 x 500
        // and its least is 320 x 160.
        const QRect marco(juego, QSize(532, 423));
        const QRect protegido(juego + QPoint(24, 168), QSize(480, 230));
        QCOMPARE(LugarJuntoAlJuego(libre, marco, protegido, QSize(540, 500), QSize(320, 160)), esperado);
    }

    // Whatever the screen, the viewer fits on it and leaves the panel and
    // the keyboard in view; from 1280 px across it leaves the whole game.
    void ayudaEnCualquierPantalla_data()
    {
        QTest::addColumn<QSize>("pantalla");
        for (const QSize &lado : {QSize(640, 480), QSize(800, 600), QSize(1024, 600), QSize(1024, 768),
                                  QSize(1280, 720), QSize(1280, 1024), QSize(1366, 768), QSize(1920, 1080)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(lado.width()).arg(lado.height()))) << lado;
    }
    void ayudaEnCualquierPantalla()
    {
        QFETCH(QSize, pantalla);
        const QRect libre(QPoint(0, 0), pantalla);
        QRect juego(QPoint(0, 0), QSize(532, 423));
        // The game is centred on each screen size tested.
        juego.moveCenter(libre.center());
        const QRect protegido(juego.topLeft() + QPoint(24, 168), QSize(480, 230));
        const QRect lugar = LugarJuntoAlJuego(libre, juego, protegido, QSize(540, 500), QSize(320, 160));
        QVERIFY(libre.contains(lugar));
        QVERIFY(!lugar.intersects(protegido));
        QVERIFY(lugar.width() >= 320 && lugar.height() >= 160);
        QVERIFY(lugar.width() <= 540 && lugar.height() <= 500);
        // Narrower screens may put the viewer over the game, but never over the protected part.
        if (pantalla.width() >= 1280)
            QVERIFY(!lugar.intersects(juego));
    }

    // The real window: the viewer opens on the screen, clear of the panel
    // and of every key.
    void ayudaNoTapaElPanel()
    {
        m_ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_ventana.get()));
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_VERIFY(m_ventana->visorAyuda() && m_ventana->visorAyuda()->isVisible());
        const QRect visor = m_ventana->visorAyuda()->frameGeometry();
        QVERIFY(m_ventana->screen()->availableGeometry().contains(visor));
        // Child geometries are relative to the window, so they are moved by the window's global
        // origin before being compared with the viewer's frame.
        const QPoint origen = m_ventana->mapToGlobal(QPoint(0, 0));
        QVERIFY(!visor.intersects(m_ventana->Panel1->geometry().translated(origen)));
        for (const TeclaLetra *tecla : m_ventana->Teclas())
            QVERIFY2(!visor.intersects(tecla->geometry().translated(origen)), qPrintable(tecla->objectName()));
    }

    void ayudaQueFalta()
    {
        QTemporaryDir sinAyuda;
        QVERIFY(QFile::copy(m_carpeta.filePath("veroravo.dat"), sinAyuda.filePath("veroravo.dat")));
        m_ventana.reset();
        // The folder holds the word file but no help file, so pressing help shows the missing-help
        // message.
        CrearVentana(sinAyuda.path());
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_COMPARE(m_mensajes->vistos.size(), 1);
        QCOMPARE(m_mensajes->vistos.first().texto, QStringLiteral("No se encuentra el archivo de ayuda 'Lerbano.HLP'."));
    }

    // Only places inside the help document are followed; any other link
    // leaves the page as it was.
    void enlacesDeLaAyuda_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<bool>("baja");
        QTest::newRow("ancla del documento") << "#final" << true;
        QTest::newRow("web") << "http://example.invalid/" << false;
        QTest::newRow("correo") << "mailto:nadie@example.invalid" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("archivo local") << "file:///etc/hostname" << false;
        QTest::newRow("otro archivo de la carpeta") << "veroravo.dat" << false;
    }
    void enlacesDeLaAyuda()
    {
        QFETCH(QString, enlace);
        QFETCH(bool, baja);
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_VERIFY(m_ventana->visorAyuda() && m_ventana->visorAyuda()->isVisible());
        QTextBrowser *navegador = m_ventana->visorAyuda()->navegador();
        const QUrl documento = navegador->source();
        // The page is scrolled to the top first, so a value above zero afterwards shows that the
        // anchor was followed.
        navegador->verticalScrollBar()->setValue(0);
        // The signal is emitted directly, as a clicked link would emit it, so no link in the
        // document is needed.
        emit navegador->anchorClicked(QUrl(enlace));
        // The fragment is removed before comparing, so a followed anchor still counts as the same
        // document.
        QCOMPARE(navegador->source().adjusted(QUrl::RemoveFragment), documento);
        QVERIFY(navegador->toPlainText().contains(QStringLiteral("Contenido")));
        QCOMPARE(navegador->verticalScrollBar()->value() > 0, baja);
    }

    // What the viewer cannot show as a document gives the help-missing message.
    void ayudaIlegible_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("vacia") << "vacia";
        QTest::newRow("mayor de lo razonable") << "enorme";
        QTest::newRow("tuberia") << "tuberia";
        QTest::newRow("carpeta") << "carpeta";
    }
    void ayudaIlegible()
    {
        QFETCH(QString, caso);
        QTemporaryDir carpeta;
        QVERIFY(QFile::copy(m_carpeta.filePath("veroravo.dat"), carpeta.filePath("veroravo.dat")));
        const QString ayuda = carpeta.filePath(QStringLiteral("Lerbano.HLP"));
        if (caso == "carpeta") {
            // The help file is replaced with a directory, with a FIFO created by the mkfifo
            // command, with an empty file, or with a file one byte over
            // VisorAyuda::LimiteDocumento.
            QVERIFY(QDir().mkdir(ayuda));
        } else if (caso == "tuberia") {
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {ayuda}), 0);
        } else {
            QFile archivo(ayuda);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            if (caso == "enorme")
                QVERIFY(archivo.resize(VisorAyuda::LimiteDocumento + 1));
        }
        m_ventana.reset();
        CrearVentana(carpeta.path());
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_COMPARE(m_mensajes->vistos.size(), 1);
        QCOMPARE(m_mensajes->vistos.first().texto, QStringLiteral("No se encuentra el archivo de ayuda 'Lerbano.HLP'."));
        // Either no viewer was made, or it stays hidden.
        QVERIFY(!m_ventana->visorAyuda() || !m_ventana->visorAyuda()->isVisible());
    }

    // Pictures from outside the program's folder, or not regular files, are
    // never read; one inside it is.
    void imagenesDeLaAyuda()
    {
        QTemporaryDir carpeta;
        QVERIFY(QFile::copy(m_carpeta.filePath("veroravo.dat"), carpeta.filePath("veroravo.dat")));
        // A 3 x 2 red picture sits beside the program, next to a FIFO named like a picture. The
        // page also refers to a device file and to a path outside the folder.
        QImage roja(3, 2, QImage::Format_RGB32);
        roja.fill(Qt::red);
        QVERIFY(roja.save(carpeta.filePath("roja.png")));
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {carpeta.filePath("tubo.png")}), 0);
        QFile ayuda(carpeta.filePath("Lerbano.HLP"));
        QVERIFY(ayuda.open(QIODevice::WriteOnly));
        ayuda.write("<p>Contenido</p><img src=\"roja.png\"><img src=\"tubo.png\"><img src=\"file:///dev/zero\">"
                    "<img src=\"../fuera.png\">");
        ayuda.close();
        m_ventana.reset();
        CrearVentana(carpeta.path());
        QTest::mouseClick(m_ventana->BAyuda, Qt::LeftButton);
        QTRY_VERIFY(m_ventana->visorAyuda() && m_ventana->visorAyuda()->isVisible());
        QTextDocument *documento = m_ventana->visorAyuda()->navegador()->document();
        const QUrl base = m_ventana->visorAyuda()->navegador()->source();
        // The picture inside the folder is loaded at its real size.
        QCOMPARE(documento->resource(QTextDocument::ImageResource, base.resolved(QUrl("roja.png"))).value<QImage>().size(),
                 QSize(3, 2));
        for (const char *otra : {"tubo.png", "file:///dev/zero", "../fuera.png"})
            QVERIFY2(documento->resource(QTextDocument::ImageResource, base.resolved(QUrl(otra))).value<QImage>().width() <= 1,
                     otra);
    }

    void accesibilidad()
    {
        const auto nombre = [](QObject *objeto) {
            return QAccessible::queryAccessibleInterface(objeto)->text(QAccessible::Name);
        };
        QCOMPARE(nombre(m_ventana->BotonQ), QStringLiteral("Q"));
        QCOMPARE(nombre(m_ventana->LabelPalabra), QStringLiteral("VERORAVO"));
        // The label's accessible name keeps its trailing space, just as it is shown.
        QCOMPARE(nombre(m_ventana->Label3), QStringLiteral("Errores "));
        QVERIFY(!nombre(m_ventana->BAyuda).isEmpty());
        m_ventana->BotonQ->setEnabled(false);
        QVERIFY(QAccessible::queryAccessibleInterface(m_ventana->BotonQ)->state().disabled);
        m_ventana->OpcionModo(2)->setChecked(true);
        // The mode box describes the selected option to screen readers and is exposed as a group
        // named by its title.
        QCOMPARE(m_ventana->Modo->accessibleDescription(), QStringLiteral("Competici\u00f3n 5 Min."));
        QCOMPARE(QAccessible::queryAccessibleInterface(m_ventana->Modo)->role(), QAccessible::Grouping);
        QCOMPARE(nombre(m_ventana->Modo), QStringLiteral(" Modo  "));
        QVERIFY(QAccessible::queryAccessibleInterface(m_ventana->OpcionModo(2))->state().checked);
    }

    // The sound module waits for the first paint, then loads from beside the program.
    void moduloDeSonido()
    {
        // The sound module is not loaded while the window has never been painted.
        QVERIFY(!m_ventana->Sonidos->moduloCargado());
        m_ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_ventana.get()));
        QTRY_VERIFY(m_ventana->Sonidos->moduloCargado());
    }

    // The pictures built into the program match the committed sources, at
    // every resolution: each key's looks are opaque exactly where its mask
    // is black.
    void recursos()
    {
        const char *const letras[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                      "NN", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        // Scales 1, 2 and 3 use the suffixes "", "@2x" and "@3x".
        for (const int e : {1, 2, 3})
            for (const char *letra : letras) {
                const QString nombre = QStringLiteral("Boton%1").arg(QLatin1String(letra));
                const QString sufijo = e == 1 ? QString() : QStringLiteral("@%1x").arg(e);
                const QImage fuente(QStringLiteral(VERORAVO_ASSETS "/teclas/%1%2.png").arg(nombre, sufijo));
                const QImage aspectos = LeerImagenCruda(QStringLiteral(":/teclas/%1%2.crudo").arg(nombre, sufijo));
                const QWidget *tecla = m_ventana->findChild<QWidget *>(nombre);
                const int ancho = tecla->width() * e;
                const int alto = 38 * e;
                // The source picture holds six cells per key: three looks followed by their three
                // masks. The built raw image holds only the three looks.
                QCOMPARE(fuente.size(), QSize(6 * ancho, alto));
                QCOMPARE(aspectos.size(), QSize(3 * ancho, alto));
                for (int celda = 0; celda < 3; ++celda)
                    for (int y = 0; y < alto; ++y)
                        for (int x = 0; x < ancho; ++x) {
                            // A dark mask pixel (gray below 128) marks a point inside the key's
                            // shape.
                            const bool dentro = qGray(fuente.pixel((celda + 3) * ancho + x, y)) < 128;
                            const QRgb pixel = aspectos.pixel(celda * ancho + x, y);
                            QVERIFY2((qAlpha(pixel) == 255) == dentro, qPrintable(nombre + sufijo));
                            if (dentro)
                                QCOMPARE(pixel, fuente.pixel(celda * ancho + x, y) | 0xFF000000u);
                        }
            }
        for (const int e : {1, 2, 3}) {
            const QString sufijo = e == 1 ? QString() : QStringLiteral("@%1x").arg(e);
            QImage fondo(QStringLiteral(VERORAVO_ASSETS "/fondo%1.png").arg(sufijo));
            fondo.setDevicePixelRatio(1); // an "@2x" name sets it
            QCOMPARE(LeerImagenCruda(QStringLiteral(":/fondo%1.crudo").arg(sufijo)), fondo.convertToFormat(FormatoCrudo));
            QCOMPARE(fondo.size(), QSize(550 * e, 450 * e));
        }
        QCOMPARE(QImage(QStringLiteral(":/ayuda.png")).size(), QSize(32, 16));
        QCOMPARE(QImage(QStringLiteral(":/icono/veroravo-32.png")).size(), QSize(32, 32));
        for (const char *recurso : RecursosSonidos) {
            // mid(3) drops the first three characters of each sound resource name and opens the
            // rest as a file, which must start with "RIFF".
            QFile sonido(QString::fromLatin1(recurso).mid(3));
            QVERIFY2(sonido.open(QIODevice::ReadOnly), recurso);
            QVERIFY(sonido.read(4) == "RIFF");
        }
    }

    void texto1252()
    {
        // Bytes are read as windows-1252: 0x80 is the euro sign and 0x93 and 0x94 are curly
        // quotes.
        QCOMPARE(DesdeTexto("\xD1U \xF3 \x80 \x93x\x94"), QStringLiteral("\u00d1U \u00f3 \u20ac \u201cx\u201d"));
        // A character with no windows-1252 byte is written as "?".
        QCOMPARE(ATexto(QStringLiteral("bot\u00f3n \u2603")), Texto("bot\xF3n ?"));
        Texto todos;
        for (int b = 1; b < 256; ++b)
            todos += static_cast<char>(b);
        // Every byte from 1 to 255 survives decoding and encoding again, including bytes that
        // windows-1252 leaves unassigned.
        QCOMPARE(ATexto(DesdeTexto(todos)), todos);
    }

    void imagenCrudaInvalida()
    {
        QVERIFY(LeerImagenCruda(QStringLiteral(":/no/existe.crudo")).isNull());
        // A missing resource, and a PNG that is not in the raw format, both give a null image.
        QVERIFY(LeerImagenCruda(QStringLiteral(":/ayuda.png")).isNull());
    }
};

// QTEST_MAIN provides the widget application that these window tests need.
QTEST_MAIN(PruebaVentana)
#include "prueba_ventana.moc"
