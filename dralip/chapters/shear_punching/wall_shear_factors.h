#pragma once
// The factors by which the design shear of a shear wall is magnified and
// the upper limit of the magnified shear: the flexural overstrength ratio
// (moment capacity over earthquake design moment) at the storey of the
// largest moment of the wall's stack, the dynamic magnification Bv (H1/H2
// between the first two mode shapes when asked for) and the limit shear
// with the earthquake scaled to a reduced behaviour factor of 2 (1.2 D under
// the strength-based codes). One routine for walls held as vertical members
// (".COL"), one for wall panels (".SWL"). They print nothing and overwrite
// the shared record buffers; callers read their member's records again.

#include <cstdint>
#include <vector>

#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "engineering/design/polygon_section.h"
#include "model/results/records.h"

namespace dralip::shear_punching {

// The results the callers read after a call.
struct WallShearFactorResults {
    double LimitX = 0, LimitY = 0;  // t; the panel routine: Hw (mode 2) or its limit in LimitX, Lw in LimitY
    double PanelFriction = 0;       // t, the friction steel term of the panel's own storey
    // The storeys the stack walk reached (for tests).
    std::int32_t Bottom = 0, Top = 0;
};

extern WallShearFactorResults WallShearFactorResult;

// `member`: column-table index (and ".COL" record) of a column-type wall;
// its own ".COL" record is in WorkBuffers.Vertical[0].
void WallShearFactors(std::int32_t member, double& alphaX, double& alphaY, double& betaV);

// `panel`: ".SWL" record; mode 2 publishes Hw and Lw.
void PanelShearFactors(std::int32_t panel, std::int32_t mode, double& alpha, double& betaV, std::int16_t& caseX,
                       std::int16_t& caseY, double& hwlw);

// While one lives, the panels of one stack share the storey moments and
// capacities of their stack (the chapter holds one over its panel walk).
struct PanelStackCacheScope {
    PanelStackCacheScope();
    ~PanelStackCacheScope();
    PanelStackCacheScope(const PanelStackCacheScope&) = delete;
    PanelStackCacheScope& operator=(const PanelStackCacheScope&) = delete;
};

// The length (m) of the panel line `beam`: the distance between its axis
// crossings plus the outer support dimensions of its ".BEA" record; beam 0
// leaves `length` as it is.
void PanelLength(std::int32_t beam, double& length);

// The plan geometry of a panel storey's line: the crossings P1, P2 of its
// axis with its start and end axes (m), its axis id and width (cm) and the
// inner support dimensions of its ".BEA" record (m).
struct PanelLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t axis = 0;
    double width = 0, startInner = 0, endInner = 0;
};
// The section dimX × dimY (cm, the width across the line; a line on an axis
// below 2001 runs along Y) and the panel between the supports' inner faces,
// P1' to P2' (m), with its midpoint M.
struct PanelPlan {
    double dimX = 0, dimY = 0;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0, mx = 0, my = 0;
};
PanelPlan PanelPlanOf(const PanelLine& line);
// The lever arm (m) of a boundary member at plan point (px, py): the foot of
// the perpendicular from the point onto the line P1'P2', less M.
void PanelLeverArm(const PanelPlan& plan, double px, double py, double& dx, double& dy);

// The bars of a panel section dimX × dimY (cm, centred at the origin) from
// its rebar record: the web bars in pairs on both long faces, from the end
// zone's inner edge, then the end bars of both ends on both faces (lc the
// end-zone length from the options, at least two bars a face and end). A web
// code above 10000 names a welded mesh whose sheets give the web bar count.
std::vector<engineering::PolygonBar> PanelSectionBars(double dimX, double dimY, const model::VerticalRebarRecord& bars,
                                                      const ShearPunchingSettingValues& o);

// Bv from H1/H2 of a stack: v the storey series (1..100), record the stack's
// record of each storey (0 none; nullptr: every storey up to top holds one),
// top the top storey of the stack and k the storey of its largest value;
// 1.3..2. H1 in single precision for a panel's stack (`panel`), else in
// double precision.
double DynamicMagnification(const double* v, const double* record, std::int32_t top, std::int32_t k, bool panel);

// The tension capacity T (t) a boundary member adds to a panel storey's
// moment capacity over its lever arm, and its steel force As·fy (kgf) for the
// friction steel term: T = (Az / Ag)·As·fy / 1000 with the zone area Az
// (cm²) of the panel's support at the member and the member's section areas
// (the ratio 1 without concrete). A member whose concrete class value is
// above 2000 with a steel class above 5 is structural steel: its section Ag
// counts as As, the ratio still taken with Ag as concrete.
struct BoundaryTension {
    double Tension = 0, SteelForce = 0;
};
BoundaryTension BoundaryMemberTension(double zoneArea, const member_checks::ColumnAreas& areas, double fy,
                                      double classValue, std::int32_t steelClass);

// The panel's own moment capacities (t·m) under the axial force N (t,
// compression positive), by the panel section capacity search with the
// class strengths of the project's design method: X with the compression at
// the largest x, Y at the largest y. Puts the rectangle dimX × dimY, centred
// at the origin, and its bars in work.
struct PanelSectionMoments {
    double X = 0, Y = 0;
};
PanelSectionMoments PanelSectionMomentsOf(double dimX, double dimY, const std::vector<engineering::PolygonBar>& bars,
                                          double N);

}  // namespace dralip::shear_punching
