// The section design of a wall strip, column face or slab strip with the
// member's materials and the design options filled in.

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/panel_section.h"
#include "model/geometry/model_fields.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;

}  // namespace

// True when the member in work starts below the critical height held in its own record. It answers
// false when there is no record number, the file is closed or the record lies past its end, so
// callers need no check of their own.
bool MemberWithinCriticalHeight() {
    const std::int32_t hcr = engineering::MemberSection.CriticalHeightRecordNo;
    // Records are 16 bytes and counted from 1: record 3 needs a file of at least 48 bytes, so a
    // partly written last record is refused before it is read.
    if (hcr < 1 || !rt::Files.IsOpen(model::WallCriticalHeightFileNo) ||
        hcr * 16LL > rt::LOF(model::WallCriticalHeightFileNo))
        return false;
    model::WallCriticalHeightRecord r;
    rt::Get(model::WallCriticalHeightFileNo, hcr, r);
    const std::int32_t storey = MemberBars.Column.Get(C::BottomStorey);
    // A storey number outside 1 to 99 must not index the storey table; the node's base level,
    // asked for by the record number, then serves as the bottom.
    const double bottom = storey >= 1 && storey <= 99 ? static_cast<double>(model::Model.StoreyTable[storey].Level)
                                                       : static_cast<double>(model::sheetfields::NodeBaseLevel(hcr));
    // Strict and compared in float: with a critical height of 6, a bottom 5.9 above the lower
    // basement level is within it, one at 6 is not.
    return static_cast<float>(bottom - model::LowerBasementLevel()) <
           r.Get(model::WallCriticalHeightRecord::CriticalHeight);
}

// The current material classes, MemberBars and ColumnRun must already belong to the member in
// work, since nothing but the section and its forces comes through the arguments.
void PanelSectionDesign(std::int32_t kind, double width, double thickness, double N, double M, double M2,
                        double& strength, double& work, double& As, double biaxial, double wall) {
    const auto& mat = common::Materials;
    engineering::PanelSectionMaterial m;
    m.ConcreteClass = mat.CurrentConcreteClass;
    m.SteelClass = mat.CurrentSteelClass;
    m.ConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
    m.SteelStrength = common::SteelStrength(mat.CurrentSteelClass);
    m.ConcreteClassStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    m.SteelClassStrength = mat.SteelClassStrength[std::clamp(mat.CurrentSteelClass, 0, 10)];
    // The small floors keep an unset factor of 0 from going on as a zero divisor.
    m.SteelFactor = std::max(mat.SteelMaterialFactor, 1e-6f);
    m.ConcreteFactor = std::max(common::MaterialFactor(3), 1e-6f);
    m.Ultimate = mat.DesignMethod == 1;
    m.Aci = mat.DesignCodeIndex == 3;
    m.FlexurePhi = mat.PhiFactors[3] > 0 ? mat.PhiFactors[3] : 0.9;
    const double required = engineering::MemberSection.RequiredSectionArea;
    // Without a required area the full section counts: 200 x 25 gives 5000.
    m.RequiredSectionArea = required > 0 ? required : width * thickness;
    // The wall test comes first, so other strips never read the critical-height file.
    m.WithinCriticalHeight = wall > 0 && MemberWithinCriticalHeight();
    const VerticalDesignOptions& v = MemberBars.Options;
    engineering::PanelSectionOptions o;
    o.Cover = v.BarCover;
    o.ColumnMinTensionRatio = v.ColumnEdgeRatio;
    o.ColumnMaxSteelRatio = v.ColumnMaxSteelRatio;
    o.WallAspectLimit = v.WallAspectLimit;
    o.WallMinEndRatio = v.EndZoneSteelRatio;
    o.WallMinEndRatioCritical = v.CriticalZoneSteelRatio;
    o.WallMinWebRatio = v.WebSteelRatio;
    o.WallEndZoneMinLength = v.EndZoneMinLength;
    o.WallEndZoneFactorB = v.EndZoneThicknessFactor;
    o.WallEndZoneFactorD = v.EndZoneLengthFactor;
    o.WallEndZoneCriticalFactorB = v.CriticalZoneThicknessFactor;
    o.WallEndZoneCriticalFactorD = v.CriticalZoneLengthFactor;
    const engineering::BarLayoutOptions& bars = ColumnRun.Bars;
    o.ColumnMinRatioHalving = bars.ColumnMinRatioHalving;
    o.ConcreteTensionRuleOption = bars.ConcreteTensionRuleOption;
    o.OwnMaterialMinSteelRatio = bars.OwnMaterialMinSteelRatio;
    o.SlabClearCover = PanelRun.SlabClearCover;
    // Cleared before the size test, so a section without width or thickness returns zeros and not
    // the caller's earlier results.
    strength = work = As = 0;
    if (width <= 0 || thickness <= 0) return;
    const engineering::PanelSectionResult r =
        engineering::PanelSectionDesign(kind, width, thickness, N, M, M2, static_cast<std::int32_t>(biaxial),
                                        static_cast<std::int32_t>(wall), m, o);
    strength = r.ConcreteDemand;
    work = r.Ratio;
    As = r.Area;
}

}  // namespace virmon
