// The section design of a wall end zone with the member in work: within the
// critical height of its ".HCR" record the end zone takes the critical
// minimum ratio; the bottom level is its bottom storey's, else its plan
// position's, measured from the lower base.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/libraries/libraries.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/member_bars.h"

namespace virmon {
namespace {

using C = model::VerticalMemberRecord;

TEST(PanelSectionStep, CriticalHeightOfTheHcrRecordGivesTheCriticalMinimumRatio) {
    rt::Files.CloseAll();
    model::ResetProjectModel();
    MemberBars = MemberBarsState{};
    common::Materials = common::MaterialState{};
    auto& mat = common::Materials;
    mat.CurrentConcreteClass = 3;
    mat.CurrentSteelClass = 3;
    mat.ConcreteClassStrength[3] = 250;
    mat.SteelClassStrength[3] = 4200;
    mat.CurrentConcreteFactor = 1.5;
    mat.SteelMaterialFactor = 1.15;
    MemberBars.Options.EndZoneSteelRatio = 0.001;
    MemberBars.Options.CriticalZoneSteelRatio = 0.002;
    MemberBars.Options.WallAspectLimit = 7;
    MemberBars.Options.EndZoneMinLength = 20;
    testing_support::TempFolder dir;
    rt::Open(model::WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 6.0f);
    rt::Put(model::WallCriticalHeightFileNo, 5, hcr);
    model::Model.StoreyTable[1].Level = 3;
    model::Model.StoreyTable[2].Level = 6;
    model::sheetfields::NodeBaseLevel(5) = 9;
    const struct {
        const char* name;
        std::int32_t record, bottomStorey;
        double wall, expected;
    } rows[] = {
        {"storey 1 at 3 m, within 6 m", 5, 1, 1, 0.002},
        {"storey 2 at 6 m, not below 6 m", 5, 2, 1, 0.001},
        {"no storey: the position's 9 m", 5, 0, 1, 0.001},
        {"no record named", 0, 1, 1, 0.001},
        {"a record beyond the file", 6, 1, 1, 0.001},
    };
    for (const auto& r : rows) {
        engineering::MemberSection.CriticalHeightRecordNo = r.record;
        MemberBars.Column.Set(C::BottomStorey, static_cast<std::int16_t>(r.bottomStorey));
        double strength = 0, ratio = 0, As = 0;
        PanelSectionDesign(1, 25, 150, 1, 0.01, 0, strength, ratio, As, 0, r.wall);
        EXPECT_DOUBLE_EQ(ratio, r.expected) << r.name;
        EXPECT_NEAR(As, r.expected * 25 * 150, 1e-9) << r.name;
    }
    // The bar layout of the same wall, 25 x 300 without demands: within the
    // critical height its end zones are 0.2 x 300 = 60 cm long and take
    // (RoundUp(58.5 / 20) + 1) x 2 = 8 bars, outside 0.1 x 300 = 30 cm and 6;
    // without a bottom storey the plan position's 9 m is outside.
    auto& lib = model::BarLibraries;
    lib.BarGroupCount[3] = 5;
    const float bars[] = {10, 12, 14, 16, 20};
    for (int k = 1; k <= 13; ++k) lib.BarTable[3][k] = bars[std::min(k, 5) - 1];
    lib.BarGroupFrom8[3] = 1;
    auto& v = MemberBars.Options;
    v.BarCover = 3;
    v.EndZoneThicknessFactor = 1;
    v.EndZoneLengthFactor = 0.1;
    v.CriticalZoneThicknessFactor = 2;
    v.CriticalZoneLengthFactor = 0.2;
    for (const auto& [storey, ends] : {std::pair{1, 8}, std::pair{2, 6}, std::pair{0, 6}}) {
        engineering::MemberSection.CriticalHeightRecordNo = 5;
        MemberBars.Column.Set(C::BottomStorey, static_cast<std::int16_t>(storey));
        const engineering::BarLayout l = LayOutMemberBars(25, 300, 0, 0, 0, 1, 0, 3);
        EXPECT_EQ(l.n1, ends) << storey;
    }
    engineering::MemberSection.CriticalHeightRecordNo = 0;
    rt::Close(model::WallCriticalHeightFileNo);
}

}  // namespace
}  // namespace virmon
