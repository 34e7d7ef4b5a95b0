#pragma once
// The main window's finite-element viewport: the OpenGL object OglEkr on the
// picture box OglScr, made afresh for one storey with its camera, lights and
// font whenever a member or stair view opens, and released when the view
// ends. The views' animations pause between frames with FeaWaitMs.

#include <cstdint>

namespace common {
class Ogl;
}

namespace virmon {

// `storey` 0 takes CurrentStorey, a negative value storey 1. Measures the
// storey's joints into FeaViewBox, makes a new OglEkr (the old one is
// unloaded first) and leaves the camera of FeaViewCamera set.
void SetupMainFeaViewport(std::int32_t storey);

// The viewport made anew on the main window's OglScr for a box from `lo`
// of sizes dX, dY, dZ (m) and extent `size`: kept pixels, the old viewport
// unloaded, released at exit, the scene's lists as its world with the units
// and the legend over it, and the camera of FeaViewCamera looking at the
// box. Null without a main window. The caller sets its own lights, then
// calls FinishMainFeaViewport.
common::Ogl* OpenMainFeaViewport(const float lo[3], float dX, float dY, float dZ, float size);
// Lit faces keep the scene's colours with clockwise front faces, the
// camera's translation and the viewport's font.
void FinishMainFeaViewport(common::Ogl& o);

// Returns after at least `ms` milliseconds (0 at once), processing pending
// window events meanwhile.
void FeaWaitMs(std::int32_t& ms);

// Makes sure (once) that a run ending by exit gives the viewport's context
// back while the toolkit still stands; the set-ups call it.
void KeepFeaViewportReleasedAtExit();

// The view state of the main window's finite-element view into both the
// display state and the viewer's view flags.
void SetFeaMainViewState(std::int32_t state);

}  // namespace virmon
