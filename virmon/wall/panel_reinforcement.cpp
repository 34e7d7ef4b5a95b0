/*
 * Checks one shear-wall panel for bending and shear, and in design mode improves its bars. The
 * panel is turned into a rectangular section centred on the origin with a bar list in the shared
 * MemberSection, whose moment capacity is taken for four seismic cases with both signs. The end
 * columns then add force couples about the middle of the clear web, and the worst case of each
 * direction is picked. Shear follows from the web area and the horizontal bars. PanelWork carries
 * the values from step to step and on to the redesign routines, while PanelCheck keeps the results
 * for readers outside.
 */
#include "virmon/wall/panel_reinforcement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "engineering/walls/panel_moment_check.h"
#include "engineering/walls/panel_shear_capacity.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/project/startup_log.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/wall_end_zone_options.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/wall/panel_design_shear.h"
#include "virmon/wall/panel_rebar_areas.h"
#include "virmon/wall/panel_reinforcement_work.h"

namespace virmon {

// Results of the latest check. Runs counts every call, but the tables are cleared only after the
// file test, so a call that stops there leaves the previous panel's values standing.
PanelCheckState PanelCheck;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;

// The class number is held within the table, so an odd class reads the nearest end entry.
double ClassStrength(const rt::Table<float, 0, 20>& t, std::int32_t c) { return t[std::clamp(c, 0, 20)]; }
double SteelClassStrength(std::int32_t c) { return common::Materials.SteelClassStrength[std::clamp(c, 0, 10)]; }
double ConcreteClassStrength(std::int32_t c) { return ClassStrength(common::Materials.ConcreteClassStrength, c); }

bool SdsCode() {
    const std::int32_t s = common::Materials.SeismicCodeIndex;
    return s == 6 || s == 8 || s == 9;
}

// Appends one bar to the list, which counts from 1. When the list is full it clears room and
// returns false; callers chain their calls with && and test room in their loops, so nothing more
// is tried after the first refusal.
bool AddBar(double x, double y, double d, bool& room) {
    auto& s = engineering::MemberSection;
    if (s.SectionBarCount >= engineering::MaxSectionBars) {
        room = false;
        return false;
    }
    ++s.SectionBarCount;
    engineering::SectionBar& b = s.SectionBars[s.SectionBarCount];
    b = engineering::SectionBar{};
    b.X = static_cast<float>(x);
    b.Y = static_cast<float>(y);
    b.Diameter = static_cast<float>(d);
    return true;
}

// The longest of a fixed minimum, a multiple of the thickness and a share of the length. For
// example, with 30 cm, factors 1 and 0.1, thickness 25 and length 400, the zone is max(30, 25, 40)
// = 40 cm.
double EndZoneLength(const PanelWork& w) {
    return std::max({w.EndMin, w.EndThicknessFactor * w.SectionThickness, w.EndLengthFactor * w.Lw});
}

// The seismic-case values of both rows (+ 1, - 2) for cases 1..4.
struct CaseValues {
    // Index 0 is unused in both directions. The zeros matter: end columns are added up with +=,
    // and a missing column must contribute nothing.
    double v[3][5] = {};
    double& operator()(int row, int k) { return v[row][k]; }
    double operator()(int row, int k) const { return v[row][k]; }
};

}  // namespace

// Replaces the section's bar list with two faces of nw web bars and ne end bars at each end; the
// concrete outline is left alone, so the redesign can call this for every trial. Returns false if
// the list was too short for all bars.
bool BuildPanelBars(const PanelWork& w, double ne, double de, double nw, double dw) {
    auto& section = engineering::MemberSection;
    section.SectionBarCount = 0;
    const double c = w.Cover;
    const bool alongX = w.Dx > w.Dy;
    // Without end bars the zone is 0 and the web bars spread over the whole length between the
    // covers.
    const double lu = ne > 0 && de > 0 ? EndZoneLength(w) : 0;
    const double lx = alongX ? lu : 0, ly = alongX ? 0 : lu;
    // A web diameter above 10000 is a mesh code: 10012 means library entry 12. The count then
    // comes from the mesh: a 150 mm spacing in a 400 cm panel gives floor(400 / 15) = 26 places,
    // times the bars per place.
    if (dw > 10000) {
        const int k = static_cast<int>(dw) - 10000;
        if (k >= 1 && k <= 1000) {
            const model::MeshEntry& m = model::BarLibraries.MeshLibrary[k];
            nw = m.MeshSpacing1 > 0 ? std::floor(w.Lw / (m.MeshSpacing1 / 10.0)) * m.BarsPerPlace1 : 0;
            dw = m.MeshDiameter1;
        } else {
            nw = 0;
        }
    }
    double xo = w.Dx / 2 - c - lx, yo = w.Dy / 2 - c - ly;
    // Keeps web bars about 4 cm apart or more: 120 bars in 4 m would leave 400 / 121 = 3.3 cm, so
    // the count is cut to 100.
    if (100 * w.L / (nw + 1) < 4) nw = 100 * w.L / 4;
    // The web bars run from one end zone to the other. With a length of 400, cover 4, zones of 40
    // and 21 bars, the spacing is (400 - 8 - 80) / 20 = 15.6, and the bars go from -156 to +156. A
    // single bar has no spacing, hence the test.
    const double sx = nw > 1 ? (w.Dx - 2 * c - 2 * lx) / (nw - 1) : 0;
    const double sy = nw > 1 ? (w.Dy - 2 * c - 2 * ly) / (nw - 1) : 0;
    bool room = true;
    const auto webCount = static_cast<long>(rt::RoundEven(nw));
    for (long i = 0; i < webCount && room; ++i) {
        if (alongX) {
            AddBar(i * sx - xo, -yo, dw, room) && AddBar(i * sx - xo, yo, dw, room);
        } else {
            AddBar(-xo, i * sy - yo, dw, room) && AddBar(xo, i * sy - yo, dw, room);
        }
    }
    if (ne != 0 && de != 0) {
        xo = w.Dx / 2 - c;
        yo = w.Dy / 2 - c;
        // Bars of one end on one face. Each pass places four bars, so ne 6 gives 3 passes and 12
        // bars in the panel. The minimum of 2 keeps the divisor q - 1 on the next line above 0.
        const double q = std::max(2.0, std::floor(ne / 2));
        const double ex = lx / (q - 1), ey = ly / (q - 1);
        for (long i = 0; i < static_cast<long>(q) && room; ++i) {
            if (alongX) {
                AddBar(-xo + i * ex, -yo, de, room) && AddBar(-xo + i * ex, yo, de, room) &&
                    AddBar(xo - i * ex, -yo, de, room) && AddBar(xo - i * ex, yo, de, room);
            } else {
                AddBar(-xo, -yo + i * ey, de, room) && AddBar(xo, -yo + i * ey, de, room) &&
                    AddBar(-xo, yo - i * ey, de, room) && AddBar(xo, yo - i * ey, de, room);
            }
        }
        // An odd count leaves one bar over at each end, placed at mid-thickness: ne 7 is 2 * 3 +
        // 1.
        if (ne > 2 * q && room) {
            if (alongX) {
                AddBar(-xo, 0, de, room) && AddBar(xo, 0, de, room);
            } else {
                AddBar(0, -yo, de, room) && AddBar(0, yo, de, room);
            }
        }
    }
    if (!room)
        model::LogProjectError("PANEL " + std::to_string(w.Panel) + ": SECTION BARS BEYOND " +
                               std::to_string(engineering::MaxSectionBars) + " LEFT OUT");
    return room;
}

bool BuildPanelSection(const PanelWork& w, double ne, double de, double nw, double dw) {
    // Sets the concrete outline, which later BuildPanelBars calls for the same panel go on using.
    common::CentredRectangle(w.Dx, w.Dy);
    return BuildPanelBars(w, ne, de, nw, dw);
}

// The sign of mode switches design on (negative), and its size, 1 or 2, selects the check. The
// result adds up 1 for bending along x, 2 for bending along y and 4 for shear. It is also 0 when a
// file is closed or the panel has no valid beam, so 0 alone does not show that a check was made.
std::int32_t ComputePanelReinforcement(std::int32_t panel, std::int32_t mode) {
    ++PanelCheck.Runs;
    std::int32_t flags = 0;
    if (!rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::PanelRebarFileNo) ||
        !rt::Files.IsOpen(model::BeamFileNo) || panel < 1)
        return 0;
    PanelWork w;
    w.Panel = panel;
    w.Design = mode < 0;
    w.Mode = std::abs(mode);
    auto& table = PanelCheck.Table;
    table = decltype(PanelCheck.Table){};
    PanelCheck.MomentResult = decltype(PanelCheck.MomentResult){};

    // 1. Records and the panel's material.
    VM wall;
    // A reference to the shared work buffer, not a copy: what is read or set here is visible to
    // other users of that slot.
    VR& rec = model::WorkBuffers.Rebar[0];
    rt::Get(model::PanelFileNo, panel, wall);
    rt::Get(model::PanelRebarFileNo, panel, rec);
    w.Beam = wall.Get(VM::PanelLink);
    if (!model::Model.BeamTable.InRange(w.Beam) || w.Beam < 1) return 0;
    BR beam;
    rt::Get(model::BeamFileNo, w.Beam, beam);
    const model::BeamEntry& e = model::Model.BeamTable[w.Beam];
    w.Material = e.MaterialNumber;
    common::SetElementMaterial(w.Material);
    auto& mat = common::Materials;
    {
        const double mesh = SteelClassStrength(model::MeshSteelClass());
        PanelCheck.MeshSteelRatio = mesh == 0 ? 1.0f : static_cast<float>(SteelClassStrength(mat.CurrentSteelClass) / mesh);
    }
    w.ExistingMaterial = w.Mode == 2 && w.Material > 0;
    w.Aci = mat.DesignCodeIndex == 3;

    // 2. Existing bars.
    if (w.ExistingMaterial) {
        int kind = 0;
        model::UseExistingRebar(kind, w.Beam, 0);
    }

    // 3. Strengths of the horizontal bars (of the material's second steel
    // class) and the concrete tension term.
    w.Fc = ConcreteClassStrength(mat.CurrentConcreteClass);
    if (w.Aci) {
        w.Ft = std::sqrt(std::max(w.Fc, 0.0));
        w.Fyd = SteelClassStrength(mat.CurrentStirrupClass);
    } else {
        const double f5 = common::MaterialFactor(5);
        // A zero material factor gives a strength of 0 instead of a division by zero; with Fyd 0
        // the horizontal bars are not redesigned.
        w.Ft = f5 != 0 ? 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(mat.CurrentConcreteClass), 0)) / f5 : 0;
        w.Fyd = mat.SteelMaterialFactor != 0 ? SteelClassStrength(mat.CurrentStirrupClass) / mat.SteelMaterialFactor : 0;
    }

    // 4. Geometry.
    const double o1 = beam.Get(BR::StartSupportOuter), c1 = beam.Get(BR::StartSupportInner);
    const double c2 = beam.Get(BR::EndSupportInner), o2 = beam.Get(BR::EndSupportOuter);
    double p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    double p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    w.L = common::Hypot(p2x - p1x, p2y - p1y);
    w.Thickness = e.Width;
    // The number of the line axis decides the direction: up to 2000 the panel runs along y, above
    // that along x. Section sides, moment direction and shear direction all follow from this flag.
    w.FirstFamily = e.LineAxis <= 2000;
    // The support distances are in metres and the section in cm: 0.25 + 5 + 0.25 gives 550.
    const double length = (o1 + w.L + o2) * 100;
    w.Dx = w.FirstFamily ? w.Thickness : length;
    w.Dy = w.FirstFamily ? length : w.Thickness;
    w.SectionThickness = std::min(w.Dx, w.Dy);
    w.Lw = std::max(w.Dx, w.Dy);
    // Only the part between the inner column faces; 5 m less 0.25 at each end and 25 cm thick is
    // 11250 cm². The column parts may be added at the shear step.
    const double webArea = (w.L - c1 - c2) * 100 * w.Thickness;
    const double ux = w.L != 0 ? (p2x - p1x) / w.L : 0, uy = w.L != 0 ? (p2y - p1y) / w.L : 0;
    // Moves both end points from the column axes to the inner faces. From here on p1 and p2 bound
    // the clear web, whose middle is the origin of all lever arms; w.L stays the distance between
    // the axes.
    p1x += c1 * ux, p1y += c1 * uy;
    p2x -= c2 * ux, p2y -= c2 * uy;
    const double mx = (p1x + p2x) / 2, my = (p1y + p2y) / 2;
    w.Ln = common::Hypot(p2x - p1x, p2y - p1y);
    double openingArea = 0;
    {
        const auto& t = model::Model.OpeningTable;
        // The opening table ends at the first row with V1 equal to 0.
        for (long k = 1; k <= t.Upper && t[k].V1 != 0; ++k)
            if (t[k].V2 == 2 && t[k].V1 == w.Beam) openingArea += w.Thickness * t[k].V4;
    }
    const auto& opt = model::Options.Value;
    w.Cover = opt[12][1];
    w.EndMin = opt[13][7];
    w.EndThicknessFactor = model::WallEndZoneThicknessFactor(model::Options);
    w.EndLengthFactor = model::WallEndZoneLengthFactor(model::Options);
    w.SpacingFactor = opt[12][8];

    // 5. Horizontal bars.
    w.Dh = rec.Get(VR::TieDiameter);
    w.Sh = rec.Get(VR::TieSpacing);
    // A missing spacing is taken as 25 cm, so the shear formulas have a divisor.
    if (w.Sh == 0) w.Sh = 25;

    // 6. Default end bars of a retrofit panel.
    const auto& bars = model::BarLibraries;
    const auto rowDiameter = [&](double row) {
        const long r = std::clamp(static_cast<long>(rt::RoundEven(row)), 1L, 13L);
        return static_cast<double>(bars.BarTable[3][r]);
    };
    if (model::Settings.PanBasOps == 1 && model::RetrofitProject(model::Model) == 1 && w.Mode == 2 && w.Design &&
        w.Material == 0 && rec.Get(VR::MainBarCount) * rec.Get(VR::MainBarDiameter) == 0) {
        const double lu = EndZoneLength(w);
        double de = rowDiameter(bars.BarGroupFrom14[3]);
        const double dw = rec.Get(VR::WebBarCode);
        // End bars are not thinner than the web bars, except that a mesh code, being above 10000,
        // must not be taken as a diameter.
        if (de < dw && dw < 1000) de = dw;
        const double a = de * de / 127.3;
        // At least 1 % of the end zone and at least 6 bars. A zone of 40 by 25 cm needs 10 cm²; 14
        // mm bars of 1.54 cm² give floor(6.49) + 1 = 7.
        double ne = a > 0 ? std::max(6.0, std::floor(0.01 * lu * w.SectionThickness / a) + 1) : 6;
        const double s1 = std::min(w.Dh * w.SpacingFactor / 10, model::NamedSettingValue("PanelMaxEndBarSpacing"));
        // If the bars along the zone stand too far apart, the count follows from the permitted
        // spacing. For 40 cm, 7 bars and a limit of 15: 40 / (3 - 1) = 20 is too wide, so ne
        // becomes 2 * 2 + 4 = 8, which gives 40 / 3 = 13.3.
        if (s1 > 0 && std::floor(lu / (std::floor(ne / 2) - 1)) > s1) ne = 2 * std::floor(lu / s1) + 4;
        rec.Set(VR::MainBarCount, rt::CInt(ne));
        rec.Set(VR::MainBarDiameter, rt::CInt(de));
        rt::Put(model::PanelRebarFileNo, panel, rec);
    }

    // 7. The section model.
    const double ne0 = rec.Get(VR::MainBarCount), de0 = rec.Get(VR::MainBarDiameter);
    const double nw0 = rec.Get(VR::WebBarCount), dw0 = rec.Get(VR::WebBarCode);
    BuildPanelSection(w, ne0, de0, nw0, dw0);

    // 8. Capacities and design moments of the four seismic cases.
    const auto& f = model::CodeTables.LoadFactorTable[0];
    const double gG = f[1], gQ = f[2], gE = f[4];
    // A negative axis code is passed for an existing material; for the same case the concrete
    // strength below is not divided by its material factor.
    const int s = w.ExistingMaterial ? -1 : 1;
    CaseValues M1, M3, Mw1, Mw2;
    // Keeps the value of larger magnitude with its sign; at equal size the second one wins.
    const auto pick = [](double a, double b) { return std::fabs(b) >= std::fabs(a) ? b : a; };
    for (int k = 1; k <= 4; ++k) {
        // Seismic cases 1 to 4 are load cases 9 to 12 of the member record.
        const int c = 8 + k;
        const double base = gG * wall.Get(VM::AxialForce, 1) + gQ * wall.Get(VM::AxialForce, 2);
        const double quake = gE * wall.Get(VM::AxialForce, c);
        for (int row = 1; row <= 2; ++row) {
            const double sign = row == 1 ? 1 : -1;
            const double N = base + sign * quake;
            M1(row, k) = PanelMomentCapacity(N * 1000, s * 1, 0, 0) / 1e5;
            M3(row, k) = PanelMomentCapacity(N * 1000, s * 3, 0, 0) / 1e5;
            const auto moment = [&](rt::LoadCaseField a, double factor) {
                return gG * wall.Get(a, 1) + gQ * wall.Get(a, 2) + sign * factor * wall.Get(a, c);
            };
            Mw1(row, k) = pick(moment(VM::TopMomentX, 1), moment(VM::BottomMomentX, gE));
            Mw2(row, k) = pick(moment(VM::TopMomentY, 1), moment(VM::BottomMomentY, gE));
        }
    }
    // Taken before the end columns are handled, because each of them makes its own material the
    // current one.
    double capacityFcd = ConcreteClassStrength(mat.CurrentConcreteClass);
    if (s > 0) {
        const double m3 = common::MaterialFactor(3);
        if (m3 != 0) capacityFcd /= m3;
    }

    // 9. End columns, in the order start, its linked column, end, its linked column.
    CaseValues MNx, MNy, CX, CY;
    const std::int32_t startColumn = beam.Get(BR::StartColumn), endColumn = beam.Get(BR::EndColumn);
    const auto& columns = model::Model.ColumnTable;
    std::int32_t linked[3] = {0, 0, 0};
    std::int32_t columnMaterial[5] = {-1, -1, -1, -1, -1};
    // Adds one end column to the case sums and fills its row of the result table: p is 1 for the
    // start column, 2 for the end column, 3 and 4 for the columns linked to them. An invalid
    // number leaves the row at 0 and the material at -1.
    const auto handle = [&](int p, std::int32_t column) {
        if (column < 1 || !columns.InRange(column) || !rt::Files.IsOpen(model::ColumnFileNo)) return;
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        if (p <= 2) linked[p] = col.Get(VM::LinkedMember);
        double px = col.Get(VM::PlanX), py = col.Get(VM::PlanY);
        // The column's point is moved onto the panel's line, so a column standing beside the axis
        // counts only with its distance along the panel.
        common::ProjectPointOnLine(p1x, p1y, p2x, p2y, px, py);
        const double dx = px - mx, dy = py - my;
        const std::int32_t material = columns[column].MaterialNumber;
        columnMaterial[p] = material;
        common::SetElementMaterial(material);
        double fyd = SteelClassStrength(mat.CurrentSteelClass);
        double fcd = ConcreteClassStrength(mat.CurrentConcreteClass);
        if (!w.Aci) {
            fyd = mat.SteelMaterialFactor != 0 ? fyd / mat.SteelMaterialFactor : 0;
            const double m3 = common::MaterialFactor(3);
            fcd = m3 != 0 ? fcd / m3 : 0;
        }
        double Ac = 0, As = 0;
        PanelRebarAreas(column, Ac, As, w.Mode == 2 && material > 0 ? 1 : 0);
        const bool steel = p == 4 ? mat.CurrentSteelClass > 5
                                  : ConcreteClassStrength(mat.CurrentConcreteClass) > 2000 && mat.CurrentSteelClass > 5;
        if (steel) {
            // The whole section counts as steel. Ac 0 removes the concrete term from N0 and later
            // keeps the bar redesign away from this column.
            As = Ac;
            Ac = 0;
        }
        // Ny is the column's yield force in tension, N0 its strength in compression. With As 20,
        // fyd 3650, Ac 900 and fcd 170, Ny is 73 and N0 is 130.05 + 73 = 203.05.
        const double Ny = As * fyd / 1000, N0 = (0.85 * fcd * Ac + As * fyd) / 1000;
        const bool start = p == 1 || p == 3;
        for (int k = 1; k <= 4; ++k) {
            const double NE = gE * col.Get(VM::AxialForce, 8 + k);
            MNx(1, k) += NE * dx, MNx(2, k) -= NE * dx;
            MNy(1, k) += NE * dy, MNy(2, k) -= NE * dy;
            // In row 1 the start side is pulled and the end side pressed, in row 2 the reverse.
            // With the forces above and arms of 2.5 m, row 1 receives 2.5 * 73 from the start and
            // 2.5 * 203.05 from the end.
            CX(1, k) += std::fabs(dx) * (start ? Ny : N0), CX(2, k) += std::fabs(dx) * (start ? N0 : Ny);
            CY(1, k) += std::fabs(dy) * (start ? Ny : N0), CY(2, k) += std::fabs(dy) * (start ? N0 : Ny);
        }
        const double values[6] = {As, Ac, fyd, dx, dy, fcd};
        for (int j = 1; j <= 6; ++j) table[p][j] = values[j - 1];
        // Only the two direct end columns are kept for the bending redesign; the linked ones count
        // in the sums but their bars are not changed.
        if (p <= 2) {
            PanelEndColumn& end = w.Ends[static_cast<std::size_t>(p - 1)];
            end.Exists = true;
            end.Column = column;
            end.Material = material;
            const std::int32_t n = columns[column].Number;
            const std::int32_t divisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 1000;
            const std::int32_t position = n - n / divisor * divisor;
            end.SectionKind = model::Model.NodeTable.InRange(position) ? model::Model.NodeTable[position].Kind : 0;
            end.As = As, end.Ac = Ac, end.Fyd = fyd, end.Fcd = fcd, end.Dx = dx, end.Dy = dy;
        }
    };
    if (startColumn != 0) handle(1, startColumn);
    // Must come after the start column, whose handling reads the linked number from its record.
    if (startColumn != 0 && linked[1] > 0) handle(3, linked[1]);
    if (endColumn != 0) handle(2, endColumn);
    if (endColumn != 0 && linked[2] > 0) handle(4, linked[2]);

    // 10. The governing case of each direction.
    const bool nonlinear = model::Model.Nonlinear == 1;
    const double phi = w.Aci ? mat.PhiFactors[3] : 1.0;
    // Copies own and end-column values into one case set and lets the engineering rule choose the
    // worst row and case, beginning with case firstK: 1 for x, 3 for y.
    const auto govern = [&](const CaseValues& M, const CaseValues& C, const CaseValues& Mw, const CaseValues& MN, int firstK) {
        engineering::PanelMomentCases cases;
        for (int row = 1; row <= 2; ++row)
            for (int k = 1; k <= 4; ++k) {
                cases.Own[row][k] = M(row, k), cases.End1[row][k] = C(row, k);
                cases.Demand[row][k] = Mw(row, k), cases.EndDemand1[row][k] = MN(row, k);
            }
        return engineering::GoverningPanelMoment(cases, firstK, nonlinear, phi, engineering::ViewerPanelMomentRules);
    };
    const engineering::PanelMomentVerdict gx = govern(M1, CX, Mw1, MNx, 1);
    const engineering::PanelMomentVerdict gy = govern(M3, CY, Mw2, MNy, 3);

    // 11. The moment check by the panel's axis family.
    auto& result = PanelCheck.MomentResult;
    const engineering::PanelMomentVerdict& g = w.FirstFamily ? gy : gx;
    const CaseValues& own = w.FirstFamily ? M3 : M1;
    const CaseValues& ownDemand = w.FirstFamily ? Mw2 : Mw1;
    result[1][1] = g.Side != 0 ? own(g.Side, g.Case) : 0;
    result[1][2] = g.Case;
    result[1][3] = g.Side;
    result[2][0] = g.Side != 0 ? ownDemand(g.Side, g.Case) : 0;
    w.Direction = w.FirstFamily ? 2 : 1;
    // Case, row and the panel's own capacity Mw0 are kept because RedesignFlexure rebuilds the
    // axial force of just this case and measures the gain of new bars from Mw0.
    w.Case = g.Case, w.Row = g.Side, w.Mr = g.Mr, w.Md = std::fabs(g.Md), w.Mw0 = result[1][1];
    if (!g.Passes) flags = w.FirstFamily ? flags + 2 : 1;

    // 12, 13. The records again; the flexural capacity under the codes with Sds.
    rt::Get(model::PanelFileNo, panel, wall);
    // Fills the shared buffer from the file again, so the capacity is added to the stored record
    // and not to whatever the buffer held by now.
    rt::Get(model::PanelRebarFileNo, panel, rec);
    if (SdsCode()) {
        if (w.FirstFamily) {
            rec.Set(VR::WallCapacityY, static_cast<float>(gy.Mr));
        } else {
            rec.Set(VR::WallCapacityX, static_cast<float>(gx.Mr));
        }
        rt::Put(model::PanelRebarFileNo, panel, rec);
    }

    // 14. Shear.
    w.N2L = rt::RoundEven(2 * w.Lw);
    double Aw = webArea - openingArea;
    // A column part joins the shear area if either column at that end has the panel's material. In
    // the 5 m example each end adds 100 * 25 * 0.5 = 1250, and both bring 11250 to 13750, the full
    // 550 by 25. The -1 of an absent column stands for no material.
    if (w.Material == columnMaterial[1] || w.Material == columnMaterial[3]) Aw += 100 * w.Thickness * (o1 + c1);
    if (w.Material == columnMaterial[2] || w.Material == columnMaterial[4]) Aw += 100 * w.Thickness * (c2 + o2);
    engineering::PanelShearInputs shear;
    shear.Area = Aw;
    shear.Length = w.Lw;
    shear.BarDiameter = w.Dh;
    shear.Spacing = w.Sh;
    shear.Fyd = w.Fyd;
    shear.Ft = w.Ft;
    shear.Fcd = capacityFcd;
    shear.Fck = w.Fc;
    shear.Aci = w.Aci;
    shear.SqrtLimit = SdsCode();
    if (w.Aci) {
        shear.GravityAxial = model::CodeTables.DesignDeadFactor * wall.Get(VM::AxialForce, 1) +
                             model::CodeTables.DesignLiveFactor * wall.Get(VM::AxialForce, 2);
        w.Phi = mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
        shear.Phi = w.Phi;
    }
    const engineering::PanelShearCapacity capacity = engineering::PanelShearCapacityOf(shear);
    w.Vs = capacity.Vs, w.Vc = capacity.Vc, w.Vr = capacity.Vr, w.Vmax = capacity.Vmax;
    const double signedVd = PanelDesignShear(wall, w.Beam, w.FirstFamily ? 2 : 1);
    // The capacity holds for both senses: the demand is the shear's magnitude.
    w.Vd = std::fabs(signedVd);
    const double row8[6] = {w.Dx, w.Dy, Aw, capacityFcd, w.Fyd, w.Ft};
    for (int j = 1; j <= 6; ++j) table[8][j] = row8[j - 1];
    table[10][1] = gx.Md;
    table[10][2] = gy.Md;

    // 15. The horizontal bars redesigned.
    if (w.Design && w.Vr < w.Vd) RedesignHorizontalBars(w, rec);
    const double row9[6] = {w.Vc, w.Dh, w.Sh, w.Vs, signedVd, w.Vmax};
    for (int j = 1; j <= 6; ++j) table[9][j] = row9[j - 1];

    // 16. The shear flag.
    if (w.Vr < w.Vd || w.Vd > w.Vmax) flags |= 4;

    // 17. The bending redesigned.
    if (w.Design) RedesignFlexure(w, flags);
    return flags;
}

}  // namespace virmon
