#pragma once
// What every finite-element picture of the viewer is built from and leaves
// behind: the display choice, the scene, the contour legend and extremes,
// and the state of the main window's finite-element view. One value of each
// for the whole viewer: whichever picture ran last leaves its values here.
// The drawing options (Fea3DYazJoint ...) live in the viewer settings
// (model::Settings), read by LoadFea3DSettings.
// Tests reset the state with `FeaDisplay = FeaDisplayState{}`.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

// The camera of the main window's view, in viewport axes (plan X, elevation,
// plan Y): view direction, centre, model radius and a translation.
struct FeaViewCameraValues {
    float EyeX = 0, EyeY = 0, EyeZ = 0;
    float XOrta = 0, YOrta = 0, ZOrta = 0;
    float ModelYaricap = 0;
    float TX = 0, TY = 0, TZ = 0;
};

struct FeaDisplayState {
    // ---- Display choice ----
    // Whole-building model: 0 none, 1 M11, 2 M22, 3 Q12, 4 N11, 5 N22, 6 M12,
    // 7 Gs, 8 Mx, 9 My, 10 Tx, 11 Ty, 12 N; stair model: 1 M11, 2 M22, 3 M12.
    std::int32_t FeaComponent = 0;
    std::int32_t FeaLoadCase = 0;  // 1..15; 20 the mode shape's slot; stair 1 G, 2 Q
    std::int32_t FeaMode = 0;
    float FeaModeDispMax = 0;
    std::int32_t DiaphragmForceMode = 0;  // 0 resultant, 1 row by direction, 2 row 9
    // The page the main window's top bar shows (1 analysis results, 3 the
    // diaphragm irregularity), copied by the window before a picture is built.
    std::int32_t TopBarPage = 0;

    // ---- Scene ----
    float FeaDispScale = 0;
    std::array<float, 9> FeaViewBox{};  // Xmin, Ymin, Zmin, Xmax, Ymax, Zmax, dX, dY, dZ
    std::int32_t FeaSceneLastList = 0;
    std::int32_t FeaToolViewState = 0;
    // Per joint 0..FeaJointCount: 1 when an element or member of the last
    // compiled scene uses it (picking and the joint labels test it).
    std::vector<std::uint8_t> FeaJointDrawn;

    // ---- Contour legend and extremes ----
    rt::Table<float, 0, 11> FeaLevels;
    rt::Table<std::array<std::int32_t, 3>, 0, 11> FeaBandColour;
    rt::Table<std::int32_t, 0, 11> FeaBandRgb;  // red + 256 green + 65536 blue
    float FeaGmin = 0, FeaGmax = 0;
    std::int32_t FeaGminJoint = 0, FeaGmaxJoint = 0;
    float FeaShearMin = 0, FeaShearMax = 0;
    std::int32_t FeaShearMinJoint = 0, FeaShearMaxJoint = 0;
    double FeaDrawStartTime = 0;
    std::int32_t FeaLegendComponent = 0;

    // ---- Main window's view ----
    std::int32_t FeaMainViewState = 0;  // 0 none, 1..99 being built, 100 ready
    std::int32_t FeaMainViewKind = 0;   // 1 slab or beam (stair), 4 column, 3 a wall panel's analysis
    std::int32_t MainViewportLive = 0;
    std::int32_t FeaViewStorey = 0;
    FeaViewCameraValues FeaViewCamera;
    std::int16_t FeaMainFontList = 0;
    std::int32_t FeaMomentRotation = 0;
    float FeaMomentAngle = 0;
    rt::Table<float, 1, 2> StairDeflectionMin;
};

extern FeaDisplayState FeaDisplay;

// The standard band colour tables into FeaBandRgb and FeaBandColour.
void SetStandardBandColours();
// Packed red + 256 green + 65536 blue.
std::int32_t PackRgb(const std::array<std::int32_t, 3>& c);

}  // namespace virmon
