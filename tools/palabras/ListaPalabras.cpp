// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListaPalabras.h"

#include <algorithm>
#include <map>

#include "Descifrado.h"
#include "Windows1252.h"

namespace {

// Encodes one code point as one to three UTF-8 bytes, so only values below 0x10000 come out right;
// here it is fed Windows-1252 characters, all of which lie in that range. Example: U+00D1 gives
// 0xC3 0x91, and U+20AC gives 0xE2 0x82 0xAC.
void AnadirUtf8(std::string &salida, char32_t u)
{
    if (u < 0x80) {
        salida += static_cast<char>(u);
    } else if (u < 0x800) {
        salida += static_cast<char>(0xC0 | (u >> 6));
        salida += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (u >> 12));
        salida += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Strict UTF-8: no overlong forms, no surrogates; nullopt when malformed.
std::optional<std::u32string> DecodificarUtf8(std::string_view s)
{
    std::u32string salida;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t u = 0;
        if (b < 0x80) { u = b; }
        else if ((b & 0xE0) == 0xC0) { u = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { u = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { u = b & 0x07; extra = 3; }
        else return std::nullopt;
        // Rejects a sequence whose continuation bytes would run past the end. Example: a lone 0xC3
        // at index 0 of a one-byte string has extra 1, and 0 + 1 >= 1 fails it.
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            u = (u << 6) | (c & 0x3F);
        }
        // The smallest value each length may encode, indexed by the continuation count. Example:
        // 0xC0 0x80 decodes to 0 with extra 1, which is below 0x80, so this overlong form is
        // refused.
        constexpr char32_t Minimo[] = {0, 0x80, 0x800, 0x10000};
        if (u < Minimo[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            return std::nullopt;
        salida += u;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return salida;
}

// Runs on bytes already converted to Windows-1252, where 0xD1 is Ñ; lowercase letters fail.
bool EsLetraDelTeclado(char c)
{
    return (c >= 'A' && c <= 'Z') || c == '\xD1';
}

bool EsControl(char32_t u)
{
    // C0 controls, DEL and the C1 range; tab (0x09) counts, so a second tab in a line is refused.
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

void AnadirEscape(std::string &salida, unsigned char byte)
{
    // Writes the byte as a visible \xHH with uppercase hex digits.
    constexpr char Hex[] = "0123456789ABCDEF";
    salida += "\\x";
    salida += Hex[byte >> 4];
    salida += Hex[byte & 0xF];
}

// "&&" shows one "&"; a single "&" would underline the next character.
bool TieneAmpersandSuelto(const Texto &definicion)
{
    // Each "&&" pair is skipped whole by the extra ++i. Example: "a&&b" passes, while "a&b", a
    // trailing "&" and "&&&" (its third "&") all fail.
    for (std::size_t i = 0; i < definicion.size(); ++i) {
        if (definicion[i] != '&')
            continue;
        if (i + 1 >= definicion.size() || definicion[i + 1] != '&')
            return true;
        ++i;
    }
    return false;
}

std::string Linea(std::size_t numero, const std::string &falta)
{
    return "line " + std::to_string(numero) + ": " + falta;
}

} // namespace

std::optional<Texto> Utf8AWindows1252(std::string_view utf8)
{
    // The whole string is decoded before any mapping, so malformed UTF-8 anywhere, or any code
    // point ByteDe has no byte for, fails the whole conversion.
    const auto unicode = DecodificarUtf8(utf8);
    if (!unicode)
        return std::nullopt;
    Texto salida;
    for (const char32_t u : *unicode) {
        const auto b = ByteDe(u);
        if (!b)
            return std::nullopt;
        salida += *b;
    }
    return salida;
}

std::string Escapado(std::string_view bytes)
{
    std::string salida;
    while (!bytes.empty()) {
        // The longest prefix of up to four bytes that is one valid character.
        std::size_t largo = 0;
        // The loop stops at the first n that decodes to one non-control character; shorter
        // prefixes of a multibyte character fail as truncated. Example: "A\xFF" becomes "A\\xFF",
        // and "\xC3\x91" is copied unchanged.
        for (std::size_t n = 1; n <= std::min<std::size_t>(4, bytes.size()) && largo == 0; ++n)
            if (const auto u = DecodificarUtf8(bytes.substr(0, n)); u && u->size() == 1 && !EsControl((*u)[0]))
                largo = n;
        if (largo == 0) {
            AnadirEscape(salida, static_cast<unsigned char>(bytes.front()));
            largo = 1;
        } else {
            salida.append(bytes.substr(0, largo));
        }
        bytes.remove_prefix(largo);
    }
    return salida;
}

std::string Windows1252AUtf8(std::string_view texto)
{
    std::string salida;
    // Each byte goes through UnicodeDe and is re-encoded, so the result is always valid UTF-8.
    for (const char c : texto)
        AnadirUtf8(salida, UnicodeDe(static_cast<unsigned char>(c)));
    return salida;
}

bool LeerLista(std::string_view utf8, std::vector<EntradaLista> &entradas, std::string &error,
               std::size_t esperadas)
{
    // Checking stops at the first bad line and names it by its 1-based number; entradas may then
    // hold the lines that passed. vistas maps each word to the line that introduced it.
    entradas.clear();
    std::map<Texto, std::size_t> vistas;
    std::size_t numero = 0;
    // A byte-order mark some editors put first is no part of the first word.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    // A final line with no newline is still read, and one trailing newline adds no empty line; a
    // blank line anywhere else, or a second newline at the end, is an "empty line" error.
    while (!utf8.empty()) {
        ++numero;
        const auto salto = utf8.find('\n');
        std::string_view linea = utf8.substr(0, salto);
        utf8.remove_prefix(salto == std::string_view::npos ? utf8.size() : salto + 1);
        // Accepts CRLF line ends.
        if (!linea.empty() && linea.back() == '\r')
            linea.remove_suffix(1);

        // Only the first tab splits the line; any later tab stays in the definition and is caught
        // as a control character.
        const auto tab = linea.find('\t');
        if (linea.empty()) {
            error = Linea(numero, "empty line");
            return false;
        }
        if (tab == std::string_view::npos) {
            error = Linea(numero, "no tab between word and definition");
            return false;
        }
        // Length and letters are checked on the Windows-1252 bytes, so Ñ counts as one byte, and
        // the error quotes the raw input escaped.
        const auto palabra = Utf8AWindows1252(linea.substr(0, tab));
        if (!palabra || palabra->empty() || palabra->size() > TamanoPalabra - 1 ||
            !std::all_of(palabra->begin(), palabra->end(), EsLetraDelTeclado)) {
            error = Linea(numero, "word \"" + Escapado(linea.substr(0, tab)) +
                                      "\" must be 1 to 15 letters A-Z or \xC3\x91");
            return false;
        }
        const auto definicion = Utf8AWindows1252(linea.substr(tab + 1));
        if (!definicion) {
            error = Linea(numero, "definition is not valid UTF-8 text encodable in Windows-1252");
            return false;
        }
        if (definicion->empty()) {
            error = Linea(numero, "definition is empty");
            return false;
        }
        if (std::any_of(definicion->begin(), definicion->end(),
                        [](char c) { return EsControl(UnicodeDe(static_cast<unsigned char>(c))); })) {
            error = Linea(numero, "definition holds a tab or control character: \"" +
                                      Escapado(linea.substr(tab + 1)) + "\"");
            return false;
        }
        if (TieneAmpersandSuelto(*definicion)) {
            error = Linea(numero, "definition holds a lone \"&\" (the window would underline the next "
                                  "character); write \"&&\" for one \"&\"");
            return false;
        }
        // The limit is in Windows-1252 bytes, not UTF-8 bytes: a definition full of accented
        // letters fits even though its UTF-8 form is longer.
        if (definicion->size() > TamanoDefinicion - 1) {
            error = Linea(numero, "definition is " + std::to_string(definicion->size()) +
                                      " bytes in Windows-1252, at most 254 fit");
            return false;
        }
        // emplace keeps the first line number for a word, so a repeat cites the earlier line.
        if (const auto [it, nueva] = vistas.emplace(*palabra, numero); !nueva) {
            error = Linea(numero, "word \"" + Escapado(linea.substr(0, tab)) +
                                      "\" repeats line " + std::to_string(it->second));
            return false;
        }
        entradas.push_back({*palabra, *definicion});
    }
    // The entry count is checked only after every line has passed.
    if (entradas.size() != esperadas) {
        error = std::to_string(entradas.size()) + " entries, exactly " + std::to_string(esperadas) +
                " are needed";
        return false;
    }
    return true;
}

std::string EscribirArchivo(const std::vector<EntradaLista> &entradas)
{
    std::string datos;
    datos.reserve(entradas.size() * TamanoRegistro);
    for (const auto &entrada : entradas) {
        // Zero-initialised, so bytes after the word and after the encrypted definition stay 0; the
        // definition starts at offset TamanoPalabra, and the output is entries times
        // TamanoRegistro bytes.
        RegistroPalabra registro{};
        std::copy(entrada.palabra.begin(), entrada.palabra.end(), registro.begin());
        const Texto cifrada =
            CifrarDefinicion(entrada.definicion, static_cast<std::int32_t>(entrada.definicion.size()));
        std::copy(cifrada.begin(), cifrada.end(), registro.begin() + TamanoPalabra);
        datos.append(registro.data(), registro.size());
    }
    return datos;
}

std::string VolcarRegistro(const RegistroPalabra &registro)
{
    // Shows each byte as UTF-8, with control bytes escaped, giving a word, a tab and the decrypted
    // definition, the same layout LeerLista reads.
    const auto campo = [](const Texto &texto) {
        std::string salida;
        for (const char c : texto) {
            const auto byte = static_cast<unsigned char>(c);
            if (EsControl(UnicodeDe(byte)))
                AnadirEscape(salida, byte);
            else
                AnadirUtf8(salida, UnicodeDe(byte));
        }
        return salida;
    };
    const Texto cifrada = DefinicionDe(registro);
    return campo(PalabraDe(registro)) + '\t' +
           campo(DecodificarDefinicion(cifrada, static_cast<std::int32_t>(cifrada.size()))) + '\n';
}

bool VolcarArchivo(std::string_view datos, std::string &utf8, std::string &error,
                   std::size_t esperados)
{
    utf8.clear();
    // Whole records are dumped even when the count is wrong, and trailing partial bytes are
    // ignored; the error is reported afterwards. Example: three records plus five stray bytes give
    // three lines in utf8 and a false return.
    const std::size_t enteros = datos.size() / TamanoRegistro;
    for (std::size_t i = 0; i < enteros; ++i) {
        RegistroPalabra registro;
        std::copy_n(datos.begin() + static_cast<std::ptrdiff_t>(i * TamanoRegistro), TamanoRegistro,
                    registro.begin());
        utf8 += VolcarRegistro(registro);
    }
    if (enteros != esperados || datos.size() % TamanoRegistro != 0) {
        error = std::to_string(datos.size()) + " bytes: " + std::to_string(esperados) +
                " records of " + std::to_string(TamanoRegistro) + " bytes are expected";
        return false;
    }
    return true;
}
