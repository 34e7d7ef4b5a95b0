#pragma once
// The foundation run of the design: continuous footings, single footings
// and tie beams from the foundation records (".THE") into their designs
// (".TMX"), and the bar choices they share.
// Tests reset the state with `FoundationDesign = FoundationDesignState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "model/results/soil_file.h"

namespace virmon {

// Foundation options; named settings with their defaults until their
// places in the options file are known.
struct FoundationDesignOptions {
    double MinAdditionalBarDiameter = 12;  // mm, counted bars
    double MinSlabBarDiameter = 10;        // mm, bars spread over a width
    double SlopedEdgeThickness = 0;        // cm; 0 single footings of constant height
    double TieBeamBarDiameter = 12;        // mm, least tie-beam bar
    double TieBeamCover = 3;               // cm, the fit check of tie-beam bars
    double TieBeamStirrupDiameter = 8;     // mm
    std::int32_t BentBarOption = 0;        // bit value 2: no bent-up bars in foundations
    double MillLength = 1200;              // cm, the length of a bar as delivered
    double MaxSupportBarSpacing = 30;      // cm; 0 reads as 30
    // Bars of beam-like foundation members.
    double MinClearSpacing = 2.5;          // cm, of two bars (at least 2)
    double BentAngle = 45;                 // degrees
    double MinBendSetBack = 50;            // cm, Lpu
    double BendDepthRatio = 2;             // the set-back at least depth / this
    double BentSpanRatio = 4;              // no bent-up bars when span / this reaches the room
    std::int32_t OddCountStraight = 1;     // not 0: the extra bar of an odd count is straight
    double TopBottomBarSpacing = 20;       // cm
    double MaxStirrupWidth = 60;           // cm
    double MaxStirrupLegSpacing = 60;      // cm
    double MinContinuousDiameter = 12;     // mm, continuous footing bars
    double MinStraightDiameter = 12;       // mm, smallest straight and bent bars of the group
    double MinBentDiameter = 12;
    // Continuous footings.
    double DefaultStirrupSpacing = 20;     // cm, spans too short to design
    double MontageSpacing = 30;            // cm, montage bars across the web
    double MinSlabThickness = 20;          // cm, the footing slab
    double SeveralLegsWebWidth = 60;       // cm, webs this wide get several stirrup legs
    double SpanMontageRatio = 0.3;         // montage area / span area
    double SupportMontageRatio = 0.3;      // montage area / support bottom area
    double MinMontageDiameter = 12;        // mm
    double MinWebBarDiameter = 12;         // mm
    double FlangeThickness = 0;            // cm, of the span sections; 0 reads as 20
    double UpstandVerticalDiameter = 12;   // mm
    double UpstandHorizontalDiameter = 12; // mm
    double WebBarDiameter = 12;            // mm
    double WebBarSpacing = 59;             // cm; the web bars stand at half of it plus a half
    double ConcreteShearShare = 1;         // kv, of the concrete shear
    std::int32_t SeismicGroupFirst = 0;    // 1 with an additional seismic value: largest ratio 0.03
    double AdditionalSeismicValue = 0;
    std::int32_t SeismicDirectionValue = 0;  // 2: cases 20 and 21 count in the soil pressure
    // Stirrups of beam-like foundation members.
    double MinStirrupSpacing = 10;         // cm
    double MaxStirrupSpacing = 20;         // cm
    double MinStirrupDiameter = 8;         // mm, continuous footings
    std::int32_t DenseStirrups = 0;        // 0 dense end zones only where needed, else always
    std::int32_t NoArrangementReport = 0;  // not 0: no rebar arrangement report
    std::int32_t ShearFactorIndex = 2;     // the code factor of the stirrup shear under ACI 318
};

// A member whose stirrups only a diameter beyond the bar group's could give:
// its name and that diameter (mm), for the rebar arrangement report.
struct ArrangementNote {
    std::string Member;
    std::int32_t Diameter = 0;
};

struct FoundationDesignState {
    FoundationDesignOptions Options;
    // The design records in hand (0) and of the neighbour (1), beside the
    // foundation records in model::WorkBuffers.Foundation.
    model::FoundationDesignRecord Design[2];
    // The largest steel ratio the result sheets show for continuous footings.
    double LargestSteelRatio = 0.04;
    // Continuous footing in work: the largest stirrup legs over its spans.
    std::int32_t LargestLegs = 0;
    // The tool's resize value: the footing slab thickness (cm) in resize
    // mode 1, and the flag it reads back (2: the table entry changed).
    double ResizeSlabThickness = 0;
    std::int32_t SizesChanged = 0;
    // The soil records (".ZEM"), read once per run.
    bool SoilRecordsRead = false;
    model::SoilJointIndex Soil;
    // The lines of the rebar arrangement report of this run.
    std::vector<ArrangementNote> ArrangementNotes;
};

extern FoundationDesignState FoundationDesign;

// The first and last record numbers of the run (consecutive records of equal
// kind and group) that holds `record`; the record in hand holds `record`.
void FootingGroupRange(std::int32_t record, std::int32_t& first, std::int32_t& last);

// Designs every foundation record and evens the bars of cantilever spans.
void DesignFoundationsEntry();

// Count and diameter of foundation bars for an area (cm²), at least
// `minimumCount` bars; 0 and 0 for no area or no usable bar.
void FoundationBarsForArea(double area, std::int32_t& count, double& diameter, std::int32_t minimumCount);

// Diameter, count and spacing (cm) of bars spread over `width` (cm) for an
// area (cm²); no area: diameter 0 and count 20, the spacing unchanged.
void SpacingBarsForArea(double area, double& diameter, std::int32_t& count, double& spacing, double width);

// Straight and bent-up bars of a beam-like foundation member for the area A
// (cm²; a negative A becomes 0) over `width` (cm): from the group's first
// diameter of at least 12 mm up, split between straight and bent bars where
// bent bars are allowed (not for kinds 3 and 4, a wall on the member in work,
// the bent-bar option, or too little room between the bends), then at least
// the straight bars the width and the stirrup legs need.
void SelectFoundationBars(double& A, double momentDifference, double spanMoment, std::int32_t& straightCount,
                          std::int32_t& bentCount, double& straightDiameter, double& bentDiameter, double span,
                          std::int32_t kind, std::int32_t group, double width, double depth);

// One continuous footing over its span records first .. last: the spans,
// one montage set for the footing, the additional support bars, the soil
// pressure under it and the footing slab. resizeMode 1 takes the slab
// thickness from ResizeSlabThickness and keeps it in the table entry.
void DesignContinuousFooting(std::int32_t first, std::int32_t last, std::int32_t resizeMode);

// The number of records after `record` (up to `last`) that belong to its
// span when its end is free; the record in hand takes the end data of the
// last of them.
void MergeOpenSpans(std::int32_t record, std::int32_t& merged, std::int32_t first, std::int32_t last);

// The additional support bars of the span at `record` of the footing's
// records first .. last, from the areas and bars the span design left in
// ".TMX" (the neighbour's end bars raised where it holds some); the number
// of records merged into the span.
std::int32_t DesignFootingSupportBars(std::int32_t record, std::int32_t first, std::int32_t last);

// Raises `pressure` (t/m2) to the soil pressure under `node` from the soil
// records (".ZEM"): the node's settlement plus the rotation `code` (1 or 2)
// times `length` (m); static, and seismic over 1.33.
void FootingSoilPressure(std::int32_t node, std::int32_t code, double length, double& pressure);

// The stirrups of a beam-like foundation member (a continuous footing's
// web) for the areas its two halves need over their lengths (cm², cm):
// diameter (mm), middle spacing and end-zone spacings (cm, 0 none) and the
// stirrup sets side by side. When only a diameter beyond the group's gives
// stirrups, the member is noted for the rebar arrangement report.
void DesignFoundationStirrups(std::int32_t member, double area1, double area2, double length1, double length2,
                              double& diameter, double& spacing, double& endSpacing1, double& endSpacing2,
                              std::int32_t& sets, std::int32_t group);

// The line of the rebar arrangement report for a note, in the current language.
std::string ArrangementReportLine(const ArrangementNote& note);

// Adds the line of a note to a report list; a list not yet shown gets the
// report's caption and is cleared first.
class ReportLines;
void WriteRebarArrangementLine(ReportLines& list, bool listShown, const ArrangementNote& note);

// The same in the main window's report list, opened over the plan when it
// is hidden.
void ShowRebarArrangementLine(const ArrangementNote& note);

// One single footing (record of kind 2).
void DesignSingleFooting(std::int32_t record);

// The spans first .. last of one tie beam.
void DesignTieBeam(std::int32_t first, std::int32_t last);

// The rafts in use (entries of the raft table before the first empty one).
std::int32_t RaftsInUse();

// The raft strips: number 0 all of them, naming each in the status line;
// a positive number that strip only; another value all, without the status
// line. Meshes per direction in a first pass, support bars where the
// continuous bars of the strip and its neighbours fall short in a second.
void DesignRafts(std::int32_t raft);

// Mesh of a raft direction for the span area A (cm²/m) with the continuity
// flag, the clear span Lc (m), the raft thickness h (cm) and the largest
// spacing: diameter, spacing and the second (alternate, bent-up) diameter
// (0 none).
void ChooseRaftMesh(double A, std::int32_t continuity, double Lc, double h, double smax, double& d, double& s,
                    double& d2);

// Support bars for the additional area Aa (cm²/m): diameter and spacing,
// 0 and 0 below 0.01.
void ChooseRaftSupportBars(double Aa, double& d, double& s);

}  // namespace virmon
