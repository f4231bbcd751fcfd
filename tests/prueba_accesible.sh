#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veroravo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private session bus, the accessibility bus, Xvfb and the game, then
# plays it through AT-SPI with prueba_accesible.py.
set -euo pipefail
programa=$(realpath "$1")
script=$(cd "$(dirname "$0")" && pwd)/prueba_accesible.py
export XDG_RUNTIME_DIR=$(mktemp -d)
# Not exec: the trap must still run once the session has ended.
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-run-session -- bash -c '
  set -u
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  numero=100
  while [[ -e /tmp/.X11-unix/X$numero || -e /tmp/.X$numero-lock ]]; do numero=$((numero + 1)); done
  Xvfb :$numero -screen 0 800x600x24 -nolisten tcp & xvfb=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$numero ]] && break; sleep 0.1; done
  cd "$XDG_RUNTIME_DIR"
  DISPLAY=:$numero QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" & juego=$!
  DISPLAY=:$numero /usr/bin/python3 "$2"; resultado=$?
  kill $juego $xvfb $bus 2>/dev/null
  wait $juego $xvfb $bus 2>/dev/null
  exit $resultado
' prueba "$programa" "$script"
