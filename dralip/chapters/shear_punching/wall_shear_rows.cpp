/*
 * Checks shear walls and wall panels for shear and friction and turns the outcome into fixed-width
 * table lines. A column-type wall yields an X and a Y row from one call, while a panel yields one
 * row for the direction its axis runs in, plus the record to visit next. Both routines follow the
 * same path: read the records, obtain the magnification factors, form design and capacity shears,
 * work out concrete, steel and friction strengths, then compare. They share the work buffers, the
 * current element material and the global factor result, so records are read again after the
 * factor routines and the material is set before strengths are taken. The text routine works from
 * a finished row alone.
 */
#include "dralip/chapters/shear_punching/wall_shear_rows.h"

#include "dralip/chapters/joints/joint_settings.h"
#include "engineering/design/column_limit_shear.h"
#include "engineering/joints/column_clear_heights.h"
#include "engineering/walls/wall_shear_core.h"
#include "engineering/walls/wall_tie_lengths.h"
#include "engineering/walls/wall_web_bars.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_paths.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/section_bar_counts.h"
#include "model/geometry/model_fields.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"
#include "model/settings/design_option_flags.h"

namespace dralip::shear_punching {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

// A storey outside the table counts as level 0, so the basement comparisons below still get a
// number.
double Level(std::int32_t j) {
    const auto& t = model::Model.StoreyTable;
    return t.InRange(j) ? t[j].Level : 0;
}

bool Aci() { return common::Materials.DesignCodeIndex == 3; }

// Negative table entries become 0, which keeps the square roots taken of this value real.
double ClassStrength(std::int32_t cls) {
    const auto& t = common::Materials.ConcreteClassStrength;
    return t.InRange(cls) ? std::max<double>(t[cls], 0) : 0;
}

double SteelTable(std::int32_t cls) {
    const auto& t = common::Materials.SteelClassStrength;
    return t.InRange(cls) ? t[cls] : 0;
}

// A factor of 0 is read as 1 because the result is used as a divisor.
double SteelFactor() {
    const double f = common::Materials.CurrentSteelFactor;
    return f != 0 ? f : 1;
}

// The material values of the member in work (fc, fctd, fcd, fyd).
struct WallMaterial {
    double fc = 0, fctd = 0, fcd = 0, fyd = 0, fckTable = 0;
};

// Reads the current material held in common::Materials, so SetElementMaterial must have run for
// the member first. The tensile strength comes from the square root of fc: with fc = 250 and a
// material factor of 1.5 it is 1.106 · 15.81 / 1.5 = 11.66.
WallMaterial MaterialOfMember() {
    const auto& mat = common::Materials;
    WallMaterial w;
    w.fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    w.fckTable = ClassStrength(mat.CurrentConcreteClass);
    w.fctd = 1.106 * std::sqrt(std::max(w.fc, 0.0)) / common::MaterialFactor(5);
    w.fcd = w.fc / common::MaterialFactor(3);
    w.fyd = common::SteelStrength(mat.CurrentStirrupClass) / SteelFactor();
    // This design code takes strengths without dividing by material factors, and its fctd is the
    // plain root of the table strength, not of fc. The assignments must follow the general ones,
    // which they replace.
    if (Aci()) {
        w.fcd = w.fc;
        w.fctd = std::sqrt(w.fckTable);
        w.fyd = common::SteelStrength(mat.CurrentStirrupClass);
    }
    return w;
}

// Vc and Vrh (t) of a shear area A (cm²); Na the factored axial force (t).
void ConcreteStrengths(const WallMaterial& w, double A, double Na, double& Vc, double& Vrh) {
    const int code = SeismicCodeIndex();
    // Indexes 6, 8 and 9 are passed as one group, so a new code index has to be placed in or out
    // of it here.
    const engineering::WallConcreteShare share = engineering::WallConcreteShareOf(
        Aci(), code == 6 || code == 8 || code == 9, w.fctd, w.fcd, w.fckTable, std::sqrt(w.fckTable), Na, A);
    Vc = share.Vc;
    Vrh = share.Vmax;
}

// The clear heights (m) of the member by the shared clear-height routine,
// each lowered to its direction's short length. Where a joint's beams are
// not all known the routine gives the member's own height.
void ClearHeights(std::int32_t m, double& LnX, double& LnY) {
    float shortX = 0, shortY = 0;
    // The first call fills both heights and both short lengths; the second needs all four and
    // changes only the heights.
    engineering::PrintedColumnClearHeights(m, joints::PrintedInfillWallOption(), LnX, LnY, shortX, shortY);
    engineering::LowerToShortLengths(LnX, LnY, shortX, shortY);
}

// Appending n blanks before cutting gives exactly n characters for shorter and longer input alike,
// so the table columns stay aligned. "S12" cut to 8 becomes "S12" and five blanks.
std::string Cut(const std::string& s, std::size_t n) { return rt::Left(s + common::Blanks(static_cast<double>(n)), n); }

}  // namespace

// Fills both rows whatever direction the wall works in; a direction without its bit keeps Ve equal
// to Vd and prints Bv as 1. The index m is used on the column table without a range check, so the
// caller must pass a valid one. On return the work buffers and the current material belong to this
// member.
ColumnWallRows ColumnWallShearRows(std::int32_t m) {
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const model::ProjectModel& pm = model::Model;
    ColumnWallRows rows;
    const model::ColumnEntry& e = pm.ColumnTable[m];
    const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
    // The number packs storey and node together: with a divisor of 1000, 3012 is storey 3, node
    // 12. The divisor is held at 1 or more to avoid dividing by zero.
    const std::int32_t storey = e.Number / divisor, n = e.Number - storey * divisor;
    VM& col = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    // col and bars refer to the shared buffers, so calling this again refreshes them in place.
    const auto readOwn = [&] {
        rt::Get(model::ColumnFileNo, m, col);
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, m, bars);
    };
    readOwn();
    // 1. The Hw/Lw rule.
    int H2 = 1;
    const bool hcr = rt::Files.IsOpen(model::WallCriticalHeightFileNo);
    model::WallCriticalHeightRecord h;
    // The file is taken as 16 bytes a node, so node 5 needs a length of at least 80. The product
    // is formed in 64 bits. Without the file or the record H2 stays 1; a zero in either height
    // makes it 0, which switches off the factors and the capacity shears.
    if (hcr && n >= 1 && n * 16LL <= rt::LOF(model::WallCriticalHeightFileNo)) {
        rt::Get(model::WallCriticalHeightFileNo, n, h);
        if (h.Get(model::WallCriticalHeightRecord::ZeroMomentHeight) == 0 ||
            h.Get(model::WallCriticalHeightRecord::CriticalHeight) == 0)
            H2 = 0;
    }
    // 2. and 3. The factors.
    double aX = 1, aY = 1, Bv = 1, LimX = 0, LimY = 0;
    if (H2 * pm.ZoneCoefficient > 0) {
        WallShearFactors(m, aX, aY, Bv);
        LimX = WallShearFactorResult.LimitX;
        LimY = WallShearFactorResult.LimitY;
        // Below index 5 only the alphas go back to 1; Bv and the limit shears from the call stay
        // in use.
        if (SeismicCodeIndex() < 5) aX = aY = 1;
        // The factor routine has left other members' records in the buffers; without this second
        // read every value below could come from another wall.
        readOwn();
    }
    // Bit 1 stands for X and bit 2 for Y, so 3 means the wall works both ways.
    const std::int32_t dirs = col.Get(VM::WallDirection);
    const bool inX = (dirs & 1) != 0, inY = (dirs & 2) != 0;
    // 4. The section and the clear heights.
    SectionBarRules rules;
    rules.Cover = o.LongitudinalCover;
    rules.BarSpacing = o.WallBarSpacing;
    rules.CrossTieFactor = o.WallTieSpacingFactor;
    MemberSectionMarks(m, rules);
    // The bar counts' spacing follows the wall's own hoops.
    rules.TieDiameter = bars.Get(VR::TieDiameter);
    // Kind 1 is handled as a rectangle, 2 as a round section and the rest by their outline. A node
    // outside the table is treated as a rectangle.
    const std::int32_t kind = n >= 1 && n <= 10001 ? model::sheetfields::NodeSectionKind(n) : 1;
    const SectionBars sec = ClearHeightGeometry(m, n, rules);
    const double Ac = sec.Area;
    // nX the bars along h (the first count), nY those along b.
    const double nX = kind == 1 ? sec.FirstCount : 2;
    const double nY = kind == 1 ? sec.SecondCount : 2;
    double LnX = 0, LnY = 0;
    ClearHeights(m, LnX, LnY);
    // 5. The shear areas.
    double AcX = Ac, AcY = Ac;
    if (o.WallShearAreaOption == 1) {
        const double wx = col.Get(VM::TransferValue1), wy = col.Get(VM::TransferValue2);
        // The stored areas replace the full section only when together they exceed 70 % of it. For
        // Ac = 10000, 5000 and 3000 are used, since 7000 < 8000, while 3000 and 3000 are not. A
        // zero value leaves its direction with the full area.
        if (kind == 3 && 0.7 * Ac < wx + wy) {
            if (wx > 0) AcX = wx;
            if (wy > 0) AcY = wy;
        } else if (kind == 1) {
            // A rectangle counts five sixths of its area: 6000 cm² gives 5000. Multiplying first
            // keeps the whole expression in floating point; writing 5 / 6 as its own term would
            // give integer 0.
            AcX = AcY = Ac * 5 / 6;
        }
    }
    // 6. The design shears.
    const engineering::WallCaseShears cases = engineering::WallCaseShearsOf(col, engineering::ColumnOrthogonalShare(m));
    const engineering::WallDesignShears design = engineering::WallDesignShearsOf(cases);
    const double VdX = design.VdX, VdY = design.VdY;
    // 7. and 8. The limit factors and the basement rule.
    double kX = 1.2 * o.OverstrengthD, kY = kX;
    // Up to index 5 the earthquake part is rescaled from the member's behaviour factor to 2, so a
    // factor of 7 gives 3.5. Later indexes keep the overstrength value set above.
    if (SeismicCodeIndex() <= 5) {
        kX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        kY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    }
    const bool rule = o.BasementRuleCount > 0 && o.BasementR < 2;
    const double level = Level(storey);
    bool baseX = false, baseY = false;
    // A storey at or below the base level, with a tolerance of 0.5, loses its magnification: with
    // the base at 0, level 0.3 falls under the rule and level 3 does not. The commas put all three
    // assignments under the condition, and the flag later keeps Ve at Vd. Y follows the same
    // pattern with its own base level.
    if (pm.SeismicLoadLevel + 0.5 > level && inX && rule) aX = 1, kX = 1, baseX = true;
    if (pm.Setting7_6 + 0.5 > level && inY && rule) aY = 1, kY = 1, baseY = true;
    // 9. The limits, raised to half the capacity floor's shears when that is on.
    const bool floor = model::WallShearHalfFloor(o.CollapseFlags);
    // LimX and LimY are still 0 when the factor routine was skipped, so the half floor then passes
    // 0 as well.
    const engineering::WallAmplifiedShears limits = engineering::WallAmplifiedShearsOf(
        cases, design.GX, design.GY, kX, kY, floor ? LimX / 2 : 0, floor ? LimY / 2 : 0);
    const double VlimX = limits.VeX, VlimY = limits.VeY;
    // 10. The capacity-design shears.
    double VeX = VdX, VeY = VdY;
    // The magnified shear is capped by the limit: Vd = 50, alpha = 1.4 and Bv = 1.5 give 105, and
    // a limit of 90 brings it down to 90. With the option off, or when H2 is 0, both directions
    // keep Vd.
    if (H2 == 1 && o.WallShearCapOption == 1) {
        if (inX && !baseX) VeX = std::min(VdX * aX * Bv, VlimX);
        if (inY && !baseY) VeY = std::min(VdY * aY * Bv, VlimY);
    }
    // 11. and 12. Materials and concrete strengths.
    common::SetElementMaterial(e.MaterialNumber);
    WallMaterial w = MaterialOfMember();
    const double Na = o.DeadFactor * col.Get(VM::AxialForce, 1) + o.LiveFactor * col.Get(VM::AxialForce, 2);
    double VcX = 0, VrhX = 0, VcY = 0, VrhY = 0;
    ConcreteStrengths(w, AcX, Na, VcX, VrhX);
    ConcreteStrengths(w, AcY, Na, VcY, VrhY);
    // 13. The horizontal reinforcement.
    const std::int32_t webCode = bars.Get(VR::WebBarCode);
    const model::MeshEntry* mesh = webCode > 10000 ? model::MeshOfWebCode(webCode) : nullptr;
    const engineering::WallWebBarValues web = engineering::WallWebBarsOf(bars, mesh);
    double sWeb = web.s1, sEnd = web.s2;
    // Replacing fyd in w itself carries the mesh steel into both the steel shares and the friction
    // strength further down. Vc and Vrh are already computed and do not use it.
    if (web.Mesh) w.fyd = SteelTable(o.MeshSteelClass) / SteelFactor();
    const double AhEnd = web.AshEnd, AhWeb = web.AshWeb;
    // 14. The leg lengths.
    double endX = 0, endY = 0, webX = 0, webY = 0, nv = bars.Get(VR::WebBarCount), dv = webCode;
    const double c = o.LongitudinalCover;
    if (kind == 1) {
        const double bw = e.SizeX, dw = e.SizeY, Bs = std::min(bw, dw), Ls = std::max(bw, dw);
        // The end zone is the largest of a fixed minimum and shares of the thickness and the
        // length. With a minimum of 20, shares of 1 and 0.1 and a 25 × 300 section, the candidates
        // are 20, 25 and 30, so Lu = 30.
        double Lu = std::max({o.EndZoneMin, o.EndZoneB * Bs, o.EndZoneD * Ls});
        sEnd = std::min(sEnd, Bs);
        if (hcr) {
            const std::int32_t base = col.Get(VM::BottomStorey);
            const double z = base > 0 ? Level(base) : (n >= 1 && n <= 10001 ? pm.NodeTable[n].V6 : 0);
            const double bx = pm.SeismicLoadLevel, by = pm.Setting7_6;
            // A wall working in one direction measures from that direction's base level; one
            // working in both, or neither, takes the higher of the two.
            const double basement = inX && !inY ? bx : (inY && !inX ? by : std::max(bx, by));
            // Inside the critical height the end zone can only grow, whereas the end spacing is
            // replaced outright. With the base at 0 and a critical height of 9, a storey starting
            // at 3 qualifies and one starting at 12 does not. This must precede the leg lengths
            // and the mesh count, which both use Lu.
            if (z - basement < h.Get(model::WallCriticalHeightRecord::CriticalHeight)) {
                Lu = std::max({Lu, o.CriticalEndZoneB * Bs, o.CriticalEndZoneD * Ls});
                sEnd = engineering::CriticalEndZoneSpacing(Bs, bars.Get(VR::MainBarDiameter), o.SixPhiOption == 1);
            }
        }
        const bool alongX = dw < bw;
        engineering::RectangleWallTieInputs in;
        in.SideB = bw;
        in.SideH = dw;
        in.LengthBars = engineering::WallLengthBars(bw, dw, nX, nY);
        in.Cover = c;
        in.EndZone = Lu;
        in.ZoneCoefficient = pm.ZoneCoefficient;
        const engineering::WallTieLengths legs = engineering::RectangleWallTieLengths(in);
        endX = legs.EndX, endY = legs.EndY, webX = legs.WebX, webY = legs.WebY;
        if (mesh) {
            // Mesh bars are counted only between the two end zones: a 300 cm wall with Lu = 30
            // leaves 240 cm, and a 150 mm spacing gives 16 places, times the bars per place. A
            // zero spacing gives no bars.
            const double Lweb = (alongX ? bw : dw) - 2 * Lu;
            const double sheet = mesh->MeshSpacing1 / 10;
            nv = sheet > 0 ? std::floor(Lweb / sheet) * mesh->BarsPerPlace1 : 0;
            dv = mesh->MeshDiameter1;
        }
    } else if (kind != 2) {
        // A polygonal wall's outline. A round wall has none in the polygon
        // list (the entry at its index is another member's): no end-zone or
        // web legs.
        const std::int32_t k = m > pm.ColumnCount ? m - pm.ColumnCount : m;
        const auto& polygons = pm.PolygonColumnTable;
        LoadElementPolygon(polygons.InRange(k) ? polygons[k].OutlineTag : 0);
        const double angle = n >= 1 && n <= 10001 ? pm.NodeTable[n].Angle : 0;
        // The angle is in degrees and is turned into radians here. Rotating first makes the
        // projections below refer to the global X and Y.
        common::RotatePolygon(angle / 57.29578);
        const auto& p = common::WorkPolygon;
        // Adds up the projections of the edges between consecutive points, counted from 1,
        // stopping one short so that i + 1 stays in the list. A 30 × 200 rectangle whose first
        // point is repeated at the end gives webX = 60 and webY = 400.
        for (std::int32_t i = 1; i < p.WorkPolygonCount; ++i) {
            webX += std::fabs(p.WorkPolygonX[i] - p.WorkPolygonX[i + 1]);
            webY += std::fabs(p.WorkPolygonY[i] - p.WorkPolygonY[i + 1]);
        }
    }
    // 15. The steel shares.
    const auto steel = [&](double A, double L, double s) { return engineering::WallSteelShare(A, L, s, w.fyd); };
    const double VrX = VcX + steel(AhEnd, endX, sEnd) + steel(AhWeb, webX, sWeb);
    const double VrY = VcY + steel(AhEnd, endY, sEnd) + steel(AhWeb, webY, sWeb);
    // 16. The minimum axial forces.
    const double N0 = o.ServiceDead * col.Get(VM::AxialForce, 1) + o.ServiceLive * col.Get(VM::AxialForce, 2);
    // Cases 9 and 10 belong to X, 11 and 12 to Y; the larger magnitude counts, whatever its sign.
    const double NEX = std::max(std::fabs(col.Get(VM::AxialForce, 9)), std::fabs(col.Get(VM::AxialForce, 10)));
    const double NEY = std::max(std::fabs(col.Get(VM::AxialForce, 11)), std::fabs(col.Get(VM::AxialForce, 12)));
    // The earthquake is taken as unloading the wall, so a negative result means net tension. N0 =
    // 200 with a seismic factor of 1 and NEX = 260 gives -60, and the row prints it as it is.
    const double NX = N0 - o.ServiceSeismic * NEX, NY = N0 - o.ServiceSeismic * NEY;
    // 17. and 18. The friction strengths.
    const double nEnd = bars.Get(VR::MainBarCount), dEnd = bars.Get(VR::MainBarDiameter);
    double As = 0;
    // Dividing n·d² by 127.3 turns diameters in mm into cm², as 127.3 is 400/π: ten bars of 16 mm
    // give 2560 / 127.3 = 20.1 cm². Other shapes take the steel area stored with the rebar record.
    if (kind == 1)
        As = 2 * (nEnd * dEnd * dEnd + nv * dv * dv) / 127.3;
    else if (kind == 2)
        As = nEnd * dEnd * dEnd / 127.3;
    else
        As = bars.Get(VR::CaseSteelAreaX(1));
    double VfrX = o.Friction * As * w.fyd / 1000, VfrY = VfrX;
    // At index 6 a concrete tension term over the full section takes the place of the axial force
    // term. Otherwise compression adds friction, while net tension adds nothing and is not
    // deducted.
    if (SeismicCodeIndex() == 6) {
        VfrX += w.fctd * Ac / 1000;
        VfrY += w.fctd * Ac / 1000;
    } else {
        if (NX > 0) VfrX += o.Friction * NX;
        if (NY > 0) VfrY += o.Friction * NY;
    }
    // 19. and 20. The verdicts and rows.
    const std::string label = Cut("\xA1" + common::ElementLetter("S") + column_wall::MemberLabel(e.Number, divisor), 8);
    WallShearRow& X = rows.X;
    X.Label = label;
    X.Direction = "\xA1  X \xA1";
    X.Ln = LnX;
    X.Bv = inX ? Bv : 1, X.Alpha = aX, X.N = NX, X.Ve = VeX, X.Vr = VrX, X.Vrh = VrhX, X.Vd = VdX, X.Vfr = VfrX;
    // The magnified shear is held against the shear strength and its upper limit, but friction is
    // checked with the unmagnified Vd. The comparisons are strict, so a demand equal to its
    // strength passes.
    X.Failed = VeX > VrX || VeX > VrhX || VdX > VfrX;
    WallShearRow& Y = rows.Y;
    // The second row has no member label of its own and uses that space to show the outcome of the
    // height rule for the wall.
    Y.Label = H2 == 1 ? "\xA1Hw/Lw>2" : "\xA1Hw/Lw<2";
    Y.Direction = "\xA1  Y \xA1";
    Y.Ln = LnY;
    Y.Bv = inY ? Bv : 1, Y.Alpha = aY, Y.N = NY, Y.Ve = VeY, Y.Vr = VrY, Y.Vrh = VrhY, Y.Vd = VdY, Y.Vfr = VfrY;
    Y.Failed = VeY > VrY || VeY > VrhY || VdY > VfrY;
    return rows;
}

// Returns false, leaving row untouched, when the panel has no valid beam or is excluded by its
// steel class. next is set in each case: to the panel record linked from the beam, or to p itself
// when there is none, which lets a caller recognise the end of a stack.
bool PanelShearRow(std::int32_t p, std::int32_t& next, WallShearRow& row) {
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const model::ProjectModel& pm = model::Model;
    VM& pan = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    B& beam = model::WorkBuffers.Beam[0];
    // 1. The panel, its line and its material.
    rt::Get(model::PanelFileNo, p, pan);
    const std::int32_t i = pan.Get(VM::PanelLink);
    next = p;
    if (!pm.BeamTable.InRange(i) || i < 1) return false;
    rt::Get(model::BeamFileNo, i, beam);
    if (beam.Get(B::PanelRecord) > 0) next = beam.Get(B::PanelRecord);
    const model::BeamEntry& e = pm.BeamTable[i];
    common::SetElementMaterial(e.MaterialNumber);
    const int steelClass = common::Materials.CurrentSteelClass;
    // Steel classes 6 to 10 produce no row, but next already points onward, so a walk over the
    // stack can continue past them.
    if (steelClass >= 6 && steelClass <= 10) return false;
    // 2. The factors.
    const std::int32_t divisor = std::max(pm.BeamDivisor, 1);
    const std::int32_t storey = e.Number / divisor;
    double alpha = 1, Bv = 1, HwLw = 1;
    // These are the earthquake case numbers for X and Y. They go in by reference, and whatever the
    // factor routine leaves in them selects the shears below.
    std::int16_t kEX = 9, kEY = 11;
    PanelShearFactors(p, 0, alpha, Bv, kEX, kEY, HwLw);
    // Copied into locals at once, since the result is global and the next factor call will
    // overwrite it.
    const double LimP = WallShearFactorResult.LimitX;
    const double Cf = pm.ZoneCoefficient == 0 ? 0 : WallShearFactorResult.PanelFriction;
    rt::Get(model::BeamFileNo, i, beam);
    rt::Get(model::PanelFileNo, p, pan);
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, p, bars);
    // The material is global state like the buffers, so it is set again for this panel after the
    // factor call.
    common::SetElementMaterial(e.MaterialNumber);
    // 3. Direction and geometry.
    const std::int32_t a = e.LineAxis;
    const double angle = std::fabs(std::atan(static_cast<double>(common::AxisLine(a).Slope))) * 57.295;
    const int bits = o.OrthogonalComboBits;
    // rho is the share of the other direction's earthquake shear to be added, either 0.3 or
    // nothing, depending on the axis angle in degrees.
    const double rho = model::OrthogonalEffectOnWall(bits, angle) ? 0.3 : 0;
    const double x1 = common::AxisCrossX(a, e.StartAxis), y1 = common::AxisCrossY(a, e.StartAxis);
    const double x2 = common::AxisCrossX(a, e.EndAxis), y2 = common::AxisCrossY(a, e.EndAxis);
    const double L = common::Hypot(x2 - x1, y2 - y1);
    const bool inX = a >= 2001;
    const double outerA = beam.Get(B::StartSupportOuter), outerB = beam.Get(B::EndSupportOuter);
    // Width is in cm and the lengths in m, so the factor 100 gives cm²: 25 × (4 + 0.25 + 0.25) ×
    // 100 = 11250.
    double Ac = e.Width * (L + outerA + outerB) * 100;
    // The first entry with a zero V1 ends the scan, so entries after a gap are not seen. Each one
    // matching this beam index takes its strip off the full width.
    for (long k = 1; k <= decltype(pm.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& op = pm.OpeningTable[k];
        if (op.V1 == 0) break;
        if (op.V2 == 2 && op.V1 == i) Ac -= static_cast<double>(e.Width) * op.V4;
    }
    // A line of zero length gets a zero direction instead of a division by zero.
    const double ux = L > 0 ? (x2 - x1) / L : 0, uy = L > 0 ? (y2 - y1) / L : 0;
    const double sIn = beam.Get(B::StartSupportInner), eIn = beam.Get(B::EndSupportInner);
    // The clear length in cm between the supports' inner faces: axes 4 m apart with 0.25 m at each
    // end leave 350. It sets the mesh bar count below.
    const double Lc = 100 * common::Hypot((x2 - eIn * ux) - (x1 + sIn * ux), (y2 - eIn * uy) - (y1 + sIn * uy));
    // 4. The design shear and its limit.
    const model::CaseArray S = inX ? VM::ShearX : VM::ShearY, O = inX ? VM::ShearY : VM::ShearX;
    const int kS = inX ? kEX : kEY, kO = inX ? kEY : kEX;
    const auto s = [&](model::CaseArray f, int c) { return std::fabs(pan.Get(f, c)); };
    const double gravity = s(S, 1) + s(S, 2);
    // All parts are magnitudes, so they add up: gravity 10, own shear 40, cross shear 20 and rho
    // 0.3 give 10 + 40 + 6 = 56.
    const double Vd = gravity + s(S, kS) + rho * s(O, kO);
    double kX = o.OverstrengthD, kY = kX;
    if (SeismicCodeIndex() <= 5) {
        kX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        kY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    }
    const bool rule = o.BasementRuleCount > 0 && o.BasementR < 2;
    const double basementLevel = inX ? pm.SeismicLoadLevel : pm.Setting7_6;
    bool basement = false;
    // Only the factor along the panel drops to 1; the cross direction keeps its own in the limit
    // below.
    if (basementLevel + 0.5 > Level(storey) && rule) {
        alpha = 1, Bv = 1, basement = true;
        (inX ? kX : kY) = 1;
    }
    // Each factor stays with its own axis, so kX multiplies the X shear even where that is the
    // cross share. With both at 3.5 and the figures above, the limit is 10 + 140 + 21 = 171.
    double Vlim = inX ? gravity + kX * s(S, kEX) + rho * kY * s(O, kEY) : gravity + kY * s(S, kEY) + rho * kX * s(O, kEX);
    if (model::WallShearHalfFloor(o.CollapseFlags)) Vlim = std::max(Vlim, LimP / 2);
    // 5. The capacity-design shear.
    double Ve = Vd;
    if (o.WallShearCapOption == 1 && HwLw > 2) {
        if (!basement) Ve = std::min(Vd * alpha * Bv, Vlim);
    } else {
        // At index 5 a squat panel has its earthquake shear raised by 3 / (1 + Hw/Lw): a ratio of
        // 1 gives 1.5, and a ratio of 2 gives 1, so there is no jump at the boundary. This branch
        // also takes slender panels when the cap option is off, with gamma 1.
        const double gamma = SeismicCodeIndex() == 5 && HwLw <= 2 ? 3 / (1 + HwLw) : 1;
        Ve = std::max(Vd, gravity + gamma * s(S, kS) + rho * s(O, kO));
        const double ratio = inX ? o.CollapseRatioX : o.CollapseRatioY;
        // The cap is applied after the raise and can therefore bring Ve below Vd.
        if (model::WallShearCollapseCap(o.CollapseFlags) && ratio > 0) Ve = std::min(Ve, std::fabs(pan.Get(S, kS) * ratio));
    }
    // 6. and 7. Materials and concrete strengths.
    WallMaterial w = MaterialOfMember();
    const double Na = o.DeadFactor * pan.Get(VM::AxialForce, 1) + o.LiveFactor * pan.Get(VM::AxialForce, 2);
    double Vc = 0, Vrh = 0;
    ConcreteStrengths(w, Ac, Na, Vc, Vrh);
    // 8. The web reinforcement.
    double sWeb = std::min<double>(bars.Get(VR::TieSpacing), 25);
    double dh = bars.Get(VR::TieDiameter);
    if (sWeb == 0 && bars.Get(VR::TieSpacingConfined) >= 1) sWeb = bars.Get(VR::TieSpacingConfined);
    const std::int32_t webCode = bars.Get(VR::WebBarCode);
    const model::MeshEntry* mesh = model::MeshOfWebCode(webCode);
    double nv = bars.Get(VR::WebBarCount), dv = webCode;
    // A mesh supplies steel, diameters, spacings and counts together. Its second set of values
    // acts as the horizontal bars and its first as the vertical ones; with no bars per place the
    // spacing becomes 0 and the steel adds no shear strength.
    if (mesh) {
        w.fyd = SteelTable(o.MeshSteelClass) / SteelFactor();
        dh = mesh->MeshDiameter2;
        sWeb = mesh->BarsPerPlace2 != 0 ? mesh->MeshSpacing2 / 10 / mesh->BarsPerPlace2 : 0;
        // 9. The mesh's vertical bars.
        const double sheet = mesh->MeshSpacing1 / 10;
        nv = sheet > 0 ? std::floor(Lc / sheet) * mesh->BarsPerPlace1 : 0;
        dv = mesh->MeshDiameter1;
    }
    // 10. The steel shear strength.
    const double sumL = std::nearbyint((L + outerA + outerB) * 200);
    // 0.00785·d² is one bar's area in cm² for d in mm. With fyd = 3650, 10 mm bars at 20 cm and
    // 900 cm of length, Vs = 3650 · 0.785 · 900 / 20 / 1000 = 128.9 t.
    const double Vs = sWeb > 0 ? w.fyd * 0.00785 * dh * dh * sumL / sWeb / 1000 : 0;
    const double Vr = Vc + Vs;
    // 11. and 12. The minimum axial force and the friction strength.
    const double N0 = o.ServiceDead * pan.Get(VM::AxialForce, 1) + o.ServiceLive * pan.Get(VM::AxialForce, 2);
    const double NE = inX ? std::max(s(VM::AxialForce, 9), s(VM::AxialForce, 10))
                          : std::max(s(VM::AxialForce, 11), s(VM::AxialForce, 12));
    double N = N0 - o.ServiceSeismic * NE;
    // Index 6 counts no axial force; clearing N here sends the calculation to the second branch
    // below, and the concrete term is added afterwards.
    if (SeismicCodeIndex() == 6) N = 0;
    const double nEnd = bars.Get(VR::MainBarCount), dEnd = bars.Get(VR::MainBarDiameter);
    const double As = 2 * (nEnd * dEnd * dEnd + nv * dv * dv) / 127.3;
    double Vfr = 0;
    // Net tension gives no friction and is printed as 0, unlike in the column-type rows, which
    // show the negative value.
    if (N > 0) {
        Vfr = Cf + o.Friction * (As * w.fyd / 1000 + N);
    } else {
        Vfr = Cf + o.Friction * As * w.fyd / 1000;
        N = 0;
    }
    if (SeismicCodeIndex() == 6) Vfr += Ac * w.fctd / 1000;
    // 13. and 14. The verdict and the row.
    row = WallShearRow{};
    row.Label = Cut("\xA1" + common::ElementLetter("P") + column_wall::MemberLabel(e.Number, divisor), 8);
    row.Direction = inX ? "\xA1 X  \xA1" : "\xA1 Y  \xA1";
    row.Ln = pan.Get(VM::Height);
    row.Bv = Bv, row.Alpha = alpha, row.N = N, row.Ve = Ve, row.Vr = Vr, row.Vrh = Vrh, row.Vd = Vd, row.Vfr = Vfr;
    row.Failed = Ve > Vr || Vd > Vfr;
    return true;
}

// Forces are stored in t and scaled to the chosen unit only here, so the verdicts do not depend on
// that unit. Height, Bv and alpha stay unscaled. Label and direction must arrive already padded,
// since they are joined without any further fitting.
std::string WallShearRowText(const WallShearRow& r) {
    const double f = model::Options.ForceUnitFactor;
    const std::string bar = "\xA1";
    std::string t = r.Label + r.Direction;
    t += FieldNum(r.Ln, 5, 2) + bar + FieldNum(r.Bv, 5, 2) + bar + FieldNum(r.Alpha, 5, 2) + bar;
    t += FieldNum(r.N * f, 10, 3) + bar + FieldNum(r.Ve * f, 10, 3) + bar + FieldNum(r.Vr * f, 10, 3) + bar +
         FieldNum(r.Vrh * f, 10, 3) + bar + FieldNum(r.Vd * f, 10, 3) + bar;
    t += FieldNum(r.Vfr * f, 10, 3) + "\xA1 " + (r.Failed ? " \xF1" : " \xF2") + " \xA1";
    return t;
}

}  // namespace dralip::shear_punching
