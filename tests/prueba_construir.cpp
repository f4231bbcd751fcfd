// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word file builder as a user runs it, where things go wrong: it must
// leave nothing behind and touch nothing but its output.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

// The size of a full output: 3646 records of 271 bytes, 988066 bytes.
constexpr qint64 LargoDat = 3646 * 271;

// Every entry of a folder: name, kind, link target, size and content digest.
QStringList Inventario(const QString &carpeta)
{
    QStringList lista;
    // Hidden and system entries are listed too, so a leftover dot-file, FIFO or broken link would
    // show; subfolders are walked as well.
    for (QDirIterator it(carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        QString linea = QDir(carpeta).relativeFilePath(info.filePath());
        // Links are checked first and described by their target, so a link to a folder or file is
        // never followed or read through.
        if (info.isSymLink()) {
            linea += " -> " + info.symLinkTarget();
        } else if (info.isDir()) {
            linea += '/';
        } else {
            QFile archivo(info.filePath());
            archivo.open(QIODevice::ReadOnly);
            linea += ' ' + QString::number(info.size()) + ' ' +
                     QCryptographicHash::hash(archivo.readAll(), QCryptographicHash::Sha1).toHex();
        }
        lista << linea;
    }
    // Sorted, so two inventories compare equal whatever order the iterator took.
    lista.sort();
    return lista;
}

// estado stays −1 when the builder does not finish normally, and every test compares it with 0 or
// 1.
struct Resultado {
    int estado = -1;
    QByteArray salida;
    QByteArray errores;
};

Resultado Construir(const QStringList &argumentos, qint64 limiteArchivo = -1)
{
    QProcess proceso;
    if (limiteArchivo >= 0) {
        // Runs in the child process before the builder starts and caps, as both soft and hard
        // limit, the size of any file it writes.
        proceso.setChildProcessModifier([limiteArchivo] {
            const rlimit limite{static_cast<rlim_t>(limiteArchivo), static_cast<rlim_t>(limiteArchivo)};
            setrlimit(RLIMIT_FSIZE, &limite);
        });
    }
    // CONSTRUIR_DAT is a string-literal macro holding the builder's path.
    proceso.start(QStringLiteral(CONSTRUIR_DAT), argumentos);
    // A timeout of 30 s or an abnormal exit yields a default Resultado.
    if (!proceso.waitForFinished(30000) || proceso.exitStatus() != QProcess::NormalExit)
        return {};
    return {proceso.exitCode(), proceso.readAllStandardOutput(), proceso.readAllStandardError()};
}

} // namespace

class PruebaConstruir : public QObject {
    Q_OBJECT

private slots:
    // Each row names a setup and a phrase that the builder's error output must contain.
    void fallos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("la salida es una carpeta") << "carpeta" << "is a folder";
        QTest::newRow("la salida es la entrada") << "entrada" << "is the input list";
        QTest::newRow("la salida enlaza con la entrada") << "enlace a la entrada" << "is the input list";
        QTest::newRow("falla la escritura") << "escritura" << "cannot write";
        QTest::newRow("la carpeta de salida no existe") << "sin carpeta" << "cannot create a temporary file";
    }
    void fallos()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString lista = dir.filePath(QStringLiteral("palabras.txt"));
        QVERIFY(QFile::copy(QStringLiteral(VERORAVO_LISTA), lista));
        QString salida = dir.filePath(QStringLiteral("veroravo.dat"));
        qint64 limite = -1;
        if (caso == "carpeta") {
            // A folder already at the output path, holding someone else's file, which must survive
            // untouched.
            QVERIFY(dir.mkdir(QStringLiteral("veroravo.dat")));
            QFile dentro(dir.filePath(QStringLiteral("veroravo.dat/nota")));
            QVERIFY(dentro.open(QIODevice::WriteOnly));
            dentro.write("de otro");
        } else if (caso == "entrada") {
            salida = lista;
        } else if (caso == "enlace a la entrada") {
            // The output path is a symlink to the list, so the builder must recognise the input
            // through the link.
            QVERIFY(QFile::link(lista, salida));
        } else if (caso == "escritura") {
            // The old output stays whole when the new one cannot be written.
            QFile vieja(salida);
            QVERIFY(vieja.open(QIODevice::WriteOnly));
            vieja.write("la salida anterior");
            // Half the full output size, so writing fails partway through.
            limite = LargoDat / 2;
        } else if (caso == "sin carpeta") {
            // The parent folder «no» does not exist.
            salida = dir.filePath(QStringLiteral("no/veroravo.dat"));
        }
        // A snapshot after setup. The failed run must leave everything exactly as it was,
        // including the old output and the list.
        const QStringList antes = Inventario(carpeta.path());

        const Resultado r = Construir({lista, salida}, limite);
        QCOMPARE(r.estado, 1);
        QVERIFY2(r.errores.contains(motivo.toUtf8()), r.errores.constData());
        QCOMPARE(Inventario(carpeta.path()), antes);
    }

    // A file or link already bearing a temporary-looking name is never
    // followed: the link's target and the link stay as they were.
    void nombresPlantados()
    {
        QTemporaryDir carpeta;
        const QDir dir(carpeta.path());
        const QString lista = dir.filePath(QStringLiteral("palabras.txt"));
        QVERIFY(QFile::copy(QStringLiteral(VERORAVO_LISTA), lista));
        QFile victima(dir.filePath(QStringLiteral("victima.txt")));
        QVERIFY(victima.open(QIODevice::WriteOnly));
        victima.write("no me toques");
        victima.close();
        // Both veroravo.dat.tmp, a link to victima.txt, and .veroravo.dat.tmp are planted where a
        // temporary file could be named. The build must still succeed without writing through
        // either of them.
        QVERIFY(QFile::link(victima.fileName(), dir.filePath(QStringLiteral("veroravo.dat.tmp"))));
        QFile plantado(dir.filePath(QStringLiteral(".veroravo.dat.tmp")));
        QVERIFY(plantado.open(QIODevice::WriteOnly));
        plantado.write("plantado");
        plantado.close();
        const QStringList antes = Inventario(carpeta.path());

        const Resultado r = Construir({lista, dir.filePath(QStringLiteral("veroravo.dat"))});
        QCOMPARE(r.estado, 0);
        QStringList despues = Inventario(carpeta.path());
        // The trailing space matches only the finished output's own line, never a .tmp name.
        // Exactly one such line must appear, at full size, and every other entry must be
        // unchanged.
        const QStringList nuevas = QStringList(despues).filter(QStringLiteral("veroravo.dat "));
        QCOMPARE(nuevas.size(), 1);
        QVERIFY(nuevas.first().startsWith(QStringLiteral("veroravo.dat %1 ").arg(LargoDat)));
        despues.removeAll(nuevas.first());
        QCOMPARE(despues, antes);
        // The finished output must be readable by other users.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("veroravo.dat"))).permissions() & QFileDevice::ReadOther,
                 QFileDevice::ReadOther);
    }

    void ayuda()
    {
        const Resultado r = Construir({QStringLiteral("--help")});
        QCOMPARE(r.estado, 0);
        // Help goes to standard output with exit code 0 and nothing on standard error.
        QVERIFY(r.salida.startsWith("usage: construir_dat"));
        QVERIFY(r.errores.isEmpty());
    }

    // Refused by its size before a byte is read: a sparse 10 GB file costs nothing.
    void volcarArchivoEnorme()
    {
        QTemporaryDir carpeta;
        QFile enorme(carpeta.filePath(QStringLiteral("enorme.dat")));
        QVERIFY(enorme.open(QIODevice::WriteOnly));
        QVERIFY(enorme.resize(10'000'000'000LL));
        enorme.close();
        QElapsedTimer reloj;
        reloj.start();
        const Resultado r = Construir({QStringLiteral("--volcar"), enorme.fileName()});
        // Two seconds is far too short to read 10 GB.
        QVERIFY(reloj.elapsed() < 2000);
        QCOMPARE(r.estado, 1);
        QVERIFY(r.salida.isEmpty());
        // The refusal must quote the file's size in bytes.
        QVERIFY2(r.errores.contains("10000000000 bytes"), r.errores.constData());
    }

    void volcarTuberia()
    {
        QTemporaryDir carpeta;
        const QString tuberia = carpeta.filePath(QStringLiteral("tuberia.dat"));
        // A FIFO is not a regular file, so --volcar must refuse it with exit code 1.
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {tuberia}), 0);
        const Resultado r = Construir({QStringLiteral("--volcar"), tuberia});
        QCOMPARE(r.estado, 1);
        QVERIFY(r.errores.contains("cannot read a regular file"));
    }
};

// Runs the slots as a test program on QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PruebaConstruir)
#include "prueba_construir.moc"
