#pragma once
// The plan's mouse pointers of the reinforcement copy: picture 2 for a
// column or a panel beam, 3 for a slab or a beam, 4 for a beam copied
// mirrored (left and right exchanged). Each is an arrow whose tip is the hot
// spot, with the member's sign beside it.

#include <QImage>
#include <QWidget>

#include "platform/gui/picture_box.h"

namespace virmon {

QImage CopyCursorPicture(int picture);
// The plan picture takes copy cursor `picture` as its custom pointer.
void ShowCopyCursor(gui::PictureBox& plan, int picture);

}  // namespace virmon
