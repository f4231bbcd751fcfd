#pragma once
// Our painted widgets that show text are read by screen readers as labels,
// named by what they show.

// Safe to call from every such widget's constructor; installs once.
void InstalarAccesibilidad();
