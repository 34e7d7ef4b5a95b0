#pragma once
// The working state of the docked beam reinforcement window ToolKir: the bar
// groups of the beam in work and of the two beams that continue it, the
// required and provided areas of its sections, its lengths and marks. The
// loader fills it from the records of the beam sheet; the picture, the
// checks, the bar choice panel and the commit work on it.
// Tests reset the state with `BeamTool = BeamToolState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

// A bar group: count (bars) and diameter (mm).
struct BarGroup {
    double Count = 0, Diameter = 0;
    bool HasBars() const { return Count * Diameter > 0; }
    bool operator==(const BarGroup&) const = default;
};

// The twenty bar boxes of the window; the group number of a box is its
// index + 1 (EditGroup). Box 8 holds the stirrups, kept apart.
enum BeamToolBox : int {
    BoxStraight = 0, BoxMontage, BoxBent1, BoxBent2, BoxLeftTop, BoxLeftBottom, BoxRightTop, BoxRightBottom,
    BoxStirrup, BoxLeftStraight, BoxLeftMontage, BoxLeftBent, BoxRightStraight, BoxRightMontage, BoxRightBent,
    BoxWeb, BoxLeftNextTop, BoxRightNextTop, BoxLeftNextBottom, BoxRightNextBottom,
};
inline constexpr int BeamToolBoxCount = 20;

// Sections of the beam: the value is the slot of the provided area in
// BeamToolAreas; the required area is 21 slots further on.
enum class BeamSection : int {
    UL = 22, UR = 23, AL = 24, AR = 25, AC = 26, Transverse = 27, Web = 29,
    KUL = 32, KAL = 33, KUR = 34, KAR = 35, LeftNeighbourSpan = 36, RightNeighbourSpan = 37,
};
using BeamToolAreas = std::array<double, 64>;

// Option values the window reads, taken from the beam design values, the
// named settings and the project when the window loads a beam.
struct BeamToolOptions {
    double Cover = 3;                     // cm
    double ConfinementSpacingLimit = 10;  // cm
    double MaxStirrupSpacing = 20;        // cm
    double MinStirrupDiameter = 8;        // mm
    double MinWebDiameter = 12;           // mm
    double LongitudinalBarSpacing = 15;   // cm, width per bar of the smallest count
    double LargestBarSpacing = 30;        // cm, straight and montage bars
    double TopSteelFactor = 0.25;         // share of the support top steel the montage carries
    double BentBarFactor = 1;
    std::int32_t WidthReduction = 0;      // 1: the continuing support bars follow the width ratio
    std::int32_t WebBarRule = 1;          // 1: deep beams need web bars
    std::int32_t BendRule = 0;            // 1: the bend distance follows the span
    double BendRuleProject = 0;           // above 0: the project lets the bend rule work
    double SpanDivisor = 7, MinBendDistance = 0, DepthDivisor = 1, MiddleDivisor = 3;
    double ConfinementAddition = 0;       // cm added to the depth
    double ConfinementMinimum = 50.2;     // whole part: cm (at least 50); first decimal: depth multiple
    double HighDuctility = 0;             // 1 high ductility class
    double GroundAcceleration = 0;        // 0 without earthquake design
    double ForceUnitFactor = 1;           // 1 when forces are in t
};

// One side of the beam: the neighbour that continues it there.
struct BeamToolSide {
    std::int32_t Neighbour = 0;    // beam-table index, 0 none
    std::int32_t Reversed = 0;     // 1: the neighbour runs the other way
    float TopDifference = 0;       // level differences to this beam, cm
    float BottomDifference = 0;
    std::int32_t TopWide = 1;      // 2: the neighbour is more than twice as wide (1 before it was read)
    std::int32_t BottomWide = 1;
    double RequiredTop = 0;        // the neighbour's required areas at the shared support
    double RequiredBottom = 0;
    std::int32_t StirrupCount = 1; // its stirrup sets
    std::int32_t TopContinuous = 0;     // the neighbour's montage runs on to L/4 over the support
    std::int32_t BottomContinuous = 0;  // its straight bars do
    std::int32_t TopAddSource = 0;      // this beam's top support group: 0 own, 1 taken over, 2 merged
    std::int32_t BottomAddSource = 0;
    std::int32_t Column = 0;            // support column (column table), 0 none
    std::int32_t OnBeam = 0;            // 1: the end rests on a beam
    std::int32_t Joint = 0;
    float TopMaxDiameter = 0;           // largest anchorable diameters at the support (mm)
    float BottomMaxDiameter = 0;
    double SectionArea = 0;             // width x effective depth at that end
    double ContinuingCount = 0, ContinuingMontage = 0;  // set by the redraw
};

// A clickable cell of the bar choice panel (pixels of the panel).
struct ChoiceCellRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(double x, double y) const { return Left < x && x < Right && Top < y && y < Bottom; }
};

struct BeamToolState {
    std::int32_t CurrentBeam = 0, FirstRunBeam = 0, LastRunBeam = 0;
    std::array<BarGroup, BeamToolBoxCount> Groups{};
    double StirrupCount = 0, EditStirrupDiameter = 0, MidZoneSpacing = 0, ConfinementSpacing = 0;
    BarGroup LoadedMontage;
    BeamToolSide Left, Right;
    BeamToolAreas Areas{};

    // Beam.
    double Width = 0, Depth = 0, ExtraDepth = 0;
    // The extra depth counts at an end whose beam-table mark is at least 1.
    std::int32_t ExtraDepthLeft = 0, ExtraDepthRight = 0;
    std::int32_t BeamKind = 0;          // end fixity: 3, 4 cantilevers
    std::int32_t TransferMark = 0;      // 1 left, 2 right, 3 both top extras are shear-wall transfer bars
    double SectionArea = 0;
    double SpanRequired = 0, TopSteelLimit = 0, LoadedDeflectionArea = 0, FurtherAreaSum = 0;
    double RequiredLeftTop = 0, RequiredLeftBottom = 0, RequiredRightTop = 0, RequiredRightBottom = 0;
    double MinStirrupSpacing = 7;       // largest confinement spacing, 7..15 cm
    double ConfinementLength = 0, BendDistance = 200, BeamLength = 0;

    // Marks.
    std::int32_t OwnTopBits = 0, OwnBottomBits = 0;  // montage / straight to L/4: bit 0 left, bit 1 right
    std::int32_t MontageSpread = 0, MontageLock = 0;
    std::int32_t DeflectionFailedAtLoad = 0, LoadedDeflectionIncrement = 0;
    bool DeflectionIncrementShown = false;
    std::int32_t EditGroup = 0;
    std::int32_t SectionShortfall = 0;
    std::int32_t Loaded = 0;
    std::int32_t StrengthBasis = 0;     // 0 design strengths, 1 characteristic
    std::int32_t SavedBoxColour = 0;
    std::array<std::string, BeamToolBoxCount> BoxTag{};  // "1": a neighbour group shown as its own
    // Set by the redraw.
    double WebArea = 0, BentShearTerm = 0, StirrupArea = 0;

    // Bar choice panel.
    std::vector<ChoiceCellRect> ChoiceCell;   // cell k at index k - 1
    std::int32_t NoBarsCell = 0, ChoiceHoverCell = 0;

    double& ProvidedArea(BeamSection s) { return Areas[static_cast<std::size_t>(s)]; }
    double& RequiredArea(BeamSection s) { return Areas[static_cast<std::size_t>(s) + 21]; }
    double ProvidedArea(BeamSection s) const { return Areas[static_cast<std::size_t>(s)]; }
    double RequiredArea(BeamSection s) const { return Areas[static_cast<std::size_t>(s) + 21]; }
    BarGroup& Group(int box) { return Groups[static_cast<std::size_t>(box)]; }
    const BarGroup& Group(int box) const { return Groups[static_cast<std::size_t>(box)]; }
};

extern BeamToolState BeamTool;
extern BeamToolOptions BeamToolOpts;

// The neighbour can be worked on: at least 1, a beam (not a slab strip)
// and no wall panel.
bool UsableNeighbour(std::int32_t beam);

// The options of the window from the design options, the project and the
// seismic values.
BeamToolOptions BeamToolOptionsOfProject();

// Largest confinement-zone stirrup spacing: h / 4, at most the limit, then
// at most 15 and at least 7 cm.
double LargestConfinementSpacing(double h, double limit);

// Fills BeamTool for `beam` from ".BEA" and ".KMX" and the beam table.
void LoadBeamToolState(std::int32_t beam);

}  // namespace virmon
