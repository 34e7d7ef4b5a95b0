#pragma once
// The storey plan of the printing program's main window: the slabs of the
// storey filled, the beams as lines along their axes and the columns as
// small squares, fitted into the picture.

namespace gui {
class Picture;
}

namespace dralip {

void DrawMainWindowPlan(gui::Picture& picture, int storey);

}  // namespace dralip
