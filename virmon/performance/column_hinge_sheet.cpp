/*
 * Builds the check sheet of one column from two records of the column file: its ordinary one for
 * gravity forces and end fixity, and one further on for the nonlinear results. The two capacity
 * diagrams and the empty table are drawn first, then the section is rebuilt from outline and bars,
 * and last the rows are filled for four seismic directions. Each row turns a plastic rotation into
 * a total curvature, solves the section for its strains and classifies them. The section, the
 * materials and the loaded records live in shared state, so the material and the section must be
 * set before any capacity or strain is asked for.
 */
#include "virmon/performance/column_hinge_sheet.h"

#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/plastic_hinge_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/column_capacity_diagram.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"
#include "virmon/performance/confinement_inputs.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/risk/section_model.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;

// Slot 0 stays empty so that the direction numbers 1 to 4 index the table directly.
const char* const Labels[5][2] = {
    {"", ""}, {"-X-Deprem", "-X-Seismic"}, {"+X-Deprem", "+X-Seismic"}, {"-Y-Deprem", "-Y-Seismic"}, {"+Y-Deprem", "+Y-Seismic"}};

std::string Label(int k) { return LangText(Labels[k][0], Labels[k][1]); }

// The shape of a column: 1 rectangular, 2 circular, 3 polygonal.
int ColumnShape(std::int32_t column) {
    // Indices after the ordinary columns belong to polygonal ones; a column count of 0 switches
    // this test off.
    if (column > model::Model.ColumnCount && model::Model.ColumnCount > 0) return 3;
    const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long number = model::Model.ColumnTable[column].Number;
    // The position is what remains of the number after the divisor: 305 with a divisor of 100
    // gives position 5. A position outside the node table counts as rectangular.
    const long position = number - (number / div) * div;
    const int kind = position >= 1 && position <= 10001 ? model::Model.NodeTable[static_cast<int>(position)].Kind : 1;
    return kind == 2 ? 2 : kind == 3 ? 3 : 1;
}

// One end of one bending direction at curvature phi.
struct EndStrains {
    double Es = 0, Ec = 0, X = 0, Ke = 0;
};

// Hands local copies to the solver, so whatever it does to its arguments stays in this function.
// The sign of phi is dropped, so opposite curvatures give the same strains for the same bending
// case.
EndStrains Strains(std::int32_t set, double N, std::int32_t kind, double dimB, double dimH, double ay, double ax,
                   double s, double phi, double legs, double fcc) {
    EndStrains e;
    double n = N, b = dimB, h = dimH, a2 = ay, a1 = ax, sp = s, curvature = std::fabs(phi), l = legs, f = fcc;
    SectionMomentCurvature(set, n, kind, b, h, a2, a1, sp, curvature, e.Es, e.Ec, e.X, l, e.Ke, f);
    return e;
}

}  // namespace

double ShearStressReduction(double ratio) { return engineering::DamageLimitReduction(ratio); }

void DrawColumnPlasticHingeCheck(std::int32_t column) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || !model::Model.ColumnTable.InRange(column)) return;
    const PerformanceInputState& in = PerformanceInputs;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    std::int32_t set = entry.MaterialNumber;

    // A. Title, records and diagrams.
    PrintOnPicture(common::ElementLetter("S") + common::StrDot(static_cast<double>(entry.Number)) +
                   LangText(" KOLONU  PLASTIK MAFSAL MOMENT KONTROLU", " COLUMN PLASTIC HINGE MOMENT CHECK"));
    ColumnCurveState& cc = ColumnCurves;
    // The nonlinear results sit ColumnSetOffset records after the ordinary ones: with an offset of
    // 500, column 12 reads record 512.
    const long second = column + in.ColumnSetOffset;
    rt::Get(model::ColumnFileNo, column, cc.CompanionColumnRecord);
    rt::Get(model::ColumnCapacityFileNo, column, cc.ColumnCapacityBuffer);
    rt::Get(model::ColumnFileNo, column, cc.CurrentColumnRecord);
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    // Runs while all three shared buffers hold the column's own data; the replacements below come
    // only afterwards.
    ColumnSeismicDemandPoints(column, govN, govM, points);
    VM nonlinear;
    rt::Get(model::ColumnFileNo, second, nonlinear);
    // Only the copy in memory changes, not the file. The diagrams print this slot as the modulus
    // percentage, so the replacement must come before they are drawn.
    cc.ColumnCapacityBuffer.Set(model::ColumnCapacityRecord::CapacityHead,
                                nonlinear.Get(model::VerticalHingeFields::ElasticModulusPercent));
    const double W = SheetHost.DrawAreaWidth, H = SheetHost.DrawAreaHeight;
    p->PaintPicture(DetailPicture("Picture1", 18), W - 205, H - 400);
    cc.CompanionColumnRecord = nonlinear;
    // Loads the column's own record again, so the diagrams and the table do not depend on what the
    // calls above left in the shared buffer.
    rt::Get(model::ColumnFileNo, column, cc.CurrentColumnRecord);
    // This is a reference to the shared record, not a copy: a call that loads another column there
    // would change the gravity forces and flags used in the rows below.
    const VM& first = cc.CurrentColumnRecord;
    p->SetForeColor(gui::QBColor(14));
    DrawNonlinearCapacityDiagrams(W, H, NonlinearDiagramValuesOf(govN, govM));
    p->SetForeColor(gui::QBColor(14));

    // B. End-fixity labels and the table frame.
    auto ratio = [&](int k) { return FormatNum(first.Get(VM::EndHinge(k)) / 10000.0, "##0.000"); };
    TextOutFont(LangText("X yonu ust    Vxi =", "X dir. top    Vxi =") + ratio(1), 10, 3.3, 1);
    TextOutFont(LangText("X yonu alt    Vxj =", "X dir. bottom Vxj =") + ratio(3), 10, 11.3, 1);
    TextOutFont(LangText("Y yonu ust    Vyi =", "Y dir. top    Vyi =") + ratio(2), 80, 3.3, 1);
    TextOutFont(LangText("Y yonu alt    Vyj =", "Y dir. bot.   Vyj =") + ratio(4), 80, 11.3, 1);
    // The upper pair of boxes is for the top end and the lower pair for the bottom end, with X
    // bending on the left and Y bending on the right.
    const double boxes[4][4] = {{5, 48, 570, 158}, {575, 48, 1270, 158}, {5, 176, 570, 286}, {575, 176, 1145, 286}};
    // The fills come before the headings and the grid, which they would otherwise paint over.
    for (const auto& b : boxes) p->Line(b[0], b[1], b[2], b[3], gui::QBColor(1), gui::BoxMode::Filled);
    const std::string head = LangText("D.yonu      ép×10³  íy×10³ ât×10³     x        ês×10³            êc×10³",
                                      "R. dir.     ép×10³  íy×10³ ât×10³     x        ês×10³            êc×10³");
    TextOutFont(head, 3, 5, 2);
    TextOutFont(head, 3, 13, 2);
    TextOutFont(head, 74.5, 5, 2);
    TextOutFont(head, 74.5, 13, 2);
    TextOutFont("(1/m)     cm", 27, 5.7, 2);
    TextOutFont("(1/m)     cm", 27, 13.7, 2);
    TextOutFont("Ve/(bw·d·fctm)", 147, 5, 2);
    const gui::Color grid = gui::QBColor(8);
    for (const auto& b : boxes) p->Line(b[0], b[1], b[2], b[3], grid, gui::BoxMode::Box);
    p->Line(1145, 48, 1145, 158, grid);
    p->Line(5, 88, 570, 88, grid);
    p->Line(575, 88, 1270, 88, grid);
    p->Line(5, 216, 570, 216, grid);
    p->Line(575, 216, 1145, 216, grid);
    for (const auto& b : boxes) {
        // Separators are offset from 0 on the left and from 575 on the right, so the first one
        // stands at x = 85 and x = 660.
        const double x0 = b[0] < 575 ? 0 : 575;
        for (double dx : {85.0, 145.0, 195.0, 250.0, 305.0, 440.0}) p->Line(x0 + dx, b[1], x0 + dx, b[3], grid);
    }

    // C. The section.
    common::SetElementMaterial(set);
    // Also a reference to shared state: the current concrete and steel classes are those of the
    // last material set selected.
    const common::MaterialState& mat = common::Materials;
    const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    VR& rebar = model::WorkBuffers.Rebar[0];
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, rebar);
    int kind = 1;
    model::UseExistingRebar(kind, column, 0);
    // Only the polygon branch stores a centroid, so the centres are cleared here; otherwise the
    // values of an earlier polygonal column would carry over.
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    RiskSection.SectionCentreX = 0;
    RiskSection.SectionCentreY = 0;
    const int shape = ColumnShape(column);
    double b = entry.SizeX, h = entry.SizeY, Ac = 0;
    if (shape == 1) {
        // The direction weights that orient a square section: the second one
        // when the column's existing-bar record says so, else the first.
        model::SetOrientationWeights(rebar, model::ExistingColumnArrangement(column));
        ColumnSectionCapacity(column, 0, first, rebar);
        common::PolygonExtents();
        Ac = b * h;
    } else if (shape == 2) {
        CircleSectionPoints(column, rebar);
        // A circle has its diameter in SizeX; the second size is made equal so that the later
        // width and depth arguments agree.
        h = b;
        common::PolygonExtents();
        Ac = Pi * b * b / 4;
    } else {
        const long k = column - model::Model.ColumnCount;
        // Polygonal columns are counted from 1 after the ordinary ones: with 40 of those, index 43
        // is entry 3. An index outside the table asks for outline tag 0.
        common::LoadElementPolygon(k >= 1 && k <= 4001 ? model::Model.PolygonColumnTable[static_cast<int>(k)].OutlineTag : 0);
        // Under the existing-reinforcement mode the surveyed bars take the
        // place of the designed ones, as for the column's capacity curve.
        LoadPolygonColumnBarLines(column, true, first.Get(VM::WallDirection), rebar.Get(VR::WebBarCode));
        SectionBarsFromColumnBars();
        common::PolygonExtents();
        float area = 0, iy = 0, ix = 0, ixy = 0;
        common::PolygonAreaCentroid(area, iy, ix, ixy);
        Ac = area;
        RiskSection.SectionCentreX = common::PolygonSections.SectionCentroidX;
        RiskSection.SectionCentreY = common::PolygonSections.SectionCentroidY;
    }
    const VM& third = nonlinear;
    const ColumnConfinement conf = ColumnConfinementInputs(column, shape, b, h, rebar, first);
    const double fcc = conf.Fcc;

    // D. The rows.
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    // The plain-bar rule needs three things together: steel below 3200, the option switched on and
    // a column that is not linked to another member.
    const bool plain = mat.SteelClassStrength[mat.CurrentSteelClass] < 3200 &&
                       in.PlainBarOption >= 1 && first.Get(VM::LinkedMember) == 0;
    const bool inPanel = first.Get(VM::PanelLink) > 0;
    const bool shortHinge = first.Get(model::VerticalMemberRecord::HingeLengthFlags) != 0 && inPanel;
    const double shearRef = std::sqrt(fc);
    // Combines dead, factored live and seismic shear of direction k, and hands back the reduction
    // factor through cz. V = 60 with fc = 225 and Ac = 2500 gives 60000 / (15 · 2500) = 1.6.
    // Without an area or a strength the text is a dash and cz becomes 1, which leaves the division
    // undone.
    auto shearText = [&](const rt::LoadCaseField& arr, int k, double factor, double& cz) {
        const double V = n * first.Get(arr, 2) + first.Get(arr, 1) + factor * third.Get(arr, 8 + k);
        if (Ac <= 0 || shearRef <= 0) {
            cz = 1;
            return std::string("-");
        }
        const double rho = std::fabs(V) * 1000 / (shearRef * Ac);
        cz = ShearStressReduction(rho);
        return FormatNum(rho, "##0.0#") + " >> Cz=" + FormatNum(cz, "#0.0#");
    };
    // Prints one line of the table; rotations, curvatures and strains are shown times 1000. The
    // damage zones are derived here from the strains as passed in, so every correction to them
    // must be made before the call.
    auto row = [&](double base, double row, int k, double theta, double phiY, double phiT, EndStrains& e, double cz,
                   const double* cols) {
        TextOutFont(Label(k), base, row, 2);
        TextOutFont(FieldNum(theta * 1000, 10, 3), cols[0], row, 2);
        TextOutFont(FieldNum(phiY * 1000, 10, 3), cols[1], row, 2);
        TextOutFont(FieldNum(phiT * 1000, 10, 3), cols[2], row, 2);
        TextOutFont(FieldNum(e.X, 10, 2), cols[3], row, 2);
        TextOutFont(FieldNum(e.Es * 1000, 10, 3), cols[4], row, 2);
        std::string limit, code;
        ClassifySteelStrainDamage(e.Es, limit, code);
        TextOutFont(limit, cols[5], row, 2);
        TextOutFont(FieldNum(e.Ec * 1000, 10, 3), cols[6], row, 2);
        double c = cz;
        ClassifyConcreteStrainDamage(e.Ec, e.Ke, 1, limit, code, c);
        TextOutFont(limit, cols[7], row, 2);
    };
    // Text columns of the X and the Y half; both lists keep the order of the eight values that the
    // row lambda writes.
    const double xCols[8] = {10, 16, 23, 30, 38, 48, 54, 64};
    const double yCols[8] = {81.7, 88, 95, 102, 110, 120, 126, 136};
    for (int k = 1; k <= 4; ++k) {
        // Gravity comes from the ordinary record and the seismic part from entries 9 to 12 of the
        // nonlinear one.
        const double N = n * first.Get(VM::AxialForce, 2) + first.Get(VM::AxialForce, 1) + third.Get(VM::AxialForce, 8 + k);
        // X direction.
        const int cX = k == 1 ? 2 : 1;
        double phiyX = 0;
        // Returns the yield curvature of this bending case at N. Case 2 belongs to direction 1,
        // and the other three directions use case 1.
        MemberEndMomentCapacity(N, cX, phiyX, static_cast<float>(fcc));
        if (shortHinge) phiyX /= 2;
        // Entries 13 to 16 of these moment arrays serve as plastic rotations in the nonlinear
        // record: they are divided by the hinge length and printed as rotations.
        const double tX1 = third.Get(VM::TopMomentX, 12 + k), tX2 = third.Get(VM::BottomMomentX, 12 + k);
        const double LpX = conf.HingeLengthX, LpY = conf.HingeLengthY;
        // The rotation is spread over the hinge length and added to the yield curvature: 0.006 /
        // 0.3 + 0.005 = 0.025, printed as 25. Without a positive hinge length the yield curvature
        // stands alone.
        const double ptX1 = LpX > 0 ? tX1 / LpX + phiyX : phiyX, ptX2 = LpX > 0 ? tX2 / LpX + phiyX : phiyX;
        // Bending in X takes h as width and b as depth; the Y calls below swap the sizes and the
        // tie areas together, and the two must stay in step.
        EndStrains x1 = Strains(set, N, cX, h, b, conf.TieAreaX, conf.TieAreaY, conf.Spacing, ptX1, conf.LegsX, fcc);
        EndStrains x2 = Strains(set, N, cX, h, b, conf.TieAreaX, conf.TieAreaY, conf.Spacing, ptX2, conf.LegsX, fcc);
        if (plain) {
            x1.Es *= 1.5;
            x2.Es *= 1.5;
        }
        double czX = 1, czY = 1;
        // Needed for all four directions, because czX goes into every X row; the text itself is
        // printed only for the two X directions.
        const std::string sx = shearText(VM::ShearX, k, in.BehaviourFactorX, czX);
        if (k <= 2) TextOutFont(sx, 146, 6 + k, 2);
        // Y direction.
        const int cY = k == 3 ? 4 : 3;
        // Here direction 3 has its own bending case 4, and the other directions use case 3.
        double phiyY = 0;
        MemberEndMomentCapacity(N, cY, phiyY, static_cast<float>(fcc));
        const double tY1 = third.Get(VM::TopMomentY, 12 + k), tY2 = third.Get(VM::BottomMomentY, 12 + k);
        const double ptY1 = LpY > 0 ? tY1 / LpY + phiyY : phiyY, ptY2 = LpY > 0 ? tY2 / LpY + phiyY : phiyY;
        EndStrains y1 = Strains(set, N, cY, b, h, conf.TieAreaY, conf.TieAreaX, conf.Spacing, ptY1, conf.LegsY, fcc);
        EndStrains y2 = Strains(set, N, cY, b, h, conf.TieAreaY, conf.TieAreaX, conf.Spacing, ptY2, conf.LegsY, fcc);
        if (plain) {
            y1.Es *= 1.5;
            y2.Es *= 1.5;
        }
        // One Ke, that of the last solved end, serves the concrete classification of all four
        // ends.
        const double ke = y2.Ke;
        for (EndStrains* e : {&x1, &x2, &y1, &y2}) {
            e->Ke = ke;
            // In a panel both strains are cut to a fifth, after the plain-bar increase: a steel
            // strain of 0.010 becomes 0.015 and then 0.003.
            if (inPanel) {
                e->Es /= 5;
                e->Ec /= 5;
            }
        }
        // Rows 7 to 10 hold the top end and rows 15 to 18 the bottom end, one line per direction.
        row(3, 6 + k, k, tX1, phiyX, ptX1, x1, czX, xCols);
        row(3, 14 + k, k, tX2, phiyX, ptX2, x2, czX, xCols);
        const std::string sy = shearText(VM::ShearY, k, model::Model.BehaviourFactorY, czY);
        // Continues the shear column under the two X lines, so rows 9 and 10 carry directions 3
        // and 4.
        if (k >= 3) TextOutFont(sy, 146, 6 + k, 2);
        row(73.5, 6 + k, k, tY1, phiyY, ptY1, y1, czY, yCols);
        row(73.5, 14 + k, k, tY2, phiyY, ptY2, y2, czY, yCols);
    }
}

}  // namespace virmon
