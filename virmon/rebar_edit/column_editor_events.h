#pragma once
// What the column and panel tool window's events do in the editor.

#include <cstdint>

namespace virmon {

void EditorApplyClicked();                 // Command(0)
void EditorCloseClicked();                 // Command(1)
void EditorFormEndZones();                 // Command(2)
void EditorZoomAll();                      // Command(3)
// Command(4) (end 2, the start vertex) and Command(5) (end 1, the end
// vertex): an end group at that end of the selected edge, unless one is
// there or the edge is too short.
void EditorEdgeLineEnd(int end);
void EditorEdgeDirection(bool down);       // KenYon
void EditorHoopsChanged();                 // KolEtrTipChk, Combo1, Combo2
void EditorTieBarsChanged(int which, int count);  // Combo5 (1), Combo6 (2)
void EditorZurChanged(int wraps, int product);    // Combo3, Combo4
void EditorMeshListClicked(int row);       // List1
void EditorSliderMoved(int which, int value);     // Xspace1 (1), Xspace2 (2)
void EditorPolygonStirrupsChanged();       // LISTCAP, LISTARA1, LISTARA2
void EditorMouseMove(float x, float y);    // over the window's surface
void EditorMouseDown(int button, float x, float y);
// The mouse on the section picture SCR: virmon/toolwindows/section_picture_input.h.

}  // namespace virmon
