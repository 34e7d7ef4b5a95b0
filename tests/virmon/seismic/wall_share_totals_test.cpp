#include "virmon/seismic/wall_share_totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/storey_rows_fixture.h"
#include "virmon/seismic/wall_panel_base_check.h"

namespace virmon {
namespace {

// The summary file's R line carries its numbers as the line writer prints
// them: a blank before and one after, no zero before the point.
TEST(BehaviourFactorSummaryLine, NumbersInTheLineWritersForm) {
    struct Case {
        int english;
        float r;
        double eccentricity;
        const char* line;
    } cases[] = {
        {1, 8, 0.05, "R= 8 , seismic load eccentricity % 5  taken.     "},
        {1, 8, 0.005, "R= 8 , seismic load eccentricity % .5  taken.     "},
        {0, 6.5f, 0.1, "R= 6.5 , Deprem eksantirisitesi= % 10  alinmistir."},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        EXPECT_EQ(BehaviourFactorSummaryLine(c.r, c.eccentricity), c.line);
    }
    common::Language = common::LanguageState{};
}

// A building without shear walls under TDY97: the wall tables give way to
// the line that no wall was found, but the high-ductility requirement
// written before them stays (zone 1, I below 1.4, no wall share, R 4).
TEST(WallShareTotals, WithoutWallsTheHighDuctilityRequirementStays) {
    struct Case {
        int code;
        const char* requirement;
    } cases[] = {
        {1, "    If building have àm=0, must be HD. "},
        {5, "    If building have às=0, must be HD. "},
    };
    for (const Case& c : cases) {
        SeismicReportInputs in;
        testing_rows::SetThreeStoreyRows(in);
        in.RigidBaseX = in.RigidBaseY = 3;
        in.SeismicCode = c.code;
        in.Rx = in.Ry = 4;
        in.A = 0.4f;
        in.I = 1.0f;
        std::vector<BaseColumn> columns;
        const std::vector<BasePanel> panels;
        const std::vector<ArrangementMember> members;
        const BaseCheckInputs check;
        StoreyForceSource source{{{2, 1, 1, true}}, &columns, &check, &panels, &members};
        ReportLineList out;
        StoreyForceResults result;
        StoreySeismicForces(out, in, source, result, 0);
        std::vector<std::string> t;
        for (const auto& l : out.lines) t.push_back(l.first);
        const auto at = std::find(t.begin(), t.end(), c.requirement);
        ASSERT_NE(at, t.end()) << c.code;
        ASSERT_GE(at - t.begin(), 1);
        EXPECT_EQ(*(at - 1), "");
        ASSERT_LT(at + 1, t.end());
        EXPECT_EQ(*(at + 1), "    ShearWall not found in building. ") << c.code;
        // Nothing of the storey table is left before it.
        EXPECT_EQ(at - t.begin(), 1) << c.code;
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon
