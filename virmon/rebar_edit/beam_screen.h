#pragma once
// The beam reinforcement edit screen on tool2: the bars of one beam (all
// its pieces) with those its two neighbours bring to the shared supports,
// seven group boxes, the bar choice of the picked group, and the apply step
// that checks the bars and writes the ".KMX" records of the pieces and of
// the neighbours.
// Tests reset the state with `BeamEdit = BeamEditState{}`.

#include <cstdint>
#include <string>

#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

// Bar groups (BarGroup: count, or a slab beam's spacing, and diameter)
// are those of the docked beam window.

struct StirrupGroup {
    float Sets = 0, Diameter = 0, Spacing = 0, EndSpacing = 0;  // spacings in cm
    bool operator==(const StirrupGroup&) const = default;
};

float GroupArea(const BarGroup& g);

struct BeamEditState {
    std::int32_t Beam = 0;                // the beam record the screen was opened for
    std::int32_t FirstPiece = 0, LastPiece = 0;
    std::int32_t LeftNeighbour = 0, RightNeighbour = 0;
    bool LeftNeighbourReversed = false, RightNeighbourReversed = false;
    float ClearSpan = 0;                  // m
    float LeftHaunch = 0, RightHaunch = 0;
    std::int16_t ConsoleKind = 0;         // ".BEA" console kind of the beam (3, 4 consoles)

    BarGroup Montage, Straight, Bent1, Bent2, Web;
    StirrupGroup Stirrup;
    BarGroup LeftTopAdd, LeftBottomAdd, RightTopAdd, RightBottomAdd;
    BarGroup OriginalMontage;

    float SpanBottomNeed = 0, ShearNeed = 0;
    float LeftTopNeed = 0, LeftBottomNeed = 0, RightTopNeed = 0, RightBottomNeed = 0;
    float MinMontageArea = 0;
    float EndZoneLimit = 0;               // cm
    float BendLength = 200;               // cm
    float CriticalAreaAtOpen = 0;
    std::int32_t DeflectionWasCritical = 0;
    std::int32_t DeflectionPercentAtOpen = 0;
    std::int32_t OwnMontageRuns = 0, OwnStraightRuns = 0;

    BarGroup LeftNbBent, RightNbBent, LeftNbMontage, RightNbMontage, LeftNbStraight, RightNbStraight;
    BarGroup LeftNbTopAdd, RightNbTopAdd, LeftNbBottomAdd, RightNbBottomAdd;
    std::int32_t LeftTopAddMode = 1, LeftBottomAddMode = 1, RightTopAddMode = 1, RightBottomAddMode = 1;
    float LeftTopGive = 0, LeftTopNbNeed = 0, LeftBottomGive = 0, LeftBottomNbNeed = 0;
    float RightTopGive = 0, RightTopNbNeed = 0, RightBottomGive = 0, RightBottomNbNeed = 0;
    std::int32_t LeftStraightRuns = 0, RightStraightRuns = 0, LeftMontageRuns = 0, RightMontageRuns = 0;
    bool LeftTopAddShared = false, LeftBottomAddShared = false, RightTopAddShared = false,
         RightBottomAddShared = false;
    std::int32_t PropagateMontage = 1;

    // Areas the rebar panel works out (cm²).
    float MontageArea = 0, StraightArea = 0, Bent1Area = 0, Bent2Area = 0, WebArea = 0;
    float LeftTopAddArea = 0, LeftBottomAddArea = 0, RightTopAddArea = 0, RightBottomAddArea = 0;
    float LeftNbBentArea = 0, RightNbBentArea = 0;
    float LeftStraightAtSupport = 0, RightStraightAtSupport = 0;
    float BentShearShare = 0, StirrupShearShare = 0;

    std::string Message;                  // the red message of the last refused apply

    // Slab beams: bars are (spacing, diameter) pairs in the Count and
    // Diameter of the groups.
    std::int32_t MontageSource = 0;       // 0 own, 1 the left, 2 the right neighbour's montage
    bool LeftIsSlabBeam = false, RightIsSlabBeam = false;
    float LeftNbTopAddArea = 0, LeftNbBottomAddArea = 0, RightNbTopAddArea = 0, RightNbBottomAddArea = 0;
    std::string LeftNbTopAddText, LeftNbBottomAddText, RightNbTopAddText, RightNbBottomAddText;
};

extern BeamEditState BeamEdit;

// Beam detailing options of the screen, loaded with the beam design values
// (the cover from option 10.1, the rest from the named settings).
struct BeamScreenOptions {
    float MaxEndStirrupSpacing = 10;  // cm
    float MontageAreaFactor = 0.3f;
    float BendSpanDivisor = 7;
    float BendDepthDivisor = 1;
    float BendMinLength = 50;         // cm
    float MiddlePartDivisor = 3;
    float EndZoneMinLength = 50;      // cm
    float EndZoneDepthFactor = 2;
    float BentBarShearFactor = 1;
    float LongBarSpacing = 25;        // cm
    float BeamCover = 3;              // cm
    float SeismicRulesOption = 0;
};

extern BeamScreenOptions BeamScreen;

// The web-bar note of the 1998 code's rule (seismic rules option 1): a beam
// between two different columns (c1 at the start of its first piece, c2 at
// the end of its last, both 1..9999) whose depth (cm) is above a quarter of
// its clear span (m), 4 h / 100 compared as a 4-byte float.
bool BeamWebBarNoteDue(float seismicRules, std::int32_t c1, std::int32_t c2, double depth, float clearSpan);

// The least end-zone stirrup spacing of a beam `depth` cm deep.
float BeamEndZoneLimit(double depth, double maxEndSpacing);
// The bend length of bent bars (cm) for a clear span (m) and depth (cm).
float BeamBendLength(double clearSpanM, double depth, bool seismicHighDuctility);
// The number of stirrups of a beam (end zones of length l).
double BeamStirrupCount(double clearSpanM, double depth, std::int16_t consoleKind, const StirrupGroup& s);
// The deflection increase percentage to store, 0..255.
std::uint8_t DeflectionPercentByte(double percent);

// Opens the screen for beam record `beam` (22.102).
void ModifyBeam(std::int32_t beam);
// Redraws the seven group boxes from BeamEdit and works out their areas.
void DrawBeamRebarPanel();
// The bar choice of the selected group, and a click on an alternative or grid cell.
void AssignBeamBars();
void ShowBeamBarChoice();
void BeamEditorClick();
// The apply: the failure code (0 written; bits 1 span, 2 left top, 4 right
// top, 8 left bottom, 16 right bottom, 32 shear); a beam of the project's
// materials is written only with code 0.
std::int32_t SaveBeamEdit();

// The slab-beam screen: the same state with spacing pairs, five group
// boxes, the choice in spacing mode and the apply (1 refused, 0 written).
void ModifySlabBeam(std::int32_t beam);
void DrawSlabBeamRebarPanel();
void AssignSlabBeamBars();
void ShowSlabBeamBarChoices();
void SlabBeamEditorClick();
std::int32_t SaveSlabBeamEdit();
// Area per metre of a (spacing, diameter) group; 0 without spacing.
float SpacedArea(const BarGroup& g);

// The walk that spreads a larger montage along the beam line: the beams
// written, starting from `start` along the left (`leftwards`) or right
// links; it stops at a beam seen before and after 100 beams.
std::int32_t SpreadMontage(std::int32_t start, bool leftwards, double limitArea);

}  // namespace virmon
