#pragma once
// The two drawing surfaces of the column and panel reinforcement tool
// window: the section picture and the window's own surface above it (label
// panels, menus, legend). The tool window sets them when it opens; tests
// point them at their own pictures.

namespace gui {
class Picture;
}

namespace virmon {

struct ColumnEditorSurfaceSet {
    gui::Picture* Section = nullptr;  // the picture box SCR
    gui::Picture* Form = nullptr;     // the tool window's surface
    int ScreenWidth = 1280;           // pixels, the width the window is sized to
    int ScreenHeight = 800;
};

extern ColumnEditorSurfaceSet ColumnEditorSurfaces;

}  // namespace virmon
