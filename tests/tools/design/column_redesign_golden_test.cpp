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
#include "virmon/column_results/column_redesign.h"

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

}  // namespace
}  // namespace virmon::test
