// The foundation loads table for the geotechnical report.

#include "dralip/chapters/custom/geotechnical_loads.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/custom/geotechnical_summary.h"
#include "dralip/chapters/custom/page_file_insert.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/inclined_columns.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/startup/run_and_wait.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace ff = model::foundationfields;

namespace {

using VM = model::VerticalMemberRecord;
using model::Model;

constexpr double U = 10;  // the table prints kN: 10 times the stored t

// Pads with blanks and also cuts: a longer text loses its end, which keeps the frame lines of the
// table in column.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Ten characters wide, the width of the number cells in MemberCells and TotalCells; changing one
// means changing the others.
std::string Num(double value) { return FieldNum(value, 10, 2); }

// A frame line of cells of the given widths.
std::string Frame(std::initializer_list<int> cells, char left, char joint, char right) {
    // The bytes are line-drawing characters of the OEM code page. Cells of 10 and 12 give 1 + 10 +
    // 1 + 12 + 1 = 25 characters.
    std::string r(1, left);
    int i = 0;
    for (int w : cells) {
        if (i++ > 0) r += joint;
        r.append(static_cast<std::size_t>(w), '\xC4');
    }
    return r + right;
}

// The heading texts and the row strings are typed to these widths by hand. A member line is 72
// characters of cells and 8 borders, 80 in all; a total line is 95 and 7, 102 in all.
const std::initializer_list<int> MemberCells = {10, 12, 10, 10, 10, 10, 10};
const std::initializer_list<int> TotalCells = {45, 10, 10, 10, 10, 10};

struct TableLines {
    std::string Top, Head, Separator, Bottom;
};

// Moves down before it prints, so LineY stands on the last printed line afterwards. The page-end
// tests count on this step of 3.
void Line(const std::string& text, int bold = 0, double size = 8) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, size, bold);
}

void Head(const TableLines& t) {
    Line(t.Top);
    Line(t.Head);
    Line(t.Separator);
}

// Without moments the two last cells are left blank but keep their width. The total table uses
// this for its first two rows, whose overturning moments have no meaning.
std::string Numbers(const CombinationRow& r, bool moments) {
    return Num(U * r.Fx) + "¡" + Num(U * r.Fy) + "¡" + Num(U * r.Fz) + "¡" +
           (moments ? Num(U * r.Mx) + "¡" + Num(U * r.My) + "¡" : std::string("          ¡          ¡"));
}

// The six rows of a member under its two label cells.
void MemberRows(const std::array<CombinationRow, 6>& rows, const std::string& label, const std::string& size, double xg, double yg) {
    // Label and size must arrive exactly 10 characters wide, as they are not fitted here; "Xg="
    // with a 7-wide number fills the same cell.
    const std::string first[6] = {"¡" + label + "¡     1      ¡",
                                  "¡" + size + "¡     2      ¡",
                                  "¡Xg=" + FieldNum(xg, 7, 2) + "¡     3 X    ¡",
                                  "¡Yg=" + FieldNum(yg, 7, 2) + "¡     3 Y    ¡",
                                  "¡          ¡     4 X    ¡",
                                  "¡          ¡     4 Y    ¡"};
    for (int k = 0; k < 6; ++k) Line(first[k] + Numbers(rows[static_cast<std::size_t>(k)], true));
}

// After a member: a new page with the table head again, or the separator.
void AfterMember(const TableLines& t) {
    // A member takes six rows and a closing line, 7 x 3 = 21 units, so with 28 left the next one
    // still fits whole. A text file has no page end and gets the separator instead.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 28) {
        Line(t.Bottom);
        PrintPageHeader(1);
        Head(t);
    } else {
        Line(t.Separator);
    }
}

std::string MemberCell(const std::string& letter, std::int32_t number, std::int32_t divisor) {
    // The padding to 9 plus a one-character letter gives the 10-wide label cell that MemberRows
    // expects.
    return common::ElementLetter(letter) + Fit(column_wall::MemberLabel(number, divisor) + "      ", 9);
}

// The axis number tells the table: 1000 to 2000 the X axes, 2001 to 3000 the Y axes, with the
// thousands taken off for the index, so 2003 reads YAxisTable(3). Other numbers count as not
// inclined.
double Slope(std::int32_t axis) {
    const common::AxisState& a = common::Axes;
    if (axis >= 1000 && axis <= 2000) return a.XAxisTable[axis - 1000].Coefficient1;
    if (axis > 2000 && axis <= 3000) return a.YAxisTable[axis - 2000].Coefficient1;
    return 0;
}

// Length along axis own between its crossings with a and b, in metres; callers add or take off
// centimetre sizes only after dividing by 100.
double Distance(std::int32_t own, std::int32_t a, std::int32_t b) {
    return std::hypot(common::AxisCrossX(own, b) - common::AxisCrossX(own, a), common::AxisCrossY(own, b) - common::AxisCrossY(own, a));
}

}  // namespace

// Copies the 22 load cases at their own 1-based numbers, leaving element 0 unused. CombinationRows
// takes 1 as G, 2 as Q, 8 as S, and 9 and 11 as the seismic cases in X and Y.
MemberEndForces EndForcesOf(const VM& r) {
    MemberEndForces f;
    for (int j = 1; j <= 22; ++j) {
        const auto k = static_cast<std::size_t>(j);
        f.N[k] = r.Get(VM::AxialForce, j);
        f.A[k] = r.Get(VM::BottomMomentX, j);
        f.B[k] = r.Get(VM::BottomMomentY, j);
        f.C[k] = r.Get(VM::ShearX, j);
        f.D[k] = r.Get(VM::ShearY, j);
    }
    return f;
}

// Tells whether the wall's local axes point against the global ones: both the X force of case 9
// and the Y force of case 11 come out negative after rotation. It is asked only for walls steeper
// than about 44 degrees (sine above 0.7). With c = 0, s = 1, D(9) = 5 and C(11) = -4 the forces
// are -5 and -4, so the answer is true.
bool WallAxesReversed(const MemberEndForces& f, double c, double s) {
    return std::fabs(static_cast<float>(s)) > 0.7f && f.C[9] * c - f.D[9] * s < 0 && f.D[11] * c + f.C[11] * s < 0;
}

// Turns the end forces of each case from member to global axes, then combines them into the rows
// 1, 2, 3X, 3Y, 4X and 4Y. That order is fixed: MemberRows, FoundationTotals and the total table
// address the rows by index.
std::array<CombinationRow, 6> CombinationRows(const MemberEndForces& f, double c, double s, bool wall, const CombinationFactors& k) {
    std::array<double, 23> fx{}, fy{}, mx{}, my{};
    // Walls enter with half of their end moments, columns with the whole; shears and axial forces
    // are not touched by h.
    const double h = wall ? 0.5 : 1.0;
    for (std::size_t j = 1; j <= 22; ++j) {
        const double a = h * f.A[j], b = h * f.B[j];
        // At c = 0, s = 1 this gives fx = -D and fy = C, a quarter turn; the moments below turn by
        // the same rule.
        fx[j] = c * f.C[j] - s * f.D[j];
        fy[j] = c * f.D[j] + s * f.C[j];
        mx[j] = c * a - s * b;
        my[j] = s * a + c * b;
    }
    const double v = k.Vertical, n = k.Live, g = k.DeadG;
    const std::array<double, 23>& N = f.N;
    std::array<CombinationRow, 6> rows{};
    rows[0] = {fx[1] + fx[2], fy[1] + fy[2], N[1] + N[2], mx[1] + mx[2], my[1] + my[2]};
    const double gu = k.DesignDead, qu = k.DesignLive;
    rows[1] = {gu * fx[1] + qu * fx[2], gu * fy[1] + qu * fy[2], gu * N[1] + qu * N[2], gu * mx[1] + qu * mx[2], gu * my[1] + qu * my[2]};
    // e the seismic case of the row's own direction, o the other one's.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass writes rows 2 and 4 with case 9 leading, the second rows 3 and 5 with
        // case 11 leading.
        const std::size_t e = pass == 0 ? 9 : 11, o = pass == 0 ? 11 : 9;
        // The vertical earthquake comes in as a share v of the dead load. Forces keep their signs
        // here, whereas moment3 takes the seismic parts as magnitudes, so that the two directions
        // cannot cancel each other.
        const auto force3 = [&](const std::array<double, 23>& x) { return g * x[1] + n * x[2] + 0.2 * x[8] + x[e] + 0.3 * x[o] + v * x[1]; };
        const auto moment3 = [&](const std::array<double, 23>& x) {
            return x[1] + x[2] + 0.2 * x[8] + std::fabs(x[e]) + 0.3 * std::fabs(x[o]) + v * std::fabs(x[1]);
        };
        // A column's sign of N in the seismic case is dropped: it is added here and subtracted in
        // fz4, giving the heaviest and the lightest load. With N(1) = 100, N(2) = 40, N(9) = -30,
        // g = 1, n = 0.3 and v = 0.2, fz3 = 100 + 12 + 30 + 20 = 162 and fz4 = 90 - 30 - 18 = 42.
        // A wall keeps the sign of N(e).
        const double fz3 = wall ? g * N[1] + n * N[2] + N[e] + v * std::fabs(N[1]) : g * N[1] + n * N[2] + std::fabs(N[e]) + v * std::fabs(N[1]);
        rows[2 + static_cast<std::size_t>(pass)] = {force3(fx), force3(fy), fz3, moment3(mx), moment3(my)};
        const auto force4 = [&](const std::array<double, 23>& x) { return 0.9 * x[1] + x[e] + 0.3 * x[o] + 0.9 * v * x[1]; };
        const auto moment4 = [&](const std::array<double, 23>& x) {
            return 0.9 * x[1] + std::fabs(x[e]) + 0.3 * std::fabs(x[o]) + 0.9 * v * std::fabs(x[1]);
        };
        const double fz4 = wall ? 0.9 * N[1] + N[e] : 0.9 * N[1] - std::fabs(N[e]) - 0.9 * v * std::fabs(N[1]);
        rows[4 + static_cast<std::size_t>(pass)] = {force4(fx), force4(fy), fz4, moment4(mx), moment4(my)};
    }
    return rows;
}

// Moments are not summed, since the total table takes them from the storey forces instead. The
// horizontal forces of the first two rows are left out too, so those totals stay 0.
void FoundationTotals::Add(const std::array<CombinationRow, 6>& rows) {
    for (std::size_t k = 0; k < 6; ++k) {
        Fz[k] += rows[k].Fz;
        if (k < 2) continue;
        Fx[k] += rows[k].Fx;
        Fy[k] += rows[k].Fy;
    }
}

// Angle of the resultant from the vertical in degrees, the larger of rows 3X and 3Y. Fx = 30, Fy =
// 40 and Fz = 500 give atan(50 / 500) = 5.71 degrees.
double LoadInclination(const FoundationTotals& t) {
    const auto beta = [&](std::size_t k) {
        // Avoids dividing by zero when no member was added.
        const double fz = t.Fz[k] == 0 ? 1.0 : t.Fz[k];
        return std::atan(std::sqrt(t.Fx[k] * t.Fx[k] + t.Fy[k] * t.Fy[k]) / fz) * 57.2957795130823;
    };
    const double bx = beta(2), by = beta(3);
    return bx > by ? bx : by;
}

// Looks at entry 1 of each table alone, in keeping with SumFoundationLoads, which stops at the
// first empty entry of these tables. Tie beams or slabs by themselves do not count as a
// foundation.
bool ProjectHasFoundation() {
    const model::ContinuousFootingEntry& strip = Model.ContinuousFootingTable[1];
    const model::SingleFootingEntry& footing = Model.SingleFootingTable[1];
    const model::SlabFoundationEntry& mat = Model.SlabFoundationTable[1];
    const bool strips = ff::StripBaseWidth(strip) > 0 && ff::StripAxis(strip) >= 1 && ff::StripStartAxis(strip) >= 1 &&
                        ff::StripEndAxis(strip) >= 1;
    const bool footings = footing.V1 > 0 && ff::FootingThickness(footing) > 0;
    const bool mats = ff::MatThickness(mat) > 0 && ff::MatAxis4(mat) > 0;
    return strips || footings || mats;
}

FoundationWeight SumFoundationLoads() {
    FoundationWeight w;
    const double gamma = model::Options.ConcreteUnitWeight();
    // Continuous footings: the base plate over the footing's width and the
    // web above it, over the height less the plate.
    for (std::int32_t i = 1; i <= decltype(Model.ContinuousFootingTable)::Upper; ++i) {
        const model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
        // An axis of 0 ends the list, so the entries have to be stored without gaps; the next
        // three tables are read the same way.
        if (ff::StripAxis(e) == 0) break;
        const double l = Distance(ff::StripAxis(e), ff::StripStartAxis(e), ff::StripEndAxis(e)) +
                         ff::StripStartOverhang(e) / 100.0 + ff::StripEndOverhang(e) / 100.0;
        const double hp = ff::StripPlateDepth(e);
        // A plate deeper than the whole footing leaves no web rather than a negative one.
        const double hw = std::max(ff::StripDepth(e) - hp, 0.0);
        // The web is of one width from the plate to its top.
        const double b1 = ff::StripWebWidth(e), b2 = b1;
        // Sizes are in cm, the area in m². A 50 cm web, 100 cm depth, 40 cm plate and 200 cm base
        // give 100 x 0.6 / 200 = 0.3 for the web and 0.4 x 2 = 0.8 for the plate, 1.1 m² together.
        const double area = (b1 + b2) * (hw / 100) / 200 + (hp / 100) * ff::StripBaseWidth(e) / 100;
        w.Gf += l * gamma * area;
    }
    for (std::int32_t i = 1; i <= decltype(Model.SingleFootingTable)::Upper; ++i) {
        const model::SingleFootingEntry& e = Model.SingleFootingTable[i];
        if (e.V1 == 0) break;
        w.Gf += (ff::FootingSizeX(e) * gamma / 100) * (ff::FootingSizeY(e) / 100.0) * (ff::FootingThickness(e) / 100.0);
    }
    // Tie beams: own, start and end axis, and the two section sizes.
    for (std::int32_t i = 1; i <= decltype(Model.TieBeamTable)::Upper; ++i) {
        const model::TieBeamEntry& e = Model.TieBeamTable[i];
        if (e.V3 == 0) break;
        w.Gf += Distance(e.V3, e.V4, e.V5) * gamma * (e.V1 / 100.0) * (e.V2 / 100.0);
    }
    for (std::int32_t i = 1; i <= decltype(Model.SlabFoundationTable)::Upper; ++i) {
        const model::SlabFoundationEntry& e = Model.SlabFoundationTable[i];
        if (ff::MatAxis1(e) == 0) break;
        // The corners go round the outline in order, one axis changing at a time; in any crossed
        // order the area sum below would partly cancel.
        const std::int32_t a[4][2] = {{ff::MatAxis1(e), ff::MatAxis3(e)},
                                      {ff::MatAxis2(e), ff::MatAxis3(e)},
                                      {ff::MatAxis2(e), ff::MatAxis4(e)},
                                      {ff::MatAxis1(e), ff::MatAxis4(e)}};
        double x[5], y[5];
        for (int k = 0; k < 4; ++k) x[k] = common::AxisCrossX(a[k][0], a[k][1]), y[k] = common::AxisCrossY(a[k][0], a[k][1]);
        // Repeats the first corner so that the loop also takes the closing edge.
        x[4] = x[0], y[4] = y[0];
        double twice = 0;
        for (int k = 0; k < 4; ++k) twice += x[k] * y[k + 1] - x[k + 1] * y[k];
        // The sum is negative when the corners run clockwise, which depends on how the axes were
        // entered.
        const double area = std::fabs(twice / 2);
        w.Gf += area * gamma * ff::MatThickness(e) / 100.0;
        w.Qf += area * ff::MatAreaLoad(e) / 100.0;
    }
    // Slabs of storey 0 and catalogue ribbed slabs of any storey; the live
    // load of a slab is held in t/m².
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 100;
    for (std::int32_t s = 1; s <= decltype(Model.FloorTable)::Upper; ++s) {
        const model::FloorEntry& e = Model.FloorTable[s];
        // The storey is the number over the divisor: with 100, slab 7 is storey 0 and slab 107
        // storey 1. Skipping with continue lets the table hold other slabs in between.
        if (e.Number / divisor != 0 && slab_beam::SlabKindCode(s) != 2) continue;
        if (e.V9 == 0 && e.V10 == 0 && e.V11 == 0 && e.V12 == 0) continue;  // no corners, no area
        const double x1 = common::AxisCrossX(e.V9, e.V11), y1 = common::AxisCrossY(e.V9, e.V11);
        const double x2 = common::AxisCrossX(e.V10, e.V11), y2 = common::AxisCrossY(e.V10, e.V11);
        const double x3 = common::AxisCrossX(e.V10, e.V12), y3 = common::AxisCrossY(e.V10, e.V12);
        const double x4 = common::AxisCrossX(e.V9, e.V12), y4 = common::AxisCrossY(e.V9, e.V12);
        // Half the cross product of the diagonals. A 5 x 4 rectangle from the origin gives |5 x (0
        // - 4) + (0 - 5) x 4| / 2 = 20.
        const double area = std::fabs((x3 - x1) * (y2 - y4) + (x4 - x2) * (y3 - y1)) / 2;
        w.Gf += area * gamma * slab_beam::SlabThickness(s) / 100;
        w.Qf += area * slab_beam::SlabLiveLoad(s);
    }
    return w;
}

std::string GeotechnicalBasePath() { return model::Paths.ProjectBasePath; }

RaftPagesCall RaftPagesCallFor(const std::string& basePath) {
    RaftPagesCall call;
    call.Args = {basePath + "^2"};
    return call;
}

// A page file already present is inserted as it is; the raft program runs only when the file is
// missing and both of its result files exist. The second test for the file covers a run that wrote
// nothing.
void AppendMatSoilStressPages() {
    const std::string base = GeotechnicalBasePath();
    const std::string pages = base + "_GEO.GPR";
    if (!rt::FileExists(pages) && rt::FileExists(base + ".SO1") && rt::FileExists(base + ".RAD")) {
        const RaftPagesCall call = RaftPagesCallFor(base);
        RunAndWait(call.Program, call.Args, model::Paths.ProgramFolder);
    }
    if (!rt::FileExists(pages)) return;
    const std::string message = InsertGraphicPageFile(pages);
    if (!message.empty()) gui::MsgBox(message, gui::vbOKOnly | gui::vbExclamation);
}

// Prints the member table, adding each member's rows to the totals on the way, then the
// foundation's own weight, the total table and the inclination factors. The order matters: the
// totals are complete only after the columns, the walls and the weight row, and LoadInclination
// reads them last.
void PrintGeotechnicalFoundationLoads(bool factoredDead, bool matPages) {
    const double gammaG = factoredDead ? 1.2 : 1.0;
    const model::CodeTableState& codes = model::CodeTables;
    PrintPageHeader(0);
    Engine.LineY += 3;
    {
        double x = Engine.LineX;
        PrintLine(Converted(common::LangText("TEMELLERE KOLONLARDAN GELEN, SÜNEK TASARIM DEPREM TESİRLERİ", "DUCTILE DESIGN SEISMIC EFFECT FROM THE COLUMNS ON FOUNDATION") +
                            common::LangText(" (Dust=", " (Dtop=") + common::FormatNum(Model.Setting11_1, "##.0") + ")" + " TBDY2018 4.10.3"),
                  x, Engine.LineY, 10, 1);
    }
    Engine.LineY += 2;
    PrintGeotechnicalSummary();
    PrintFoundationAreas();
    Engine.LineY += 3;
    Engine.LineY += 3;
    Line(common::LangText("Kolonlarda; Me'=0.6×Dust×Me, Perdelerde;  Me'=Dust×Me Ë Mp düzeltmesi yapılarak kombinasyon düzenlenmiştir.",
                          "For Column; Me'=0.6×Dust×Me,  For shearwall;  Me'=Dust×Me Ë Mp combinations are arranged by making the correction"));
    Line(common::LangText("Yük bileşenleri :", "Load components :"));
    Line("1- G + Q,   2- 1.4 G + 1.6 Q");
    Line(factoredDead ? "3- 1.2 G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz" : "3- G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz");
    Line("4- 0.9 G + Edx + 0.3 Edy - 0.3 Edz");

    TableLines member{Frame(MemberCells, '\xDA', '\xC2', '\xBF'),
                      common::LangText("¡   Kolon  ¡Yük bileşeni¡    Fx    ¡    Fy    ¡    Fz    ¡    Mx    ¡    My    ¡",
                                       "¡  Column  ¡Loading com.¡    Fx    ¡    Fy    ¡    Fz    ¡    Mx    ¡    My    ¡") +
                          "   (kN,m)",
                      Frame(MemberCells, '\xC3', '\xC5', '\xB4'), Frame(MemberCells, '\xC0', '\xC1', '\xD9')};
    Head(member);

    CombinationFactors k;
    k.DeadG = gammaG;
    k.DesignDead = codes.DesignDeadFactor;
    k.DesignLive = codes.DesignLiveFactor;
    // The vertical earthquake share of the dead load: a spectral value of 1.2 gives 0.24, so 100 t
    // of dead load brings 24 t.
    k.Vertical = 0.2 * Model.SpectralAccelerationS;
    FoundationTotals totals;
    double lastLive = 1;  // the participation of the last member, for the foundation's floor load

    // Columns on the foundation, position by position, each position's in
    // the order of the column table (one pass groups them).
    const std::int32_t positions = std::clamp<std::int32_t>(Model.NodeCount, 0, decltype(Model.NodeTable)::Upper);
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    std::vector<std::vector<std::int32_t>> atPosition(static_cast<std::size_t>(positions) + 1);
    for (std::int32_t c = 1; c <= Model.ColumnTotal && c <= decltype(Model.ColumnTable)::Upper; ++c) {
        const std::int32_t number = Model.ColumnTable[c].Number;
        // Strips the storey from the number: 312 with divisor 100 is position 12. Numbers outside
        // 1 to positions are passed over.
        const std::int32_t f = number - (number / divisor) * divisor;
        if (f >= 1 && f <= positions) atPosition[static_cast<std::size_t>(f)].push_back(c);
    }
    for (std::int32_t f = 1; f <= positions; ++f) {
        for (const std::int32_t c : atPosition[static_cast<std::size_t>(f)]) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            // Keeps the columns that start at storey 0 with no member beneath them; those are the
            // ones that hand their load to the foundation.
            if (r.Get(VM::BottomStorey) != 0 || r.Get(VM::MemberBelow) != 0) continue;
            const model::NodeEntry& node = Model.NodeTable[f];
            // Only kind 1, the section with two sides, is turned by the position's angle; for the
            // others theta is 0. 57.29578 turns degrees into radians.
            const double theta = node.Kind == 1 ? std::fabs(node.Angle) / 57.29578 : 0.0;
            k.Live = foundation::FoundationLiveLoadFactor(r);
            lastLive = k.Live;
            // Changes the record in place, so it must come before EndForcesOf copies the forces
            // out of it.
            foundation::ScaleInclinedColumnForces(r, f);
            const auto rows = CombinationRows(EndForcesOf(r), std::cos(theta), std::sin(theta), false, k);
            const model::ColumnEntry& e = Model.ColumnTable[c];
            std::string size;
            if (node.Kind == 1) size = std::to_string(e.SizeX) + "×" + std::to_string(e.SizeY);
            else if (node.Kind == 2) size = "D=" + std::to_string(e.SizeX);
            MemberRows(rows, MemberCell("S", e.Number, divisor), Fit(size, 10), r.Get(VM::PlanX), r.Get(VM::PlanY));
            totals.Add(rows);
            AfterMember(member);
        }
    }
    // Walls standing on the foundation.
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    for (std::int32_t w = 1; w <= walls; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        if (r.Get(VM::FoundationWallFlag) != 1 || r.Get(VM::MemberBelow) != 0) continue;
        const std::int32_t b = r.Get(VM::PanelLink);
        // A link outside the beam table falls back on the empty entry, and no beam record is read
        // for it.
        const bool known = b >= 1 && b <= decltype(Model.BeamTable)::Upper;
        const model::BeamEntry none;
        const model::BeamEntry& e = known ? Model.BeamTable[b] : none;
        model::BeamRecord beam;
        if (known) rt::Get(model::BeamFileNo, b, beam);
        const double length = Distance(e.LineAxis, e.StartAxis, e.EndAxis);
        // Clear length between the supports in whole cm: 5.00 m less 0.25 and 0.30 prints 445.
        const long net = static_cast<long>(std::nearbyint(
            (length - beam.Get(model::BeamRecord::StartSupportInner) - beam.Get(model::BeamRecord::EndSupportInner)) * 100));
        const long t = e.Width;
        double theta = 0;
        std::string size;
        // Numbers up to 2000 are X axes. The size is written X side first, so the thickness leads
        // on an X axis and the length on a Y axis, and the slope turns the wall in opposite
        // senses.
        if (e.LineAxis <= 2000) {
            size = std::to_string(t) + "×" + std::to_string(net);
            theta = -std::atan(Slope(e.LineAxis));
        } else {
            size = std::to_string(net) + "×" + std::to_string(t);
            theta = std::atan(Slope(e.LineAxis));
        }
        double c = std::cos(theta), s = std::sin(theta);
        const MemberEndForces forces = EndForcesOf(r);
        // Negating both is a half turn, which reverses the forces and moments of the wall without
        // changing its direction.
        if (WallAxesReversed(forces, c, s)) c = -c, s = -s;
        k.Live = foundation::FoundationLiveLoadFactor(r);
        lastLive = k.Live;
        const auto rows = CombinationRows(forces, c, s, true, k);
        MemberRows(rows, MemberCell("P", e.Number, Model.BeamDivisor > 0 ? Model.BeamDivisor : 100), Fit(size, 10), r.Get(VM::PlanX), r.Get(VM::PlanY));
        totals.Add(rows);
        AfterMember(member);
    }
    // The foundations' own weight and floor load.
    if (ProjectHasFoundation()) {
        const FoundationWeight fw = SumFoundationLoads();
        // Inside this block ff is the load and hides the namespace alias of the same name. With Gf
        // = 200, Qf = 50, a dead factor of 1.2 and a participation of 0.3 it is 240 + 15 = 255 t,
        // printed as 2550.00 kN.
        const double ff = gammaG * fw.Gf + lastLive * fw.Qf;
        Line("¡" + common::LangText("TEMEL     ", "FOUNDATION") + "¡            ¡          ¡  Gf + Qf ¡" + Num(U * ff) + "¡          ¡          ¡");
        for (double& z : totals.Fz) z += ff;
    }
    Line(member.Bottom);

    // The totals with the overturning moments of the storey seismic forces.
    Engine.LineY += 3;
    // Title, head, six rows and bottom line take 11 x 3 = 33 units, so 40 keeps the total table on
    // one page.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 40) PrintPageHeader(1);
    Line(common::LangText(" TOPLAM TEMEL YÜKÜ", " TOTAL FOUNDATION LOADS") + "   (kN,m)", 1);
    TableLines total{Frame(TotalCells, '\xDA', '\xC2', '\xBF'),
                     common::LangText("¡ Yük bileşeni                                ¡    Fx    ¡    Fy    ¡    Fz    ¡    Mx    ¡    My    ¡",
                                      "¡ Loading combination                         ¡    Fx    ¡    Fy    ¡    Fz    ¡    Mx    ¡    My    ¡"),
                     Frame(TotalCells, '\xC3', '\xC5', '\xB4'), Frame(TotalCells, '\xC0', '\xC1', '\xD9')};
    Head(total);
    double sx = 0, sy = 0;
    const model::SeismicResultsState& sr = model::SeismicResults;
    // Storey force times level, summed: 10 t at 3 m and 20 t at 6 m give 150 tm. The smaller of
    // the two counts keeps the index inside the arrays.
    for (long i = 1; i <= std::min<long>(sr.DiaphragmCount, model::MaxDiaphragmRows); ++i) {
        sx += sr.DesignForceX[i] * sr.DiaphragmLevel[i];
        sy += sr.DesignForceY[i] * sr.DiaphragmLevel[i];
    }
    const char* labels[6] = {"1 - G + Q",
                             "2 - 1.4 G + 1.6 Q",
                             factoredDead ? "3- 1.2 G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz" : "3x- G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz",
                             factoredDead ? "3- 1.2 G + Q + 0.2 S + Edy + 0.3 Edx + 0.3 Edz" : "3y- G + Q + 0.2 S + Edy + 0.3 Edx + 0.3 Edz",
                             "4x- 0.9 G + Edx + 0.3 Edy - 0.3 Edz",
                             "4y- 0.9 G + Edy + 0.3 Edx - 0.3 Edz"};
    for (std::size_t r = 0; r < 6; ++r) {
        const bool xRow = r == 2 || r == 4;
        // The leading direction counts in full, the other with 0.3: sx = 150 and sy = 100 give 150
        // and 30 in the X rows, 45 and 100 in the Y rows. The first two rows get values as well,
        // but Numbers leaves them blank.
        const CombinationRow row{totals.Fx[r], totals.Fy[r], totals.Fz[r], xRow ? sx : 0.3 * sx, xRow ? 0.3 * sy : sy};
        Line("¡" + Fit(labels[r], 45) + "¡" + Numbers(row, r >= 2));
    }
    Line(total.Bottom);

    // The load inclination of the bearing formula.
    Engine.LineY += 10;
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 35) PrintPageHeader(1);
    {
        double x = Engine.LineX;
        PrintLine("TBDY 16.8.3.2 Yuzeysel temellerin tasima gucu", x, Engine.LineY, 8, 1);
    }
    Line("qk=c·Nc·sc·dc·ic·gc·bc+q·Nq·sq·dq·iq·gq·bq+0.5·Í·B'·NÍ·sÍ·dÍ·iÍ·gÍ·bÍ");
    Line("    ã·tanâ");
    Line("Nq=e     ·Tan²(45+â/2)=1,    Nc=(Nq-1)·cotâ=5.14,    NÍ=2·(Nq-1)·tanâ=0,   â=0");
    Line("qk=5.14·cu·sc·dc·ic·gc·bc+q·sq·dq·iq·gq·bq");
    const double beta = LoadInclination(totals);
    Line("ß=Atan(û(Fx²+Fy²)/Fz)=" + common::FormatNum(beta, "##0.0###") + "°");
    // The angle must be in degrees, as LoadInclination returns it: 9 degrees gives (1 - 0.1)² =
    // 0.81.
    const double ic = (1 - beta / 90) * (1 - beta / 90);
    Line("ic=iq=(1-ß/90)²=" + common::FormatNum(ic, "##0.0###"));
    const double df = model::LowerBasementLevel() + 1.0;
    const double gammaS = slab_beam::Services.SoilUnitWeight;
    Line("q=Df·Í=" + common::FormatNum(df * gammaS, "##0.0#") + "t/m²");
    // Left to the end, so that the raft program's pages follow the finished table instead of
    // splitting it.
    if (matPages) AppendMatSoilStressPages();
}

}  // namespace dralip
