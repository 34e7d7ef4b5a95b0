// A column's stored design code names a load combination of the table the
// design ran with; the project's table read later may hold fewer rows (the
// engineer replaced the project's code table, or the design came from a
// table of more rows). The design moments of the column sheets then take a
// combination past the table as none: the project's own ".COD" of fewer rows
// written over the default demo, read again by the viewer's start-up.

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr std::int32_t CombinationBits = 1 << 23;
// A seismic design case's code as the design writes it: the top end
// (bit 0), the live load (case 2, bit 2) and the X earthquake (case 9, bit 9).
constexpr std::int32_t SeismicCode = (1 << 9) + (1 << 2) + 1;

// The design moment of case `designCase` of column `column` from its records
// and the sheet's line that explains it, with the stored design code
// replaced by a seismic code of combination `combination` when that is 0 or
// more.
struct Moment {
    double value = 0;
    std::string text;
};
Moment DesignMoment(std::int32_t column, std::int32_t designCase, std::int32_t combination = -1) {
    VM col;
    VR bars;
    rt::Get(ColumnFileNo, column, col);
    rt::Get(VerticalRebarFileNo, column, bars);
    if (combination >= 0) bars.Set(VR::DesignCombinationCode(designCase), SeismicCode + combination * CombinationBits);
    Moment m;
    RigidZoneMoments(col, bars, designCase, m.value, m.text, 0, 0);
    return m;
}

// Combination 4 of the card's table is 0.9 G + E: the sheet explains a
// seismic case's moment by it with other factors than the plain ones
// (G + Q + E; the demo's columns carry no gravity end moments, so the value
// itself is the earthquake's either way).
constexpr std::int32_t Combination = 4;

TEST_F(StartupFixture, ACombinationPastTheProjectsTableCountsAsNone) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(ColumnFactors.UserCombinationCount, 8);
    std::int32_t column = 0, designCase = 0;
    Moment named, plain;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c) {
        for (const std::int32_t k : {2, 4}) {
            VR bars;
            rt::Get(VerticalRebarFileNo, c, bars);
            named = DesignMoment(c, k, Combination);
            plain = DesignMoment(c, k, 0);
            if (named.text != plain.text && plain.value != 0) {
                column = c, designCase = k;
                break;
            }
        }
    }
    ASSERT_GT(column, 0);
    // The design stored combination 4 in the case's code.
    VR bars;
    rt::Get(VerticalRebarFileNo, column, bars);
    bars.Set(VR::DesignCombinationCode(designCase), SeismicCode + Combination * CombinationBits);
    rt::Put(VerticalRebarFileNo, column, bars);
    EXPECT_EQ(DesignMoment(column, designCase).text, named.text);
    EXPECT_NE(named.text.find("0.9"), std::string::npos) << named.text;

    // The project's own table: the card's rows before combination 4.
    const std::string card = testing_support::ReadFile(program + "/ZOV4.COD");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < card.size();) {
        const std::size_t end = card.find('\n', at);
        lines.push_back(card.substr(at, (end == std::string::npos ? card.size() : end) - at));
        at = end == std::string::npos ? card.size() : end + 1;
    }
    ASSERT_GE(lines.size(), 10u);
    std::string own = std::to_string(Combination - 1) + "\r\n";
    for (std::int32_t r = 1; r < Combination; ++r) own += lines[static_cast<std::size_t>(r)] + "\n";
    for (std::size_t r = 9; r < lines.size(); ++r) own += lines[r] + "\n";
    const std::string base = Paths.ProjectBasePath;
    window.reset();
    CloseViewerRun();
    testing_support::WriteFile(base + ".COD", own);
    ResetStates();
    Startup.ExeFolder = program;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(ColumnFactors.UserCombinationCount, Combination - 1);
    rt::Get(VerticalRebarFileNo, column, bars);
    ASSERT_EQ(bars.Get(VR::DesignCombinationCode(designCase)) / CombinationBits, Combination);
    const Moment after = DesignMoment(column, designCase);
    EXPECT_EQ(after.text, plain.text) << "column " << column << " case " << designCase;
    EXPECT_NEAR(after.value, plain.value, 1e-6);
}

}  // namespace
}  // namespace virmon::test
