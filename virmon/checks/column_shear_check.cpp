/*
 * Checks one column or wall-like member for shear and writes what it changes back to the member's
 * rebar record. The check loads both records into the shared work buffers, settles clear heights,
 * section and tie legs, then either compares resistance with capacity shear or hands over to the
 * ordinary shear text. On the capacity path, failing directions get stronger ties and the
 * resistance is worked out again from the changed record. Results collect in ColumnShear, which
 * the sheet drawing reads, so drawing comes after the final state. The confinement check of the
 * end zones follows on both paths, unless the member was skipped early.
 */
#include "virmon/checks/column_shear_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/ui/ductility_run.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

// Holds one check at a time: ColumnShearCheck clears it on entry, so read or draw the results
// before the next column is checked.
ColumnShearState ColumnShear;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// This is π/4 with π taken as 3.14, divided by 100 for mm² to cm²: a 10 mm bar gives 0.785 cm².
constexpr double BarAreaFactor = 0.00785;  // cm² of one bar is this times φ² (mm)

double LegArea(double phi) { return BarAreaFactor * phi * phi; }

// The allowed tie diameters: the column and wall bar list.
std::int32_t AllowedTieCount() { return model::BarLibraries.BarGroupCount[3]; }
// k counts from 1 up to and including AllowedTieCount().
double AllowedTie(std::int32_t k) { return model::BarLibraries.BarTable[3][k]; }
double DefaultTie() { return model::BarLibraries.ColumnDefaultBars[2]; }

}  // namespace

bool FindStrongerTies(double required, double legs, double depth, double fywd, double current, double largest,
                      double& diameter, double& spacing) {
    // The limit is rounded down, so a fractional largest spacing is never exceeded by the first
    // spacing tried.
    const std::int32_t smax = static_cast<std::int32_t>(std::floor(largest));
    for (std::int32_t k = 1; k <= AllowedTieCount(); ++k) {
        const double D = AllowedTie(k);
        // Thinner bars than the present ones are passed over; a current diameter of 0 lets the
        // whole list take part.
        if (D < current) continue;
        const double A = legs * LegArea(D);
        const std::int32_t end = D >= 12 ? 8 : 15;
        // The walk normally goes down to the end spacing, but turns upwards if the limit already
        // lies at or below it: a limit of 10 gives 10, 9, 8 for 12 mm bars and 10 to 15 for
        // thinner ones.
        const std::int32_t step = end >= smax ? 1 : -1;
        for (std::int32_t t = smax;; t += step) {
            // Zero or negative spacings are stepped over before the division. Example: 2 legs of 8
            // mm (1.0048 cm²), depth 50, fywd 3000 and required 9 give 8.87 at 17 and 9.42 at 16,
            // so 16 is taken before a thicker bar is tried.
            if (t > 0 && A * depth * fywd / t / 1000 > required) {
                diameter = D;
                spacing = t;
                return true;
            }
            if (t == end) break;
        }
    }
    // diameter and spacing are untouched here, so the caller keeps the values it passed in.
    return false;
}

// The early returns set Skipped and leave out the confinement check too. Ties and the
// insufficiency mark are stored in the record in silent mode as well as when drawing; mode decides
// the drawing and whether rectangular ties are laid out anew.
void ColumnShearCheck(std::int32_t column, std::int32_t mode) {
    ColumnShearState& w = ColumnShear;
    w = ColumnShearState{};
    VM& col = model::WorkBuffers.Vertical[0];
    VR& reb = model::WorkBuffers.Rebar[0];
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, reb);
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    common::SetElementMaterial(e.MaterialNumber);
    const std::int32_t storey = ColumnStoreyOf(column), n = ColumnPositionOf(column);

    // Clear heights, lowered to the short lengths.
    if (!MemberClearHeights(column, w.LnX, w.LnY, w.ShortX, w.ShortY)) {
        w.Skipped = true;
        return;
    }
    LowerToShortLengths(w.LnX, w.LnY, w.ShortX, w.ShortY);

    // A panel end in both directions that the panel holds over its height is not checked.
    const std::int32_t panelLink = col.Get(VM::PanelLink);
    // The prepared table is read only up to column 15001; higher numbers count as having no panel
    // directions.
    const std::uint8_t panelEndBits = column <= 15001 ? model::PreparedMembers.Columns[column].PanelDirections : 0;
    // A column in a wall panel's end zone (the column table's count of the
    // panel beams ending there) takes the full concrete share and no check.
    const bool panelEnd = model::PanelEndCountOf(column) != 0;
    // Both direction bits must be set (3), and a short length in either direction keeps the member
    // in the check.
    if (common::Materials.CurrentSteelClass >= 6 || (panelEndBits == 3 && panelLink >= 1 && w.ShortX + w.ShortY == 0)) {
        w.Skipped = true;
        return;
    }

    // Section and tie legs.
    double area = 0, legsB = 2, legsH = 2;
    SectionTieLegs(column, n, area, legsB, legsH, w.SideB, w.SideH, w.Wall);
    ColumnRunWork.SectionArea = area;
    // Rounds to the nearest whole leg count; in the default rounding mode a half goes to the even
    // number, so 2.5 becomes 2 and 3.5 becomes 4.
    w.LegsX = static_cast<std::int32_t>(std::nearbyint(legsB));
    w.LegsY = static_cast<std::int32_t>(std::nearbyint(legsH));
    const std::int32_t kind = ColumnSectionKindOf(column);
    if (kind == 1) {
        const std::int32_t code = reb.Get(VR::TieLegCode), exX = reb.Get(VR::ExtraLegsX), exY = reb.Get(VR::ExtraLegsY);
        // A silent check outside a ductility run lays the ties out anew. Otherwise the recorded
        // legs are used, unless the record holds none at all.
        if ((mode == 0 && common::DuctilityRun.DuctilityCheckRunning == 0) || code + exX + exY == 0)
            SetColumnTies(column, w.LegsX, w.LegsY, col, reb, 0);
        else
            RecordTieLegs(code, reb.Get(VR::TiePattern), reb.Get(VR::LayoutSide), e.SizeX, e.SizeY, exX, exY, w.LegsX,
                          w.LegsY);
    }
    // The sheet takes a nonzero entry as a beam end, so values left from another column would be
    // drawn as beams of this one.
    for (int t = 1; t <= 10; ++t)
        for (int x = 1; x <= 10; ++x) JointData.JointMomentTable[t][x] = 0;
    if (mode == 1 && MainState.ScreenWidthPx >= 981) DrawColumnShearBackground();

    const std::int32_t seismicCode = common::Materials.SeismicCodeIndex;
    if (model::Model.HighDuctility != 0 || seismicCode >= 6) {
        w.CapacityBranch = true;
        ColumnCapacityShear(column, w.Wall, w.LnX, w.LnY, w.ShortX, w.ShortY, w.Joints, w.Capacity);
        // The strengths below come from the current classes in the shared material state, so the
        // column's own material must be in force here whatever the call above left there.
        common::SetElementMaterial(e.MaterialNumber);
        const auto& mat = common::Materials;
        ShearResistanceInput in;
        in.Aci = mat.DesignCodeIndex == 3;
        in.Code2018 = seismicCode == 6 || seismicCode == 8 || seismicCode == 9;
        in.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
        in.ClassValue = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
        in.fywk = common::SteelStrength(mat.CurrentStirrupClass);
        in.ConcreteFactor = common::MaterialFactor(3);
        in.TensionFactor = common::MaterialFactor(5);
        in.SteelFactor = mat.SteelMaterialFactor;
        in.Area = area;
        in.AxialForce = model::CodeTables.DesignDeadFactor * col.Get(VM::AxialForce, 1) +
                        model::CodeTables.DesignLiveFactor * col.Get(VM::AxialForce, 2);
        in.SeismicGoverns = engineering::SeismicShearGoverns(col, engineering::ViewerColumnShearRules);
        in.DepthX = w.SideB;
        in.DepthY = w.SideH;
        in.FullConcreteShare = panelEnd || w.Wall != 0;
        // Reads the ties from the record at each call, which is why the second call sees the ties
        // written by the search. It also leaves the diameter and spacing used in `in`, where the
        // code below picks them up.
        auto resistance = [&]() {
            double phi = reb.Get(VR::TieDiameter);
            if (phi == 0) phi = DefaultTie();
            in.Diameter = phi;
            in.Spacing = GoverningTieSpacing(reb.Get(VR::TieSpacing), reb.Get(VR::TieSpacingConfined));
            in.LegsX = w.LegsX;
            in.LegsY = w.LegsY;
            in.Diamond = kind == 1 && reb.Get(VR::TiePattern) == 3;
            return ShearResistanceOf(in);
        };
        ShearResistance r = resistance();
        const double level = StoreyLevelOf(storey);
        // Compared in single precision, so tiny differences in the double sums do not decide the
        // case. With a load level of 3.0, a storey at 3.0 is not checked and one at 6.0 is.
        const bool checkX = !panelEnd && static_cast<float>(level) > static_cast<float>(model::Model.SeismicLoadLevel + 0.5);
        const bool checkY = !panelEnd && static_cast<float>(level) > static_cast<float>(model::Model.Setting7_6 + 0.5);
        const double* Ve = w.Capacity.Ve;
        // A direction fails if either of its two senses exceeds the resistance; equality passes.
        // An unchecked direction cannot fail.
        auto fails = [&](const ShearResistance& v, int d) {
            return d == 0 ? checkX && (v.VrX < Ve[0] || v.VrX < Ve[1]) : checkY && (v.VrY < Ve[2] || v.VrY < Ve[3]);
        };

        // Stronger ties for each failing direction, X first.
        const double phi0 = reb.Get(VR::TieDiameter);
        double perSpacing = LegArea(in.Diameter) / in.Spacing;
        // Both directions are judged with the ties as they were at the start; Y is not judged
        // again after X has changed them.
        const bool failing[2] = {fails(r, 0), fails(r, 1)};
        for (int d = 0; d < 2; ++d) {
            if (!failing[d]) continue;
            // The ties have to carry the larger shear of the two senses less the concrete share.
            const double need = std::max(Ve[2 * d], Ve[2 * d + 1]) - r.k * r.Vc;
            double phi = reb.Get(VR::TieDiameter), s = GoverningTieSpacing(reb.Get(VR::TieSpacing), reb.Get(VR::TieSpacingConfined));
            const double largest = w.Wall == 1 ? ColumnRun.Ties.WallTieSpacing : ColumnRun.Ties.MaxTieSpacing;
            FindStrongerTies(need, d == 0 ? w.LegsX : w.LegsY, d == 0 ? w.SideB : w.SideH, r.fywd, phi, largest, phi, s);
            // Ties are replaced only by more steel per length, so Y cannot undo X: after 10 mm at
            // 15 (0.0523), 10 mm at 18 (0.0436) is not written. A search without result leaves phi
            // and s as recorded and so changes nothing.
            if (LegArea(phi) / s > perSpacing) {
                reb.Set(VR::TieDiameter, static_cast<std::int16_t>(phi));
                const std::int16_t si = static_cast<std::int16_t>(s);
                if (w.Wall == 1) {
                    reb.Set(VR::TieSpacing, si);
                    if (s < reb.Get(VR::TieSpacingConfined)) reb.Set(VR::TieSpacingConfined, std::int16_t{0});
                } else {
                    // For columns the new spacing goes to the confined zone first. It becomes the
                    // general spacing only when the bar got thicker and the spacing is wider than
                    // the recorded one: 8 mm at 15 changed to 10 mm at 18 gives 18 and 0.
                    reb.Set(VR::TieSpacingConfined, si);
                    if (s > reb.Get(VR::TieSpacing) && phi0 < phi) {
                        reb.Set(VR::TieSpacing, si);
                        reb.Set(VR::TieSpacingConfined, std::int16_t{0});
                    }
                }
                // A confined spacing wider than the general one is not kept.
                if (reb.Get(VR::TieSpacing) < reb.Get(VR::TieSpacingConfined)) reb.Set(VR::TieSpacingConfined, std::int16_t{0});
                rt::Put(model::VerticalRebarFileNo, column, reb);
                // Worked out from the record rather than from phi and s, so that Y is measured
                // against the spacings really stored.
                perSpacing = LegArea(phi) / GoverningTieSpacing(reb.Get(VR::TieSpacing), reb.Get(VR::TieSpacingConfined));
            }
        }

        // The final state.
        r = resistance();
        w.Resistance = r;
        w.Diameter = in.Diameter;
        w.Spacing = in.Spacing;
        // Members linked to a panel do not get the mark, even if their resistance is too low.
        w.Insufficient = (fails(r, 0) || fails(r, 1)) && panelLink < 1;
        const std::int16_t flags = reb.Get(VR::CheckFlags);
        // The record is written only if bit 8 changes. The other bits stay: flags of 10 become 2
        // when the column passes, so an earlier mark is also taken back.
        if (w.Insufficient != ((flags & 8) != 0)) {
            reb.Set(VR::CheckFlags, static_cast<std::int16_t>(w.Insufficient ? flags | 8 : flags & ~8));
            rt::Put(model::VerticalRebarFileNo, column, reb);
        }
        if (mode == 1) DrawColumnShearDirections(column);
    } else if (!DesignRuns.Active) {
        ColumnShearText(column, storey, n, mode, reb);
    }

    if (panelLink < 1 && col.Get(VM::WallDirection) < 1) ConfinementTieCheck(column, mode, w.CapacityBranch);
}

}  // namespace virmon
