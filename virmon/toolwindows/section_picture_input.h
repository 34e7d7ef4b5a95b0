#pragma once
// The mouse on the section picture SCR of Tool2C for a polygon column or
// wall: hovering names the bar or edge under the pointer, a click selects a
// rebar group, the first or last bar of the selected group is dragged along
// its allowed line (and dropped on the first move after the release), the
// right button opens the group menu, the middle button pans and the wheel
// zooms. The events change the state below and the groups; the window shows
// the marker, label, pan line and menu as the state says.
// Tests reset the state with `SectionPicture = SectionPictureState{}`.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct SectionPictureState {
    std::int32_t HotGroup = 0;       // group, or edge number, under the pointer
    std::int32_t BarUnderMouse = 0;  // section bar under the pointer
    std::int32_t DragState = 0;      // 0 idle, 1 a group end under the pointer, 2 dragging
    std::int32_t GrabbedEnd = 0;     // 1 start, 2 end of the selected group
    std::int32_t PanState = 0;       // 0 idle, 1 middle button down, 2 moved
    int PressX = 0, PressY = 0;      // middle-button press, whole pixels
    double LastX = 0, LastY = 0;     // last pointer position, for the wheel

    // The round marker on a group end (centre and side in pixels).
    bool MarkerShown = false;
    double MarkerX = 0, MarkerY = 0, MarkerSide = 0;
    int MarkerBorder = 1;
    // The hover label, top left at (LabelX, LabelY).
    bool LabelShown = false;
    std::string LabelText;
    double LabelX = 0, LabelY = 0;
    // The pan line from the press point to the pointer.
    bool PanLineShown = false;
    double PanX2 = 0, PanY2 = 0;
    bool PanPointer = false;         // the pan pointer is shown
    // The group menu: texts and the action (1..6) of each position.
    bool MenuShown = false;
    double MenuLeft = 0, MenuTop = 0;
    std::vector<std::string> MenuTexts;
    std::vector<int> MenuActions;
    // A click on a long mesh web line clears the bar choice panel.
    bool ChoicePanelCleared = false;
    // The selected group's line as drawn after a drop, in pixels.
    bool DropLineShown = false;
    double DropX1 = 0, DropY1 = 0, DropX2 = 0, DropY2 = 0;
};

extern SectionPictureState SectionPicture;

// The pixel tolerance of the bar test: scale x 1.4 rounded, at least 6.
int BarHitTolerance(double scale);

// True when (x, y) lies within 5 pixels of the line through the two points
// with its foot strictly between them.
bool NearSegment(double x, double y, double x1, double y1, double x2, double y2);

// The point on the selected group's allowed line nearest to (x, y), all in
// pixels; an inner end group end drags the facing end group of a wall end
// zone along with it.
void SnapToGroupLine(double x, double y, double& sx, double& sy);

// Puts end 1 (start) or 2 (end) of the selected group at pixel (x, y),
// rebuilds the bars and redraws the section.
void DropGroupEnd(double x, double y, int end);

// Buttons: 1 left, 2 right, 4 middle (0 none on a move).
void SectionMouseMove(int button, double x, double y);
void SectionMouseDown(int button, double x, double y, double pictureHeight);
void SectionMouseUp(int button, double x, double y);
// Menu position (1-based) chosen.
void SectionMenuChosen(int position);
// A wheel notch at the last pointer position: true when the view changed
// (the section is redrawn and the marker hidden).
bool SectionWheel(int& delta);

}  // namespace virmon
