#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Veroravo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game through AT-SPI, as a screen reader user would, and
checks what assistive technology is told. Run by prueba_accesible.sh."""
import sys
import time

import pyatspi
from gi.repository import GLib

LETRAS = [chr(c) for c in range(ord('A'), ord('Z') + 1)] + ['Ñ']
fallos = []


def esperar(condicion, segundos=5.0):
    fin = time.time() + segundos
    while time.time() < fin:
        # While the window is being built or refreshed a node can vanish or a
        # list be still empty; anything else is a real fault.
        try:
            valor = condicion()
            if valor:
                return valor
        except (GLib.Error, LookupError):
            pass
        time.sleep(0.05)
    return None


def comprobar(cierto, mensaje):
    if not cierto:
        fallos.append(mensaje)
        print('FAIL: ' + mensaje)


def todos(nodo):
    yield nodo
    for i in range(nodo.childCount):
        hijo = nodo.getChildAtIndex(i)
        if hijo is not None:
            yield from todos(hijo)


def aplicacion():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Veroravo':
            return app
    return None


def buscar(raiz, rol, nombre=None):
    return [n for n in todos(raiz)
            if n.getRoleName() == rol and (nombre is None or n.name == nombre)]


def contador(raiz, descripcion):
    """The LED counter told apart by its accessible description."""
    nodos = [n for n in todos(raiz)
             if n.getRoleName() in ('label', 'static') and n.description == descripcion]
    return nodos[0] if len(nodos) == 1 else None


def accion(nodo, nombres=('Press', 'Toggle', 'SetFocus')):
    interfaz = nodo.queryAction()
    for i in range(interfaz.nActions):
        if interfaz.getName(i) in nombres:
            antes = time.time()
            interfaz.doAction(i)
            # Never blocked by a modal box the action opens.
            comprobar(time.time() - antes < 2.0, f'action on {nodo.name!r} blocked the caller')
            return
    raise AssertionError(f'no action on {nodo.name!r}')


def estado(nodo, cual):
    return nodo.getState().contains(cual)


def main():
    app = esperar(aplicacion, 20)
    if app is None:
        print('FAIL: the game never appeared on the accessibility bus')
        return 1
    ventana = esperar(lambda: [n for n in todos(app) if n.name == 'Programa  Veroravo '])
    comprobar(ventana, 'window caption')

    teclas = {l: esperar(lambda l=l: buscar(app, 'push button', l)) for l in LETRAS}
    for letra, nodos in teclas.items():
        comprobar(nodos and len(nodos) == 1, f'letter key {letra} exposed once')
    teclas = {l: n[0] for l, n in teclas.items() if n}
    palabra = buscar(app, 'label', 'VERORAVO')
    comprobar(len(palabra) == 1, 'idle caption VERORAVO')
    contadores = [n for n in todos(app) if n.name == '00' and n.getRoleName() in ('label', 'static')]
    comprobar(len(contadores) == 4, f'four counters showing 00, saw {len(contadores)}')
    ayuda = buscar(app, 'check box', 'Ayuda ')
    comprobar(ayuda and not estado(ayuda[0], pyatspi.STATE_CHECKED), 'help box unchecked')
    estandar = buscar(app, 'radio button', 'Standar')
    comprobar(estandar and estado(estandar[0], pyatspi.STATE_CHECKED), 'Standar selected')

    # A letter before any word: the guard's message box, closed with its OK.
    accion(teclas['A'])
    caja = esperar(lambda: [n for n in todos(app) if n.getRoleName() in ('dialog', 'alert')
                            and n.name == 'Veroravo'])
    comprobar(caja, 'message box titled Veroravo')
    if caja:
        textos = [n.name for n in todos(caja[0]) if n.getRoleName() == 'label']
        comprobar("Primero debe pulsar el botón 'Nueva Palabra'" in textos, f'guard text, saw {textos}')
        ok = buscar(caja[0], 'push button', 'OK')
        comprobar(len(ok) == 1, 'one OK button')
        if ok:
            accion(ok[0])
        comprobar(esperar(lambda: not [n for n in todos(app) if n.getRoleName() in ('dialog', 'alert')]),
                  'message box closed')

    accion(buscar(app, 'push button', 'Nueva  Palabra ')[0])
    oculta = esperar(lambda: palabra[0].name if set(palabra[0].name) == {'-'} else None)
    comprobar(oculta, f'hidden word shown as dashes, saw {palabra[0].name!r}')
    if not oculta:
        return 1
    longitud = f'{len(oculta):02d}' if len(oculta) < 100 else '--'
    letras = contador(app, 'Letras')
    comprobar(letras and esperar(lambda: letras.name == longitud), f'LEDLetras shows {longitud}')

    errores = 0
    for letra in LETRAS:
        if not estado(teclas[letra], pyatspi.STATE_SENSITIVE):
            break
        antes = palabra[0].name
        accion(teclas[letra])
        time.sleep(0.35)
        despues = palabra[0].name
        if despues == antes and letra not in despues:
            errores += 1
    comprobar('-' not in palabra[0].name, f'word completed, shows {palabra[0].name!r}')
    comprobar(all(not estado(t, pyatspi.STATE_SENSITIVE) for t in teclas.values()),
              'all letter keys disabled after the word')
    led_errores = contador(app, 'Errores')
    comprobar(led_errores and led_errores.name == f'{errores:02d}',
              f'LEDErrores shows {errores:02d}, saw {led_errores.name if led_errores else None!r}')

    accion(ayuda[0])
    comprobar(esperar(lambda: estado(ayuda[0], pyatspi.STATE_CHECKED)), 'help box checked through its action')

    print(f'{len(fallos)} accessibility checks failed' if fallos else 'all accessibility checks passed')
    return 1 if fallos else 0


if __name__ == '__main__':
    sys.exit(main())
