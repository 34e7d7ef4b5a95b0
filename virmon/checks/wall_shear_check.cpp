/*
 * Checks one wall or polygon column for shear in X and Y and, where the web steel falls short,
 * searches for stronger reinforcement and stores it. Demand is built first, from the case shears
 * through capacity ratios, earthquake amplifiers and basement exceptions; resistance follows from
 * the concrete share plus the steel of end zones and web. Intermediate values collect in
 * WallShear, which the sheet drawing is called after, while the member's records sit in the shared
 * work buffers. Mode 2 stops once the design shears are stored, mode 1 draws the sheet, and mode 0
 * also applies the existing building's rule and stores the web steel demand.
 */
#include "virmon/checks/wall_shear_check.h"

#include "engineering/walls/wall_web_bars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/column_own_height.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/capacity_shear.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/wall_moment_capacity.h"

namespace virmon {

// Emptied at the start of each check, so it describes the last wall only. Checked turns true only
// after the section has proved to have usable areas and sides.
WallShearState WallShear;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// One bit of the record's CheckFlags; the other bits belong to other results and have to survive
// every change of this one.
constexpr std::int16_t ShearFlag = 8;

bool Code2018Family(std::int32_t code) { return code == 6 || code == 8 || code == 9; }

// The capacity ratios (Mp/Md) and the dynamic shear factor of a wall along
// its height, with the amplified shears its seismic moment run leaves; the
// screen's mode draws the wall's seismic moment sheet beside the check.
void WallCapacityRatios(std::int32_t member, std::int32_t memberNo, std::int32_t mode, WallShearState& w) {
    // Ratios of 1 are neutral in the later products. The moments are copied right after the call
    // because the next wall's run reuses the same state.
    w.RatioX = w.RatioY = w.BetaV = 1.0;
    std::int32_t m = member;
    WallMomentCapacity(m, memberNo, w.RatioX, w.RatioY, w.BetaV, mode);
    w.WmX = WallMomentCapacityRun.VeX;
    w.WmY = WallMomentCapacityRun.VeY;
}

// 1 for a slender wall: always, or with the critical heights in use only a
// position whose ".HCR" record holds both values.
std::int32_t SlendernessFlag(std::int32_t memberNo) {
    if (MemberBars.Options.UseCriticalHeight != 1) return 1;
    const auto file = model::WallCriticalHeightFileNo;
    // Records are 16 bytes and numbered from 1, so position 5 needs a file of at least 80 bytes. A
    // closed file or a position beyond its end counts as not slender, which switches the capacity
    // design off for the wall.
    if (!rt::Files.IsOpen(file) || memberNo < 1 || memberNo * 16LL > rt::LOF(file)) return 0;
    model::WallCriticalHeightRecord hcr;
    rt::Get(file, memberNo, hcr);
    using H = model::WallCriticalHeightRecord;
    return hcr.Get(H::ZeroMomentHeight) != 0 && hcr.Get(H::CriticalHeight) != 0 ? 1 : 0;
}

// The rectangle's end-zone length and, within the critical height, the
// tighter end-zone spacing.
void RectangleEndZone(std::int32_t member, std::int32_t memberNo, const VM& col, const VR& rec, double t, double L,
                      double& e, double& s2) {
    const bool critical = MemberBars.Options.UseCriticalHeight == 1;
    // The end-zone rule reads the storey from the design run's record buffer.
    const VM saved = MemberBars.Column;
    MemberBars.Column = col;
    const WallEndZone zone = DesignWallEndZone(member, memberNo, t, L, critical);
    // Put back at once, so the design run goes on with its own member's record.
    MemberBars.Column = saved;
    e = zone.Length;
    // Outside the critical height the caller's spacing stays as it was; only the end-zone length
    // is handed back.
    if (!zone.Inside) return;
    s2 = engineering::CriticalEndZoneSpacing(t, rec.Get(VR::MainBarDiameter),
                                             Code2018Family(common::Materials.SeismicCodeIndex));
}

// The polygon's outline turned by its angle: the runs of its edges and its
// extents (cm). Its bar lines are loaded for the joint check in modes 0 and 1.
void PolygonRuns(std::int32_t member, std::int32_t memberNo, std::int32_t mode, double& sumX, double& sumY,
                 double& LX, double& LY) {
    if (mode <= 1) {
        std::string summary;
        LoadColumnBars(member, summary);
    }
    // Polygon columns are numbered after the ColumnCount other columns, so the offset gives their
    // row. A row outside the table loads outline 0.
    const std::int32_t entry = member - model::Model.ColumnCount;
    using Polygons = decltype(model::Model.PolygonColumnTable);
    common::LoadElementPolygon(Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0);
    const double angle = memberNo >= 1 && memberNo <= 10001 ? model::Model.NodeTable[memberNo].Angle : 0;
    common::RotatePolygon(angle / 57.29578);
    auto& p = common::WorkPolygon;
    // Adds the projections of all edges, not the extents: a closed 300 x 30 outline gives 600 in X
    // and 60 in Y. The loop joins consecutive points only, so the closing edge counts only if the
    // last point repeats the first. The turn has to come before this, since the projections depend
    // on it.
    sumX = sumY = 0;
    for (std::int32_t i = 1; i < p.WorkPolygonCount; ++i) {
        sumX += std::fabs(p.WorkPolygonX[i + 1] - p.WorkPolygonX[i]);
        sumY += std::fabs(p.WorkPolygonY[i + 1] - p.WorkPolygonY[i]);
    }
    common::PolygonExtents();
    LX = p.PolygonMaxX - p.PolygonMinX;
    LY = p.PolygonMaxY - p.PolygonMinY;
}

// Steel shares of both directions with the bars as read.
void Shares(WallShearState& w) {
    const WallWebBars& b = w.Bars;
    const WallWebLengths& l = w.Lengths;
    // Both directions use the same bars and spacings and differ only in their end and web lengths.
    // The concrete shares in w.X and w.Y must be set before this, as the resistances are summed
    // from them.
    w.SX = WallShares(b.AshEnd, b.AshWeb, l.EndX, l.WebX, b.s1, b.s2, w.fyd);
    w.SY = WallShares(b.AshEnd, b.AshWeb, l.EndY, l.WebY, b.s1, b.s2, w.fyd);
    w.VrX = w.X.Vc + w.SX.S + w.SX.W;
    w.VrY = w.Y.Vc + w.SY.S + w.SY.W;
}

// The stirrup steel's fyd (unfactored under ACI).
double StirrupFyd() {
    const auto& mat = common::Materials;
    const double f = common::SteelStrength(mat.CurrentStirrupClass);
    if (mat.DesignCodeIndex == 3) return f;
    // A missing material factor gives a strength of 0 instead of a division by zero.
    return mat.SteelMaterialFactor != 0 ? f / mat.SteelMaterialFactor : 0;
}

// One direction's search for stronger web reinforcement (d 0 X, 1 Y); true
// when one was found and written.
bool RedesignDirection(std::int32_t member, WallShearState& w, int d) {
    // Works on the rebar record that the caller has already read into the shared buffer. A mesh
    // web first tries other meshes and turns to bars only if none is enough; a web of bars goes
    // straight to the bar search. Whatever is found is written to the file and both directions'
    // resistances are renewed.
    VR& rec = model::WorkBuffers.Rebar[0];
    const auto& mat = common::Materials;
    const bool aci = mat.DesignCodeIndex == 3;
    WallRedesignInput in;
    in.Demand = d == 0 ? w.VdX : w.VdY;
    in.ConcreteShare = d == 0 ? w.X.Vc : w.Y.Vc;
    in.EndLength = d == 0 ? w.Lengths.EndX : w.Lengths.EndY;
    in.WebLength = d == 0 ? w.Lengths.WebX : w.Lengths.WebY;
    in.s2 = w.Bars.s2;
    in.fyd = w.fyd;
    in.Phi = aci ? ShearStrengthFactor() : 0;
    in.MaxSpacing = static_cast<std::int32_t>(std::nearbyint(ColumnRun.Ties.WallTieSpacing));
    in.CurrentDiameter = rec.Get(VR::TieDiameter);
    in.Diameters = WallWebDiameters();
    WallRedesignChoice c;
    const std::int32_t code = rec.Get(VR::WebBarCode);
    // Codes from 10000 up stand for a mesh, with its number as the remainder: 10012 is mesh 12. A
    // newly chosen mesh gets the same offset back.
    if (code >= 10000) {
        c = WallMeshStage(in, code - 10000);
        if (c.Found) {
            rec.Set(VR::WebBarCode, static_cast<std::int16_t>(c.Mesh + 10000));
        } else {
            // The web goes over to bars.
            w.fyd = in.fyd = StirrupFyd();
            double Av = 0;
            for (int k = 1; k <= 3; ++k)
                Av = std::max<double>(Av, w.LX > w.LY ? rec.Get(VR::CaseSteelAreaY(k)) : rec.Get(VR::CaseSteelAreaX(k)));
            // The bars are to supply the largest area of the three load cases, spread over the
            // length between the end zones: 320 for a wall of 400 with end zones of 40.
            MeshWebToBars(rec, Av, w.Lengths.L - 2 * w.Lengths.e, in.Diameters, ColumnRun.Bars.MinWebBarDiameter);
        }
    }
    if (!c.Found) c = WallBarStage(in);
    if (!c.Found) return false;

    WallWebBars& b = w.Bars;
    b.WebDiameter = c.WebDiameter;
    // Area in cm² from a diameter in mm: 10 mm gives 0.785.
    b.AshWeb = 0.00785 * c.WebDiameter * c.WebDiameter;
    b.s1 = c.s1;
    b.s2 = c.s2;
    // A mesh is described by its code alone, so the tie diameter and spacings are stored only for
    // a web of bars.
    if (rec.Get(VR::WebBarCode) < 10000) {
        rec.Set(VR::TieDiameter, static_cast<std::int16_t>(std::nearbyint(c.WebDiameter)));
        rec.Set(VR::TieSpacing, static_cast<std::int16_t>(std::nearbyint(c.s1)));
        rec.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(std::nearbyint(c.s2)));
    }
    rt::Put(model::VerticalRebarFileNo, member, rec);
    const WallSteelShares own{c.S, c.W};
    const WallWebLengths& l = w.Lengths;
    // The web steel serves both directions, so a change made for one also alters the other's
    // resistance; the searched direction keeps the shares its search returned.
    const WallSteelShares other = d == 0 ? WallShares(b.AshWeb, b.AshWeb, l.EndY, l.WebY, b.s1, b.s2, w.fyd)
                                         : WallShares(b.AshWeb, b.AshWeb, l.EndX, l.WebX, b.s1, b.s2, w.fyd);
    w.SX = d == 0 ? own : other;
    w.SY = d == 0 ? other : own;
    w.VrX = w.X.Vc + w.SX.S + w.SX.W;
    w.VrY = w.Y.Vc + w.SY.S + w.SY.W;
    return true;
}

}  // namespace

// Returns early, with Checked still unset, for members outside the table, closed files, circular
// sections, panel-linked members without a wall direction and steel classes above 5. In
// WallDirection, bit 1 stands for X and bit 2 for Y.
void WallShearCheck(std::int32_t member, std::int32_t memberNo, std::int32_t mode) {
    WallShearState& w = WallShear;
    w = WallShearState{};
    w.Member = member;
    w.Mode = mode;
    const auto& m = model::Model;
    if (!m.ColumnTable.InRange(member) || !rt::Files.IsOpen(model::ColumnFileNo) ||
        !rt::Files.IsOpen(model::VerticalRebarFileNo))
        return;
    const model::ColumnEntry& e = m.ColumnTable[member];
    auto& mat = common::Materials;

    // 1. Gates.
    w.Kind = ColumnSectionKindOf(member);
    if (w.Kind == 2) return;
    VM& col = model::WorkBuffers.Vertical[0];
    VR& rec = model::WorkBuffers.Rebar[0];
    auto readRecords = [&]() {
        rt::Get(model::ColumnFileNo, member, col);
        rt::Get(model::VerticalRebarFileNo, member, rec);
    };
    readRecords();
    const std::int32_t walls = col.Get(VM::WallDirection);
    if (walls == 0 && col.Get(VM::PanelLink) > 0) return;
    common::SetElementMaterial(e.MaterialNumber);
    if (mat.CurrentSteelClass > 5) return;
    const std::int32_t storey = ColumnStoreyOf(member);
    const std::int32_t seismic = mat.SeismicCodeIndex;
    const bool aci = mat.DesignCodeIndex == 3, code2018 = Code2018Family(seismic);

    // 2, 3.
    const bool wasInsufficient = (rec.Get(VR::CheckFlags) & ShearFlag) != 0;
    if (mode == 1) DrawWallShearBackground();

    // 4, 5. Slenderness and the capacity-design factors.
    w.Slender = SlendernessFlag(memberNo);
    // The moment run is left out in the design run's mode, without a zone coefficient and for
    // walls not counted as slender; the neutral ratios then remain.
    if (m.ZoneCoefficient * w.Slender > 0 && mode < 2) WallCapacityRatios(member, memberNo, mode, w);
    if (seismic < 5) w.RatioX = w.RatioY = 1.0;
    // Read again so that both buffers hold this member, whatever the moment run has left in them.
    readRecords();

    // 6, 7. Height and geometry.
    w.H = engineering::ColumnOwnHeight(member, {false, 0.2, 1.0});
    double area = 0;
    SectionTieLegs(member, memberNo, area, w.LegsB, w.LegsH, w.LX, w.LY, w.TieFlag);
    ColumnRunWork.SectionArea = area;
    w.Ach = area;
    MemberClearHeights(member, w.Hkx, w.Hky, w.ShortX, w.ShortY);
    LowerToShortLengths(w.Hkx, w.Hky, w.ShortX, w.ShortY);

    // 8, 9. The other direction's share and the shear areas.
    w.AchX = w.AchY = w.Ach;
    // With this option a polygon takes its stored X and Y areas once they add up to more than 0.7
    // of the section: for 10000 with 4500 and 3500, 8000 exceeds 7000 and both are used. A stored
    // 0 keeps the whole area for that direction. A rectangle counts five sixths, 5000 of 6000.
    if (ColumnRun.WallShearAreaOption == 1) {
        const double sx = col.Get(VM::TransferValue1), sy = col.Get(VM::TransferValue2);
        if (w.Kind == 3 && w.TieFlag >= 1 && 0.7 * w.Ach < sx + sy) {
            if (sx > 0) w.AchX = sx;
            if (sy > 0) w.AchY = sy;
        } else if (w.Kind == 1) {
            w.AchX = w.AchY = 5.0 / 6.0 * w.Ach;
        }
    }

    // 10, 11. Design shears.
    const WallCaseShears cases = engineering::WallCaseShearsOf(col, ColumnOrthogonalShare(member));
    w.Design = WallDesignShearsOf(cases);
    w.VdX = w.Design.VdX;
    w.VdY = w.Design.VdY;

    // 12, 13. Earthquake amplifiers and the basement.
    if (seismic < 6) {
        w.aX = 0.5 * common::MemberBehaviourFactorX(e.BehaviourFactor);
        w.aY = 0.5 * common::MemberBehaviourFactorY(e.BehaviourFactor);
    } else {
        // The project's overstrength factor D (not the wall ratio of the options).
        w.aX = w.aY = 1.2 * m.Setting11_1;
    }
    const float level = static_cast<float>(StoreyLevelOf(storey));
    const bool rb = model::ModalBasementRule();
    // The half unit lets a storey exactly at the limit count as basement: 300.5 lies above 300. X
    // and Y compare with different levels, so a wall can be in the basement in one direction only.
    // There the ratio and the amplifier fall back to 1.
    if (static_cast<float>(m.SeismicLoadLevel + 0.5) > level && (walls & 1) != 0 && rb) {
        w.RatioX = w.aX = 1.0;
        w.BasementX = true;
    }
    if (static_cast<float>(m.Setting7_6 + 0.5) > level && (walls & 2) != 0 && rb) {
        w.RatioY = w.aY = 1.0;
        w.BasementY = true;
    }

    // 14, 15. Amplified shears and the capacity design.
    const bool half = model::WallShearHalfFloor(PanelRun.WallShearOptionBits);
    // Half of the moment run's shears go in only when the option bit is set. The amplifiers must
    // be final here, basement exceptions included.
    w.Amplified = WallAmplifiedShearsOf(cases, w.Design.GX, w.Design.GY, w.aX, w.aY, half ? 0.5 * w.WmX : 0,
                                        half ? 0.5 * w.WmY : 0);
    // The capacity design raises the shear but never beyond the amplified one: 100 with BetaV 1.5
    // and a ratio of 1.2 becomes 180, and an amplified shear of 150 limits it to 150. Basement
    // directions keep their plain design shear.
    if (ColumnRun.WallShearFactorOption * w.Slender == 1) {
        if ((walls & 1) != 0 && !w.BasementX) w.VdX = std::min(w.BetaV * w.RatioX * w.VdX, w.Amplified.VeX);
        if ((walls & 2) != 0 && !w.BasementY) w.VdY = std::min(w.BetaV * w.RatioY * w.VdY, w.Amplified.VeY);
    }

    // 16, 17. Strengths, concrete shares and upper limits.
    common::SetElementMaterial(e.MaterialNumber);
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fckTable = mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass) ? mat.ConcreteClassStrength[mat.CurrentConcreteClass] : 0.0;
    const double gs = mat.SteelMaterialFactor, gc = common::MaterialFactor(3), gt = common::MaterialFactor(5);
    w.fyd = gs != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / gs : 0;
    w.fcd = gc != 0 ? fc / gc : 0;
    w.fctd = gt != 0 ? 1.106 * std::sqrt(std::max(fc, 0.0)) / gt : 0;
    double Nu = 0;
    // ACI works with unfactored strengths, so the divided values above are replaced, and the axial
    // force from the factored dead and live cases enters the concrete share.
    if (aci) {
        w.fcd = fc;
        w.fyd = common::SteelStrength(mat.CurrentStirrupClass);
        w.r = std::sqrt(std::max(fckTable, 0.0));
        Nu = model::CodeTables.DesignDeadFactor * col.Get(VM::AxialForce, 1) +
             model::CodeTables.DesignLiveFactor * col.Get(VM::AxialForce, 2);
    }
    // The whole section's share serves the existing building's rule and the web steel demand; the
    // verdict uses the shares of the directional areas.
    w.Whole = WallConcreteShareOf(aci, code2018, w.fctd, w.fcd, fckTable, w.r, Nu, w.Ach);
    w.X = WallConcreteShareOf(aci, code2018, w.fctd, w.fcd, fckTable, w.r, Nu, w.AchX);
    w.Y = WallConcreteShareOf(aci, code2018, w.fctd, w.fcd, fckTable, w.r, Nu, w.AchY);

    // 18. The web reinforcement and its lengths.
    w.Bars = ReadWallWebBars(rec);
    // A mesh brings its own design strength, which replaces the stirrup steel's before any share
    // is worked out.
    if (w.Bars.Mesh) w.fyd = w.Bars.MeshSteelFyd;
    if (w.Kind == 1) {
        const double t = std::min(w.LX, w.LY), L = std::max(w.LX, w.LY);
        // The confined spacing may not exceed the wall's thickness; the end-zone rule below can
        // then replace it, so the order matters.
        w.Bars.s2 = std::min(w.Bars.s2, t);
        double end = 0;
        RectangleEndZone(member, memberNo, col, rec, t, L, end, w.Bars.s2);
        w.Lengths = RectangleWallLengths(e.SizeX, e.SizeY, w.LegsB, w.LegsH, MemberBars.Options.BarCover, end,
                                         m.ZoneCoefficient);
        // The web between the end zones of this wall, for its working joint.
        ColumnRunWork.WallWebLength = L - 2 * end;
    } else {
        double sumX = 0, sumY = 0;
        PolygonRuns(member, memberNo, mode, sumX, sumY, w.LX, w.LY);
        w.Lengths = PolygonWallLengths(sumX, sumY, w.LX, w.LY);
        w.Lengths.t = std::min(w.LX, w.LY);
        w.Lengths.L = std::max(w.LX, w.LY);
    }
    // A section without shear area or sides is left as a circle is.
    if (w.Ach <= 0 || w.AchX <= 0 || w.AchY <= 0 || w.LX <= 0 || w.LY <= 0) return;
    w.Checked = true;
    Shares(w);

    // 19. The design run's design shears.
    if (mode == 2) {
        col.Set(model::VerticalMemberRecord::WallDesignShearX, static_cast<float>(w.VdX));
        col.Set(model::VerticalMemberRecord::WallDesignShearY, static_cast<float>(w.VdY));
        rt::Put(model::ColumnFileNo, member, col);
        return;
    }

    // 20. The existing building's shear rule.
    if (mode == 0 && model::RetrofitProject(model::Model) == 1 && e.MaterialNumber == 0) {
        const double gcm = mat.CurrentConcreteFactor;
        // Adds cases 1 and 2 to the amplified case c and takes off part of the concrete's share.
        // With P 500, Vr 400, a concrete share of 100 and a factor of 1.5, f is 1 - 147 / 500 =
        // 0.706 and the result 353. The reduction stops at 0, and the callers take the larger
        // value, so the rule can only raise the design shear.
        auto rule = [&](const double* V, std::int32_t c, double a, double Vr) {
            double P = std::fabs(V[1]) + std::fabs(V[2]) + a * std::fabs(V[c]);
            const double big = std::max(P, Vr);
            const double f = big > 0 ? std::max(1 - 0.98 * w.Whole.Vc * gcm / big, 0.0) : 0.0;
            return f * P;
        };
        if ((walls & 1) != 0) w.VdX = std::max(w.VdX, rule(cases.VX, w.Amplified.iX, w.aX, w.VrX));
        if ((walls & 2) != 0) w.VdY = std::max(w.VdY, rule(cases.VY, w.Amplified.jY, w.aY, w.VrY));
    }

    // 21, 22. Stronger web reinforcement, then the capacities as stored.
    if (w.VrX < w.VdX) w.RedesignedX = RedesignDirection(member, w, 0);
    // The search for X has already renewed VrY, so Y is searched only if it is still short with
    // the new web steel.
    if (w.VrY < w.VdY) w.RedesignedY = RedesignDirection(member, w, 1);
    // The record holds whole diameters and spacings, so reading it back makes the verdict rest on
    // the stored steel, not on the search's unrounded values.
    w.Bars = ReadWallWebBars(rec);
    if (w.Bars.Mesh) w.fyd = w.Bars.MeshSteelFyd;
    Shares(w);

    // 23, 24. The verdict and the web steel beyond the concrete share.
    w.Insufficient = w.VdX > w.X.Vmax || w.VrX < w.VdX || w.VdY > w.Y.Vmax || w.VrY < w.VdY;
    if (w.fyd > 0 && w.LX > 0 && w.LY > 0 && walls >= 1) {
        // The direction with the larger shear decides, and only the part above the whole section's
        // concrete share needs steel; a negative result becomes 0. The value is set in the buffer
        // in both remaining modes but reaches the column file only in mode 0.
        w.AswP = w.VdX > w.VdY ? w.H * 100000 / w.LX * (w.VdX - w.Whole.Vc) / w.fyd
                               : w.H * 100000 / w.LY * (w.VdY - w.Whole.Vc) / w.fyd;
        if (w.AswP < 0) w.AswP = 0;
        col.Set(VM::TieAreaDemand, static_cast<float>(w.AswP));
        if (mode == 0) rt::Put(model::ColumnFileNo, member, col);
    }

    // 25. The flag.
    if (w.Insufficient != wasInsufficient) {
        const std::int16_t f = static_cast<std::int16_t>(rec.Get(VR::CheckFlags) & ~ShearFlag);
        rec.Set(VR::CheckFlags, static_cast<std::int16_t>(w.Insufficient ? f | ShearFlag : f));
        rt::Put(model::VerticalRebarFileNo, member, rec);
    }

    // 26, 27. The sheet's lines and the working joint.
    if (mode == 1) DrawWallShearLines();
    // The joint check receives the design shears from before the capacity design, not the raised
    // w.VdX and w.VdY. Under ACI the root of the concrete strength takes the place of the tensile
    // strength.
    WorkingJointCheck(member, w.Kind, w.Design.VdX, w.Design.VdY, w.Ach, w.fyd, aci ? w.r : w.fctd, mode);
    if (mode == 1) DrawWorkingJointLines(member);

    // 28.
    if (SheetHost.ResultPictureIndex == 1) DrawWallShearAreas();
}

}  // namespace virmon
