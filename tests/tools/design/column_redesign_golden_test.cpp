// The single-column redesign on the demo project with its column variety:
// the ".SMX" records of a wall-like column, a hollow circular column, an
// ordinary column and a jacketed column after RedesignColumn with mode 1,
// dumped field by field and compared with a golden file
// (tests/fixtures/design/redesign.SMX.txt; ZOV_UPDATE_GOLDEN=1 rewrites
// it), and every other record left byte for byte as it was.

#include <sstream>
#include <string>

#include "golden_dump.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "tools/startup/startup_fixture.h"
#include "model/libraries/libraries.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

class RedesignGoldenTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(RedesignGoldenTest, ChosenColumnsMatchTheirGoldenRecords) {
    // The full minimum web ratio of the walls, not the reduced one the
    // other start-ups take: the offer of the reduced one is declined.
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbNo);
    MemberBars.Options.WebSteelRatio = MemberBarsState{}.Options.WebSteelRatio;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string path = data + "/DEMO.SMX";
    const std::string before = testing_support::ReadFile(path);
    ASSERT_EQ(before.size() % 300, 0u);
    const int chosen[] = {1, 2, 5, 35};
    std::ostringstream out;
    for (const int c : chosen) {
        RedesignColumn(c, 1);
        model::VerticalRebarRecord r;
        rt::Get(VerticalRebarFileNo, c, r);
        out << ColumnRecordLine(c, r) << '\n';
    }
    Compare("redesign.SMX.txt", out.str());
    CloseViewerRun();
    const std::string after = testing_support::ReadFile(path);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size() / 300; ++k) {
        const bool redesigned = k + 1 == 1 || k + 1 == 2 || k + 1 == 5 || k + 1 == 35;
        if (!redesigned) {
            EXPECT_EQ(after.substr(k * 300, 300), before.substr(k * 300, 300)) << "record " << k + 1;
        }
    }
}

// The wall-like column of the demo (25 x 200, wall mark 2) with the welded
// mesh webs switched on: its web becomes a mesh of the demo's library,
// counted over the web between its end zones; with the option off it keeps
// its web bars.
class RedesignMeshTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        s.rebarLibraries = true;
        return s;
    }
};

TEST_F(RedesignMeshTest, WallLikeColumnTakesAMeshWebWhenTheOptionAsks) {
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbNo);
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(model::BarLibraries.MeshCount, 1);
    MemberBars.Options.WallMeshOption = 0;
    RedesignColumn(1, 0);
    const std::int16_t bars = model::WorkBuffers.Rebar[0].Get(model::VerticalRebarRecord::WebBarCode);
    EXPECT_GT(bars, 0);
    EXPECT_LT(bars, 10000);
    MemberBars.Options.WallMeshOption = 1;
    RedesignColumn(1, 0);
    const model::VerticalRebarRecord& r = model::WorkBuffers.Rebar[0];
    const std::int16_t code = r.Get(model::VerticalRebarRecord::WebBarCode);
    ASSERT_GT(code, 10000);
    const model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[code - 10000];
    ASSERT_GT(mesh.MeshSpacing1, 0);
    // At least one wire per spacing over the 0.2 m least web.
    EXPECT_GE(r.Get(model::VerticalRebarRecord::WebBarCount), (static_cast<int>(20 / (mesh.MeshSpacing1 / 10)) + 1) * mesh.BarsPerPlace1);
    MemberBars.Options.WallMeshOption = 0;
    CloseViewerRun();
}

}  // namespace
}  // namespace virmon::test
