#include "ArchivoPalabras.h"

#include <algorithm>
#include <ctime>
#include <fstream>

std::string RutaArchivoPalabras = NombreArchivoPalabras;

namespace {

std::int64_t HoraDelSistema()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::uint64_t EstadoAleatorio = 0;
constexpr std::uint64_t Multiplicador = 0x15A'00004E35ULL;

Texto Campo(const RegistroPalabra &registro, std::size_t desde, std::size_t tamano)
{
    const auto inicio = registro.begin() + static_cast<std::ptrdiff_t>(desde);
    const auto fin = inicio + static_cast<std::ptrdiff_t>(tamano);
    return Texto(inicio, std::find(inicio, fin, '\0'));
}

} // namespace

FuenteHora HoraCalendario = HoraDelSistema;

void SembrarAleatorio(std::uint32_t semilla)
{
    EstadoAleatorio = semilla;
}

std::int32_t Aleatorio()
{
    EstadoAleatorio = EstadoAleatorio * Multiplicador + 1;
    return static_cast<std::int32_t>((EstadoAleatorio >> 32) & 0x7FFF'FFFFu);
}

std::int32_t SorteoRegistro()
{
    SembrarAleatorio(static_cast<std::uint32_t>(HoraCalendario()));
    return Aleatorio() % NumeroRegistros;
}

bool LeerRegistro(std::int32_t indice, RegistroPalabra &registro)
{
    std::ifstream archivo(RutaArchivoPalabras, std::ios::binary);
    if (!archivo)
        return false;
    archivo.seekg(static_cast<std::streamoff>(indice) * static_cast<std::streamoff>(TamanoRegistro));
    if (!archivo)
        return false;
    archivo.read(registro.data(), static_cast<std::streamsize>(registro.size()));
    return archivo.gcount() == static_cast<std::streamsize>(registro.size());
}

Texto PalabraDe(const RegistroPalabra &registro)
{
    return Campo(registro, 0, TamanoPalabra);
}

Texto DefinicionDe(const RegistroPalabra &registro)
{
    return Campo(registro, TamanoPalabra, TamanoDefinicion);
}
