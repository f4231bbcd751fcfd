// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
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
