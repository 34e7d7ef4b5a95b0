#pragma once
// The pictures of the ZUR editor's window, drawn in code: the save button's
// diskette, the three fibre fabric sheets and the program icon.

#include <QImage>

namespace zur {

// 20 x 20: a diskette with an arrow and the word SAVE, on the mask colour
// 0xC0C0C0 (the button leaves the mask colour out).
QImage SaveDiskettePicture();

// 110 x 83: three fibre fabric sheets, white, yellow and black.
QImage FibreSheetsPicture();

// 16 x 16 program icon (transparent background).
QImage ZurProgramIcon();

}  // namespace zur
