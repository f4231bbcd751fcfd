// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three sounds, compiled in and played from memory, asynchronously; a
// new one cuts off the one playing. The sound module is loaded after the
// first paint, or on first use, so it never slows the start. Without it, or
// without a sound device, nothing is played and nothing is shown.

#include <QObject>
#include <memory>

#include "ReproductorSonidos.h"

class ListaSonidos : public QObject {
    Q_OBJECT
public:
    explicit ListaSonidos(QObject *parent = nullptr);
    ~ListaSonidos() override;

    void Cargar();
    void Tocar(int indice);
    int ultimo() const { return m_ultimo; }
    // The module is loaded; it may still have found no device to play on.
    bool moduloCargado() const { return m_modulo; }

private:
    std::unique_ptr<ReproductorSonidos> m_reproductor;
    bool m_cargada = false;
    bool m_modulo = false;
    int m_ultimo = -1;
};
