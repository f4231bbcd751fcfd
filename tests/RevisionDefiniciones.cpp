// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RevisionDefiniciones.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <utility>

namespace {

// Grammar words and the list's own defining vocabulary: sharing them says
// nothing about a word's family or about two definitions being one.
const QSet<QString> &Vacias()
{
    // Built once, on first use. The entries have no accents because they are compared with tokens
    // that have already passed through Llano.
    static const QSet<QString> vacias = [] {
        QSet<QString> set;
        const QString lista = QStringLiteral(
            "a al algo alguien algun alguna algunas alguno algunos ante antes asi aun bajo bien cada casi "
            "como con contra cual cuales cualquier cuando cuanto de del desde donde dos durante e el ella "
            "ellas ellos en entre era es esa esas ese eso esos esta estan estas este esto estos fue ha hace "
            "hacen hacia han hasta hay la las le les lo los mas me mediante menos mientras mismo misma "
            "mismos mismas mucho muchos mucha muchas muy ni no nos o otra otras otro otros para pero poco "
            "pocos poca pocas por porque puede pueden que quien quienes se segun ser si sin sino sobre "
            "solo son su sus suele suelen tal tambien tan tanto te tiene tienen todo toda todos todas tras "
            "tres u un una unas uno unos usa usado usada y ya sea estar dicho persona cosa parte forma tipo "
            "hecho hecha sirve modo manera veces vez dia dias ven");
        for (const QString &w : lista.split(' '))
            set.insert(w);
        return set;
    }();
    return vacias;
}

// Popular and learned forms of one root: a word holding one must not be
// defined with the other (ACUEDUCTO with «agua», DIVINO with «Dios»).
constexpr std::pair<const char *, const char *> Dobletes[] = {
    {"agua", "acu"},        {"agua", "hidr"},      {"hijo", "fili"},     {"ojo", "ocul"},
    {"oreja", "auri"},      {"hierro", "ferr"},    {"tierra", "terr"},   {"cuerpo", "corp"},
    {"ley", "leg"},         {"noche", "noct"},     {"leche", "lact"},    {"dios", "div"},
    {"mover", "mot"},       {"movi", "mot"},       {"mueve", "mot"},     {"helado", "gel"},
    {"hielo", "gel"},       {"calcio", "cal"},     {"conduc", "duct"},   {"padre", "patr"},
    {"madre", "matr"},      {"hermano", "frat"},   {"boca", "oral"},     {"mano", "manu"},
    {"dedo", "digit"},      {"diente", "dent"},    {"lengua", "lingu"},  {"pecho", "pector"},
    {"piel", "derm"},       {"fuego", "igni"},     {"luna", "lunar"},    {"sol", "solar"},
    {"rio", "fluvi"},       {"lluvia", "pluvi"},   {"viento", "eolic"},  {"casa", "domest"},
    {"ciudad", "urban"},    {"pueblo", "popul"},   {"iglesia", "eclesi"},
    {"vida", "vital"},      {"muerte", "mort"},    {"oro", "aur"},       {"plata", "argent"},
    {"caballo", "equ"},     {"toro", "taur"},      {"oveja", "ovin"},    {"cerdo", "porc"},
    {"pez", "pisc"},        {"arbol", "arbor"},    {"hoja", "foli"},     {"semilla", "semin"},
    {"sangre", "sangu"},    {"hueso", "ose"},      {"nariz", "nasal"},   {"cabeza", "capit"},
    {"oido", "audi"},       {"oir", "audi"},       {"ver", "vis"},       {"mirar", "vis"},
    {"decir", "dict"},      {"dice", "dict"},      {"hacer", "fact"},    {"hecho", "fact"},
    {"escribir", "escrit"}, {"leer", "lect"},      {"nombre", "nomin"},  {"dinero", "pecun"},
    {"guerra", "belic"},    {"siglo", "secul"},    {"ano", "anual"},     {"mes", "mensu"},
    {"numero", "numer"},    {"voz", "voc"},        {"estruendo", "truen"}, {"cuello", "coll"},
    {"vuelta", "volt"},     {"cuerda", "cord"},    {"fuerza", "forz"},   {"fuerte", "fort"},
    {"puerta", "port"},     {"puerto", "port"},    {"cuento", "cont"},   {"cuenta", "cont"},
    {"nuevo", "nov"},       {"muela", "mol"},      {"bueno", "bon"},     {"fiesta", "fest"},
    {"tiempo", "tempor"},   {"siete", "sept"},     {"diez", "dec"},      {"cien", "cent"},
    {"fuego", "hogu"},      {"rueda", "rulet"},
};

// Endings that many unrelated words share: «mente» is no hint of PENSAMIENTO.
const QSet<QString> Sufijos = {"ment", "mient", "cion", "dad", "ador", "ante", "ente", "ando", "iendo",
                               "able", "ible"};

// What a three-letter verb stem becomes in a form or a derived word (SONAR, «sonido»).
const QSet<QString> Derivados = {"ido", "ida", "idos", "idas", "ado", "ada", "ados", "adas", "ando",
                                 "iendo", "ante", "ente", "or", "ora", "a", "o", "e", "as", "os",
                                 "es", "an", "en", "aba", "ia", "ero", "era"};

bool EsVocal(QChar c)
{
    return QStringLiteral("aeiou").contains(c);
}

bool EsInfinitivo(const QString &w)
{
    return w.endsWith(QLatin1String("ar")) || w.endsWith(QLatin1String("er")) ||
           w.endsWith(QLatin1String("ir"));
}

// A form and the forms its diphthongs alternate with: cuerpo/corpo, tierra/terra.
QSet<QString> Variantes(const QString &x)
{
    QString sinUe = x;
    sinUe.replace(QLatin1String("ue"), QLatin1String("o"));
    QString sinIe = x;
    sinIe.replace(QLatin1String("ie"), QLatin1String("e"));
    QString sinAmbos = sinUe;
    sinAmbos.replace(QLatin1String("ie"), QLatin1String("e"));
    QSet<QString> vs = {x, sinUe, sinIe, sinAmbos};
    // Iterates over a copy because the set itself grows in the loop. Each variant also gets an
    // ll→l form, so "calle" adds "cale".
    for (QString v : QSet<QString>(vs)) {
        vs.insert(v.replace(QLatin1String("ll"), QLatin1String("l")));
    }
    // A leading h is dropped as well: "hierro" yields hierro, herro, ierro and erro.
    for (const QString &v : QSet<QString>(vs))
        if (v.startsWith('h'))
            vs.insert(v.mid(1));
    return vs;
}

// Only the first ending that fits is removed, and at least four letters must remain. So
// "canciones" loses "iones" and becomes "canc", while "naciones" keeps "ion" and loses only "es",
// becoming "nacion". Infinitives of six or more letters lose -ar/-er/-ir instead: "escribir"
// becomes "escrib". A final vowel then goes: "cuerpo" becomes "cuerp".
QString Raiz(QString x)
{
    if (x.size() >= 6 && EsInfinitivo(x))
        return x.chopped(2);
    for (const char *fin : {"iones", "ion", "es", "s"}) {
        const QLatin1String f(fin);
        if (x.size() - f.size() >= 4 && x.endsWith(f)) {
            x.chop(f.size());
            break;
        }
    }
    if (x.size() >= 4 && EsVocal(x.back()))
        x.chop(1);
    return x;
}

QStringList Palabras(const QString &texto)
{
    // Runs of a-z and ñ taken after Llano. Anything else splits words, so "Río-grande" gives rio
    // and grande.
    static const QRegularExpression letras(QStringLiteral("[a-z\u00f1]+"));
    QStringList palabras;
    for (auto it = letras.globalMatch(Llano(texto)); it.hasNext();)
        palabras << it.next().captured();
    return palabras;
}

// Plural, diminutive or other gender of the word itself.
bool EsFormaDe(const QString &token, const QString &w)
{
    // Only whole-token equality counts. For "casa" the forms include casas, casita, casitas,
    // casilla, cason and caso.
    QSet<QString> formas = {w, w + "s", w + "es", w + "ito", w + "ita", w + "cito", w + "cita"};
    if (w.endsWith('a') || w.endsWith('e') || w.endsWith('o')) {
        for (const char *fin : {"ito", "ita", "itos", "itas", "illo", "illa", "on"})
            formas.insert(w.chopped(1) + fin);
    }
    if (w.endsWith('a') || w.endsWith('o'))
        for (const char *fin : {"o", "a", "os", "as"})
            formas.insert(w.chopped(1) + fin);
    return formas.contains(token);
}

// For each pair of variants there are three tests. The token's root may lie inside the word. The
// word's root, or the word minus its last letter, may lie inside the token. Or a five-letter
// infinitive's three-letter stem may be followed by a derived ending. SONAR and «sonido» pass only
// the last test: the stem is "son" and the ending is "ido".
bool CompartenRaiz(const QString &token, const QString &w)
{
    const QSet<QString> formasPalabra = Variantes(w);
    const QSet<QString> formasToken = Variantes(token);
    for (const QString &wv : formasPalabra) {
        QSet<QString> raices = {Raiz(wv)};
        if (wv.size() >= 5)
            raices.insert(wv.chopped(1));
        for (const QString &tv : formasToken) {
            const QString rt = Raiz(tv);
            if (Sufijos.contains(rt))
                continue;
            // Roots under four letters never count here. Three-letter tokens are handled in
            // DelatorDeFamilia.
            if (rt.size() >= 4 && wv.contains(rt))
                return true;
            for (const QString &r : raices)
                if (r.size() >= 4 && tv.contains(r))
                    return true;
            if (wv.size() == 5 && EsInfinitivo(wv) && tv.startsWith(wv.left(3)) && Derivados.contains(tv.mid(3)))
                return true;
        }
    }
    return false;
}

bool EsDoblete(const QString &token, const QString &w)
{
    for (const auto &[popular, culta] : Dobletes) {
        const QLatin1String p(popular);
        const QLatin1String c(culta);
        // Learned forms under four letters match only inside the word, never as a token prefix.
        // ACUEDUCTO with «agua» matches because "agua" starts the token and "acu" is inside the
        // word.
        if ((token.startsWith(p) && w.contains(c)) || (c.size() >= 4 && token.startsWith(c) && w.contains(p)))
            return true;
    }
    return false;
}

} // namespace

// Lower-cases the text, then uses decomposition (NFD) to split accented letters into a base letter
// and marks. Marks are dropped, except a combining tilde after n, which is folded back into ñ. So
// "Canción" becomes "cancion" and "Año" becomes "año".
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

// Returns the first giveaway token, or an empty string. Forms of the word are checked before the
// length and stop-word filter, so they always count.
QString DelatorDeFamilia(const QString &palabra, const QString &definicion)
{
    const QString w = Llano(palabra);
    for (const QString &token : Palabras(definicion)) {
        if (EsFormaDe(token, w))
            return token;
        if (token.size() < 3 || Vacias().contains(token))
            continue;
        // A three-letter token counts only as the start of a word variant at most three letters
        // longer. For SOLAR, «sol» is caught.
        if (token.size() == 3) {
            for (const QString &wv : Variantes(w))
                if (wv.startsWith(token) && wv.size() - token.size() <= 3)
                    return token;
            continue;
        }
        if (CompartenRaiz(token, w) || EsDoblete(token, w))
            return token;
    }
    return {};
}

// The id table is static and shared by all calls, so ids from different definitions compare. A
// token keeps the first six letters of its root, so "escribe" and "escribir" share "escrib". The
// result is sorted with duplicates removed.
std::vector<int> ContenidoDe(const QString &definicion)
{
    static QHash<QString, int> ids;
    std::vector<int> contenido;
    for (const QString &token : Palabras(definicion)) {
        if (token.size() < 4 || Vacias().contains(token))
            continue;
        const QString raiz = Raiz(token).left(6);
        // The table's size before insertion, so new roots get 0, 1, 2 and so on.
        const int id = static_cast<int>(ids.size());
        contenido.push_back(ids.contains(raiz) ? ids.value(raiz) : (ids.insert(raiz, id), id));
    }
    std::sort(contenido.begin(), contenido.end());
    contenido.erase(std::unique(contenido.begin(), contenido.end()), contenido.end());
    return contenido;
}

bool CasiIguales(const std::vector<int> &a, const std::vector<int> &b)
{
    std::size_t comunes = 0;
    // A merge walk over both lists, which must be sorted without duplicates, as ContenidoDe
    // returns them.
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j)
            ++i;
        else if (*j < *i)
            ++j;
        else
            ++comunes, ++i, ++j;
    }
    // At least 3 shared ids, making up more than half of the longer list. With sizes 5 and 6, 4
    // shared passes (8 > 6) but 3 fails (6 > 6 is false).
    return comunes >= 3 && 2 * comunes > std::max(a.size(), b.size());
}

QString AperturaDe(const QString &definicion)
{
    QStringList palabras = Palabras(definicion);
    // Drops the opening «dicho de» together with the word after it, and also an article before
    // that word. "Dicho de una persona" drops four words and "dicho de algo" drops three.
    if (palabras.size() >= 4 && palabras[0] == QLatin1String("dicho") && palabras[1] == QLatin1String("de"))
        palabras = palabras.mid(palabras[2] == QLatin1String("un") || palabras[2] == QLatin1String("una") ? 4 : 3);
    // Empty when fewer than six words remain to compare.
    return palabras.size() >= 6 ? palabras.mid(0, 6).join(' ') : QString();
}

QStringList FaltasDeEstilo(const QString &definicion)
{
    QStringList faltas;
    static const QRegularExpression comillas(QStringLiteral("[\"'\u201C\u201D\u2018\u2019]"));
    if (definicion.contains(comillas))
        faltas << QStringLiteral("quotes other than «»");
    // These checks work on the raw text, so they are case-sensitive. Only the first «Dicho de » is
    // checked: a colon must follow it with no comma before that colon, so "Dicho de algo, que…" is
    // flagged.
    if (const qsizetype dicho = definicion.indexOf(QLatin1String("Dicho de ")); dicho >= 0) {
        const qsizetype dosPuntos = definicion.indexOf(':', dicho);
        const qsizetype coma = definicion.indexOf(',', dicho);
        if (dosPuntos < 0 || (coma >= 0 && coma < dosPuntos))
            faltas << QStringLiteral("«Dicho de …» without its colon");
    }
    if (definicion.startsWith(QLatin1String("Que le ")) || definicion.startsWith(QLatin1String("Que les ")))
        faltas << QStringLiteral("loose relative «Que le…»");
    if (definicion.contains(QChar(0x2014)) || definicion.contains(QChar(0x2013)) || definicion.contains(QChar(0x2026)))
        faltas << QStringLiteral("dash or ellipsis character");
    return faltas;
}
