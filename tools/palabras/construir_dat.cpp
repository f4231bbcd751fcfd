// Builds veroravo.dat from the word list, or prints a word file decoded.
//   construir_dat LISTA.txt SALIDA.dat
//   construir_dat --volcar ARCHIVO.dat

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ListaPalabras.h"

namespace {

bool LeerTodo(const char *ruta, std::string &contenido)
{
    std::ifstream archivo(ruta, std::ios::binary);
    std::ostringstream buffer;
    buffer << archivo.rdbuf();
    contenido = buffer.str();
    return static_cast<bool>(archivo);
}

int Uso()
{
    std::cerr << "usage: construir_dat LIST.txt OUTPUT.dat\n"
                 "       construir_dat --volcar WORDFILE.dat\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return Uso();

    const std::string modo = argv[1];
    std::string contenido;
    std::string error;
    if (modo == "--volcar") {
        if (!LeerTodo(argv[2], contenido)) {
            std::cerr << argv[2] << ": cannot read\n";
            return 1;
        }
        std::string texto;
        const bool completo = VolcarArchivo(contenido, texto, error);
        std::cout << texto;
        if (!completo) {
            std::cerr << argv[2] << ": " << error << '\n';
            return 1;
        }
        return 0;
    }

    if (!LeerTodo(argv[1], contenido)) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::vector<EntradaLista> entradas;
    if (!LeerLista(contenido, entradas, error)) {
        std::cerr << argv[1] << ": " << error << '\n';
        return 1;
    }
    const std::string datos = EscribirArchivo(entradas);
    // Written aside and renamed, so a failed build never leaves half a file.
    const std::string temporal = std::string(argv[2]) + ".tmp";
    {
        std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
        salida.write(datos.data(), static_cast<std::streamsize>(datos.size()));
        if (!salida.flush()) {
            std::cerr << temporal << ": cannot write\n";
            return 1;
        }
    }
    if (std::rename(temporal.c_str(), argv[2]) != 0) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
