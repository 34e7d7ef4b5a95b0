#pragma once
// The infill walls carried on beam lines, as the viewer's risky-building
// report and the printed risky-building check both gather them: the spans of
// one continuous beam form a run, the run's length, height, thickness and
// openings make one wall, and that wall's areas decide whether it counts in
// its storey's lateral resistance. The wall-table walls take the same wall
// evaluation and length rule.
//
// Each program reads its beam table, records and windows into InfillSpan
// values (in its own order) and writes the rows; what the two reports do
// differently is a rule of InfillWallRules.

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/risk/risk_limits.h"
#include "model/results/records.h"

namespace model {
struct BeamEntry;
}  // namespace model

namespace engineering::risk {

struct InfillWallRules {
    // The span's end-point distance is raised to 0.01 m before the support
    // lengths come off it (else only the result is).
    bool GuardLengthBeforeSupports = true;
    // A wall top is compared with the storey height less 60 cm in single
    // precision.
    bool SinglePrecisionTop = true;
    // A span whose height flag is not 1 is open (else only a flag of 0 is;
    // a flag of 2 or more then only adds to its run's count, length and
    // height).
    bool OpenUnlessFull = false;
    // A run is evaluated at its last span also when that span is not a full
    // wall (else such a run is left out).
    bool EvaluateRunEndingOpen = false;
    // A run is framed when the end column numbers are not 0 (else when they
    // are above 0).
    bool NonZeroColumnFrames = false;
    // Ab/Aw is compared with 0.05 in single precision.
    bool SinglePrecisionShare = true;
};

// The viewer's report and the printed check.
inline constexpr InfillWallRules ViewerInfillWallRules{true, true, false, false, false, true};
inline constexpr InfillWallRules PrintedInfillWallRules{false, false, true, true, true, false};

// The wall length L (m) between two end points less the support lengths at
// its ends (m, 0 where none is taken off), at least 0.01, with the direction
// shares cx, cy of the end points.
struct InfillWallLength {
    double L = 0, Cx = 0, Cy = 0;
};
InfillWallLength WallLengthOf(double dx, double dy, double startSupport, double endSupport, const InfillWallRules& rules);

// The height flag after the full-height rule: 1 when the wall's top (cm) is
// above the storey height in cm less 60, else the flag as coded.
std::int32_t FullHeightFlag(std::int32_t codedFlag, double top, double storeyHeightCm, const InfillWallRules& rules);

// An infill wall's areas and whether it counts, by the rules' share test.
InfillWallValues EvaluateInfillWall(double length, double height, double thickness, double openingArea, bool inFrame,
                                    const InfillWallRules& rules);
// Rd/B above 40 and Ab/Aw above 0.05 as the table marks them.
bool TooSlender(const InfillWallValues& v, double thickness);
bool TooOpen(const InfillWallValues& v, const InfillWallRules& rules);

// One span of a beam line as the program reads it.
struct InfillSpan {
    std::int32_t Member = 0;  // the beam's member number: equal numbers in a row are one run
    std::int32_t Kind = 0;    // the wall kind (0 brick, 1 gas concrete, ...)
    double Thickness = 0;     // t, cm
    double Height = 0;        // H, cm
    std::int32_t Flag = 0;    // the height flag after the full-height rule
    double Length = 0;        // L, m (WallLengthOf)
    double Gap = 0;           // m: storey height less depth, H and the mean end offset
    double Openings = 0;      // m², the windows on the span
    double Coat = 0;          // cm, both faces (0 for kinds without one)
    std::int32_t StartColumn = 0, EndColumn = 0;  // the record's end columns, 0 none
};

// A full span: a wall that reaches the beam above.
bool FullSpan(const InfillSpan& s);

// Twice the coat (value 9) of the first wall type of the load library for
// a wall of kind 0 or 1 and this thickness; 0 for other kinds or none.
double InfillCoat(std::int32_t kind, double thickness);

// The wall-type text of an infill wall's row by its kind (0 brick, 1 gas
// concrete, 2 glass, which a wall thicker than 8 cm shows as brick, 3 light
// panel, 4 fabricated panel) in the report language; other kinds take the
// type list's entry 0, which is empty.
std::string InfillWallKindText(std::int32_t kind, double thickness);

// Whether the column at a beam end has a column above it (the column
// table's column above, 0 none): only there does the beam's support length
// at that end come off the wall on it.
bool ColumnHasColumnAbove(std::int32_t column);

// Beam-table span e with its ".BEA" record as both reports read it: the
// wall code's kind and thickness, the height code's height and flag (after
// the full-height rule against `storeyHeightCm`), the length between the
// axis crossings less the support length of each end whose column has a
// column above it (its direction shares into `length`), the gap over the
// wall under a storey of `storeyHeight` m, the end columns; a full span
// also takes its coat and its windows' area `openings` (m²).
InfillSpan BeamInfillSpan(const model::BeamEntry& e, const model::BeamRecord& rec, double storeyHeight, double storeyHeightCm,
                          double openings, const InfillWallRules& rules, InfillWallLength& length);

// One wall made of a run: its spans First..Last (indices of the span list),
// L, H, thickness with coats B and the opening area Ab it is judged with.
struct InfillRun {
    std::size_t First = 0, Last = 0;
    double L = 0, H = 0, B = 0;
    bool Framed = false;
    InfillWallValues V;
};

// The walls of the spans in their order; runs thinner than 5 cm are left out.
std::vector<InfillRun> InfillWallRuns(const std::vector<InfillSpan>& spans, const InfillWallRules& rules);

}  // namespace engineering::risk
