// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ArchivoPalabras.h"
#include "CajaMensaje.h"
#include "ContadorLED.h"
#include "EtiquetaDefinicion.h"
#include "EtiquetaRelieve.h"
#include "FondoVentana.h"
#include "GrupoOpciones.h"
#include "ImagenCruda.h"
#include "Juego.h"
#include "ListaSonidos.h"
#include "Pantalla.h"
#include "Recursos.h"
#include "Reloj.h"
#include "TeclaLetra.h"
#include "Teclado.h"
#include "Texto1252.h"
#include "VisorAyuda.h"

namespace {

constexpr int AnchoCliente = 532;
constexpr int AltoCliente = 423;

QFont Arial(int pixeles)
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(pixeles);
    fuente.setBold(true);
    return fuente;
}

template <typename Control>
Control *Colocar(Control *control, const char *nombre, int izquierda, int arriba, int ancho, int alto)
{
    control->setObjectName(QString::fromLatin1(nombre));
    control->setGeometry(izquierda, arriba, ancho, alto);
    return control;
}

} // namespace

TForm1::TForm1(const QString &carpetaPrograma, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_carpeta(QDir::cleanPath(carpetaPrograma) + QLatin1Char('/'))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(TituloVentana));
    setFixedSize(AnchoCliente, AltoCliente);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPixelSize(11);
    setFont(fuente);

    // The background starts at -8,-13 and is 550 by 450, larger than the 532 by 423 client area,
    // so it covers the whole client area; it is created first and lowered below, so every control
    // made afterwards stays above it.
    LMDFormFill1 = Colocar(new FondoVentana(QStringLiteral(":/fondo"), this), "LMDFormFill1", -8,
                           -13, 550, 450);

    // Each key from the keys' table, wired to its own handler. Direct
    // connections keep clicks in the order they came.
#define VERORAVO_TECLA_VENTANA(nombre, letra, izquierda, arriba, ancho) {&TForm1::nombre, &TForm1::nombre##Click},
    // The macro turns each row of the keys' table into a pair: a pointer to the key's field and a
    // pointer to its Click handler. The loop pairs these with Teclado by index, so both tables
    // must list the keys in the same order; the static_assert checks only that the counts match.
    const std::pair<TeclaLetra *TForm1::*, void (TForm1::*)()> teclas[] = {VERORAVO_TECLAS(VERORAVO_TECLA_VENTANA)};
#undef VERORAVO_TECLA_VENTANA
    static_assert(std::size(teclas) == std::size(Teclado));
    for (std::size_t i = 0; i < std::size(Teclado); ++i) {
        const auto &[miembro, manejador] = teclas[i];
        // Stores the new key through the member pointer, so the named field (BotonA and the rest)
        // is set before its signal is connected.
        this->*miembro = CrearTecla(Teclado[i]);
        connect(this->*miembro, &TeclaLetra::clicked, this, manejador);
    }

    Definicion = Colocar(new EtiquetaDefinicion(this), "Definicion", 45, 60, 445, 80);
    Definicion->setFont(Arial(15));
    Definicion->setTexto(DesdeTexto(InstruccionesIniciales));

    // A sunken panel filled with the palette's Button colour; the labels, counters and buttons
    // below are its children and placed in its coordinates.
    Panel1 = Colocar(new QFrame(this), "Panel1", 24, 168, 480, 73);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    QPalette paletaPanel = Panel1->palette();
    paletaPanel.setColor(QPalette::Window, paletaPanel.color(QPalette::Button));
    Panel1->setPalette(paletaPanel);
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->setFocusPolicy(Qt::NoFocus);

    // Every label in the panel sits at y 13 and is 14 pixels high; only the name, text, left edge
    // and width vary.
    auto etiqueta = [this](const char *nombre, const char *texto, int izquierda, int ancho) {
        auto *label = Colocar(new QLabel(QString::fromLatin1(texto), Panel1), nombre, izquierda, 13, ancho, 14);
        label->setFont(Arial(11));
        return label;
    };
    Label2 = etiqueta("Label2", "Letras ", 282, 39);
    Label3 = etiqueta("Label3", "Errores ", 328, 45);
    Label4 = etiqueta("Label4", "Tiempo ", 402, 45);

    // Each counter sits under its label at y 29; Min and Sec together form the time readout.
    LEDLetras = Colocar(new ContadorLED(Panel1), "LEDLetras", 280, 29, 41, 30);
    LEDErrores = Colocar(new ContadorLED(Panel1), "LEDErrores", 328, 29, 41, 30);
    Min = Colocar(new ContadorLED(Panel1), "Min", 384, 29, 38, 30);
    Sec = Colocar(new ContadorLED(Panel1), "Sec", 424, 29, 41, 30);
    LEDLetras->setAccessibleDescription(QStringLiteral("Letras"));
    LEDErrores->setAccessibleDescription(QStringLiteral("Errores"));
    Min->setAccessibleDescription(QStringLiteral("Minutos"));
    Sec->setAccessibleDescription(QStringLiteral("Segundos"));

    BNuevaPalabra = Colocar(new QToolButton(Panel1), "BNuevaPalabra", 9, 8, 104, 27);
    BNuevaPalabra->setText(QStringLiteral("Nueva  Palabra "));
    BNuevaPalabra->setFont(Arial(11));
    BNuevaPalabra->setFocusPolicy(Qt::NoFocus);

    // The checkbox alone takes focus on click, and the event filter installed here lets Escape
    // pressed while it has focus reach CheckAyudaKeyDown.
    CheckAyuda = Colocar(new QCheckBox(QStringLiteral("Ayuda "), Panel1), "CheckAyuda", 10, 45, 63, 17);
    CheckAyuda->setFont(Arial(11));
    CheckAyuda->setFocusPolicy(Qt::ClickFocus);
    CheckAyuda->setCursor(Qt::PointingHandCursor);
    CheckAyuda->installEventFilter(this);

    BAyuda = Colocar(new QToolButton(Panel1), "BAyuda", 88, 40, 25, 25);
    // The picture is a strip of 16 by 16 glyphs: the one at x 0 is shown when the button is
    // enabled, the one at x 16 when it is disabled.
    const QPixmap glifos = CargarImagen(QStringLiteral(":/ayuda.png"));
    QIcon iconoAyuda;
    iconoAyuda.addPixmap(glifos.copy(0, 0, 16, 16), QIcon::Normal);
    iconoAyuda.addPixmap(glifos.copy(16, 0, 16, 16), QIcon::Disabled);
    BAyuda->setIcon(iconoAyuda);
    BAyuda->setIconSize(QSize(16, 16));
    BAyuda->setFocusPolicy(Qt::NoFocus);
    BAyuda->setAccessibleName(QStringLiteral("Ayuda del juego"));
    BAyuda->setToolTip(BAyuda->accessibleName());

    Modo = Colocar(new GrupoOpciones(QStringLiteral(" Modo  "),
                                     {DesdeTexto(OpcionesModo[0]), DesdeTexto(OpcionesModo[1]), DesdeTexto(OpcionesModo[2])},
                                     Panel1),
                   "Modo", 128, 2, 145, 63);
    Modo->setFont(Arial(11));
    Modo->setCursor(Qt::PointingHandCursor);

    // One tick each 1000 ms; it is not started here, only through ActivarReloj.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);

    LabelPalabra = Colocar(new EtiquetaRelieve(this), "LabelPalabra", 96, 1, 340, 37);
    LabelPalabra->setFont(Arial(32));
    QPalette paletaPalabra = LabelPalabra->palette();
    paletaPalabra.setColor(QPalette::WindowText, QColor(0, 0, 128));
    LabelPalabra->setPalette(paletaPalabra);
    LabelPalabra->setText(QStringLiteral("WWWWWWWWWWWW"));

    Sonidos = new ListaSonidos(this);
    Sonidos->setObjectName(QStringLiteral("Sonidos"));

    // Queued, so Cargar runs from the event loop after the first paint has finished instead of
    // inside it.
    LMDFormFill1->lower();
    // The sounds load once the window is on screen, not before.
    connect(LMDFormFill1, &FondoVentana::primerPintado, Sonidos, &ListaSonidos::Cargar, Qt::QueuedConnection);

    // An assistive technology's press goes through animateClick(), a timer,
    // so a modal box opened by the handler never blocks the caller.
    connect(BNuevaPalabra, &QToolButton::clicked, this, &TForm1::BNuevaPalabraClick);
    // The help button and the timer tick are the only other signals wired here; the letter keys
    // were connected in the loop above.
    connect(BAyuda, &QToolButton::clicked, this, &TForm1::BAyudaClick);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // Form1 points at this window from here until the destructor; it is set before FormCreate,
    // which may already show a message or end the program.
    Form1 = this;
    FormCreate();
}

// Form1 is cleared only if it still points at this window, so destroying some other TForm1 leaves
// it alone.
TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

// The key's text is its one letter, and its picture is the strip ":/teclas/<name>" of 3 cells; it
// is moved to the table's left and top edges.
TeclaLetra *TForm1::CrearTecla(const DatosTecla &datos)
{
    const QString nombre = QString::fromLatin1(datos.nombre);
    auto *tecla = new TeclaLetra(DesdeTexto(Texto(1, datos.letra)),
                                 ImagenEscalas(QStringLiteral(":/teclas/%1").arg(nombre), 3), this);
    tecla->setObjectName(nombre);
    tecla->move(datos.izquierda, datos.arriba);
    return tecla;
}

void TForm1::FormCreate()
{
    // The word file is the one beside the program, for the check and for
    // every new word alike, whatever the working directory.
    const QString ruta = m_carpeta + QString::fromLatin1(NombreArchivoPalabras);
    // QFile::encodeName gives the path in the local 8-bit file-name encoding that a std::string
    // path needs.
    RutaArchivoPalabras = QFile::encodeName(ruta).toStdString();
    // A folder, a FIFO, an unreadable or empty file serves no word: the same
    // end as a missing one.
    if (!ArchivoPalabrasUtilizable(RutaArchivoPalabras)) {
        // Terminar does not return early, so the controls below are still reset after the message.
        MostrarMensaje(MensajeSinArchivo);
        Terminar();
    }
    // The idle state: the title in place of a word, mode 0, help off, clock stopped, not in
    // competition, and all four counters at 0. PulsarTecla tests for this title.
    LabelPalabra->setText(QString::fromLatin1(TituloReposo));
    Modo->seleccionar(0);
    CheckAyuda->setChecked(false);
    Timer1->stop();
    Competicion = false;
    for (ContadorLED *contador : {LEDLetras, LEDErrores, Min, Sec})
        contador->setValor(0);
}

void TForm1::Terminar()
{
    // The flag is set before quit() so that code after the event loop can tell an early end
    // through terminado().
    m_terminado = true;
    QCoreApplication::quit();
}

void TForm1::BNuevaPalabraClick()
{
    NuevaPalabra();
}

void TForm1::PulsarTecla(TeclaLetra *tecla)
{
    // While the word label still shows the idle title, no word has been drawn, so the letter is
    // refused with a message.
    if (LeerTexto(Etiqueta::LabelPalabra) == TituloReposo) {
        MostrarMensaje(MensajeSinPalabra);
        return;
    }
    ProbarLetra(ATexto(tecla->text()));
}

void TForm1::Timer1Timer()
{
    TickReloj();
}

void TForm1::BAyudaClick()
{
    // The viewer is made once and reused; each press opens the help document again.
    if (!m_visorAyuda)
        m_visorAyuda = new VisorAyuda(this);
    if (!m_visorAyuda->Abrir(m_carpeta + QString::fromLatin1(NombreAyuda))) {
        MostrarMensaje(MensajeSinAyuda);
        return;
    }
    // Placed only when hidden, so a viewer the player has moved stays where it is when the button
    // is pressed again.
    if (!m_visorAyuda->isVisible())
        ColocarAlLado(m_visorAyuda);
    m_visorAyuda->show();
    m_visorAyuda->raise();
    m_visorAyuda->activateWindow();
}

// Beside the game where the screen has room; where it has not, over as
// little of the game as can be, never over the panel or the keyboard.
void TForm1::ColocarAlLado(QWidget *ventana) const
{
    const QScreen *pantalla = screen();
    if (!pantalla)
        return;
    const QRect juego = frameGeometry();
    // The viewer's frame is taken to be as thick as the game's own.
    const QRect cliente = geometry();
    // The frame thickness is frame size minus client size; for a 540 by 452 frame around the 532
    // by 423 client it is 8 by 29. It is added to the viewer's sizes here and taken off again in
    // the resize below.
    const QSize marco(juego.width() - cliente.width(), juego.height() - cliente.height());
    // The union of the panel and every key, in client coordinates; mapToGlobal(0,0) then moves it
    // to the screen coordinates the frame uses.
    QRect protegido = Panel1->geometry();
    for (const TeclaLetra *tecla : Teclas())
        protegido |= tecla->geometry();
    protegido.translate(mapToGlobal(QPoint(0, 0)));
    const QRect lugar = LugarJuntoAlJuego(pantalla->availableGeometry(), juego, protegido,
                                          VisorAyuda::TamanoPreferido + marco, VisorAyuda::TamanoMinimo + marco);
    // resize() takes a client size and move() a frame position, so the frame thickness comes off
    // the size but not the position.
    ventana->resize(lugar.size() - marco);
    ventana->move(lugar.topLeft());
}

void TForm1::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        Terminar();
}

void TForm1::CheckAyudaKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        Terminar();
}

// Qt hands a key a child did not use on to its parent; only a key aimed at
// the window itself reaches FormKeyDown.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const QWidget *foco = QApplication::focusWidget();
    // A key aimed at some other focused widget never reaches FormKeyDown.
    if (foco == nullptr || foco == this)
        FormKeyDown(event);
    // The event is passed on whether or not Escape was handled.
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject *objeto, QEvent *event)
{
    // The filter only watches: it returns the base result, so the checkbox still receives every
    // key.
    if (objeto == CheckAyuda && event->type() == QEvent::KeyPress)
        CheckAyudaKeyDown(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(objeto, event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for, not one coming from the window system, such as restoring
    // from minimised; the window is centred and its Motif hints are set on every such show.
    if (!event->spontaneous()) {
        CentrarEnPantalla(this);
        SinRedimensionar(this);
    }
}

QList<TeclaLetra *> TForm1::Teclas() const
{
    // Only direct children of the window, which is where CrearTecla puts every key.
    return findChildren<TeclaLetra *>(Qt::FindDirectChildrenOnly);
}

QRadioButton *TForm1::OpcionModo(int indice) const
{
    return Modo->opcion(indice);
}

ContadorLED *TForm1::ContadorDe(Contador contador) const
{
    switch (contador) {
    case Contador::LEDLetras: return LEDLetras;
    case Contador::LEDErrores: return LEDErrores;
    case Contador::Min: return Min;
    case Contador::Sec: return Sec;
    }
    // Reached only by a value outside the four named counters.
    return LEDLetras;
}

void TForm1::PonerTexto(Etiqueta etiqueta, const Texto &texto)
{
    // Any label other than Definicion means LabelPalabra.
    if (etiqueta == Etiqueta::Definicion)
        Definicion->setTexto(DesdeTexto(texto));
    else
        LabelPalabra->setText(DesdeTexto(texto));
}

Texto TForm1::LeerTexto(Etiqueta etiqueta) const
{
    return ATexto(etiqueta == Etiqueta::Definicion ? Definicion->texto() : LabelPalabra->text());
}

void TForm1::PonerValor(Contador contador, std::int32_t valor)
{
    ContadorDe(contador)->setValor(valor);
}

std::int32_t TForm1::LeerValor(Contador contador) const
{
    return ContadorDe(contador)->valor();
}

bool TForm1::AyudaMarcada() const
{
    return CheckAyuda->isChecked();
}

std::int32_t TForm1::ModoSeleccionado() const
{
    return Modo->seleccionado();
}

void TForm1::ActivarReloj(bool activo)
{
    // QTimer::start() restarts a running timer, so it is called only when the timer is stopped;
    // otherwise asking again would push the next tick back.
    if (!activo)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

// Every letter key, found as the window's own keys, not from a list kept aside.
void TForm1::ActivarTeclas(bool activas)
{
    for (TeclaLetra *tecla : Teclas())
        tecla->setEnabled(activas);
}

void TForm1::TocarSonido(Sonido sonido)
{
    // The sound's value is used as the index into RecursosSonidos; Tocar ignores one out of range.
    Sonidos->Tocar(static_cast<int>(sonido));
}

void TForm1::MostrarMensaje(const Texto &mensaje)
{
    // Until the window is shown (as while FormCreate runs from the constructor), the box gets no
    // parent.
    CajaMensaje::Mostrar(DesdeTexto(mensaje), isVisible() ? this : nullptr);
}
