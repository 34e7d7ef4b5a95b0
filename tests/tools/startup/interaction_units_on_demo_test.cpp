// The interaction diagram of a demo column in a project that gives moments in
// kN·m and forces in tonnes (options 3.1 and 3.2, read by the start-up).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

// Starts the demo with its unit options set, draws one column's diagram into a recorded picture
// and checks the unit names in the drawn texts and in the first stored result line.
class InteractionUnitsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = "3.1=1 3.2=0";
        return s;
    }
};

TEST_F(InteractionUnitsOnDemo, MomentsInKilonewtonMetresForcesInTonnes) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // Fatal checks: unless the start-up took both options over, the unit texts below would prove
    // nothing.
    ASSERT_EQ(model::Options.MomentUnitSwitch(), 1);
    ASSERT_EQ(model::Options.ForceUnitSwitch(), 0);
    ASSERT_NE(common::NumberText.MomentUnitFactor, 1);
    ASSERT_EQ(model::Options.ForceUnitFactor, 1);
    std::int32_t column = 0;
    // Takes the first column of shape kind 1 with profile number 0; column stays 0 if there is
    // none, since the table is searched from 1.
    for (std::int32_t c = 1; c <= Model.ColumnTotal && column == 0; ++c)
        if (ColumnShapeKindOf(c) == 1 && Model.ColumnTable[c].ProfileNumber == 0) column = c;
    ASSERT_GT(column, 0);
    gui::Picture plot{900, 690};
    plot.SetScaleMode(gui::vbPixels);
    gui::DrawRecorder rec;
    plot.AttachRecorder(&rec);
    // The shared pointer must be put back before plot, a local, goes out of scope, or it would
    // dangle.
    gui::Picture* const kept = SheetHost.Tool1Picture;
    SheetHost.Tool1Picture = &plot;
    ColumnInteractionDiagram(column, plot);
    SheetHost.Tool1Picture = kept;
    plot.AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    // Matches a whole drawn text, so both spaces in "N  (t)" count.
    const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("N  (t)")) << rec.Dump();
    EXPECT_TRUE(has("M (kNm)")) << rec.Dump();
    ASSERT_FALSE(InteractionDiagram.Lines.empty());
    const std::string& line = InteractionDiagram.Lines[0];
    // The last four characters include the space that parts the unit from its number.
    EXPECT_EQ(line.substr(line.size() - 4), " kNm") << line;
}

}  // namespace
}  // namespace virmon::test
