// The real word list in data/ and the word file built from it.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ListaPalabras.h"

namespace {

QByteArray Leer(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Lower case without accents, but ñ kept apart from n.
QString Llano(const QString &texto)
{
    QString llano;
    for (const QChar c : texto.toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) {
            if (c == QChar(0x0303) && llano.endsWith(QLatin1Char('n')))
                llano.back() = QChar(0xF1);
            continue;
        }
        llano += c;
    }
    return llano;
}

// The word, its plural, diminutive, other gender, or a word built on its stem.
QString Delata(const QString &palabra, const QString &definicion)
{
    const QString w = Llano(palabra);
    QSet<QString> formas = {w, w + "s", w + "es", w + "ito", w + "ita", w + "cito", w + "cita"};
    if (w.endsWith('a') || w.endsWith('e') || w.endsWith('o')) {
        const QString raiz = w.chopped(1);
        for (const char *fin : {"ito", "ita", "itos", "itas", "illo", "illa", "on"})
            formas.insert(raiz + fin);
    }
    if (w.endsWith('a') || w.endsWith('o'))
        for (const char *fin : {"o", "a", "os", "as"})
            formas.insert(w.chopped(1) + fin);
    QString raiz;
    if (w.size() >= 6 && (w.endsWith("ar") || w.endsWith("er") || w.endsWith("ir")))
        raiz = w.chopped(2);
    else if (w.size() >= 5)
        raiz = QStringLiteral("aeiou").contains(w.back()) ? w.chopped(1) : w;
    static const QRegularExpression letras(QStringLiteral("[a-z\u00f1]+"));
    for (auto it = letras.globalMatch(Llano(definicion)); it.hasNext();) {
        const QString token = it.next().captured();
        if (formas.contains(token) || (raiz.size() >= 4 && token.startsWith(raiz)))
            return token;
    }
    return {};
}

} // namespace

class PruebaListaPalabras : public QObject {
    Q_OBJECT
    QByteArray m_fuente;
    std::vector<EntradaLista> m_entradas;

private slots:
    void initTestCase()
    {
        m_fuente = Leer(QStringLiteral(VERORAVO_LISTA));
        QVERIFY(!m_fuente.isEmpty());
        std::string error;
        QVERIFY2(LeerLista(m_fuente.toStdString(), m_entradas, error), error.c_str());
    }

    void palabrasDelDiccionario()
    {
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
        QVERIFY2(ausentes.isEmpty(), qPrintable(ausentes.join(' ')));
    }

    void definiciones()
    {
        QStringList faltas;
        for (const EntradaLista &entrada : m_entradas) {
            const QString palabra = QString::fromStdString(Windows1252AUtf8(entrada.palabra));
            const QString definicion = QString::fromStdString(Windows1252AUtf8(entrada.definicion));
            if (definicion.size() < 40 || definicion.size() > 180)
                faltas << palabra + ": length " + QString::number(definicion.size());
            if (!definicion.front().isUpper() && definicion.front() != QChar(0xBF) && definicion.front() != QChar(0xA1))
                faltas << palabra + ": no capital first letter";
            if (!definicion.endsWith('.'))
                faltas << palabra + ": no final period";
            if (definicion.contains('&'))
                faltas << palabra + ": holds an ampersand";
            if (definicion.contains(QStringLiteral("  ")) || definicion.trimmed() != definicion)
                faltas << palabra + ": stray spaces";
            if (const QString delator = Delata(palabra, definicion); !delator.isEmpty())
                faltas << palabra + ": gives itself away with '" + delator + "'";
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
    }

    void formasDeUnaMismaPalabra()
    {
        QSet<Texto> palabras;
        for (const EntradaLista &entrada : m_entradas)
            palabras.insert(entrada.palabra);
        QStringList pares;
        for (const Texto &w : palabras) {
            for (const Texto &otra : {w + "S", w + "ES"})
                if (palabras.contains(otra))
                    pares << QString::fromStdString(w + "/" + otra);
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
            const auto n = entrada.palabra.size();
            cortas += n <= 3;
            medias += n >= 5 && n <= 10;
            largas += n >= 11;
            conEnhe += entrada.palabra.find('\xD1') != Texto::npos;
        }
        QVERIFY2(cortas <= 3646 / 50, qPrintable(QString::number(cortas)));
        QVERIFY2(medias >= 3646 * 7 / 10, qPrintable(QString::number(medias)));
        QVERIFY2(largas >= 200, qPrintable(QString::number(largas)));
        QVERIFY(conEnhe >= 30);
    }

    void ordenada()
    {
        for (std::size_t i = 1; i < m_entradas.size(); ++i)
            QVERIFY2(m_entradas[i - 1].palabra < m_entradas[i].palabra, m_entradas[i].palabra.c_str());
    }

    // Read back exactly as the game reads it, the built file is the list.
    void archivoConstruido()
    {
        const QByteArray datos = Leer(QStringLiteral(VERORAVO_DAT));
        QCOMPARE(datos.size(), qsizetype(3646 * 271));
        std::string texto;
        std::string error;
        QVERIFY2(VolcarArchivo(datos.toStdString(), texto, error), error.c_str());
        QCOMPARE(QByteArray::fromStdString(texto), m_fuente);
    }
};

QTEST_GUILESS_MAIN(PruebaListaPalabras)
#include "prueba_lista_palabras.moc"
