// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "ArchivoPrueba.h"

namespace {
// The clock these tests control: init points HoraCalendario at LeerHoraFija, so SorteoRegistro
// sees whatever second a case stores here.
std::int64_t HoraFija = 0;
std::int64_t LeerHoraFija() { return HoraFija; }
} // namespace

class PruebaArchivo : public QObject {
    Q_OBJECT
    QTemporaryDir m_carpeta;

    // Paths point into a temporary folder that lives as long as the test object and is removed
    // with it.
    std::string Ruta(const char *nombre) const { return m_carpeta.filePath(nombre).toStdString(); }

private slots:
    // Runs before each case, so no draw ever depends on the real time.
    void init() { HoraCalendario = LeerHoraFija; }
    // Runs after each case and restores the default word file path, which leeRegistro and
    // fallaSinArchivoLegible overwrite.
    void cleanup() { RutaArchivoPalabras = NombreArchivoPalabras; }

    void generador_data()
    {
        QTest::addColumn<qint64>("semilla");
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("indice");
        // Each row holds a seed, the first value Aleatorio gives after seeding with it, and the
        // record SorteoRegistro picks when the clock reads that seed. In every row the index is
        // the value modulo 3646: 1000 gives 346000, and 346000 − 94 × 3646 = 3276.
        QTest::newRow("0") << qint64(0) << 0 << 0;
        QTest::newRow("1") << qint64(1) << 346 << 346;
        QTest::newRow("1000") << qint64(1000) << 346000 << 3276;
        QTest::newRow("1800000000") << qint64(1800000000) << 29750470 << 2756;
        // Seeds whose drawn state has the top bit of its high half set: the
        // draw must clear it. 6206703 * 346 = 2^31 + 35590, and the carry of
        // 6206703 * 20021 + 1 into the high half is 28.
        QTest::newRow("bit alto: justo pasado 2^31") << qint64(6206703) << 35618 << 2804;
        // The seed 12345678 is not small, so its value is no longer 346 times the seed.
        QTest::newRow("bit alto: 12345678") << qint64(12345678) << 2124120997 << 1503;
        QTest::newRow("bit alto: fecha de 2026") << qint64(1768881016) << 101 << 101;
    }
    void generador()
    {
        QFETCH(qint64, semilla);
        QFETCH(int, valor);
        QFETCH(int, indice);
        SembrarAleatorio(static_cast<std::uint32_t>(semilla));
        // Seeding fixes the state, so the first draw after it is always the same.
        QCOMPARE(Aleatorio(), valor);
        HoraFija = semilla;
        // The same seed, now reaching the draw through the fixed clock.
        QCOMPARE(SorteoRegistro(), indice);
    }

    void mismoSegundoMismoRegistro()
    {
        // Two draws in the same second pick the same record, and the next second picks another; at
        // 1800000000 the generador table gives record 2756.
        HoraFija = 1800000000;
        const auto primero = SorteoRegistro();
        QCOMPARE(SorteoRegistro(), primero);
        HoraFija = 1800000001;
        QVERIFY(SorteoRegistro() != primero);
    }

    void leeRegistro_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("recortar");
        QTest::addColumn<bool>("leido");
        QTest::addColumn<QByteArray>("palabra");
        QTest::addColumn<QByteArray>("definicion");
        // Columns: the record to read, the bytes cut from the file's end, whether LeerRegistro
        // succeeds, and the word and definition it must give.
        QTest::newRow("primero") << 0 << 0 << true << QByteArray("PRIMERO") << QByteArray("uno");
        QTest::newRow("ultimo") << 3645 << 0 << true << QByteArray("ULTIMO") << QByteArray("fin");
        // Cutting one byte leaves the last record incomplete, so it is refused, while the record
        // before it stays readable.
        QTest::newRow("ultimo cortado un byte") << 3645 << 1 << false << QByteArray() << QByteArray();
        QTest::newRow("penultimo de un archivo cortado")
            << 3644 << 1 << true << QByteArray("PENULTIMO") << QByteArray("");
        // A definition that fills all 255 bytes with no zero after it is still read whole.
        QTest::newRow("definicion sin cero")
            << 9 << 0 << true << QByteArray("W") << QByteArray(255, 'd');
        QTest::newRow("palabra de quince") << 8 << 0 << true << QByteArray("ABCDEFGHIJKLMNO")
                                           << QByteArray("z");
        QTest::newRow("palabra con enhe") << 10 << 0 << true << QByteArray("\xD1U") << QByteArray("ave");
        // A word the keys cannot complete is read as nothing at all.
        QTest::newRow("palabra de dieciseis sin cero") << 7 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("registro todo ceros") << 11 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("palabra vacia") << 12 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("minusculas") << 13 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("guion") << 14 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("todo 0xFF") << 15 << 0 << false << QByteArray() << QByteArray();
        QTest::newRow("enhe minuscula") << 16 << 0 << false << QByteArray() << QByteArray();
    }
    void leeRegistro()
    {
        QFETCH(int, indice);
        QFETCH(int, recortar);
        QFETCH(bool, leido);
        QFETCH(QByteArray, palabra);
        QFETCH(QByteArray, definicion);

        // These records are written verbatim at their indices. Records 9, 11 and 15 show the
        // layout: 271 bytes each, made of a 16-byte word field and a 255-byte definition field.
        const std::map<std::size_t, std::string> especiales = {
            {0, Registro("PRIMERO", "uno")},
            {7, std::string(16, 'W') + std::string(255, 'd') + "SIGUIENTE"},
            {8, Registro("ABCDEFGHIJKLMNO", "z")},
            {9, "W" + std::string(15, '\0') + std::string(255, 'd')},
            {10, Registro("\xD1U", "ave")},
            {11, std::string(271, '\0')},
            {12, Registro("", "nada")},
            {13, Registro("gato", "x")},
            {14, Registro("MEDIO-DIA", "x")},
            {15, std::string(271, '\xFF')},
            {16, Registro("\xF1U", "x")},
            {3644, Registro("PENULTIMO", "")},
            {3645, Registro("ULTIMO", "fin")},
        };
        RutaArchivoPalabras = Ruta("palabras.dat");
        // 3646 records, so 3645 is the last index; recortar bytes are cut from the end of the
        // file.
        EscribirArchivoPrueba(RutaArchivoPalabras, 3646, especiales, static_cast<std::size_t>(recortar));

        RegistroPalabra registro;
        QCOMPARE(LeerRegistro(indice, registro), leido);
        if (leido) {
            QCOMPARE(QByteArray::fromStdString(PalabraDe(registro)), palabra);
            QCOMPARE(QByteArray::fromStdString(DefinicionDe(registro)), definicion);
        }
    }

    void fallaSinArchivoLegible_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("no existe") << "no existe";
        QTest::newRow("carpeta") << "carpeta";
        QTest::newRow("vacio") << "vacio";
        QTest::newRow("menos de un registro") << "corto";
        QTest::newRow("tuberia sin escritor") << "tuberia";
        QTest::newRow("dispositivo") << "dispositivo";
        QTest::newRow("sin permiso de lectura") << "sin permiso";
    }
    void fallaSinArchivoLegible()
    {
        QFETCH(QString, caso);
        if (caso == "sin permiso" && ::geteuid() == 0)
            QSKIP("root reads a file of mode 000");
        const QString ruta = Preparar(caso);
        // Points the reader at the prepared path; cleanup puts the default back.
        RutaArchivoPalabras = ruta.toStdString();

        // A FIFO with no writer would hold a blocking open for good.
        QElapsedTimer reloj;
        reloj.start();
        RegistroPalabra registro;
        // Both the record reader and the usability check must refuse every case.
        QVERIFY(!LeerRegistro(0, registro));
        QVERIFY(!ArchivoPalabrasUtilizable(RutaArchivoPalabras));
        QVERIFY(reloj.elapsed() < 1000);
    }

    void utilizable_data()
    {
        QTest::addColumn<int>("registros");
        QTest::addColumn<int>("recortar");
        QTest::addColumn<bool>("sirve");
        QTest::newRow("un registro") << 1 << 0 << true;
        // Two records minus 135 bytes leave 542 − 135 = 407 bytes: one whole record plus 136
        // bytes. A single whole record is enough, while 270 bytes are not.
        QTest::newRow("uno y medio") << 2 << 135 << true;
        QTest::newRow("uno menos un byte") << 1 << 1 << false;
        QTest::newRow("vacio") << 0 << 0 << false;
    }
    void utilizable()
    {
        QFETCH(int, registros);
        QFETCH(int, recortar);
        QFETCH(bool, sirve);
        const std::string ruta = Ruta("utilizable.dat");
        EscribirArchivoPrueba(ruta, static_cast<std::size_t>(registros), {}, static_cast<std::size_t>(recortar));
        QCOMPARE(ArchivoPalabrasUtilizable(ruta), sirve);
    }

private:
    // Builds, inside the temporary folder, whatever the case names and returns the path to read. A
    // name with no branch, such as «no existe», gets a path where nothing exists.
    QString Preparar(const QString &caso)
    {
        const QString ruta = m_carpeta.filePath(caso);
        if (caso == "carpeta") {
            QDir().mkpath(ruta);
        } else if (caso == "vacio") {
            EscribirArchivoPrueba(ruta.toStdString(), 0);
        } else if (caso == "corto") {
            EscribirArchivoPrueba(ruta.toStdString(), 1, {}, 1);
        } else if (caso == "tuberia") {
            // Clears any entry of that name so that mkfifo does not fail on it.
            QFile::remove(ruta);
            ::mkfifo(ruta.toLocal8Bit().constData(), 0600);
        } else if (caso == "dispositivo") {
            // A character device that reads as endless zeros and is not a regular file.
            return QStringLiteral("/dev/zero");
        } else if (caso == "sin permiso") {
            EscribirArchivoPrueba(ruta.toStdString(), 3646);
            // An empty permission set gives the file mode 000.
            QFile::setPermissions(ruta, {});
        }
        return ruta;
    }
};

// Runs the slots as a test program on QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PruebaArchivo)
#include "prueba_archivo.moc"
