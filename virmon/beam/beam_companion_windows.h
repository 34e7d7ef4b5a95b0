#pragma once
// The windows the beam sheet opens beside itself: the member tool window
// docked at the right of the main window with the member's loads, and the
// picture below the sheet.

#include <cstdint>

namespace virmon {

// Size and place of the docked member tool window, pixels: its width and
// height, and its left edge from the main window's left.
struct DockedToolPlace {
    double Width = 0, Height = 0, Left = 0;
};

// For a screen of S × H pixels; fea the project's finite-element model flag;
// existingCase the existing-building sheets that need the lower height;
// leftLock the setting that keeps the tool window's caption strip in place.
DockedToolPlace DockedToolPlaceOf(double S, double H, double fea, bool existingCase, bool leftLock);

// Opens the member tool window docked beside the beam sheet of `member` with
// its loads sheet, when the screen is large enough and mode is 0.
void OpenBeamToolWindow(std::int32_t member, std::int16_t mode);

// Below the sheet on a screen larger than 980 × 720: the section of a steel
// member, or the reinforcement detail of any other on the second result
// picture, which takes the lower part of the sheet's area.
void DrawBeamLowerPicture(std::int32_t member);

// Whether the reinforcement tool windows dock below the sheet of a member:
// a first drawing (mode 0) of a member without a steel profile, not of steel
// kind 7, whose end levels differ by less than 30 cm, on a screen higher
// than 860 pixels.
bool DocksReinforcementTools(std::int16_t mode, std::int16_t profile, std::int32_t steelClass, double screenHeight,
                             double levelDifference);

// After the existing-building lines: the docked beam reinforcement window,
// or the modify screen in tool2, and for a slab strip of a finite-element
// model the deformed-shape animation over the sheet.
void OpenReinforcementTools(std::int32_t member, std::int16_t mode);

}  // namespace virmon
