// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its controls, their events, and the window
// operations the game acts through.

#include <QWidget>

#include "Textos.h"
#include "Ventana.h"

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;
class ContadorLED;
class EtiquetaDefinicion;
class EtiquetaRelieve;
class FondoVentana;
class GrupoOpciones;
class ListaSonidos;
class TeclaLetra;
class VisorAyuda;
struct DatosTecla;

// The game's rules work on this window only through the VentanaJuego overrides, which name labels
// and counters by the Etiqueta and Contador enums instead of by widget.
class TForm1 : public QWidget, public VentanaJuego {
    Q_OBJECT
public:
    // `carpetaPrograma` is where the word file and the help document live.
    explicit TForm1(const QString &carpetaPrograma, QWidget *parent = nullptr);
    ~TForm1() override;

    // True once the program has been asked to end (failed start-up check, Escape).
    bool terminado() const { return m_terminado; }
    // Null until the help button is first pressed; the viewer is then kept for the rest of the
    // run.
    VisorAyuda *visorAyuda() const { return m_visorAyuda; }
    // Found anew on each call among the window's direct children.
    QList<TeclaLetra *> Teclas() const;
    // Passed straight to the mode group; the index is not checked here.
    QRadioButton *OpcionModo(int indice) const;

    void PonerTexto(Etiqueta etiqueta, const Texto &texto) override;
    Texto LeerTexto(Etiqueta etiqueta) const override;
    void PonerValor(Contador contador, std::int32_t valor) override;
    std::int32_t LeerValor(Contador contador) const override;
    bool AyudaMarcada() const override;
    std::int32_t ModoSeleccionado() const override;
    void ActivarReloj(bool activo) override;
    void ActivarTeclas(bool activas) override;
    void TocarSonido(Sonido sonido) override;
    void MostrarMensaje(const Texto &mensaje) override;

    // Every control below is created in the constructor and parented to this window or to Panel1,
    // which own them; the names match the objectName each one is given.
    FondoVentana *LMDFormFill1;
    TeclaLetra *BotonA, *BotonB, *BotonC, *BotonD, *BotonE, *BotonF, *BotonG, *BotonH, *BotonI;
    TeclaLetra *BotonJ, *BotonK, *BotonL, *BotonM, *BotonN, *BotonO, *BotonP, *BotonQ, *BotonR;
    TeclaLetra *BotonNN, *BotonS, *BotonT, *BotonU, *BotonW, *BotonX, *BotonY, *BotonZ, *BotonV;
    EtiquetaDefinicion *Definicion;
    QFrame *Panel1;
    QLabel *Label2, *Label3, *Label4;
    ContadorLED *LEDLetras, *LEDErrores, *Min, *Sec;
    QToolButton *BNuevaPalabra;
    QCheckBox *CheckAyuda;
    GrupoOpciones *Modo;
    QTimer *Timer1;
    QToolButton *BAyuda;
    EtiquetaRelieve *LabelPalabra;
    ListaSonidos *Sonidos;

public slots:
    // Resets the controls to the idle state; the constructor calls it last, and it ends the
    // program when the word file cannot be used.
    void FormCreate();
    void BNuevaPalabraClick();
    // Each key's slot passes its own key to PulsarTecla; the constructor connects them from the
    // keys' table.
    void BotonAClick() { PulsarTecla(BotonA); }
    void BotonBClick() { PulsarTecla(BotonB); }
    void BotonCClick() { PulsarTecla(BotonC); }
    void BotonDClick() { PulsarTecla(BotonD); }
    void BotonEClick() { PulsarTecla(BotonE); }
    void BotonFClick() { PulsarTecla(BotonF); }
    void BotonGClick() { PulsarTecla(BotonG); }
    void BotonHClick() { PulsarTecla(BotonH); }
    void BotonIClick() { PulsarTecla(BotonI); }
    void BotonJClick() { PulsarTecla(BotonJ); }
    void BotonKClick() { PulsarTecla(BotonK); }
    void BotonLClick() { PulsarTecla(BotonL); }
    void BotonMClick() { PulsarTecla(BotonM); }
    void BotonNClick() { PulsarTecla(BotonN); }
    void BotonNNClick() { PulsarTecla(BotonNN); }
    void BotonOClick() { PulsarTecla(BotonO); }
    void BotonPClick() { PulsarTecla(BotonP); }
    void BotonQClick() { PulsarTecla(BotonQ); }
    void BotonRClick() { PulsarTecla(BotonR); }
    void BotonSClick() { PulsarTecla(BotonS); }
    void BotonTClick() { PulsarTecla(BotonT); }
    void BotonUClick() { PulsarTecla(BotonU); }
    void BotonVClick() { PulsarTecla(BotonV); }
    void BotonWClick() { PulsarTecla(BotonW); }
    void BotonXClick() { PulsarTecla(BotonX); }
    void BotonYClick() { PulsarTecla(BotonY); }
    void BotonZClick() { PulsarTecla(BotonZ); }
    // Connected to Timer1's timeout; each tick goes to TickReloj.
    void Timer1Timer();
    void BAyudaClick();

protected:
    // FormKeyDown and CheckAyudaKeyDown both end the program on Escape.
    void FormKeyDown(QKeyEvent *event);
    void CheckAyudaKeyDown(QKeyEvent *event);
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    // Builds one key from its table row, as a child of this window.
    TeclaLetra *CrearTecla(const DatosTecla &datos);
    // Maps a Contador value to its counter widget.
    ContadorLED *ContadorDe(Contador contador) const;
    // The guard every letter key passes before the game sees the letter.
    void PulsarTecla(TeclaLetra *tecla);
    // Marks the window as ended, then asks the event loop to quit.
    void Terminar();
    // Sizes and moves the given window beside the game without covering the panel or the keys.
    void ColocarAlLado(QWidget *ventana) const;

    // Always ends in a slash, so file names are appended to it directly.
    QString m_carpeta;
    // Created with this window as its parent.
    VisorAyuda *m_visorAyuda = nullptr;
    bool m_terminado = false;
};
