// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

void CentrarEnPantalla(QWidget *ventana)
{
    const QScreen *pantalla = ventana->screen();
    if (!pantalla)
        return;
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana->move(marco.topLeft());
}

namespace {
// The Motif window-manager hints: five 32-bit words, flags first.
enum : std::uint32_t {
    HayFunciones = 1u << 0,
    HayDecoraciones = 1u << 1,
    FuncionMover = 1u << 2,
    FuncionMinimizar = 1u << 3,
    FuncionCerrar = 1u << 5,
    DecoracionBorde = 1u << 1,
    DecoracionTitulo = 1u << 3,
    DecoracionMenu = 1u << 4,
    DecoracionMinimizar = 1u << 5,
};
} // namespace

void SinRedimensionar(QWidget *ventana)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *conexion = x11->connection();
    static constexpr char nombre[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atomo =
        xcb_intern_atom_reply(conexion, xcb_intern_atom(conexion, 0, sizeof nombre - 1, nombre), nullptr);
    if (!atomo)
        return;
    // Qt's own hints always add resizing; these replace them.
    const std::uint32_t sugerencias[5] = {HayFunciones | HayDecoraciones,
                                          FuncionMover | FuncionMinimizar | FuncionCerrar,
                                          DecoracionBorde | DecoracionTitulo | DecoracionMenu | DecoracionMinimizar, 0, 0};
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana->winId()), atomo->atom,
                        atomo->atom, 32, 5, sugerencias);
    xcb_flush(conexion);
    std::free(atomo);
}

namespace {
// Between the game and a window beside it.
constexpr int Separacion = 8;

long long Area(const QRect &r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The best candidate of at least `minimo`, or an empty rectangle. Sizes and
// places are tried at the edges of the screen, the game and the protected
// part, where the best one always lies; the first of equals wins, so the
// order says which side is preferred.
QRect Mejor(const QRect &libre, const QRect &juego, const QRect &protegido, QSize deseado, QSize minimo)
{
    const QSize tope = deseado.boundedTo(libre.size());
    const auto medidas = [](std::vector<int> valores, int hasta) {
        for (int &v : valores)
            v = std::clamp(v, 1, std::max(1, hasta));
        std::vector<int> unicos;
        for (int v : valores)
            if (std::find(unicos.begin(), unicos.end(), v) == unicos.end())
                unicos.push_back(v);
        return unicos;
    };
    const std::vector<int> anchos = medidas({deseado.width(), minimo.width(),
                                             libre.right() - juego.right() - Separacion,
                                             juego.left() - Separacion - libre.left(), libre.right() - protegido.right(),
                                             protegido.left() - libre.left()},
                                            tope.width());
    const std::vector<int> altos = medidas({deseado.height(), minimo.height(),
                                            libre.bottom() - juego.bottom() - Separacion,
                                            juego.top() - Separacion - libre.top(), libre.bottom() - protegido.bottom(),
                                            protegido.top() - libre.top()},
                                           tope.height());
    // Coming closer than the separation counts as covering.
    const QRect conMargen = juego.adjusted(-Separacion, -Separacion, Separacion, Separacion);
    QRect mejor;
    long long menorTapado = 0;
    for (int ancho : anchos) {
        if (ancho < minimo.width())
            continue;
        for (int alto : altos) {
            if (alto < minimo.height())
                continue;
            const int xs[] = {juego.right() + 1 + Separacion, juego.left() - Separacion - ancho, juego.left(),
                              libre.left(), libre.right() + 1 - ancho, protegido.right() + 1,
                              protegido.left() - ancho};
            const int ys[] = {juego.top(), libre.top(), libre.bottom() + 1 - alto, juego.bottom() + 1 + Separacion,
                              juego.top() - Separacion - alto, protegido.bottom() + 1, protegido.top() - alto};
            for (int x : xs)
                for (int y : ys) {
                    const QRect lugar(x, y, ancho, alto);
                    if (!libre.contains(lugar) || lugar.intersects(protegido))
                        continue;
                    const long long tapado = Area(lugar & conMargen);
                    if (mejor.isNull() || tapado < menorTapado ||
                        (tapado == menorTapado && Area(lugar) > Area(mejor))) {
                        mejor = lugar;
                        menorTapado = tapado;
                    }
                }
        }
    }
    return mejor;
}
} // namespace

QRect LugarJuntoAlJuego(const QRect &libre, const QRect &juego, const QRect &protegido, QSize deseado, QSize minimo)
{
    QRect lugar = Mejor(libre, juego, protegido, deseado, minimo);
    // A screen too small for the least useful size: smaller still, but
    // still clear of what the player needs.
    if (lugar.isNull())
        lugar = Mejor(libre, juego, protegido, deseado, QSize(1, 1));
    if (lugar.isNull())
        lugar = QRect(libre.topLeft(), deseado.boundedTo(libre.size()));
    return lugar;
}
