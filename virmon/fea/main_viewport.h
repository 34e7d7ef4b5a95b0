#pragma once
// The main window's finite-element viewport: the OpenGL object OglEkr on the
// picture box OglScr, made afresh for one storey with its camera, lights and
// font whenever a member or stair view opens, and released when the view
// ends. The views' animations pause between frames with FeaWaitMs.

#include <cstdint>

namespace virmon {

// `storey` 0 takes CurrentStorey, a negative value storey 1. Measures the
// storey's joints into FeaViewBox, makes a new OglEkr (the old one is
// unloaded first) and leaves the camera of FeaViewCamera set.
void SetupMainFeaViewport(std::int32_t storey);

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
