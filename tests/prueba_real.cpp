// The real program in a real X server (Xvfb), clicked through the window
// system like a player would, and read back from screenshots.

#include <QDir>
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

bool RegionDistinta(const QImage &a, const QImage &b, const QRect &region)
{
    return a.copy(region) != b.copy(region);
}

bool HayColor(const QImage &imagen, const QRect &region, const QColor &color)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (imagen.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

class PruebaReal : public QObject {
    Q_OBJECT
    QProcess m_xvfb;
    QProcess m_juego;
    QTemporaryDir m_trabajo;
    QPoint m_origen;

    QImage Captura()
    {
        QImage pantalla = QImage::fromData(Ejecutar(QStringLiteral("import"),
                                                    {QStringLiteral("-window"), QStringLiteral("root"),
                                                     QStringLiteral("png:-")}));
        return pantalla.isNull() ? pantalla : pantalla.copy(QRect(m_origen, QSize(532, 423)));
    }

    void Clic(int x, int y)
    {
        Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                             QString::number(m_origen.x() + x), QString::number(m_origen.y() + y),
                                             QStringLiteral("click"), QStringLiteral("1")});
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

    void cleanupTestCase()
    {
        m_juego.kill();
        m_juego.waitForFinished();
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    // Started from an unrelated working directory, as a desktop menu would.
    void nuevaPalabraYUnaLetra()
    {
        // The build's program, or the one named by the installation test.
        const QString programa = qEnvironmentVariableIsSet("VERORAVO_PROGRAMA")
                                     ? qEnvironmentVariable("VERORAVO_PROGRAMA")
                                     : QStringLiteral(VERORAVO_BIN_DIR "/veroravo");
        const QString carpeta = QFileInfo(programa).canonicalPath();
        QVERIFY2(QFile::exists(carpeta + QStringLiteral("/veroravo.dat")), qPrintable(carpeta));
        m_juego.setWorkingDirectory(m_trabajo.path());
        m_juego.start(programa, {});
        QVERIFY(m_juego.waitForStarted());

        const QByteArray ventana = Ejecutar(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--sync"),
                                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QStringLiteral("^Programa  Veroravo $")})
                                       .trimmed()
                                       .split('\n')
                                       .value(0);
        QVERIFY2(!ventana.isEmpty(), "the window never appeared");
        const QList<QByteArray> geometria =
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                                 QString::fromLatin1(ventana)})
                .split('\n');
        for (const QByteArray &linea : geometria) {
            if (linea.startsWith("X="))
                m_origen.setX(linea.mid(2).toInt());
            else if (linea.startsWith("Y="))
                m_origen.setY(linea.mid(2).toInt());
            else if (linea.startsWith("WIDTH="))
                QCOMPARE(linea.mid(6).toInt(), 532);
            else if (linea.startsWith("HEIGHT="))
                QCOMPARE(linea.mid(7).toInt(), 423);
        }
        QTest::qWait(500);
        const QImage antes = Captura();
        QVERIFY(!antes.isNull());

        Clic(24 + 9 + 52, 168 + 8 + 13); // Nueva Palabra
        Clic(252 + 3, 248 + 20);         // the E's upright
        const QImage despues = Captura();
        despues.save(QDir(QStringLiteral(VERORAVO_BIN_DIR)).filePath(QFileInfo(carpeta).fileName() +
                                                                     QStringLiteral("-captura.png")));

        QVERIFY2(RegionDistinta(antes, despues, QRect(45, 60, 445, 80)), "the definition did not change");
        QVERIFY2(RegionDistinta(antes, despues, QRect(96, 1, 340, 37)), "the hidden word did not change");
        QVERIFY2(RegionDistinta(antes, despues, QRect(24 + 280, 168 + 29, 41, 30)), "LEDLetras did not change");
        QVERIFY(HayColor(despues, QRect(24 + 280, 168 + 29, 41, 30), QColor(0, 255, 0)));
        QCOMPARE(m_juego.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(PruebaReal)
#include "prueba_real.moc"
