// The column design run: every column of the column table is designed
// again and its ".SMX" record written before the next one is read.

#include "virmon/columns/live_load_factor.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/column_shear.h"
#include "engineering/design/mesh_choice.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/column_bar_lines.h"
#include "model/project/project_flags.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_axial_demand_rules.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/polygon_column_design.h"
#include "virmon/wall/wall_face_geometry.h"

namespace virmon {

double ColumnRunSeconds[2] = {};

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// Columns whose cases are designed ahead at a time: the threads are started
// once for this many.
constexpr std::int32_t AheadBatch = 512;

double ColumnBar(std::int32_t row) {
    const auto& lib = model::BarLibraries;
    return lib.BarTable[3][std::clamp(row, 1, 13)];
}

std::int32_t BarRow(float from) { return std::clamp(static_cast<std::int32_t>(std::nearbyint(from)), 1, 13); }

void SetConcreteValues(R& rec, double v) {
    for (int k = 1; k <= 3; ++k) {
        rec.Set(R::CaseConcreteValueX(k), v);
        rec.Set(R::CaseConcreteValueY(k), v);
    }
}

std::int16_t Whole(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

// The welded-mesh web of wall-like column i between its end zones: the
// horizontal area from the shear demand, the vertical one from the first
// direction's steel area, both at least the web minimum.
void DesignWallMeshWeb(std::int32_t i, const model::ColumnEntry& e, double H) {
    R& rec = MemberBars.Rebar;
    const VerticalDesignOptions& o = MemberBars.Options;
    const auto& strengths = common::Materials.SteelClassStrength;
    const double meshStrength = strengths[std::clamp(o.MeshSteelClass, 0, 10)];
    const double f = meshStrength > 0 ? strengths[std::clamp(o.BarSteelClass, 0, 10)] / meshStrength : 1.0;
    const double t = std::min(e.SizeX, e.SizeY), L = std::max(e.SizeX, e.SizeY);
    const std::int32_t position = e.Number - e.Number / ColumnStoreyDivisor() * ColumnStoreyDivisor();
    const double zone = DesignWallEndZone(i, position, t, L, model::ResultFiles.HcrPresent >= 1).Length;
    const double web = std::max((L - 2 * zone) / 100, 0.2);
    ColumnRunWork.WallWebLength = web * 100;
    const engineering::MeshWebAreas a = engineering::WallMeshWebAreas(
        rec.Get(R::ShearSteelArea) * 0.5 / H,
        (e.SizeX > e.SizeY ? rec.Get(R::CaseSteelAreaY(1)) : rec.Get(R::CaseSteelAreaX(1))) / web,
        o.WebSteelRatio * 50 * t, f);
    engineering::SectionDesign.SteelRatioFactor = f;
    std::int32_t c1 = 0, c2 = 0, row = 0;
    double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
    engineering::ChooseMesh(a.Vertical, a.Horizontal, c1, d1, s1, c2, d2, s2, row, 1, 1);
    if (row < 1 || s1 <= 0) return;
    rec.Set(R::WebBarCode, static_cast<std::int16_t>(10000 + row));
    rec.Set(R::WebBarCount, static_cast<std::int16_t>((static_cast<std::int32_t>(web * 100 / s1) + 1) * c1));
}

// Steps 12.1-12.9 of a rectangular column: bars, ties, cross ties and the
// steel-ratio test. Returns false for a section without bars.
// `check` holds the wall flag and the tie values of the column's tie layout.
bool DesignRectangularColumn(std::int32_t i, const model::ColumnEntry& e, double H, TieLayout& check) {
    R& rec = MemberBars.Rebar;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    double A1 = 0, A2 = 0;
    DesignMemberBars(i, A1, A2);
    if (CasesKeptAhead()) return false;
    // Timber (material kind 5) and the steel classes without bars get none.
    if ((steel >= 6 && steel <= 8) || ColumnMaterialKind(e.MaterialNumber) == 5) {
        for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode, R::TieDiameter,
                       R::TieSpacing, R::TieSpacingConfined})
            rec.Set(f, std::int16_t{0});
        return false;
    }
    double E = StartTieDiameter();
    const bool square = e.SizeX == e.SizeY;
    const std::int32_t side = rec.Get(R::LayoutSide);
    engineering::TieDesign t;
    // Each restart is made with a larger tie, so the repetition ends.
    for (int round = 0; round < 14; ++round) {
        rec.Set(R::TiePattern, std::int16_t{0});
        rec.Set(R::TieLegCode, std::int16_t{0});
        rec.Set(R::ExtraLegsX, std::int16_t{0});
        rec.Set(R::ExtraLegsY, std::int16_t{0});
        const ColumnLayoutArguments arguments = ColumnLayoutArgumentsAt(e, side, E, MemberBars.Column, rec, A1, A2);
        if (MemberBars.Column.Get(C::PanelLink) >= 1) rec.Set(R::TieSpacingConfined, std::int16_t{0});
        const engineering::BarLayout layout = LayOutColumnBars(i, arguments);
        const std::int32_t n1 = layout.n1, n2 = layout.n2;
        const double d1 = ColumnBar(layout.k1), d2 = n2 > 0 && layout.k2 > 0 ? ColumnBar(layout.k2) : 0;
        ColumnRunWork.WorkBarDiameter = std::max(d1, d2);
        const double dL = layout.dL;
        if (square && std::abs(A1 - A2) < 0.1) (side == 1 ? A1 : A2) += 0.001;
        rec.Set(R::MainBarCount, static_cast<std::int16_t>(n1));
        rec.Set(R::MainBarDiameter, Whole(d1));
        rec.Set(R::WebBarCount, static_cast<std::int16_t>(n2));
        rec.Set(R::WebBarCode, Whole(d2));

        // 12.7: the ties for this layout.
        bool repeated = false;
        bool restart = false;
        for (;;) {
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, i, rec);
            t = TieDesignInputs(rec.Get(R::ShearSteelArea), H, dL, check.Wall, std::min(e.SizeX, e.SizeY), 0, check);
            ColumnDesignStep(i, t);
            // The tie design hands back what it changed of them.
            check.Wall = static_cast<std::int16_t>(t.w);
            check.MainLegLength = t.g;
            check.EndZoneSpacing = t.sw;
            check.LongSide = t.m;
            if (t.TieDiameter > E) {
                E = t.TieDiameter;
                restart = true;
                break;
            }
            t.TieDiameter = std::max(t.TieDiameter, E);
            ColumnBarCheck(i);
            if (rec.Get(R::TieSpacing) < rec.Get(R::TieSpacingConfined))
                rec.Set(R::TieSpacingConfined, rec.Get(R::TieSpacing));
            const bool legs = rec.Get(R::ExtraLegsX) + rec.Get(R::ExtraLegsY) >= 1;
            if (legs && rec.Get(R::TieSpacingConfined) != Whole(t.ConfinedSpacing) && !repeated) {
                repeated = true;
                rec.Set(R::TieDiameter, Whole(t.TieDiameter));
                rec.Set(R::TieSpacing, Whole(t.MiddleSpacing));
                rec.Set(R::TieSpacingConfined, Whole(t.ConfinedSpacing));
                continue;
            }
            break;
        }
        if (!restart) break;
    }

    // 12.8: the ties and the steel ratio.
    rec.Set(R::TieDiameter, Whole(t.TieDiameter));
    rec.Set(R::TieSpacing, Whole(t.MiddleSpacing));
    rec.Set(R::TieSpacingConfined, Whole(t.ConfinedSpacing));
    const double d1 = rec.Get(R::MainBarDiameter), d2 = rec.Get(R::WebBarCode);
    const double rho = (d1 * d1 * rec.Get(R::MainBarCount) + d2 * d2 * rec.Get(R::WebBarCount)) * 0.0157 /
                       (static_cast<double>(e.SizeX) * e.SizeY);
    if (static_cast<float>(rho) > static_cast<float>(MemberBars.Options.ColumnMaxSteelRatio)) {
        SetConcreteValues(rec, common::ConcreteTableStrength(common::Materials.CurrentConcreteClass));
        return true;
    }
    // 12.9: a wall-like column keeps the end-zone spacing of its tie design
    // and may take a welded-mesh web.
    if (t.w >= 1) {
        rec.Set(R::TieSpacingConfined, Whole(t.sw));
        if (MemberBars.Options.WallMeshOption != 0) DesignWallMeshWeb(i, e, H);
    }
    return true;
}

}  // namespace

double StartTieDiameter() {
    const auto& lib = model::BarLibraries;
    const double E = ColumnBar(BarRow(lib.BarGroupFrom8[3]));
    return ColumnRun.Ties.MinTieDiameter < E ? ColumnBar(BarRow(lib.BarGroupFrom6[3])) : E;
}

ColumnLayoutArguments ColumnLayoutArgumentsAt(const model::ColumnEntry& e, std::int32_t side, double E,
                                              const C& column, R& rec, double A1, double A2) {
    ColumnLayoutArguments a;
    a.b = e.SizeX;
    a.h = e.SizeY;
    if (e.SizeX == e.SizeY) (side == 1 ? a.b : a.h) += 0.1;
    a.A1 = A1;
    a.A2 = A2;
    a.maxSpacing = ColumnRun.Ties.TieLegSpacingFactor * E;
    // A wall-like column (its record's wall direction) is laid out in the wall mode.
    a.wallSwitch = WallDirectionCode(column) == 0 ? -1 : 1;
    rec.Set(R::TieDiameter, Whole(E));
    return a;
}

std::int32_t ColumnMaterialKind(std::int32_t material) {
    return material >= 0 && material <= 10 ? model::Model.MaterialTable[material].V5 : 0;
}

void MarkCriticalRegion(std::int32_t i, C& col) {
    if (WallDirectionCode(col) < 1 || model::ResultFiles.HcrPresent != 1) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[i];
    const std::int32_t position = e.Number - e.Number / ColumnStoreyDivisor() * ColumnStoreyDivisor();
    const WallCriticalHeight hcr = WallCriticalHeightAt(i, position, col.Get(C::BottomStorey));
    col.Set(C::CriticalHeightMark, static_cast<std::int8_t>(hcr.Known && hcr.Height - 0.01 > hcr.Level ? 1 : 0));
}

bool ColumnWithoutBarsFails(std::int32_t i, double fck) {
    const C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const float classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
    engineering::CaseValues vx{}, vy{};
    for (int k = 1; k <= 22; ++k) {
        vx[static_cast<std::size_t>(k)] = col.Get(C::ShearX, k);
        vy[static_cast<std::size_t>(k)] = col.Get(C::ShearY, k);
    }
    double fx = 1, fy = 1;
    if (ColumnRun.WallShearFactorOption == 1.0) {
        fx = common::MemberBehaviourFactorX(0) / 2;
        fy = common::MemberBehaviourFactorY(0) / 2;
    }
    const double A = ColumnRunWork.SectionArea;
    const engineering::NonRcShear v = engineering::NonRcShearStress(
        vx, vy, col.Get(C::AxialForce, 1), col.Get(C::AxialForce, 2), A, fx, fy, fck * ColumnRun.ShearBaseFactor,
        ColumnRun.NonRcDeadFactor, ColumnRun.NonRcLiveFactor, ColumnRun.FrictionFactor);
    rec.Set(R::CaseSteelAreaX(1), v.GravityStressX);
    rec.Set(R::CaseSteelAreaY(1), v.GravityStressY);
    rec.Set(R::CaseSteelAreaX(2), v.SeismicStressX);
    rec.Set(R::CaseSteelAreaY(2), v.SeismicStressY);
    // A masonry column is its own whole stiffness share.
    if (steel == 6) rec.Set(R::CaseConcreteValueX(3), 1.0f);
    rec.Set(R::ShearAllowOrPunching, v.Allowable);
    rec.Set(R::ShearSteelArea, v.V * 1000 / std::max(A, 10.0));
    bool failed = rec.Get(R::ShearSteelArea) > rec.Get(R::ShearAllowOrPunching);
    const float limit = static_cast<float>(classStrength / (steel == 6 ? 1.0 : 1.15));
    for (int k = 1; k <= 3; ++k)
        if (limit < rec.Get(R::CaseConcreteValueX(k)) || limit < rec.Get(R::CaseConcreteValueY(k))) failed = true;
    ColumnRunWork.Insufficient[i] = failed ? 1 : 0;
    return failed;
}

bool LinkedToUnreinforcedWall(std::int32_t panel) {
    if (panel < 1 || !rt::Files.IsOpen(model::PanelFileNo) ||
        panel > rt::LOF(model::PanelFileNo) / static_cast<long long>(C::Size))
        return false;
    C wall;
    rt::Get(model::PanelFileNo, panel, wall);
    const std::int32_t beam = wall.Get(C::PanelLink);
    using Beams = decltype(model::Model.BeamTable);
    if (!Beams::InRange(beam)) return false;
    const std::int32_t m = model::Model.BeamTable[beam].MaterialNumber;
    return m >= 0 && m <= 10 && common::Materials.MaterialTable[m].SteelClass == 6.0f;
}

namespace {

// Steps 9 to 18 for column i, whose records are in MemberBars; returns the
// wall flag of its tie design.
std::int32_t DesignPass(std::int32_t i, std::int32_t mode, std::int32_t selection, std::int32_t old, double fck) {
    const model::ColumnEntry& e = model::Model.ColumnTable[i];
    R& rec = MemberBars.Rebar;
    // 9: the least-axial seismic forces.
    std::int32_t c1 = 0, c2 = 0;
    double Nx = 0, Mx = 0, Ny = 0, My = 0;
    SectionCapacityXY(c1, c2, Nx, Mx, Ny, My);
    ColumnRunWork.SeismicMinAxialForceX = Nx;
    ColumnRunWork.SeismicMinAxialForceY = Ny;
    ColumnRunWork.SeismicTensionFlag = Nx >= 0 && Ny >= 0 ? 0.0 : 1.0;
    const MemberTableValues table = MemberTableValuesOf(i);
    const double H = std::max(table.TopLevel - table.BottomLevel, 0.1);
    // The bar design's limit marks belong to this pass: a section designed
    // without the bar design (a circle) keeps none of the column before it.
    MemberBars.OverRatio = {};
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const std::int32_t storey = e.Number / ColumnStoreyDivisor();
    const std::int32_t position = e.Number - storey * ColumnStoreyDivisor();
    TieLayout check;
    // A column designed ahead up to its cases leaves these to its bar design
    // (the walk's design runs them).
    if ((steel < 6 || steel == 9) && !DesigningAhead()) {
        ColumnShearText(i, storey, position, 0, rec);
        ColumnTieLayout(i, position, check, MemberBars.Column, rec);
    }

    // 11-13: rectangular and circular sections (the plain column table).
    const bool circular = IsCircularColumn(i);
    if (circular) {
        DesignCircularColumn(i, H, fck, Mx, My, check);
    } else {
        DesignRectangularColumn(i, e, H, check);
        if (CasesKeptAhead()) return 0;
        ColumnRunWork.SectionArea = static_cast<double>(e.SizeX) * e.SizeY;
    }
    ++ColumnRunWork.DesignedColumns;

    // 17: a column linked to a wall panel of a material without bars
    // (steel class 6) takes plain ties at 15 cm.
    if (LinkedToUnreinforcedWall(MemberBars.Column.Get(C::PanelLink))) {
        rec.Set(R::TieSpacing, std::int16_t{15});
        rec.Set(R::TieSpacingConfined, std::int16_t{0});
    }
    bool failed = false;
    // A failed design holds the class strength itself (not the allowable
    // stress of working stress design) in its concrete values.
    const float classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
    if (steel < 6) {
        if (mode == 0) ColumnRunWork.Insufficient[i] = 0;
        for (int k = 1; k <= 3; ++k)
            if (classStrength - 1 < rec.Get(R::CaseConcreteValueX(k)) ||
                classStrength - 1 < rec.Get(R::CaseConcreteValueY(k)))
                failed = true;
        if (failed) ColumnRunWork.Insufficient[i] = 1;
    } else {
        // Without bars: the shear stress against the friction-type allowable
        // stress, and the normal stresses against the class strength.
        failed = ColumnWithoutBarsFails(i, fck);
    }

    // 18: the flags word.
    std::int32_t flags = 0;
    if (mode == 0) {
        flags = selection > 0 ? (old & 0x01) : 0;
        if (ColumnRunWork.Insufficient[i] == 1) flags = FlagInsufficient;
    } else {
        flags = circular ? (old & 0x01) : old;
        if (failed) flags |= FlagInsufficient;
        if (circular && (old & 0x02)) flags |= 0x02;
    }
    if (model::Model.HighDuctility == 1.0f && (old & 0x04)) flags |= 0x04;
    bool limit = false;
    for (int k = 1; k <= 6; ++k) limit = limit || MemberBars.OverRatio[k] != 0;
    if (limit) flags |= FlagBarLimit;
    rec.Set(R::CheckFlags, static_cast<std::int16_t>(flags));
    rec.Set(R::CopyMark, std::int16_t{0});
    rt::Put(model::VerticalRebarFileNo, i, rec);
    return check.Wall;
}

}  // namespace

// Step 19: shares the forces of column i (wall flag `wall`) with its linked
// member; the capacity is by the class strength `classStrength` (the table
// value also under working stress design). Returns true when the column is
// to be designed again.
bool ShareForces(std::int32_t i, double classStrength, std::int32_t wall) {
    const model::ColumnEntry& e = model::Model.ColumnTable[i];
    C& col = MemberBars.Column;
    const std::int32_t linked = col.Get(C::LinkedMember);
    using Columns = decltype(model::Model.ColumnTable);
    if (!model::LinkedMemberForceSharing(ColumnRun.ColumnPairOptions) || e.MaterialNumber == 0 || model::ResultFiles.ExistingRebarMode < 1 ||
        linked < 1 || linked == i || !Columns::InRange(linked) ||
        linked > rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength ||
        common::Materials.CurrentSteelClass >= 6)
        return false;
    // 19.1: the axial demand.
    const double Nd = engineering::ColumnAxialDemandOf(col, LiveLoadReductionFactor(col, 2), wall > 0, ColumnRunAxialDemandRules()).Required;
    // 19.2: the factors.
    const double area = ColumnRunWork.SectionArea;
    const double capacity = area * classStrength / 1000;
    const std::int32_t linkedWall = col.Get(C::PanelLink);
    double r1 = 1;
    if (static_cast<float>(Nd) > static_cast<float>(capacity) && linkedWall == 0 && Nd > 0) r1 = capacity / Nd - 0.01;
    double r2 = ColumnRunWork.Insufficient[i] == 1 ? 0 : r1;
    double r3 = 1;
    // 19.3: the linked member.
    rt::Get(model::ColumnFileNo, i, col);
    C other;
    rt::Get(model::ColumnFileNo, linked, other);
    const model::ColumnEntry& le = model::Model.ColumnTable[linked];
    double linkedArea = static_cast<double>(le.SizeX) * le.SizeY;
    // The points of the linked member's outline, its closing point included:
    // a rectangle's five unless its outline is loaded.
    std::int32_t outlinePoints = 5;
    const std::int32_t polygon = linked - model::Model.ColumnCount;
    if (IsCircularColumn(linked)) {
        const CircularStart ring = CircularColumnStart(le.SizeX, le.SizeY, 0);
        linkedArea = (ring.R * ring.R - ring.Ri * ring.Ri) * std::numbers::pi;
        common::WorkPolygon.WorkPolygonCount = 4;
        outlinePoints = 4;
    } else if (polygon >= 1 && polygon <= model::Model.PolygonColumnCount) {
        common::LoadElementPolygon(model::Model.PolygonColumnTable[polygon].OutlineTag);
        linkedArea = model::WorkPolygonAreaCentre().Area;
        outlinePoints = common::WorkPolygon.WorkPolygonCount;
    }
    if (std::abs(col.Get(C::AxialForce, 9)) + std::abs(col.Get(C::AxialForce, 11)) > 0 && linkedWall >= 1 &&
        linkedArea > area)
        r3 = 0;
    auto finish = [&](std::int16_t state) {
        col.Set(C::ForceShareState, state);
        other.Set(C::ForceShareState, state);
        rt::Put(model::ColumnFileNo, i, col);
        rt::Put(model::ColumnFileNo, linked, other);
        RecomputeColumnDesignForces(i);
        RecomputeColumnDesignForces(linked);
        rt::Get(model::ColumnFileNo, i, MemberBars.Column);
        rt::Get(model::VerticalRebarFileNo, i, MemberBars.Rebar);
        return true;
    };
    // 19.4: sharing by area, once.
    if (col.Get(C::ForceShareState) < 1 && other.Get(C::ForceShareState) < 1 && outlinePoints < 9 &&
        other.Get(C::AxialForce, 9) == 0 &&
        other.Get(C::AxialForce, 11) == 0 && area + linkedArea > 0) {
        const double alpha = area / (area + linkedArea);
        for (int k = 9; k <= 12; ++k) {
            const double v = col.Get(C::AxialForce, k);
            other.Set(C::AxialForce, k, static_cast<float>(other.Get(C::AxialForce, k) + (1 - alpha) * v));
            col.Set(C::AxialForce, k, static_cast<float>(alpha * v));
        }
        return finish(1);
    }
    // 19.5-19.7: full sharing.
    if (col.Get(C::ForceShareState) == 2 || other.Get(C::ForceShareState) == 2 || (r1 >= 1 && r2 >= 1 && r3 >= 1))
        return false;
    const std::int32_t shareMode = ColumnRun.ForceShareMode;
    r2 = shareMode >= 3 ? 0 : shareMode >= 1 ? r1 : ColumnRunWork.Insufficient[i] == 1 ? 0 : r1;
    for (int k = 1; k <= 15; ++k) {
        const double fa = k <= 8 ? r1 : 0, fm = k <= 8 ? r2 : 0;
        for (const auto& [field, f] : {std::pair{C::AxialForce, fa}, std::pair{C::ShearX, fa}, std::pair{C::ShearY, fa},
                                       std::pair{C::TopMomentX, fm}, std::pair{C::BottomMomentX, fm},
                                       std::pair{C::TopMomentY, fm}, std::pair{C::BottomMomentY, fm}}) {
            const double v = col.Get(field, k);
            other.Set(field, k, static_cast<float>(other.Get(field, k) + (1 - f) * v));
            col.Set(field, k, static_cast<float>(f * v));
        }
    }
    return finish(2);
}

void DesignColumns(std::int32_t mode) {
    const CheckPassTimer timer(ColumnRunSeconds[mode == 1 ? 1 : 0]);
    SetPassCaption(common::LangText("KOLONLARIN BETONARME TASARIMI", "COLUMNS REINFORCED CONCRETE DESIGN") + DesignRuns.ProgressCaption);
    ColumnRunWork.PmxRecordCounter = 0;
    ColumnRunWork.DesignedColumns = 0;
    ColumnRunWork.CasesMatchedAhead = 0;
    ColumnRunWork.CasesTakenAhead = 0;
    ColumnRunWork.PairsTaken = 0;
    ColumnRunWork.BatchesRenewed = 0;
    ColumnRunWork.LayoutsTakenAhead = 0;
    ColumnRunWork.StrongColumnRedesign = mode == 1 ? 1 : 0;
    // The strong-column factors belong to this run only: a column designed
    // again after an edit takes them only when the option asks for them.
    struct RedesignEnd {
        ~RedesignEnd() { ColumnRunWork.StrongColumnRedesign = 0; }
    } redesignEnd;
    if (!rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::VerticalRebarFileNo)) return;
    // A column's tie requirement and shear demand are asked for many times
    // by its design, and again by its design ahead and by the walk; the
    // walk takes the least-axial pairs of the design ahead.
    const KeptColumnAnswers kept(DesignRuns.ColumnsSideBySide);
    const std::int32_t selection = DesignRuns.ReportRedesignMarker;
    const std::int32_t count = std::min(model::Model.ColumnCount, static_cast<std::int32_t>(15000));
    const long long records = rt::LOF(model::VerticalRebarFileNo) / model::VerticalRebarRecordLength;
    // 2: the legs of the polygon sections, before any column is designed.
    PreparePolygonWallLegs();
    C& col = MemberBars.Column;
    R& rec = MemberBars.Rebar;
    // Steps 4-19 of column i.
    auto designColumn = [&](std::int32_t i) {
        const model::ColumnEntry& e = model::Model.ColumnTable[i];
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, rec);
        ColumnRunWork.ColumnInWork = i;
        const std::int32_t old = rec.Get(R::CheckFlags);

        // 5: a clean tie state for a rectangular column that is not a wall.
        if (!IsCircularColumn(i) && WallDirectionCode(col) == 0) {
            col.Set(C::TieAreaDemand, 0.0f);
            rec.Set(R::ExtraLegsX, std::int16_t{0});
            rec.Set(R::ExtraLegsY, std::int16_t{0});
            rec.Set(R::TieDiameter, Whole(ColumnRun.Ties.MinTieDiameter));
        }
        // 6: a wall-like member within its wall's critical height.
        MarkCriticalRegion(i, col);
        rt::Put(model::ColumnFileNo, i, col);
        rt::Put(model::VerticalRebarFileNo, i, rec);

        // 7-8: materials and moment factors.
        common::SetElementMaterial(e.MaterialNumber);
        const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double classStrength = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
        if (ColumnRunWork.StrongColumnRedesign != 1) {
            col.Set(C::StrongColumnCheck1, 1.0f);
            col.Set(C::StrongColumnCheck2, 1.0f);
        }
        ColumnRunWork.ColumnMomentFactor = ColumnMomentFactorOf(col);

        // 9-19: a column is designed at most three times while it shares forces.
        for (int designs = 1;; ++designs) {
            const std::int32_t wall = DesignPass(i, mode, selection, old, fck);
            if (CasesKeptAhead() || !ShareForces(i, classStrength, wall) || designs >= 3) break;
            ColumnRunWork.Insufficient[i] = 0;
        }
    };
    auto designed = [&](std::int32_t i) {
        if (selection >= 1 && DesignRuns.ColumnRedesignMark[i] == 0) return false;
        const model::ColumnEntry& e = model::Model.ColumnTable[i];
        // A circle's second size is its hole, 0 when it is solid.
        return e.Number != 0 && e.SizeX > 0 && (e.SizeY > 0 || IsCircularColumn(i));
    };
    const std::int32_t last = static_cast<std::int32_t>(std::min<long long>(count, records));
    // A failure that ends the run leaves no cases ahead behind.
    struct AheadEnd {
        ~AheadEnd() { EndCasesAhead(); }
    } aheadEnd;
    // Whole storeys (table entries in a row) of at least 512 columns, or the
    // rest: the end of the batch from `first`.
    auto batchEnd = [&](std::int32_t first) {
        std::int32_t end = first;
        while (end <= last && end - first < AheadBatch) {
            const std::int32_t storey = model::Model.ColumnTable[end].Number / ColumnStoreyDivisor();
            ++end;
            while (end <= last && model::Model.ColumnTable[end].Number / ColumnStoreyDivisor() == storey) ++end;
        }
        return end;
    };
    // A batch's columns of rectangular sections have their bar design cases
    // designed ahead; the next batch's are taken before this one is walked,
    // so that the threads are never out of work while the walk waits.
    auto aheadOf = [&](std::int32_t first, std::int32_t end) {
        std::vector<std::int32_t> ahead;
        for (std::int32_t i = first; i < end; ++i)
            if (designed(i) && !IsCircularColumn(i)) ahead.push_back(i);
        return ahead;
    };
    auto takeAhead = [&](std::int32_t first, std::int32_t end) {
        const std::vector<std::int32_t> ahead = aheadOf(first, end);
        return ahead.size() >= 2 && TakeCasesAhead(ahead, designColumn);
    };
    bool takenAhead = false;  // the batch from `first` was taken with the one before
    for (std::int32_t first = 1; first <= last;) {
        const std::int32_t end = batchEnd(first);
        if (DesignRuns.ColumnsSideBySide) {
            // Nothing taken yet: this batch's first answers and the next's
            // at once, the next's worked out while this one is taken.
            if (!takenAhead && end <= last && KeptColumnAnswers::Keeping()) {
                std::vector<std::int32_t> both = aheadOf(first, end);
                const std::vector<std::int32_t> next = aheadOf(end, batchEnd(end));
                if (both.size() >= 2 && next.size() >= 2) {
                    both.insert(both.end(), next.begin(), next.end());
                    StartAnswersEarly(both);
                }
            }
            if (takenAhead || takeAhead(first, end)) WalkCasesAhead();
            takenAhead = end <= last && takeAhead(end, batchEnd(end));
            // The first answers of the batch taken next are worked out on
            // their threads while this one is walked.
            if (takenAhead && KeptColumnAnswers::Keeping()) {
                const std::int32_t after = batchEnd(end);
                if (after <= last) {
                    const std::vector<std::int32_t> ahead = aheadOf(after, batchEnd(after));
                    if (ahead.size() >= 2) StartAnswersEarly(ahead);
                }
            }
        }
        for (std::int32_t i = first; i < end; ++i) {
            // 3: the report window's progress bar, once per column.
            ShowReportProgress(i, std::max(model::Model.ColumnTotal, count));
            if (!designed(i)) continue;
            common::StatusText("S", model::Model.ColumnTable[i].Number);
            // The next column's kept answers on their way meanwhile.
            if (i < last) PrefetchKeptAnswers(i + 1);
            designColumn(i);
        }
        EndWalk();
        first = end;
    }

    DesignPolygonColumns(mode, selection);

    // 20: bar-line records beyond those written in this run are freed.
    if (selection == 0 && rt::Files.IsOpen(model::PmxFileNo)) {
        const long long n = rt::LOF(model::PmxFileNo) / 35;
        model::PmxRecord p;
        for (long long r = ColumnRunWork.PmxRecordCounter + 1; r <= n; ++r) {
            rt::Get(model::PmxFileNo, r, p);
            if (p.Get(model::PmxRecord::Member) == 0) continue;
            p.Set(model::PmxRecord::Member, std::int16_t{0});
            rt::Put(model::PmxFileNo, r, p);
        }
    }
}

}  // namespace virmon
