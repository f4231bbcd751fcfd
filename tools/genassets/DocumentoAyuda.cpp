// SPDX-FileCopyrightText: 2026 Veroravo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help document, written out as it is shipped in assets/Lerbano.HLP.

#include "DocumentoAyuda.h"

// A raw string literal holding the help page as an HTML 4.01 document in Spanish, declared UTF-8
// in its meta tags. It opens with a table of contents whose links point at named anchors, one per
// h2 section, and each section ends with a link back to the "inicio" anchor. The HLP delimiter
// lets the markup's quotes, parentheses and backslash-free text go in unescaped. The extern on
// this const definition gives it external linkage, which a namespace-scope const would otherwise
// lack, so the declaration in DocumentoAyuda.h links to it.
extern const char DocumentoAyuda[] = R"HLP(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">
<html lang="es">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Ayuda de Veroravo</title>
<style type="text/css">
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #1f2a36; background-color: #fbf8f0; }
h1 { font-size: 17pt; color: #1d4f94; margin-top: 4px; margin-bottom: 2px; }
h2 { font-size: 12.5pt; color: #1d4f94; margin-top: 16px; margin-bottom: 4px; }
p { margin-top: 4px; margin-bottom: 6px; }
li { margin-bottom: 3px; }
a { color: #1f62b8; }
.lema { color: #5a6878; font-style: italic; margin-top: 0px; }
.indice { background-color: #e6eef8; }
.nota { background-color: #fff3cf; }
.volver { font-size: 8.5pt; text-align: right; margin-top: 2px; }
.boton { font-weight: bold; color: #7a4a00; }
</style>
</head>
<body>

<h1><a name="inicio"></a>Veroravo</h1>
<p class="lema">Adivine la palabra escondida tras su definición.</p>

<table class="indice" width="100%" cellpadding="8" cellspacing="0" border="0">
<tr><td>
<b>Contenido</b>
<ul>
<li><a href="#juego">¿Qué es Veroravo?</a></li>
<li><a href="#jugar">Cómo se juega</a></li>
<li><a href="#teclado">El teclado y los errores</a></li>
<li><a href="#final">Cuando completa una palabra</a></li>
<li><a href="#ayuda">La opción «Ayuda» y el botón de ayuda</a></li>
<li><a href="#modos">Modos de juego: Standar y Competición</a></li>
<li><a href="#salir">Cómo salir</a></li>
</ul>
</td></tr>
</table>

<h2><a name="juego"></a>¿Qué es Veroravo?</h2>
<p>Veroravo es un juego de palabras en español. El programa esconde una
palabra y le muestra su definición; su tarea consiste en adivinar la palabra
escondida tras esa definición, letra a letra, con el menor número de
errores posible.</p>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="jugar"></a>Cómo se juega</h2>
<ol>
<li>Pulse el botón <span class="boton">Nueva Palabra</span>. El programa
elige una palabra al azar.</li>
<li>Arriba, en el recuadro blanco, aparece la palabra escrita con
<b>guiones</b>: un guion por cada letra que aún no ha descubierto. Debajo
del recuadro aparece su <b>definición</b>.</li>
<li>En el panel, el contador <b>Letras</b> indica cuántas letras tiene la
palabra, y el contador <b>Errores</b>, cuántos errores lleva en esta
palabra.</li>
<li>Pruebe letras con el teclado de la pantalla, debajo del panel, hasta
completar la palabra.</li>
<li>Puede pedir otra palabra cuando quiera; la que deja a medias no
cuenta.</li>
</ol>
<table class="nota" width="100%" cellpadding="6" cellspacing="0" border="0">
<tr><td>Si pulsa una letra antes de pedir una palabra, o al acabar una
competición, aparece el aviso
<i>«Primero debe pulsar el botón 'Nueva Palabra'»</i>.</td></tr>
</table>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="teclado"></a>El teclado y los errores</h2>
<p>El teclado de la pantalla tiene 27 letras: de la A a la Z, más la Ñ.
Haga clic sobre el dibujo de una letra para probarla; un clic a su lado,
o en su hueco, no cuenta.</p>
<ul>
<li>Si la letra está en la palabra, se descubren <b>todas</b> las veces que
aparece.</li>
<li>Si la letra no está en la palabra, cuenta <b>un error</b> y suena un
pequeño chasquido. Esto ocurre cada vez que la pulse: una letra equivocada
pulsada dos veces cuenta dos errores.</li>
<li>Pulsar una letra que ya está a la vista nunca cuenta como error.</li>
</ul>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="final"></a>Cuando completa una palabra</h2>
<p>Al descubrir la última letra suena un sonido de celebración y las teclas
quedan desactivadas hasta que pida otra palabra con el botón
<span class="boton">Nueva Palabra</span>.</p>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="ayuda"></a>La opción «Ayuda» y el botón de ayuda</h2>
<p>Si marca la casilla <b>Ayuda</b>, cada nueva palabra que pida empieza
con su primera letra ya descubierta; la palabra que está en juego no
cambia. Es una buena manera de empezar cuando el juego
le resulta difícil.</p>
<p>El botón con el signo <b>?</b>, junto a la casilla, abre este documento
de ayuda en una ventana aparte; mientras lo lee, el reloj de una competición
sigue corriendo.</p>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="modos"></a>Modos de juego: Standar y Competición</h2>
<p>En el recuadro <b>Modo</b> del panel puede elegir cómo jugar:</p>
<ul>
<li><b>Standar</b>: juego libre, sin reloj.</li>
<li><b>Competición 3 Min.</b> y <b>Competición 5 Min.</b>: partida contra
el reloj.</li>
</ul>
<p>Un modo de competición empieza con la siguiente palabra que pida con
el botón <span class="boton">Nueva Palabra</span>. Desde ese momento, los
contadores <b>Tiempo</b> descuentan los minutos (a la izquierda) y los
segundos (a la derecha) que quedan. Intente completar tantas palabras como pueda: solo
cuentan las palabras completadas. Pedir una nueva palabra durante la
competición no detiene el reloj, y cambiar de modo tampoco la interrumpe.</p>
<p>Cuando se acaba el tiempo suena una fanfarria y un mensaje le muestra su
resultado, por ejemplo: <i>«Ha conseguido 7 palabras con 12 errores»</i>.
El recuadro de la palabra vuelve a mostrar VERORAVO, la definición se borra
y los contadores vuelven a cero. Para jugar otra vez, pida una palabra
nueva: si sigue elegido un modo de competición, empieza otra.</p>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

<h2><a name="salir"></a>Cómo salir</h2>
<p>Para terminar, cierre la ventana del juego. También puede hacer clic en la
casilla <b>Ayuda</b> y pulsar después la tecla <b>Esc</b>.</p>
<p>¡Que se divierta, y a por la próxima palabra!</p>
<p class="volver"><a href="#inicio">Volver al contenido</a></p>

</body>
</html>
)HLP";
