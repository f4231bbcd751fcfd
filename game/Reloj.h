#pragma once
// The competition clock: one tick a second while a competition runs. The
// remaining time lives in the Min and Sec counters themselves.

inline constexpr const char *FormatoResultado = "Ha conseguido %d palabras con %d errores";
inline constexpr const char *TituloReposo = "VERORAVO";

void TickReloj();
