// The label and the base of a drift point's member: a member standing in its
// own storey measures from that storey's level in the level table (the
// diaphragm levels by row), not from the storey table.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class StoryMemberLabelTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnFootLevel = -1.2;
        return s;
    }
};

TEST_F(StoryMemberLabelTest, BaseLevelsComeFromTheLevelTable) {
    auto& levels = model::SeismicResults.DiaphragmLevel;
    const auto saved = levels;
    // A column on the base of storey s: with level(s) = 0.5 m the storey
    // level less the column's length, 0.5 - L, lies below the column line's
    // foot at -1.2 (0.5 + 1.2 = 1.7 < L), so the base is 0.5 - L.
    long column = 0;
    for (long c = 1; c <= Model.ColumnCount && column == 0; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(VM::SecondDiaphragmRow) == 0 && r.Get(VM::Height) > 1.7f) column = c;
    }
    ASSERT_GT(column, 0);
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    const long s = model::MemberStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    ASSERT_GE(s, 1);
    levels[s] = 0.5;
    std::string label;
    long index = -1;
    double base = 99;
    seismic::StoryMemberLabel(column, label, index, base);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(base, 0.5 - r.Get(VM::Height), 1e-6);
    EXPECT_EQ(label, "S" + seismic::MemberLabel(Model.ColumnTable[column].Number, Model.ColumnDivisor));
    common::Language.EnglishFlag = 1;
    seismic::StoryMemberLabel(column, label, index, base);
    EXPECT_EQ(label.substr(0, 1), "C");
    common::Language.EnglishFlag = 0;

    // A panel on the base of storey t: level(t) = 7.25 m less its beam's depth.
    long beam = 0;
    for (long wall = 1; wall <= model::ResultFiles.PanelRecordCount && beam == 0; ++wall) {
        VM w;
        rt::Get(model::PanelFileNo, wall, w);
        if (w.Get(VM::SecondDiaphragmRow) == 0 && w.Get(VM::PanelLink) >= 1) beam = w.Get(VM::PanelLink);
    }
    ASSERT_GT(beam, 0);
    const long t = model::MemberStorey(Model.BeamTable[beam].Number, Model.BeamDivisor);
    levels[t] = 7.25;
    seismic::StoryMemberLabel(10000 + beam, label, index, base);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(base, 7.25 - Model.BeamTable[beam].Depth / 100.0, 1e-6);
    EXPECT_EQ(label, "P" + seismic::MemberLabel(Model.BeamTable[beam].Number, Model.BeamDivisor));

    // Member 0 sets nothing.
    label = "x";
    index = 5;
    base = 1.5;
    seismic::StoryMemberLabel(0, label, index, base);
    EXPECT_EQ(label, "x");
    EXPECT_EQ(index, 5);
    EXPECT_EQ(base, 1.5);
    levels = saved;
}

TEST_F(StoryMemberLabelTest, NumberTenThousandIsAColumnInBothLabels) {
    // Columns run up to 10000; a panel is 10000 + its panel number, so
    // 10000 itself is the column of that entry in both the drift point's
    // label and the drift table's member cell.
    auto& entry = Model.ColumnTable[10000];
    const auto saved = entry;
    entry.Number = 3 * Model.ColumnDivisor + 7;
    const std::string own = seismic::MemberLabel(entry.Number, Model.ColumnDivisor);
    std::string label;
    long index = 4;
    double base = 2.5;
    seismic::StoryMemberLabel(10000, label, index, base);
    EXPECT_EQ(label, "S" + own);
    const std::string cell = "S" + own;
    EXPECT_EQ(seismic::DriftMemberLabel(10000), "»" + std::string(7 - cell.size(), ' ') + cell);
    entry = saved;
}

}  // namespace
}  // namespace dralip::test
