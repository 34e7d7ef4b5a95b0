#pragma once
// Work values of one vertical member bar design, shared by its steps: the
// member design, the design of one case with its capacity search, and the
// bar layout.

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_bar_layout.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/member_bars.h"

namespace virmon::member_bars {

struct Work {
    MemberTableValues table;
    std::int32_t member = 0;
    double b = 0, h = 0, A = 0;      // cm, cm²
    double bx = 0, hy = 0;           // half core sizes
    double betaX = 1, betaY = 1;
    std::int32_t kind = 0;           // 0 column, 1 and 2 wall
    double t = 0, L = 0;             // thickness and length
    double Lez = 0, Lw = 0;          // end-zone length (cm), web length (m)
    double H = 0.1;                  // member height, m
    std::int32_t d = 0;              // governing direction of a square section
    double fck = 0, fcd = 0, fyd = 0;
    double AsX = 0, AsY = 0;         // per face
    double AsMinX = 0, AsMinY = 0, BaseX = 0, BaseY = 0, AsT = 0, AsMax = 0;
    double theta = 0;
    double savedX[6] = {}, savedY[6] = {};  // the section rectangle, closed (points 1..5)
    double rho = 0;                  // the shared ratio: last search or last layout
    double mX = 1, mY = 1;           // bar group scales
    double McX = 0, McY = 0;
    double areaBefore = 0, areaAfter = 10;
    // Capacity search.
    double k1 = 0.85;
    double Np = 0, Mp = 0;           // kg, kg·cm
    double cx = 1, cy = 1;
    std::int32_t slotDirection = 1;
    double ytop = 0, Hs = 0, yc = 0;
    double Mcap = 0, F = 0;
    std::int32_t stop = 0;
    std::int32_t increases = 0;
};

extern Work W;

// Everything the design of the six cases reads and writes: the member's
// work values and records, its materials and bar layout inputs as the
// member design left them, and where the section bars, the compression
// zone, the turned outline and the design-moment texts go. The run's own
// design points these at the shared states; a design made side by side
// points them at states of its own.
struct CaseWork {
    VerticalDesignOptions Options;
    Work W;
    model::VerticalMemberRecord Column;
    model::VerticalRebarRecord Rebar;
    double LayoutRatio = 0;
    CaseMarks OverRatio;
    std::int32_t Order[7] = {};               // the cases by descending moment
    // The member's materials.
    std::int32_t SteelClass = 0, DesignMethod = 0, DesignCodeIndex = 0;
    double Phi3 = 1, ConcreteFactor = 1, MeshRatio = 1;
    // The bar choice's member and options; RequiredSectionArea as the member
    // design left it (0 takes the section the choice is made for).
    engineering::BarLayoutMember Layout;
    engineering::BarLayoutOptions LayoutOptions;
    // Set by a welded-mesh web (SteelRatioFactorSet tells whether it was).
    double SteelRatioFactor = 1;
    bool SteelRatioFactorSet = false;
    engineering::MemberSectionState* Section = nullptr;
    common::WorkPolygonState* Polygon = nullptr;
    RigidZoneTextState* Texts = nullptr;
    // Highest section bar and zone point written, whether the outline's
    // extents and the zone were.
    std::int32_t BarsWritten = 0, ZoneWritten = 0;
    bool ExtentsWritten = false;
};

// The inputs of the six cases where they are held (a CaseWork's, or the
// member in work's: W, MemberBars, the materials in effect), the bar
// choice's member and options made from them.
struct CaseInputs {
    const VerticalDesignOptions& Options;
    const Work& W;
    const model::VerticalMemberRecord& Column;
    const model::VerticalRebarRecord& Rebar;
    const CaseMarks& OverRatio;
    const std::int32_t* Order;  // [1..6]
    std::int32_t SteelClass = 0, DesignMethod = 0, DesignCodeIndex = 0;
    double Phi3 = 1, ConcreteFactor = 1, MeshRatio = 1;
    engineering::BarLayoutMember Layout;
    engineering::BarLayoutOptions LayoutOptions;
    double SteelRatioFactor = 1;
};

CaseInputs CaseInputsOf(const CaseWork& cw);
// The case inputs of the member in work.
CaseInputs CaseInputsOfMemberInWork(const std::int32_t order[7]);
// `cw` made the case work of those inputs, pointed at the shared section,
// outline and texts, whatever it held before.
void FillCaseWork(CaseWork& cw, const CaseInputs& in);
// Steps 10 and 11: the first layout and the six cases.
void DesignCases(CaseWork& cw);
// Step 12: the member's steel areas per face from what its cases left in
// `w` and `rec` (an over-ratio case takes the concrete strength in its
// slots of `rec`, the total area may be raised in `w`).
void CaseAreas(Work& w, model::VerticalRebarRecord& rec, double layoutRatio, const CaseMarks& overRatio,
               double maxRatio, double& AsX, double& AsY);
// Called by the member design when it reaches its cases with the inputs
// `in` of the member in work; true when it has put the cases' outcome where
// the member design's own cases would leave it (W, MemberBars, the section
// design's steel ratio factor, the shared section, outline and texts): the
// column run sets it while it designs cases ahead.
extern bool (*CasesReached)(std::int32_t member, const CaseInputs& in);
// Called by the member design when it reaches its cases, before their
// inputs are filled in: where the column run keeps them while it designs
// cases ahead (the design ends there once they are in, its states put back
// after by the run), or null to go on.
extern CaseWork* (*CaseInputsKept)(std::int32_t member);
// Chooses and places the bars for the current W.AsX / W.AsY at W.theta.
void LayoutMemberBars(CaseWork& cw);
// Designs case c (1..6) at position k of the order.
void DesignCase(CaseWork& cw, std::int32_t c, std::int32_t k);
// Turns the saved polygon and bars by W.theta into the work polygon and bars.
void TurnSection(CaseWork& cw);

}  // namespace virmon::member_bars
