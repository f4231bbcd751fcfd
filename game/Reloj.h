#pragma once
// The competition clock: one tick a second while a competition runs. The
// remaining time lives in the Min and Sec counters themselves.

void TickReloj();
