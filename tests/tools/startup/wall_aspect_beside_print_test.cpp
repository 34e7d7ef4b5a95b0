// Hw/Lw of the wall-like columns, the viewer's capacity ratio table beside
// the printed one on the same existing demo building (the printing program
// run headless on its performance chapters). The Y wall of the front right
// column line, 150 cm deep in storeys 2 and 3, stands on the basement
// storey's column: its stack runs from the foot of storey 1 (level 0) to
// the top of storey 3 (9 m), and the basement level is 3 m, so both
// tables count its height from the basement level: Hw = 9 − 3 = 6 m and
// Hw/Lw = 100 · 6 / 150 = 4.00 (from the foot it would be 6.00).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"

namespace virmon::test {
namespace {

// Per member label of the table "KOLONLARIN r KAPASİTE ORANI" the Hw/Lw
// text of its corrosion line; `cells` splits a row at its rules.
template <typename Split>
std::map<std::string, std::string> AspectTexts(const std::vector<std::string>& lines, Split cells) {
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("r KAPAS") == std::string::npos) ++i;
    std::string member;
    for (; i < lines.size(); ++i) {
        if (lines[i].find("KIRISLER") != std::string::npos || lines[i].find("KİRİŞLER") != std::string::npos) break;
        const std::size_t at = lines[i].find("Hw/Lw=");
        if (at != std::string::npos && !member.empty()) {
            out[member] = lines[i].substr(at + 6, 4);
            continue;
        }
        const std::vector<std::string> c = cells(lines[i]);
        if (c.size() >= 3 && rt::Trim(c[2]) == "-X") member = rt::Trim(c[1]);
    }
    return out;
}

class WallAspectBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.wallShearChecks = true;
        return s;
    }
};

TEST_F(WallAspectBesidePrint, BothTablesCountTheStackFromTheBasementLevel) {
    const std::map<std::string, std::string> printed = AspectTexts(
        TextLines(PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4)), [](const std::string& l) { return RowCells(l); });
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::vector<std::string> lines = ViewerCapacityRatioLines();
    const std::map<std::string, std::string> shown = AspectTexts(lines, ViewerRowCells);
    ASSERT_FALSE(shown.empty());
    int wall = 0;
    for (const auto& [member, aspect] : shown) {
        const auto found = printed.find(member);
        ASSERT_NE(found, printed.end()) << member;
        EXPECT_EQ(aspect, found->second) << member;
        if (aspect == "4.00") ++wall;
    }
    EXPECT_EQ(wall, 2);  // the Y wall's storeys 2 and 3
}

}  // namespace
}  // namespace virmon::test
