#pragma once
// The member colours and the drawing-option word of the 3D view, kept in the
// settings store (application "Melvora V14.0", section "Color": three keys
// "<item>_R", "_G", "_B" per colour item and "OutViewOptions"), and the one
// colour call of the geometry builders.

#include <string>

namespace virmon {

// Stem of the settings keys of colour item 0..13.
const char* GlColourName(int item);

// Items 0..13 and View3DOptions from the store (defaults where a key is
// missing; a stored colour of all zeros falls back for the background and
// the masonry items).
void LoadGlColours();
// The 42 colour keys and "OutViewOptions" from the current state.
void SaveGlColours();
// "OutViewOptions" alone (the colours stay as last saved).
void SaveViewOptionWord();
// The built-in set (light grid) and option word 47; writes nothing.
void SetDefaultGlColours();
// The current colour of the builders; each component 0 becomes 0.3.
void SetGlColour(double red, double green, double blue);

}  // namespace virmon
