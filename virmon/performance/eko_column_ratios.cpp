/*
 * Builds the demand over capacity table of one storey's columns and wall panels.
 * PrepareEkoColumnTables sorts the members by storey into a file-wide list, and
 * WriteEkoColumnTable reads that list, so the preparation has to come first. For each member the
 * writer reads its result record, forms the design moments and forces, takes the capacities at
 * those forces and hands both to one row writer, which also gathers the shear-weighted sums.
 * Material, bars and section properties travel through shared work areas, so a member has to be
 * finished before the next one is set up.
 */
#include "virmon/performance/eko_column_ratios.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/capacity/capacity_curve_interpolation.h"
#include "engineering/capacity/curve_point_selection.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/column_capacity_records.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_resistance_table.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/design/column_run.h"
#include "virmon/risk/panel_capacity_terms.h"

namespace virmon {

namespace {

using common::LangText;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Copies points 1 to 41 out of the shared capacity table, because PolygonCurve runs the capacity
// calculation a second time and needs the table of each run on its own. Slot 0 stays zero.
void TakeTable(CurvePoints& n, CurvePoints& m) {
    n = {};
    m = {};
    for (int i = 1; i <= 41; ++i) {
        n[static_cast<std::size_t>(i)] = CapacityWork.CapacityTableN[i];
        m[static_cast<std::size_t>(i)] = CapacityWork.CapacityTableM[i];
    }
}

// A polygon section bent in `direction` (1 or 3): its chosen points, the
// inner ones lowered to the opposite direction's moment at their force.
EkoCurve10 PolygonCurve(std::int32_t c, int direction, double kappa) {
    double unused = 0;
    ColumnMomentCapacity(c, direction, 0, unused);
    CurvePoints U{}, V{};
    TakeTable(U, V);
    EkoCurve10 out = engineering::ChosenEkoCurve(U, V, kappa);
    // Direction 1 is paired with 2, and 3 with 4. The arrays can be filled again here because
    // `out` already holds its ten chosen points.
    ColumnMomentCapacity(c, direction + 1, 0, unused);
    TakeTable(U, V);
    engineering::LowerEkoCurve(out, U, V, kappa);
    return out;
}

// A position outside 1 to 10001 gives 0, which ColumnCurves10 handles like a rectangle because it
// tests for shape <= 1.
int ShapeCode(std::int32_t o) {
    return o >= 1 && o <= 10001 ? model::Model.NodeTable[static_cast<int>(o)].Kind : 0;
}

// Curves 1 (x moments) and 2 (y moments) of column c.
void ColumnCurves10(std::int32_t c, std::int32_t o, const model::ColumnEntry& entry, double kappa, EkoCurve10& c1,
                    EkoCurve10& c2, const LinearRatioInputs& in) {
    model::RecordWorkBuffers& w = model::WorkBuffers;
    // Columns numbered after the ordinary ones are polygons whatever kind the node table gives for
    // their position.
    const int shape = c > in.OrdinaryColumns ? 3 : ShapeCode(o);
    if (shape <= 1) {
        if (entry.MaterialNumber != 0) {
            int kind = 1;
            model::UseExistingRebar(kind, c, 0);
        }
        // The bars must be settled before this layout: the surveyed ones for a column with its own
        // material number, otherwise those already in the work buffer.
        ColumnDesignBarLayout(o, c, 0);
        CurvePoints n1{}, m1{}, n2{}, m2{};
        ColumnResistanceTable(c, entry.SizeX, entry.SizeY, 0, 0, 0, ColumnBars.BarCount(), n1, m1, -1);
        // The second table swaps the two sizes and passes -2 instead of -1, which turns the same
        // section to its other axis.
        ColumnResistanceTable(c, entry.SizeY, entry.SizeX, 0, 0, 0, ColumnBars.BarCount(), n2, m2, -2);
        c1 = engineering::FixedEkoCurve(n1, m1, kappa);
        c2 = engineering::FixedEkoCurve(n2, m2, kappa);
    } else if (shape == 2) {
        if (entry.MaterialNumber != 0) {
            int kind = 1;
            model::UseExistingRebar(kind, c, 0);
        }
        // A hole at least 10 cm narrower than the section; a thinner ring is taken as solid.
        const double inner = entry.SizeY >= 1 && entry.SizeY + 10 < entry.SizeX ? entry.SizeY / 2.0 : 0.0;
        // The section's own bars at the assessment's strengths: the curve
        // runs from pure compression to the pure-tension end.
        const engineering::InteractionCurve curve = CircularColumnCurve(
            c, entry.SizeX / 2.0, inner, w.Rebar[0].Get(VR::MainBarCount), w.Rebar[0].Get(VR::MainBarDiameter), 1);
        CurvePoints n{}, m{};
        for (std::size_t i = 1; i <= 41; ++i) {
            n[i] = curve.N[i];
            m[i] = curve.M[i];
        }
        c1 = engineering::FixedEkoCurve(n, m, kappa);
        // A circle or ring resists alike about both axes, so one curve serves x and y.
        c2 = c1;
    } else {
        // Polygon columns count from 1 in their own table: with 40 ordinary columns, column 43 is
        // polygon 3.
        const std::int32_t p = c - in.OrdinaryColumns;
        common::LoadElementPolygon(model::Model.PolygonColumnTable.InRange(p) ? model::Model.PolygonColumnTable[p].OutlineTag : 0);
        common::PolygonExtents();
        float area = 0, iy = 0, ix = 0, pxy = 0;
        common::PolygonAreaCentroid(area, iy, ix, pxy);
        CapacityWork.SectionArea = area;
        CapacityWork.SectionInertiaX = iy;
        CapacityWork.SectionInertiaY = ix;
        // A column of its own material set stands on its surveyed bars
        // alone, the others on their designed ".PMX" lines.
        if (entry.MaterialNumber != 0) {
            int kind = 2;
            // Kind 2 goes with the polygon number p, whereas the rectangle and circle branches
            // pass kind 1 with the column number c. Passing c here would address another member.
            model::UseExistingRebar(kind, p, 0);
            SetExistingColumnBarLines(w.Vertical[0].Get(VM::WallDirection));
            common::PolygonExtents();
        } else {
            std::string summary;
            LoadColumnBars(c, summary);
        }
        // Has to follow whichever branch filled ColumnBars and precede both curves, since it
        // carries those bars over into the section that the curves are worked out for.
        SectionBarsFromColumnBars();
        c1 = PolygonCurve(c, 1, kappa);
        c2 = PolygonCurve(c, 3, kappa);
    }
}

// Adds one member's line and its share of the storey sums. `sums` collects |Vx|, |Vy|, |Vx|·EKOx
// and |Vy|·EKOy in that order, and the run's largest ratio is kept together with the label of the
// member that gave it.
void MemberRow(std::vector<std::pair<std::string, int>>& lines, const LinearRatioInputs& in, EkoRun& run,
               const std::string& letter, std::int32_t number, std::int32_t divisor, const EkoMemberDemand& dx,
               const EkoMemberDemand& dy, double mrx, double mry, const VM& r, double sums[4]) {
    const double ekoX = EkoRatio(dx.Md, mrx), ekoY = EkoRatio(dy.Md, mry);
    const std::string label = common::ElementLetter(letter) + common::ElementName(number, divisor);
    for (double v : {ekoX, ekoY})
        if (v > run.MaxEko) {
            // Only a strictly larger ratio replaces the maximum, so of several equal members the
            // first one listed keeps its label.
            run.MaxEko = v;
            run.MaxEkoLabel = label;
        }
    // Four blanks are added and the name is cut to six characters, so a three-character name gets
    // three blanks and a longer one cannot push the borders out of line.
    std::string row = "   ¡" + common::ElementLetter(letter) + (common::ElementName(number, divisor) + "    ").substr(0, 6) + "¡";
    row += EkoCell(dx.Md, mrx, ekoX, in.MomentUnit, run.Stage) + "¡";
    row += EkoCell(dy.Md, mry, ekoY, in.MomentUnit, run.Stage) + "¡";
    lines.emplace_back(row, 0);
    // Each direction is weighted by the shear of its own load case, 9 for x and 11 for y. Absolute
    // values keep members with opposite shears from cancelling in the sums.
    const double vx = std::fabs(r.Get(VM::ShearX, 9)), vy = std::fabs(r.Get(VM::ShearY, 11));
    sums[0] += vx;
    sums[1] += vy;
    sums[2] += vx * ekoX;
    sums[3] += vy * ekoY;
}

// Turns a result record into the demands of both directions. The arms ax and ay act at the top end
// only; the bottom end gets arm 0 and so keeps its plain moment. Slot 0 of the axial forces is
// left at zero, as cases count from 1.
void Demands(const VM& r, double ax, double ay, double ra, double raN, EkoMemberDemand& dx, EkoMemberDemand& dy) {
    std::array<double, 23> n{};
    for (int k = 1; k <= 22; ++k) n[static_cast<std::size_t>(k)] = r.Get(VM::AxialForce, k);
    const engineering::EkoEnd x[2] = {engineering::EkoEndOf(r, VM::TopMomentX, VM::ShearX, ax),
                                      engineering::EkoEndOf(r, VM::BottomMomentX, VM::ShearX, 0)};
    const engineering::EkoEnd y[2] = {engineering::EkoEndOf(r, VM::TopMomentY, VM::ShearY, ay),
                                      engineering::EkoEndOf(r, VM::BottomMomentY, VM::ShearY, 0)};
    dx = engineering::EkoEndsDemand(x, &n, ra, raN, engineering::ViewerEkoRules);
    dy = engineering::EkoEndsDemand(y, &n, ra, raN, engineering::ViewerEkoRules);
}

// The columns and the panels of each storey, gathered once per report.
struct EkoMembers {
    // The outer index is the storey, 0 to 99; the inner lists hold column or panel numbers in
    // rising order.
    std::vector<std::vector<std::int32_t>> Columns, Panels;
};
// Filled by PrepareEkoColumnTables and read by WriteEkoColumnTable; it is empty until the first
// preparation.
EkoMembers Members;

}  // namespace

// Does for plain arrays what Demands does for a result record. End 2 is given moments only,
// because the shear and the arm serve to move end 1's moment to the face.
EkoMemberDemand EkoVerticalDemand(const double* m1, const double* m2, const double* v, const double* n, double a,
                                  double ra, double raN) {
    engineering::EkoEnd ends[2];
    std::array<double, 23> N{};
    for (std::size_t k = 1; k <= 22; ++k) {
        ends[0].M[k] = m1[k];
        ends[0].V[k] = v[k];
        ends[1].M[k] = m2[k];
        N[k] = n[k];
    }
    ends[0].a = a;
    return engineering::EkoEndsDemand(ends, &N, ra, raN, engineering::ViewerEkoRules);
}

// The `outside` flag is dropped, so a caller cannot tell an axial force beyond the curve from a
// point where the moment is really zero.
double EkoCurveCapacity(const EkoCurve10& c, double n) {
    bool outside = false;
    return engineering::CapacityCurveMoment([&c](int k) { return c.N[static_cast<std::size_t>(k)]; },
                                            [&c](int k) { return c.M[static_cast<std::size_t>(k)]; }, n, outside);
}

bool EkoColumnCurves(std::int32_t c, const LinearRatioInputs& in, const model::VerticalMemberRecord& r, EkoCurve10& x,
                     EkoCurve10& y) {
    const model::ColumnEntry& entry = model::Model.ColumnTable[c];
    common::SetElementMaterial(entry.MaterialNumber);
    // The member's material with the project's material factors: a polygon
    // section's curves are design-strength curves under ultimate design.
    if (common::Materials.CurrentSteelClass == 7) return false;
    // Only columns with their own material number are reduced by the data level factor; the others
    // use 1.0.
    const double kappa = entry.MaterialNumber != 0 ? in.DataLevelFactor : 1.0;
    model::RecordWorkBuffers& w = model::WorkBuffers;
    // ColumnCurves10 reads the wall direction from this buffer and not from a parameter, so the
    // record has to be copied in before the call.
    w.Vertical[0] = r;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, w.Rebar[0]);
    // The remainder is the position within the storey: number 305 with divisor 100 gives 305 - 100
    // × 3 = 5, the index used in the node table.
    const std::int32_t o = entry.Number - in.ColumnDivisor * (entry.Number / in.ColumnDivisor);
    ColumnCurves10(c, o, entry, kappa, x, y, in);
    return true;
}

void PrepareEkoColumnTables(const LinearRatioInputs& in) {
    // One slot more than there are panels, because panels count from 1; max keeps a negative count
    // from becoming a huge size.
    PanelCapacityTable.assign(static_cast<std::size_t>(std::max(0, in.PanelCount)) + 1, PanelCapacityEntry{});
    // Starting from an empty list keeps a second report from listing each member twice.
    Members = EkoMembers{};
    Members.Columns.resize(100);
    Members.Panels.resize(100);
    for (std::int32_t c = 1; c <= in.ColumnCount && model::Model.ColumnTable.InRange(c); ++c) {
        // Integer division leaves the storey, so number 305 with divisor 100 goes to storey 3.
        const std::int32_t s = model::Model.ColumnTable[c].Number / in.ColumnDivisor;
        if (s >= 0 && s <= 99) Members.Columns[static_cast<std::size_t>(s)].push_back(c);
    }
    for (std::int32_t p = 1; p <= in.PanelCount; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t e = r.Get(VM::PanelLink);
        // A panel takes its storey from the beam entry it is linked to; without a valid link it
        // appears in no table.
        if (e < 1 || !model::Model.BeamTable.InRange(e)) continue;
        const std::int32_t s = model::Model.BeamTable[e].Number / in.BeamDivisor;
        if (s >= 0 && s <= 99) Members.Panels[static_cast<std::size_t>(s)].push_back(p);
    }
}

// Writes heading, rows and weighted ratios of storey s. Stage 0 selects the formula with R and the
// narrower columns; any other stage uses the formula without R and the wider ones.
void WriteEkoColumnTable(std::vector<std::pair<std::string, int>>& lines, const LinearRatioInputs& in, EkoRun& run,
                         std::int32_t s) {
    const bool first = run.Stage == 0;
    const std::string formula = first ? "    Mdi=Mgi+Mqi+R×Mei, Mdj=Mgj+Mqj+R×Mej, Nd=Ng+Nq+R/4×Ne,  Mr(Nd) EKO=Md/Mr"
                                      : "    Mdi=Mgi+Mqi+Mei, Mdj=Mgj+Mqj+Mej, Nd=Ng+Nq+Ne,  Mr(Nd) EKO=Md/Mr";
    const std::string head =
        first ? LangText("   ¡ Kolon ¡    EKOx = Mdx/Mrx    ¡    EKOy = Mdy/Mry    ¡",
                         "   ¡ Column¡    EKOx = Mdx/Mrx    ¡    EKOy = Mdy/Mry    ¡")
              : LangText("   ¡ Kolon ¡       EKOx = Mdx/Mrx       ¡       EKOy = Mdy/Mry       ¡",
                         "   ¡ Column¡       EKOx = Mdx/Mrx       ¡       EKOy = Mdy/Mry       ¡");
    lines.emplace_back("    " + std::to_string(s) + LangText(". KAT KOLON EKO HESABI", ". STORY COLUMN EKO ACCOUNT"), 4);
    lines.emplace_back(formula, 0);
    // The rules are derived from the heading text, so changing the heading's widths moves the
    // borders with it.
    lines.emplace_back(EkoRuleLine(head, "Ú", "Â", "¿"), 0);
    lines.emplace_back(head, 0);
    lines.emplace_back(EkoRuleLine(head, "Ã", "Å", "´"), 0);
    double sums[4] = {0, 0, 0, 0};  // SVx, SVy, SEx, SEy
    const std::size_t row = static_cast<std::size_t>(std::clamp<std::int32_t>(s, 0, 99));
    const std::vector<std::int32_t> none;
    for (std::int32_t c : row < Members.Columns.size() ? Members.Columns[row] : none) {
        const model::ColumnEntry& entry = model::Model.ColumnTable[c];
        common::SetElementMaterial(entry.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        EkoMemberDemand dx, dy;
        // Record lengths are divided by 100 to give the arms: 25 becomes 0.25.
        Demands(r, r.Get(VM::RigidZoneX) / 100.0, r.Get(VM::RigidZoneY) / 100.0, run.Ra, run.RaN, dx, dy);
        EkoCurve10 c1, c2;
        // The result can be ignored because the same class test, on the same material, has already
        // skipped the columns for which it returns false.
        EkoColumnCurves(c, in, r, c1, c2);
        // Each direction reads its own curve at its own axial force, since the governing case may
        // differ between x and y.
        MemberRow(lines, in, run, "S", entry.Number, in.ColumnDivisor, dx, dy, EkoCurveCapacity(c1, dx.Nd),
                  EkoCurveCapacity(c2, dy.Nd), r, sums);
    }
    for (std::int32_t p : Members.Panels.empty() ? std::vector<std::int32_t>{} : Members.Panels[row]) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t e = r.Get(VM::PanelLink);
        if (!model::Model.BeamTable.InRange(e) || e < 1) continue;
        const model::BeamEntry& be = model::Model.BeamTable[e];
        common::SetElementMaterial(be.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 6 || be.Number / in.BeamDivisor != s) continue;
        std::int32_t line = 0;
        // Works out the panel's capacity terms; the table entry read next is still empty before
        // this call.
        PanelCapacityTerms(p, line, 2);
        const PanelCapacityEntry& t = PanelCapacityTable[static_cast<std::size_t>(p)];
        EkoMemberDemand dx, dy;
        // Panels have no rigid end arm here, so both ends enter with their plain moments.
        Demands(r, 0, 0, run.Ra, run.RaN, dx, dy);
        MemberRow(lines, in, run, "P", be.Number, in.BeamDivisor, dx, dy, t.Term[0], t.Term[2], r, sums);
    }
    // A storey without shear divides by 1 and gives 0 instead of NaN. Shears of 100 and 300 with
    // ratios 0.8 and 1.2 give (80 + 360) / 400 = 1.1.
    const double svx = sums[0] == 0 ? 1 : sums[0], svy = sums[1] == 0 ? 1 : sums[1];
    const double wx = std::fabs(sums[2] / svx), wy = std::fabs(sums[3] / svy);
    lines.emplace_back(EkoRuleLine(head, "À", "Á", "Ù"), 0);
    // The wider layout has six more characters per direction, hence 23 blanks instead of 17 to
    // bring the second value under the y column.
    lines.emplace_back(common::Blanks(7) + LangText(" EKO=ä(Vi×EKOi)/äVi=", " EKO=äVi×EKOi/äVi=") +
                           common::FieldNum(wx, 6, 3) + common::Blanks(first ? 17 : 23) + common::FieldNum(wy, 6, 3),
                       0);
    lines.emplace_back("", 0);
    run.StoreyEko[static_cast<std::size_t>(s)][2] = wx;
    run.StoreyEko[static_cast<std::size_t>(s)][3] = wy;
}

}  // namespace virmon
