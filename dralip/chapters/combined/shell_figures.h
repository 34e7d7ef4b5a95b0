#pragma once
// The figures above the shell design tables: a dome, a conical shell and a
// cylindrical shell with their membrane forces and formulas.

#include <QImage>

#include "dralip/chapters/combined/shell_tables.h"

namespace dralip::combined {

// The figure at 3.76 pixels a millimetre (dome 519 x 292, cone 406 x 269,
// cylinder 649 x 173 pixels).
QImage MakeShellFigure(ShellKind kind);

// Places the figure with its top left corner at (x, LineY) mm: painted on
// the printer, a picture item of stock number `picture` in the graphic page
// file, nothing in the text file.
void PlaceShellFigure(ShellKind kind, double x, int picture);

// The rise ratio of a shell slab (percent).
int ShellRiseRatio(int slab);

}  // namespace dralip::combined
