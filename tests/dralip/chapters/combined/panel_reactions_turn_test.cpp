// The panel and column total reactions on the demo, read through the result
// file readers: a skew panel turns its own bottom moments by the slope of
// its beam's axis, and a turned rectangular column turns its share.

#include <cmath>
#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/panel_reactions.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class PanelReactionsTurnTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
        for (std::int32_t i = 1; first == 0 && i <= model::ResultFiles.PanelRecordCount; ++i) {
            rt::Get(model::PanelFileNo, i, panel);
            if (panel.Get(VM::MemberBelow) == 0 && panel.Get(VM::BottomStorey) == 0) first = i;
        }
        ASSERT_GT(first, 0);
        rt::Get(model::BeamFileNo, panel.Get(VM::PanelLink), beam);
    }
    // G's Bot Mx and Bot My of the first block.
    std::pair<double, double> Moments() {
        double mx = 0, my = 0;
        bool got = false;
        for (const std::string& l : Lines(PrintText(combined::PrintPanelReactions))) {
            if (got) break;
            if (l.find("Bot Mx") != std::string::npos) mx = std::stod(l.substr(12, 10));
            if (l.find("Bot My") != std::string::npos) my = std::stod(l.substr(12, 10)), got = true;
        }
        return {mx, my};
    }
    VM panel;
    model::BeamRecord beam;
    std::int32_t first = 0;
};

// The demo's first panel lies on the beam of axis 2001 (the second
// family). Without its end columns (their indexes cleared in the beam
// record) its block holds its own values only. G's bottom moments are set
// to Mx = 10, My = 5. A slope of 0.75 gives |theta| = atan 0.75, c = 0.8 and
// s = 0.6: Mx = 0.8 x 10 - 0.6 x 5 = 5.00, My = 0.8 x 5 + 0.6 x 10 = 10.00;
// the second family's sign (-atan) changes nothing as |theta| is taken; a
// slope of 0 leaves 10.00 and 5.00.
TEST_F(PanelReactionsTurnTest, SkewPanelTurnsItsOwnMoments) {
    ASSERT_EQ(model::Model.BeamTable[panel.Get(VM::PanelLink)].LineAxis, 2001);
    beam.Set(model::BeamRecord::StartColumn, std::int16_t{0});
    beam.Set(model::BeamRecord::EndColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, panel.Get(VM::PanelLink), beam);
    panel.Set(VM::BottomMomentX, 1, 10.0f);
    panel.Set(VM::BottomMomentY, 1, 5.0f);
    rt::Put(model::PanelFileNo, first, panel);
    struct Case {
        float slope;
        double mx, my;
    } cases[] = {{0.75f, 5.0, 10.0}, {-0.75f, 5.0, 10.0}, {0.0f, 10.0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        common::Axes.YAxisTable[1].Coefficient1 = c.slope;
        const auto [mx, my] = Moments();
        EXPECT_NEAR(mx, c.mx, 0.011);
        EXPECT_NEAR(my, c.my, 0.011);
    }
}

// The first panel's start column is column 101 (number 1 within its storey),
// shared by the counted panels 1 and 7: w = 2. Its G bottom moments are set
// to Mx = 10, My = 5. Turned by 36.87 degrees (/57.295 = 0.64351 rad,
// c' = 0.8, s' = 0.6) as a rectangular section (kind 1), its share changes
// against the unturned one by ((0.8 x 10 - 0.6 x 5) - 10) / 2 = -2.50 in Mx
// and ((0.6 x 10 + 0.8 x 5) - 5) / 2 = +2.50 in My; the eccentric N term
// does not turn. A section of another kind is not turned.
TEST_F(PanelReactionsTurnTest, TurnedRectangularColumnTurnsItsShare) {
    const std::int32_t column = beam.Get(model::BeamRecord::StartColumn);
    ASSERT_EQ(model::Model.ColumnTable[column].Number, 101);
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    col.Set(VM::BottomMomentX, 1, 10.0f);
    col.Set(VM::BottomMomentY, 1, 5.0f);
    rt::Put(model::ColumnFileNo, column, col);
    model::NodeEntry& node = model::Model.NodeTable[1];
    node.Kind = 1, node.Angle = 0;
    const auto [mx0, my0] = Moments();
    struct Case {
        int kind;
        float angle;
        double dmx, dmy;
    } cases[] = {{1, 36.87f, -2.5, 2.5}, {1, -36.87f, -2.5, 2.5}, {2, 36.87f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        node.Kind = static_cast<decltype(node.Kind)>(c.kind), node.Angle = c.angle;
        const auto [mx, my] = Moments();
        EXPECT_NEAR(mx - mx0, c.dmx, 0.011);
        EXPECT_NEAR(my - my0, c.dmy, 0.011);
    }
}

// The turned retaining wall of the generator: a storey-1 panel with no
// panel below and no end columns, on a second-family axis of slope 1, so
// theta = -atan 1 and |theta| = 45 degrees, c = s = 0.70711. Its foot's
// moments (Mx, My) are G (2, 0), Edx (-20, 4) and Edy (6, -16):
//   G   Mx = c 2 - s 0 = 1.41,            My = c 0 + s 2 = 1.41;
//   Edx Mx = c (-20) - s 4 = -16.97,      My = c 4 + s (-20) = -11.31;
//   Edy Mx = c 6 - s (-16) = 15.56,       My = c (-16) + s 6 = -7.07;
// its G axial force 60 t prints unchanged.
class TurnedWallReactionsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.turnedWall = true;
        return spec;
    }
};

TEST_F(TurnedWallReactionsTest, TheTurnedWallTurnsItsOwnMoments) {
    common::Language.EnglishFlag = 1;
    column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    const model::ProjectModel& m = model::Model;
    const std::int32_t row = m.BeamCount;
    const model::BeamEntry& e = m.BeamTable[row];
    ASSERT_EQ(e.LineAxis, 2000 + m.YAxisCount);
    ASSERT_FLOAT_EQ(common::Axes.YAxisTable[m.YAxisCount].Coefficient1, 1.0f);
    ASSERT_EQ(model::Options.ForceUnitFactor, 1.0);
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, row, beam);
    ASSERT_EQ(beam.Get(model::BeamRecord::StartColumn), 0);
    ASSERT_EQ(beam.Get(model::BeamRecord::EndColumn), 0);
    const std::vector<std::string> lines = Lines(PrintText(combined::PrintPanelReactions));
    const std::string head = "¡P" + (column_wall::MemberLabel(e.Number, m.BeamDivisor) + std::string(6, ' ')).substr(0, 8) + " ¡";
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(head, 0) != 0) ++at;
    ASSERT_LT(at + 7, lines.size());
    const auto field = [&](std::size_t line, int j) { return lines[at + line].substr(12 + 10 * static_cast<std::size_t>(j), 10); };
    EXPECT_EQ(field(1, 0), "     60.00");
    EXPECT_EQ(field(2, 0), "      1.41");
    EXPECT_EQ(field(3, 0), "      1.41");
    EXPECT_EQ(field(6, 0), "    -16.97");
    EXPECT_EQ(field(7, 0), "    -11.31");
    EXPECT_EQ(field(6, 2), "     15.56");
    EXPECT_EQ(field(7, 2), "     -7.07");
}

// The turned panel column of the generator: the first panel's start column
// 101 stands on a rectangle turned by 36.87 degrees (/57.295 = 0.64351 rad,
// c' = 0.8, s' = 0.6) and is shared by the counted panels 1 and 7 (w = 2).
// The panel's G case holds only that column's moments, Mx = 10 and My = 5
// (the panel's own moments and both end columns' axial forces 0, the end
// column's moments 0), so its G totals are the turned share alone:
// Mx = (0.8 x 10 - 0.6 x 5) / 2 = 2.50, My = (0.6 x 10 + 0.8 x 5) / 2 = 5.00.
// Unturned they would be 5.00 and 2.50.
class TurnedPanelColumnTest : public PanelReactionsTurnTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.turnedPanelColumn = true;
        return spec;
    }
};

TEST_F(TurnedPanelColumnTest, TheTurnedColumnTurnsItsShare) {
    const std::int32_t column = beam.Get(model::BeamRecord::StartColumn);
    ASSERT_EQ(first, 1);
    ASSERT_EQ(model::Model.ColumnTable[column].Number, 101);
    const model::NodeEntry& node = model::Model.NodeTable[1];
    ASSERT_EQ(node.Kind, 1);
    ASSERT_FLOAT_EQ(node.Angle, 36.87f);
    VM col;
    rt::Get(model::ColumnFileNo, column, col);
    ASSERT_FLOAT_EQ(col.Get(VM::BottomMomentX, 1), 10.0f);
    ASSERT_FLOAT_EQ(col.Get(VM::BottomMomentY, 1), 5.0f);
    ASSERT_FLOAT_EQ(col.Get(VM::AxialForce, 1), 0.0f);
    ASSERT_FLOAT_EQ(panel.Get(VM::BottomMomentX, 1), 0.0f);
    const auto [mx, my] = Moments();
    EXPECT_NEAR(mx, 2.5, 0.006);
    EXPECT_NEAR(my, 5.0, 0.006);
}

}  // namespace
}  // namespace dralip::test
