// The real program in a real X server (Xvfb), clicked through the window
// system like a player would, and read back from screenshots.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Ejecutar(const QString &programa, const QStringList &argumentos, int milisegundos = 15000)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(milisegundos))
        return {};
    return proceso.readAllStandardOutput();
}

QByteArray Xdotool(const QStringList &argumentos)
{
    return Ejecutar(QStringLiteral("xdotool"), argumentos).trimmed();
}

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

const QRect ZonaDefinicion(45, 60, 445, 80);
const QRect ZonaPalabra(96, 1, 340, 37);
const QRect ZonaLetras(24 + 280, 168 + 29, 41, 30);
const QPoint BotonNuevaPalabra(24 + 9 + 52, 168 + 8 + 13);

} // namespace

class PruebaReal : public QObject {
    Q_OBJECT
    QProcess m_xvfb;
    QProcess m_juego;
    QPoint m_origen;

    // The build's program, or the one named by the installation test.
    static QString Programa()
    {
        return qEnvironmentVariableIsSet("VERORAVO_PROGRAMA") ? qEnvironmentVariable("VERORAVO_PROGRAMA")
                                                               : QStringLiteral(VERORAVO_BIN_DIR "/veroravo");
    }

    // Starts the game from an unrelated working directory, as a desktop menu
    // would, and waits for a window with `titulo`.
    QByteArray Iniciar(const QString &programa, const QString &titulo)
    {
        m_juego.setWorkingDirectory(QDir::tempPath());
        m_juego.start(programa, {});
        if (!m_juego.waitForStarted())
            return {};
        const QByteArray ventana = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                            QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titulo})
                                       .split('\n')
                                       .value(0);
        for (const QByteArray &linea :
             Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(ventana)})
                 .split('\n')) {
            if (linea.startsWith("X="))
                m_origen.setX(linea.mid(2).toInt());
            else if (linea.startsWith("Y="))
                m_origen.setY(linea.mid(2).toInt());
        }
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
        QImage pantalla = QImage::fromData(Ejecutar(QStringLiteral("import"),
                                                    {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QStringLiteral("png:-")}));
        return pantalla.isNull() ? pantalla : pantalla.copy(QRect(m_origen, QSize(532, 423)));
    }

    void Clic(QPoint punto)
    {
        Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(m_origen.x() + punto.x()),
                 QString::number(m_origen.y() + punto.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(400);
    }

private slots:
    void initTestCase()
    {
        int numero = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)))
            ++numero;
        const QString pantalla = QStringLiteral(":%1").arg(numero);
        m_xvfb.start(QStringLiteral("Xvfb"), {pantalla, QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        QVERIFY2(m_xvfb.waitForStarted(), "Xvfb is not installed");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)), 10000);
        qputenv("DISPLAY", pantalla.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    void cleanup() { Detener(); }

    void cleanupTestCase()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    void nuevaPalabraYUnaLetra()
    {
        const QString carpeta = QFileInfo(Programa()).canonicalPath();
        QVERIFY2(QFile::exists(carpeta + QStringLiteral("/veroravo.dat")), qPrintable(carpeta));
        QVERIFY2(!Iniciar(Programa(), QStringLiteral("^Programa  Veroravo $")).isEmpty(), "no window");
        const QImage antes = Captura();
        QVERIFY(!antes.isNull());

        Clic(BotonNuevaPalabra);
        Clic(QPoint(252 + 3, 248 + 20)); // the E's upright
        const QImage despues = Captura();
        despues.save(QDir(QStringLiteral(VERORAVO_BIN_DIR))
                         .filePath(QFileInfo(carpeta).fileName() + QStringLiteral("-captura.png")));

        QVERIFY2(antes.copy(ZonaDefinicion) != despues.copy(ZonaDefinicion), "the definition did not change");
        QVERIFY2(antes.copy(ZonaPalabra) != despues.copy(ZonaPalabra), "the hidden word did not change");
        QVERIFY2(antes.copy(ZonaLetras) != despues.copy(ZonaLetras), "LEDLetras did not change");
        QVERIFY(HayColor(despues, ZonaLetras, QColor(0, 255, 0)));
        QCOMPARE(m_juego.state(), QProcess::Running);
    }

    // A copy of the program beside a bad word file: what starts, and whether
    // a new word changes the screen. Nothing may crash or be written.
    void archivosMalos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("arranca");
        QTest::addColumn<bool>("cambia");
        QTest::newRow("no existe") << "no existe" << false << false;
        QTest::newRow("una carpeta en su lugar") << "carpeta" << false << false;
        QTest::newRow("borrado tras arrancar") << "borrado" << true << false;
        QTest::newRow("vacio") << "vacio" << true << false;
        QTest::newRow("menos de un registro") << "corto" << true << false;
        QTest::newRow("registros sin ceros") << "sin ceros" << true << true;
        QTest::newRow("palabras que no son letras") << "no letras" << true << true;
        QTest::newRow("todo 0xFF") << "0xFF" << true << true;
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
                bytes = QByteArray(270, 'A');
            } else if (caso == "sin ceros") {
                bytes = QByteArray(total, 'A');
            } else if (caso == "no letras") {
                const QByteArray registro = QByteArray("3-x\xF1", 5) + QByteArray(266, 'b');
                bytes = registro.repeated(3646);
            } else if (caso == "0xFF") {
                bytes = QByteArray(total, '\xFF');
            }
            QVERIFY(datos.open(QIODevice::WriteOnly));
            datos.write(bytes);
            datos.close();
        }
        const QStringList antes = Inventario(carpeta.path());

        if (!arranca) {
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
        if (caso == "borrado")
            QVERIFY(datos.remove());
        const QStringList sinTocar = Inventario(carpeta.path());
        const QImage inicio = Captura();
        Clic(BotonNuevaPalabra);
        const QImage final = Captura();
        Clic(QPoint(60 + 4, 248 + 30)); // A
        QCOMPARE(m_juego.state(), QProcess::Running);
        QCOMPARE(Inventario(carpeta.path()), sinTocar);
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

QTEST_GUILESS_MAIN(PruebaReal)
#include "prueba_real.moc"
