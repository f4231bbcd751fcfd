// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server (Xvfb), clicked through the window
// system like a player would, and read back from screenshots.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to completion and returns its standard output. A program that fails to start or
// outlives the timeout yields an empty array, so callers treat empty as failure.
QByteArray Ejecutar(const QString &programa, const QStringList &argumentos, int milisegundos = 15000)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(milisegundos))
        return {};
    return proceso.readAllStandardOutput();
}

// The output is trimmed so that a window id, or nothing at all, is all that callers test.
QByteArray Xdotool(const QStringList &argumentos)
{
    return Ejecutar(QStringLiteral("xdotool"), argumentos).trimmed();
}

// Scans the region including its right and bottom edges, requires an exact colour match, and
// returns at the first hit.
bool HayColor(const QImage &imagen, const QRect &region, const QColor &color)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (imagen.pixelColor(x, y) == color)
                return true;
    return false;
}

// Every file under a folder with its size and time, to see nothing was written.
QStringList Inventario(const QString &carpeta)
{
    QStringList lista;
    // Hidden files and subfolders are included. The list is sorted so that two inventories compare
    // equal regardless of iteration order, and times in milliseconds catch a rewrite that keeps
    // the same size.
    for (QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        lista << info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                     info.lastModified().toString(Qt::ISODateWithMs);
    }
    lista.sort();
    return lista;
}

// These areas and points are in window coordinates: Captura crops the screenshot at the window
// origin, and Clic adds that origin back.
const QRect ZonaDefinicion(45, 60, 445, 80);
const QRect ZonaPalabra(96, 1, 340, 37);
const QRect ZonaLetras(24 + 280, 168 + 29, 41, 30);
const QPoint BotonNuevaPalabra(24 + 9 + 52, 168 + 8 + 13);
const QPoint BotonAyuda(24 + 88 + 12, 168 + 40 + 12);
const QPoint TeclaA(60 + 4, 248 + 30);

// Resident memory of a process in MB, from the kernel's own count.
qint64 MemoriaResidente(qint64 pid)
{
    // The VmRSS line is in kilobytes, so «VmRSS:   51200 kB» reads 51200 and returns 50. A missing
    // file or line returns -1, which callers reject.
    QFile estado(QStringLiteral("/proc/%1/status").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmRSS:"))
            return linea.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

} // namespace

// Every slot runs the game inside one Xvfb server shared by the whole run. cleanup stops the game
// after each slot, so each slot must call Iniciar before it captures or clicks.
class PruebaReal : public QObject {
    Q_OBJECT
    QProcess m_xvfb;
    // One game process reused by every slot; cleanup kills it and resets its environment after
    // each one.
    QProcess m_juego;
    // Screen position of the game window. Iniciar sets it and Captura and Clic use it, so both are
    // only meaningful after an Iniciar.
    QPoint m_origen;

    // The build's program, or the one named by the installation test.
    static QString Programa()
    {
        // Setting VERORAVO_PROGRAMA points the tests at another copy of the program. The slots
        // that copy the build's program skip themselves when it is set.
        return qEnvironmentVariableIsSet("VERORAVO_PROGRAMA") ? qEnvironmentVariable("VERORAVO_PROGRAMA")
                                                               : QStringLiteral(VERORAVO_BIN_DIR "/veroravo");
    }

    // Starts the game from an unrelated working directory, as a desktop menu
    // would, and waits for a window with `titulo`.
    QByteArray Iniciar(const QString &programa, const QString &titulo)
    {
        // A temporary working folder means the program must find its files from its own location,
        // not from the current directory.
        m_juego.setWorkingDirectory(QDir::tempPath());
        m_juego.start(programa, {});
        if (!m_juego.waitForStarted())
            return {};
        // --sync blocks until a matching visible window exists and the first id is taken. If
        // xdotool times out or the program never starts, the result is empty.
        const QByteArray ventana = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                            QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titulo})
                                       .split('\n')
                                       .value(0);
        // getwindowgeometry --shell prints lines of the form X=… and Y=…, which give the origin
        // for every later capture and click.
        for (const QByteArray &linea :
             Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(ventana)})
                 .split('\n')) {
            if (linea.startsWith("X="))
                m_origen.setX(linea.mid(2).toInt());
            else if (linea.startsWith("Y="))
                m_origen.setY(linea.mid(2).toInt());
        }
        // Gives the program time to paint before the first capture or click.
        QTest::qWait(400);
        return ventana;
    }

    void Detener()
    {
        m_juego.kill();
        m_juego.waitForFinished();
    }

    QImage Captura()
    {
        // ImageMagick's import writes the whole root window as PNG to standard output. A failed
        // capture stays null; otherwise the 532 by 423 window area is cut out at the origin.
        QImage pantalla = QImage::fromData(Ejecutar(QStringLiteral("import"),
                                                    {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QStringLiteral("png:-")}));
        return pantalla.isNull() ? pantalla : pantalla.copy(QRect(m_origen, QSize(532, 423)));
    }

    void Clic(QPoint punto)
    {
        // --sync waits until the pointer has arrived before clicking, and the pause lets the
        // program react before the next capture.
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(m_origen.x() + punto.x()),
                 QString::number(m_origen.y() + punto.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(400);
    }

private slots:
    void initTestCase()
    {
        // Starting at :90, any display number whose socket or lock file already exists is skipped,
        // so a running X server is never taken over.
        int numero = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
            ++numero;
        const QString pantalla = QStringLiteral(":%1").arg(numero);
        m_xvfb.start(QStringLiteral("Xvfb"), {pantalla, QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        QVERIFY2(m_xvfb.waitForStarted(), "Xvfb is not installed");
        // Xvfb can start before it listens; its socket appearing within 10 s is taken as the sign
        // that it is ready.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)), 10000);
        // Set on this process, DISPLAY and the xcb platform are inherited by every process started
        // later: xdotool, import, xprop and the game.
        qputenv("DISPLAY", pantalla.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    void cleanup()
    {
        Detener();
        // Undoes the environment terminalCallada sets, so later slots start the game with the full
        // system environment.
        m_juego.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    }

    void cleanupTestCase()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    void nuevaPalabraYUnaLetra()
    {
        const QString carpeta = QFileInfo(Programa()).canonicalPath();
        // The word file must sit beside the program, whose real folder comes from canonicalPath.
        QVERIFY2(QFile::exists(carpeta + QStringLiteral("/veroravo.dat")), qPrintable(carpeta));
        QVERIFY2(!Iniciar(Programa(), QStringLiteral("^Programa  Veroravo $")).isEmpty(), "no window");
        const QImage antes = Captura();
        QVERIFY(!antes.isNull());

        Clic(BotonNuevaPalabra);
        Clic(QPoint(252 + 3, 248 + 20)); // the E's upright
        const QImage despues = Captura();
        // The after screenshot is kept in the build folder, named after the program's folder.
        despues.save(QDir(QStringLiteral(VERORAVO_BIN_DIR))
                         .filePath(QFileInfo(carpeta).fileName() + QStringLiteral("-captura.png")));

        // A new word plus a letter must change all three areas, and exact green (0, 255, 0) must
        // then appear in the letter area.
        QVERIFY2(antes.copy(ZonaDefinicion) != despues.copy(ZonaDefinicion), "the definition did not change");
        QVERIFY2(antes.copy(ZonaPalabra) != despues.copy(ZonaPalabra), "the hidden word did not change");
        QVERIFY2(antes.copy(ZonaLetras) != despues.copy(ZonaLetras), "LEDLetras did not change");
        QVERIFY(HayColor(despues, ZonaLetras, QColor(0, 255, 0)));
        QCOMPARE(m_juego.state(), QProcess::Running);
    }

    // The window's Motif hints, as the window manager reads them: moving,
    // minimising and closing; no resize, no resize handles, no maximise.
    void sugerenciasMotif()
    {
        const QByteArray ventana = Iniciar(Programa(), QStringLiteral("^Programa  Veroravo $"));
        QVERIFY2(!ventana.isEmpty(), "no window");
        const QByteArray salida =
            Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(ventana),
                                               QStringLiteral("_MOTIF_WM_HINTS")});
        // xprop prints the property name, then '=', then comma-separated numbers; exactly five
        // fields must follow the '='.
        const QList<QByteArray> campos = salida.mid(salida.indexOf('=') + 1).split(',');
        QVERIFY2(salida.contains("_MOTIF_WM_HINTS") && campos.size() == 5, salida.constData());
        bool bien = true;
        // Base 0 accepts either decimal or 0x-prefixed hex.
        const unsigned banderas = campos[0].trimmed().toUInt(&bien, 0);
        const unsigned funciones = campos[1].trimmed().toUInt(&bien, 0);
        const unsigned decoraciones = campos[2].trimmed().toUInt(&bien, 0);
        QVERIFY(bien);
        // Both the functions and the decorations are given (flag bits 0 and 1).
        QCOMPARE(banderas & 3u, 3u);
        // Functions: 1 all, 2 resize, 4 move, 8 minimise, 16 maximise, 32 close.
        QCOMPARE(funciones, 4u | 8u | 32u);
        // Decorations: 1 all, 2 border, 4 resize handles, 8 title, 16 menu,
        // 32 minimise, 64 maximise.
        QCOMPARE(decoraciones & (1u | 4u | 64u), 0u);
        // The functions compared above must be exactly 44 (move, minimise and close). Here the
        // title and minimise decorations must both be set, 8 | 32 making 40.
        QCOMPARE(decoraciones & (8u | 32u), 8u | 32u);
    }

    // Played on a machine with no sound device and no session runtime folder,
    // nothing is wrong for the player, so nothing is printed: a word, an
    // error (its sound) and the help document.
    void terminalCallada()
    {
        // Removing XDG_RUNTIME_DIR and pointing PulseAudio at a socket that does not exist leaves
        // the game with no session folder and no sound server.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        entorno.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
        m_juego.setProcessEnvironment(entorno);
        QVERIFY2(!Iniciar(Programa(), QStringLiteral("^Programa  Veroravo $")).isEmpty(), "no window");
        Clic(BotonNuevaPalabra);
        for (const QPoint &tecla : {TeclaA, QPoint(60 + 4, 360 + 20), QPoint(444 + 12, 360 + 6)})
            Clic(tecla);
        Clic(BotonAyuda);
        QVERIFY2(Aparece(QStringLiteral("^Ayuda de Veroravo$"), 2000), "no help window");
        // One more second lets output written after the help window opens reach the pipes too.
        QTest::qWait(1000);
        QCOMPARE(m_juego.state(), QProcess::Running);
        // The game is killed first; what it wrote stays buffered in m_juego, and both streams must
        // be empty.
        Detener();
        QCOMPARE(QString::fromLocal8Bit(m_juego.readAllStandardError()), QString());
        QCOMPARE(QString::fromLocal8Bit(m_juego.readAllStandardOutput()), QString());
    }

    // True once a visible window titled `titulo` shows, within `milisegundos`.
    bool Aparece(const QString &titulo, int milisegundos)
    {
        // Polls every 50 ms without --sync, so it returns within the limit. The do-while makes at
        // least one search even when the limit is zero.
        QElapsedTimer reloj;
        reloj.start();
        do {
            if (!Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titulo})
                     .isEmpty())
                return true;
            QTest::qWait(50);
        } while (reloj.elapsed() < milisegundos);
        return false;
    }

    // Files from outside that must cost the running game nothing: after each,
    // the window answers a click within 2 s, no word it cannot complete is
    // shown, and memory stays where it was.
    void archivosHostiles_data()
    {
        QTest::addColumn<QString>("caso");
        // Each row's string is what archivosHostiles branches on, so the row data and the
        // comparisons there must match exactly.
        QTest::newRow("tuberia en lugar de palabras") << "tuberia palabras";
        QTest::newRow("tuberia en lugar del modulo de sonido") << "tuberia sonido";
        QTest::newRow("registros vacios") << "vacios";
        QTest::newRow("palabras que no son letras") << "no letras";
        QTest::newRow("ayuda dispersa de 6 GiB") << "ayuda enorme";
        QTest::newRow("ayuda que nombra una tuberia y un dispositivo") << "ayuda tuberia";
        QTest::newRow("ayuda vacia") << "ayuda vacia";
    }
    void archivosHostiles()
    {
        QFETCH(QString, caso);
        if (qEnvironmentVariableIsSet("VERORAVO_PROGRAMA"))
            QSKIP("the hostile files are tried on the build's program only");

        // QTemporaryDir removes the folder and everything in it when the slot returns.
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString programa = dir.filePath(QStringLiteral("veroravo"));
        QVERIFY(QFile::copy(QStringLiteral(VERORAVO_BIN_DIR "/veroravo"), programa));
        const QString datos = dir.filePath(QStringLiteral("veroravo.dat"));
        const QString ayuda = dir.filePath(QStringLiteral("Lerbano.HLP"));
        const auto tuberia = [](const QString &ruta) {
            // mkfifo makes a named pipe, whose opening for reading blocks until some writer
            // appears.
            return QProcess::execute(QStringLiteral("mkfifo"), {ruta}) == 0;
        };
        const auto escribir = [](const QString &ruta, const QByteArray &bytes) {
            QFile archivo(ruta);
            return archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size();
        };
        // Only «vacios» and «no letras» replace the word file with forged records; every other
        // case starts from the build's real file.
        const bool palabrasBuenas = caso != "vacios" && caso != "no letras";
        if (palabrasBuenas) {
            QVERIFY(QFile::copy(QStringLiteral(VERORAVO_BIN_DIR "/veroravo.dat"), datos));
        } else {
            // Each forged record is 271 bytes (5 + 266 in «no letras»), repeated 3646 times to
            // give the real file's size of 988066 bytes.
            const QByteArray registro = caso == "vacios" ? QByteArray(271, '\0')
                                                         : QByteArray("GA7O\0", 5) + QByteArray(266, 'b');
            QVERIFY(escribir(datos, registro.repeated(3646)));
        }
        if (caso == "tuberia sonido")
            QVERIFY(tuberia(dir.filePath(QStringLiteral("veroravo_sonido.so"))));
        if (caso == "ayuda enorme") {
            QFile enorme(ayuda);
            QVERIFY(enorme.open(QIODevice::WriteOnly));
            // 6LL << 30 is 6442450944 bytes. resize() extends the file without writing data, so it
            // stays sparse where the file system allows.
            QVERIFY(enorme.resize(6LL << 30));
        } else if (caso == "ayuda tuberia") {
            QVERIFY(tuberia(dir.filePath(QStringLiteral("tubo.png"))));
            // The page names the pipe beside it and two devices, one by file URL and one by
            // absolute path.
            QVERIFY(escribir(ayuda, "<html><body><p>Contenido</p><img src=\"tubo.png\">"
                                    "<img src=\"file:///dev/zero\"><img src=\"/dev/urandom\"></body></html>"));
        } else if (caso == "ayuda vacia") {
            QVERIFY(escribir(ayuda, {}));
        }

        QVERIFY2(!Iniciar(programa, QStringLiteral("^Programa  Veroravo $")).isEmpty(), "no window");
        const qint64 pid = m_juego.processId();
        const qint64 memoriaInicial = MemoriaResidente(pid);
        // A readable VmRSS proves the process is alive and gives the baseline for the memory check
        // below.
        QVERIFY(memoriaInicial > 0);
        // The word path becomes a pipe only after startup, so any later read of it meets the pipe.
        if (caso == "tuberia palabras") {
            QVERIFY(QFile::remove(datos));
            QVERIFY(tuberia(datos));
        }
        const QImage inicio = Captura();

        if (caso.startsWith(QStringLiteral("ayuda"))) {
            Clic(BotonAyuda);
            if (caso == "ayuda tuberia") {
                QVERIFY2(Aparece(QStringLiteral("^Ayuda de Veroravo$"), 2000), "no help window");
                // Out of the way: with no window manager it may sit over the game.
                Xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Ayuda de Veroravo$"),
                         QStringLiteral("windowunmap")});
                QTest::qWait(200);
            } else {
                // Too big or empty: the help-missing message, not a blank window.
                QVERIFY2(Aparece(QStringLiteral("^Veroravo$"), 2000), "no message");
                // Return dismisses the message, and the help window must then stay absent for 300
                // ms.
                Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                QVERIFY(!Aparece(QStringLiteral("^Ayuda de Veroravo$"), 300));
            }
        }

        Clic(BotonNuevaPalabra);
        const QImage final = Captura();
        QCOMPARE(m_juego.state(), QProcess::Running);
        // When the real words are in place, a new word must change the word area and light green
        // in the letter area. «tuberia palabras» expects the idle path instead, like the forged
        // files.
        if (palabrasBuenas && caso != "tuberia palabras") {
            QVERIFY2(inicio.copy(ZonaPalabra) != final.copy(ZonaPalabra), "no new word");
            QVERIFY(HayColor(final, ZonaLetras, QColor(0, 255, 0)));
        } else {
            // Nothing to play: the idle caption stays, and a letter says so at once.
            QCOMPARE(final.copy(ZonaPalabra), inicio.copy(ZonaPalabra));
            QCOMPARE(final.copy(ZonaLetras), inicio.copy(ZonaLetras));
            Clic(TeclaA);
            QVERIFY2(Aparece(QStringLiteral("^Veroravo$"), 2000), "the letter key did not answer");
            Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
        const qint64 memoriaFinal = MemoriaResidente(pid);
        // Resident memory may grow by less than 60 MB over the whole case, including any help
        // opened or new word asked for.
        QVERIFY2(memoriaFinal < memoriaInicial + 60,
                 qPrintable(QStringLiteral("%1 MB, then %2 MB").arg(memoriaInicial).arg(memoriaFinal)));
        qInfo("%s: %lld MB at start, %lld MB after", qPrintable(caso), memoriaInicial, memoriaFinal);
    }

    // A copy of the program beside a bad word file: what starts, and whether
    // a new word changes the screen. Nothing may crash or be written.
    void archivosMalos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("arranca");
        QTest::addColumn<bool>("cambia");
        // arranca says whether the main window must open, and cambia whether a new word must
        // change the screen. Only «borrado» starts with real words, and its file is removed before
        // the click.
        QTest::newRow("no existe") << "no existe" << false << false;
        QTest::newRow("una carpeta en su lugar") << "carpeta" << false << false;
        QTest::newRow("borrado tras arrancar") << "borrado" << true << false;
        QTest::newRow("vacio") << "vacio" << false << false;
        QTest::newRow("menos de un registro") << "corto" << false << false;
        // Words the keys could never complete are never played.
        QTest::newRow("registros sin ceros") << "sin ceros" << true << false;
        QTest::newRow("palabras que no son letras") << "no letras" << true << false;
        QTest::newRow("todo 0xFF") << "0xFF" << true << false;
    }
    void archivosMalos()
    {
        QFETCH(QString, caso);
        QFETCH(bool, arranca);
        QFETCH(bool, cambia);
        if (qEnvironmentVariableIsSet("VERORAVO_PROGRAMA"))
            QSKIP("the bad files are tried on the build's program only");

        QTemporaryDir carpeta;
        const QString programa = carpeta.filePath(QStringLiteral("veroravo"));
        QVERIFY(QFile::copy(QStringLiteral(VERORAVO_BIN_DIR "/veroravo"), programa));
        QFile datos(carpeta.filePath(QStringLiteral("veroravo.dat")));
        // The size of a whole real file, 3646 records of 271 bytes.
        const qsizetype total = 3646 * 271;
        if (caso == "carpeta") {
            QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("veroravo.dat")));
        } else if (caso != "no existe") {
            QByteArray bytes;
            if (caso == "borrado") {
                QFile buena(QStringLiteral(VERORAVO_BIN_DIR "/veroravo.dat"));
                QVERIFY(buena.open(QIODevice::ReadOnly));
                bytes = buena.readAll();
            } else if (caso == "corto") {
                // One byte short of a single 271-byte record.
                bytes = QByteArray(270, 'A');
            } else if (caso == "sin ceros") {
                bytes = QByteArray(total, 'A');
            } else if (caso == "no letras") {
                // The four-character literal plus its terminator makes 5 bytes, so each record is
                // 271 bytes.
                const QByteArray registro = QByteArray("3-x\xF1", 5) + QByteArray(266, 'b');
                bytes = registro.repeated(3646);
            } else if (caso == "0xFF") {
                bytes = QByteArray(total, '\xFF');
            }
            QVERIFY(datos.open(QIODevice::WriteOnly));
            datos.write(bytes);
            datos.close();
        }
        // Taken before starting, to prove that a refused start leaves the folder as it was.
        const QStringList antes = Inventario(carpeta.path());

        if (!arranca) {
            // A refused file must bring up a message box titled exactly Veroravo instead of the
            // main window. After Return, the program must exit by itself with code 0 within 5 s.
            QVERIFY2(!Iniciar(programa, QStringLiteral("^Veroravo$")).isEmpty(), "no message box");
            Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            QVERIFY(m_juego.waitForFinished(5000));
            QCOMPARE(m_juego.exitStatus(), QProcess::NormalExit);
            QCOMPARE(m_juego.exitCode(), 0);
            QVERIFY(Xdotool({QStringLiteral("search"), QStringLiteral("--name"),
                             QStringLiteral("^Programa  Veroravo $")})
                        .isEmpty());
            QCOMPARE(Inventario(carpeta.path()), antes);
            return;
        }

        QVERIFY2(!Iniciar(programa, QStringLiteral("^Programa  Veroravo $")).isEmpty(), "no window");
        // Removed only once the window is up, so the program first saw the real file.
        if (caso == "borrado")
            QVERIFY(datos.remove());
        // Taken after the removal, so the check that the game writes nothing starts from this
        // point.
        const QStringList sinTocar = Inventario(carpeta.path());
        const QImage inicio = Captura();
        Clic(BotonNuevaPalabra);
        const QImage final = Captura();
        Clic(TeclaA);
        QCOMPARE(m_juego.state(), QProcess::Running);
        QCOMPARE(Inventario(carpeta.path()), sinTocar);
        // Each screen area changes exactly when cambia is set.
        QCOMPARE(inicio.copy(ZonaDefinicion) != final.copy(ZonaDefinicion), cambia);
        QCOMPARE(inicio.copy(ZonaPalabra) != final.copy(ZonaPalabra), cambia);
        QCOMPARE(inicio.copy(ZonaLetras) != final.copy(ZonaLetras), cambia);
        if (!cambia) {
            // The letter key then answers with the idle message.
            QVERIFY(!Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), QStringLiteral("^Veroravo$")})
                         .isEmpty());
            Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
    }
};

// No QApplication is needed here, since every window under test belongs to a child process.
QTEST_GUILESS_MAIN(PruebaReal)
#include "prueba_real.moc"
