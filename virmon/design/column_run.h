#pragma once
// The column design run: design forces of each column, its longitudinal
// bars and ties, the cross-tie layout and the insufficiency flags, written
// back to its ".SMX" record column by column.

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/design/column_design_forces.h"
#include "engineering/design/column_shear.h"
#include "engineering/design/column_ties.h"
#include "engineering/design/rect_interaction_curve.h"
#include "engineering/design/section_bar_layout.h"
#include "model/results/records.h"
#include "platform/rt/table.h"
#include "virmon/columns/tie_layout.h"

namespace model {
struct ColumnEntry;
}

namespace virmon {

// Options of the column run: option lines 2, 12, 13 and 25, the project's
// seismic values and load combinations, the settings store's tie options and
// the named settings, taken by the start-up (LoadColumnDesignValues); the
// in-class values stand until then.
struct ColumnRunOptions {
    engineering::TieOptions Ties;
    engineering::CrossTieOptions CrossTies;
    // The bar layout; cover, wall limits and end zones come from the bar
    // design options (MemberBars.Options).
    engineering::BarLayoutOptions Bars;
    engineering::SeismicCaseSettings Seismic;
    engineering::EnvelopeSettings Envelope;  // the project's load combinations
    double DuctilityMomentFactor = 1.0;
    std::int32_t VerticalSeismicOption = 0;
    double ConcreteTensionRuleOption = 0;    // minimum eccentricity 15 mm + 0.03 h
    std::int32_t CriticalHeightRuleOption = 0;
    std::int32_t ColumnPairOptions = 0;      // value 2: force sharing with the linked member
    std::int32_t ForceShareMode = 0;
    double DesignDeadLoadFactor = 1.4, DesignLiveLoadFactor = 1.6;
    double SpectralAccelerationSds = 0;
    std::int32_t AxialLimitOption = 0;
    std::int32_t UpDownCheckOption = 1;      // "UstKolAltAs": 0 switches the up-down bar check off
    std::int32_t PolygonWallMeshOption = 0;  // 1: welded mesh webs in polygon walls
    // Shear of members without bars: base strength factor of the concrete
    // class, friction factor of the axial stress, 1.0: seismic shears x R / 2.
    double ShearBaseFactor = 0.01, FrictionFactor = 0.5, WallShearFactorOption = 0;
    // Load factors of the stress checks of sections without bars (the
    // design load factors where the settings give 0).
    double NonRcDeadFactor = 1.4, NonRcLiveFactor = 1.6;
    // 1: a polygon wall's shear areas are its stored ones, a rectangle's 5/6 of its area.
    std::int32_t WallShearAreaOption = 0;
};

extern ColumnRunOptions ColumnRun;

// What the run leaves besides the records.
struct ColumnRunState {
    std::int32_t StrongColumnRedesign = 0;
    std::int32_t PmxRecordCounter = 0;
    double SeismicMinAxialForceX = 0, SeismicMinAxialForceY = 0;
    double SeismicTensionFlag = 0;
    double SectionArea = 0;               // cm², gross area of the last section
    double WorkBarDiameter = 0;           // mm
    double ColumnMomentFactor = 1;
    double WallWebLength = 0;             // cm, of the member last measured
    std::int32_t ColumnInWork = 0;
    std::int32_t DesignedColumns = 0;     // designs made in the last run
    // Bar designs of the last run that reached their cases with the inputs
    // kept ahead, and those of them that took the cases a thread designed.
    std::int32_t CasesMatchedAhead = 0;
    std::int32_t CasesTakenAhead = 0;
    // Least-axial seismic pairs of the last run taken from those worked out
    // before from the same member record.
    std::int32_t PairsTaken = 0;
    // Batches of the last run whose cases ahead were kept in the storage of
    // the batch before (no thread held it any more).
    std::int32_t BatchesRenewed = 0;
    // Bar layouts of the last run's walk taken from those a thread laid out
    // after the cases it designed ahead, with the same arguments.
    std::int32_t LayoutsTakenAhead = 0;
    rt::Table<std::uint8_t, 0, 15001> Insufficient;  // per column table entry
};

extern ColumnRunState ColumnRunWork;

// Seconds of the process's column runs, summed: [0] the runs of a design,
// [1] the runs again after the strong-column check (the benchmarks take the
// difference over the starts they time).
extern double ColumnRunSeconds[2];

// Values of the design flags word.
inline constexpr std::int32_t FlagInsufficient = 0x10;
inline constexpr std::int32_t FlagBarLimit = 0x40;

// Member numbers of columns are storey x divisor + plan position.
std::int32_t ColumnStoreyDivisor();

// The moment factor of a column's ductility (its ".COL" record): the full
// factor for 2, half-way for 1, none otherwise or under the vertical
// earthquake of the modern code.
double ColumnMomentFactorOf(const model::VerticalMemberRecord& col);

// The design moment magnifiers of the two directions: the record's, times the
// strong-column factors in a strong-column redesign, times the run's moment
// factor of the column in work.
void RunMomentMagnifiers(const model::VerticalRebarRecord& rec, const model::VerticalMemberRecord& col, double& mx,
                         double& my);

// The whole column run (mode 1: the re-run after the strong-column pass).
void DesignColumns(std::int32_t mode);

// The least-axial seismic force pair of each direction of the member whose
// ".COL" record is in MemberBars.Column; codes in status1 and status2.
void SectionCapacityXY(std::int32_t& status1, std::int32_t& status2, double& N1, double& M1, double& N2,
                       double& M2);
// The same for the ".COL" record `col`.
void SectionCapacityXYOf(const model::VerticalMemberRecord& col, std::int32_t& status1, std::int32_t& status2,
                         double& N1, double& M1, double& N2, double& M2);

// The section values of a column's design-force envelope by the shape of
// its plan position (1 rectangular, 2 circular, 3 polygon): the side
// lengths b and h (m) of the minimum eccentricity, the area (m²) and the two
// elastic moduli (m³; a circle is taken solid), and the gross area (cm²; a
// hole counts when its diameter is more than 5 cm below the outer one).
// A polygon section leaves its outline in the work polygon.
struct ColumnSectionValues {
    std::int32_t Shape = 0;
    double B = 0, H = 0;
    engineering::SectionModuli Moduli;
    double GrossArea = 0;
};
ColumnSectionValues ColumnSectionValuesOf(std::int32_t column);

// Whether the envelope adds the orthogonal seismic shares to the column's
// cases: a column marked for them, turned more than 5 degrees or under the
// mask's bit 0x80, whose shape's bit of the mask is set (2 rectangular, 4
// circular, 8 polygon), while the critical-height file is open.
bool OrthogonalAddOnsApply(std::int32_t column, std::int32_t mask, bool criticalHeightsOpen);

// Design forces of column `column` from its ".COL" record into its ".SMX"
// record (written at once).
void RecomputeColumnDesignForces(std::int32_t column);

// The load-case forces of a member record.
engineering::ColumnCaseForces ColumnCaseForcesOf(const model::VerticalMemberRecord& rec);

// Longitudinal bars of a column or wall for the per-face areas: the end
// bar count nE and its column bar row dE (dE enters as the largest bar
// spacing in mm), the long-face count nW and row dW (wall 1 wall, -1
// column; uniform 1: web bars of the corner diameter; mode 1 column, 2 and 3
// wall panels). The sides come back exchanged when b > h, with the smallest
// bar used in dL and the uniform flag as the layout left it (0 in wall mode).
void PanelWebDesign(std::string& text, double& b, double& h, double AsX, double AsY, std::int32_t& nE,
                    std::int32_t& dE, std::int32_t& nW, std::int32_t& dW, double& dL, std::int32_t wall,
                    std::int32_t& uniform, std::int32_t mode);
// The same with the whole layout (sides after the exchange, smallest bar).
engineering::BarLayout LayOutMemberBars(double b, double h, double AsX, double AsY, double maxSpacing,
                                        std::int32_t wall, std::int32_t uniform, std::int32_t mode);
// The arguments of a rectangular column's bar layout in its design, at the
// tie diameter E (from StartTieDiameter, larger at a restart), `side` its
// record's governing side of a square section and A1, A2 its areas per face;
// `rec`, the column's record in work, takes that tie diameter, where the
// layout reads it.
struct ColumnLayoutArguments {
    double b = 0, h = 0, A1 = 0, A2 = 0, maxSpacing = 0;
    std::int32_t wallSwitch = 0;
};
double StartTieDiameter();
ColumnLayoutArguments ColumnLayoutArgumentsAt(const model::ColumnEntry& e, std::int32_t side, double E,
                                              const model::VerticalMemberRecord& column,
                                              model::VerticalRebarRecord& rec, double A1, double A2);
// What that layout takes of the member in work (its materials, bars and
// critical height; the section area b x h unless the member design needs
// less) and the layout options.
engineering::BarLayoutMember LayoutMemberOfMemberInWork(double b, double h);
engineering::BarLayoutOptions LayoutOptionsOfMemberInWork();

// Shear check of a column whose ".COL" record is read into
// MemberBars.Column. `rec` is the caller's ".SMX" record of the member, read
// before: the check takes its axial forces from it. Design mode (mode 0):
// the tie demand value (ShearSteelArea of `rec`) and the tie area demand of
// the ".COL" record, which is written back. Mode 1 draws the check with the
// ties of `rec` on the current result picture and writes nothing.
void ColumnShearText(std::int32_t member, std::int32_t storey, std::int32_t number, std::int32_t mode,
                     model::VerticalRebarRecord& rec);
// Whether ".SWL" record `panel` (0 none) belongs to a panel whose beam's
// material has steel class 6 (its columns take plain ties at 15 cm).
bool LinkedToUnreinforcedWall(std::int32_t panel);
// The kind code of material set `material` (5 timber, 2 a section without
// bars for polygon columns), 0 outside the table.
std::int32_t ColumnMaterialKind(std::int32_t material);
// Marks wall-like column i (its ".COL" record `col`, not written) as within
// its wall's critical height when the ".HCR" file is open.
void MarkCriticalRegion(std::int32_t i, model::VerticalMemberRecord& col);
// The stress checks of column i without bars (its records in MemberBars,
// its section area in the run's work values): the shear stress against the
// friction-type allowable stress and the normal stresses against the class
// strength. Sets and returns the column's insufficiency.
bool ColumnWithoutBarsFails(std::int32_t i, double fck);
// Shares the forces of column i (wall flag `wall`) with its linked member;
// true when the column is to be designed again.
bool ShareForces(std::int32_t i, double classStrength, std::int32_t wall);

// The design shears of column `member` whose ".COL" record is `col`: the
// envelope of its load cases under the run's combinations and load factors,
// times its strong-column factors.
engineering::ShearDemand ColumnShearDemandOf(std::int32_t member, const model::VerticalMemberRecord& col);
// The shear strength reduction factor of the code table (0.75 when unset).
double ShearStrengthFactor();
// The formula line of the drawn shear check.
std::string ColumnShearFormulaText(bool aci, double forceUnitFactor);
// Mode 1 of ColumnShearText for column `member` at plan position `position`,
// with the ties of its ".SMX" record `rec`.
void DrawColumnShearCheck(std::int32_t member, std::int32_t position, const engineering::ColumnShearInput& in,
                          const engineering::ShearDemand& v, const model::VerticalRebarRecord& rec);

// The up-down bar check of columns and wall panels, the top storey first.
void CheckColumnUpDownBars();
// Entries 1..n ordered by descending member number (equal numbers in entry order).
std::vector<std::int32_t> TopDownOrder(const std::vector<std::int32_t>& memberNumbers);

// Tie design of column `column` (see engineering::TieDesign); the column's
// records are in MemberBars.
void ColumnDesignStep(std::int32_t column, engineering::TieDesign& t);
// The tie design's inputs for a section: the shear demand, the height H (m),
// the bar d_L (mm), the wall flag, the governing width, the mode (1 circular)
// and the leg terms of the section's tie layout.
engineering::TieDesign TieDesignInputs(double demand, double H, double dL, std::int32_t wall, double bmin,
                                       std::int32_t mode, const TieLayout& layout);

// Cross-tie layout of the rectangular column in MemberBars.
void ColumnBarCheck(std::int32_t column);

// Bars of a circular column (outer radius R, hole radius Ri, cm) for the
// axial force N (t) and moment M (t·m): the count and diameter (mm) start
// from the values given and come back as the section needs them. The least
// ratio is the member's, without the least-axial tension rule.
void CircularColumnBars(double R, double Ri, double N, double M, double& count, double& diameter);
// The same for column `column` (its ColumnTable entry) in the column run:
// the least ratio also carries the least-axial tension of the run's member
// in work (ColumnRunWork). An assessment flag above 0 evaluates an existing
// member: the strengths without material factors and, for a member of its
// own material set in the existing-bar mode, the bar areas less the
// corrosion and missing-bar percentages.
void CircularColumnBars(std::int32_t column, double R, double Ri, double N, double M, double& count,
                        double& diameter, std::int32_t assessment);

// The interaction curve of circular column `column` with its given bars
// (`count` of `diameter` mm), by the strengths and bar area factor of the
// design above; no bars are chosen.
engineering::InteractionCurve CircularColumnCurve(std::int32_t column, double R, double Ri, std::int32_t count,
                                                  double diameter, std::int32_t assessment);

// Whether column `column` stands on a circular plan position.
bool IsCircularColumn(std::int32_t column);

// The start of a circular column's bar design for outer diameter D and hole
// diameter `hole` (cm): the radii (a hole within 10 cm of the outer
// diameter counts as solid), the bar count and the starting bar (mm).
struct CircularStart {
    double R = 0, Ri = 0;
    double Count = 6;
    double Diameter = 0;
};
CircularStart CircularColumnStart(double D, double hole, double barFrom14);

// The design of circular column i (steps of the run after its shear check):
// its bars for the three design cases, its ties and its steel values, in
// MemberBars.Rebar. H the height (m), fck the concrete strength of the
// material (the allowable stress under working stress design), MxMin and
// MyMin the moments of the least-axial seismic pairs; `check` the tie layout.
void DesignCircularColumn(std::int32_t i, double H, double fck, double MxMin, double MyMin, TieLayout& check);

// Largest tie spacing (cm, at least 5) of the confined end zones of column
// `column` with longitudinal bars of `barDiameter` mm.
double ColumnTieSpacing(std::int32_t column, double barDiameter);

}  // namespace virmon
