// The bar layout of the rectangular column or wall in MemberBars, with the
// member's materials, bars and critical height filled in.

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/storey_forces_services.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// Collects what the bar layout needs to know of the member in work; b and h serve only as the
// fallback for the required section area.
engineering::BarLayoutMember LayoutMember(double b, double h) {
    engineering::BarLayoutMember m;
    const auto& lib = model::BarLibraries;
    m.Count = std::clamp(lib.BarGroupCount[3], 1, 13);
    // All 13 rows are filled, the ones past the count repeating the last real bar: with 9 rows,
    // entries 10 to 13 hold row 9. A row index up to 13 therefore finds a bar of the table.
    for (std::int32_t k = 1; k <= 13; ++k) m.Diameter[static_cast<std::size_t>(k)] = lib.BarTable[3][std::min(k, m.Count)];
    m.From8 = std::clamp(static_cast<std::int32_t>(std::nearbyint(lib.BarGroupFrom8[3])), 1, 13);
    const auto& mat = common::Materials;
    m.ConcreteClass = mat.CurrentConcreteClass;
    m.SteelClass = mat.CurrentSteelClass;
    const double required = engineering::MemberSection.RequiredSectionArea;
    m.RequiredSectionArea = required > 0 ? required : b * h;
    m.SeismicTensionFlag = ColumnRunWork.SeismicTensionFlag;
    m.MinAxialForceX = ColumnRunWork.SeismicMinAxialForceX;
    m.MinAxialForceY = ColumnRunWork.SeismicMinAxialForceY;
    m.ConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
    m.TensionMaterialFactor = std::max(static_cast<double>(common::MaterialFactor(5)), 1e-9);
    // The design value, already divided by the steel factor: 500 over 1.15 gives about 435.
    // ConcreteStrength above goes in undivided.
    m.SteelDesignStrength = common::SteelStrength(mat.CurrentSteelClass) / std::max(mat.SteelMaterialFactor, 1e-9f);
    m.WallFlag = MemberBars.Column.Get(C::WallDirection);
    const std::int32_t column = ColumnRunWork.ColumnInWork;
    using Columns = decltype(model::Model.ColumnTable);
    // The range test must stand first, as it guards the table access when no valid column is in
    // work.
    m.OwnMaterial = Columns::InRange(column) && model::Model.ColumnTable[column].MaterialNumber != 0;
    // The tie area per cm of core the shear step left: it bounds a column's spacing.
    m.TieAreaDemand = MemberBars.Column.Get(C::TieAreaDemand);
    m.TieDiameter = MemberBars.Rebar.Get(R::TieDiameter);
    // Only a member with its own critical-height record lies within a critical height.
    m.WithinCriticalHeight = MemberWithinCriticalHeight();
    return m;
}

// Starts from the run's general bar options and then overwrites the fields kept elsewhere, so the
// copy has to come first. The end-zone limits come from the same MemberBars.Options that
// PanelSectionDesign reads, which keeps section design and bar layout on the same values.
engineering::BarLayoutOptions LayoutOptions() {
    engineering::BarLayoutOptions o = ColumnRun.Bars;
    const VerticalDesignOptions& v = MemberBars.Options;
    o.Cover = v.BarCover;
    o.WallAspectLimit = v.WallAspectLimit;
    o.WallEndZoneMinLength = v.EndZoneMinLength;
    o.WallEndZoneFactorB = v.EndZoneThicknessFactor;
    o.WallEndZoneFactorD = v.EndZoneLengthFactor;
    o.WallEndZoneCriticalFactorB = v.CriticalZoneThicknessFactor;
    o.WallEndZoneCriticalFactorD = v.CriticalZoneLengthFactor;
    o.WallMinWebRatio = v.WebSteelRatio;
    o.ColumnMinTieDiameter = ColumnRun.Ties.MinTieDiameter;
    o.ColumnMinBarDiameter = ColumnRun.Ties.MinBarDiameter;
    o.TieLegSpacingFactor = ColumnRun.Ties.TieLegSpacingFactor;
    o.SeismicCodeIndex = common::Materials.SeismicCodeIndex;
    o.ExistingRebarMode = model::ResultFiles.ExistingRebarMode;
    return o;
}

}  // namespace

// These two give other files the same member and options that LayOutMemberBars uses, while the
// builders themselves stay local.
engineering::BarLayoutMember LayoutMemberOfMemberInWork(double b, double h) { return LayoutMember(b, h); }
engineering::BarLayoutOptions LayoutOptionsOfMemberInWork() { return LayoutOptions(); }

// The member and options are gathered anew on each call, so a change of MemberBars or ColumnRun
// between calls takes effect at once.
engineering::BarLayout LayOutMemberBars(double b, double h, double AsX, double AsY, double maxSpacing,
                                        std::int32_t wall, std::int32_t uniform, std::int32_t mode) {
    return engineering::LayOutSectionBars(b, h, AsX, AsY, maxSpacing, wall, uniform, mode, LayoutMember(b, h),
                                          LayoutOptions());
}

// Several arguments work both ways: dE goes in as the largest spacing and comes back as a layout
// result, and b, h and uniform are overwritten too. A caller that repeats the call must set them
// again.
void PanelWebDesign(std::string& text, double& b, double& h, double AsX, double AsY, std::int32_t& nE,
                    std::int32_t& dE, std::int32_t& nW, std::int32_t& dW, double& dL, std::int32_t wall,
                    std::int32_t& uniform, std::int32_t mode) {
    // The layout is complete before any argument is overwritten, so the inputs are still intact
    // when they are read.
    const engineering::BarLayout l = LayOutMemberBars(b, h, AsX, AsY, dE, wall, uniform, mode);
    text = l.Text;
    b = l.b;
    h = l.h;
    dL = l.dL;
    uniform = l.Uniform;
    nE = l.n1;
    dE = l.k1;
    nW = l.n2;
    dW = l.k2;
}

}  // namespace virmon
