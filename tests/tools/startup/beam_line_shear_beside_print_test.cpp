// The beam lines' shear capacities Vr of the capacity ratio tables, the
// viewer's beside the printed one on the same existing demo building (the
// printing program run headless on its performance chapters). Both take a
// line's two Vr from the one beam line shear routine, with the concrete of
// each end's own record and the stirrups, bar loss and knowledge factor of
// its first record, so every Ve/Vr cell of a line shows the same Vr. The Ve
// beside it is not compared: the two tables take the seismic shear of a
// case each by its own rules.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"

namespace virmon::test {
namespace {

// Per beam line label, case (-X, +X, -Y, +Y) and end (left, right) the Vr
// of its Ve/Vr cell ("Ve/Vr=ratio") in the beam capacity ratio table; the
// lines whose section cannot be judged ("-") are left out. `cells` splits a
// row at its rules.
using LineShears = std::map<std::string, double>;
template <typename Split>
LineShears BeamRatioShears(const std::vector<std::string>& lines, Split cells) {
    LineShears out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("r KAPAS") == std::string::npos) ++i;
    while (i < lines.size() && lines[i].find("KİRİŞLERİN r KAPAS") == std::string::npos && lines[i].find("KIRISLERIN r KAPAS") == std::string::npos) ++i;
    std::string member;
    for (; i < lines.size(); ++i) {
        const std::vector<std::string> c = cells(lines[i]);
        if (c.size() < 12) continue;
        const std::string dir = rt::Trim(c[2]), end = rt::Trim(c[3]);
        if (dir != "-X" && dir != "+X" && dir != "-Y" && dir != "+Y") continue;
        if (end != "Sol" && end != "Lft" && end != "Sag" && end != "Rgt") continue;
        const std::string first = rt::Trim(c[1]);
        if (first.size() > 1 && (first[0] == 'K' || first[0] == 'M' || first[0] == 'B') && first[1] >= '0' && first[1] <= '9') member = first;
        const std::size_t slash = c[5].find('/'), equals = c[5].find('=');
        if (member.empty() || slash == std::string::npos || equals == std::string::npos || equals < slash) continue;
        out[member + " " + dir + " " + (end == "Sol" || end == "Lft" ? "left" : "right")] = rt::Val(c[5].substr(slash + 1, equals - slash - 1));
    }
    return out;
}

class BeamLineShearBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
};

TEST_F(BeamLineShearBesidePrint, BothTablesShowTheSameShearCapacities) {
    const LineShears printed = BeamRatioShears(TextLines(PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4)),
                                               [](const std::string& l) { return RowCells(l); });
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const LineShears shown = BeamRatioShears(ViewerCapacityRatioLines(), ViewerRowCells);
    ASSERT_FALSE(shown.empty());
    int compared = 0, lines = 0;
    std::string last;
    for (const auto& [key, Vr] : shown) {
        SCOPED_TRACE(key);
        const auto p = printed.find(key);
        ASSERT_NE(p, printed.end());
        EXPECT_NEAR(Vr, p->second, 0.0051);
        EXPECT_GT(Vr, 0);
        ++compared;
        const std::string member = key.substr(0, key.find(' '));
        if (member != last) ++lines, last = member;
    }
    EXPECT_EQ(compared, static_cast<int>(printed.size()));
    EXPECT_GE(lines, 8);
}

}  // namespace
}  // namespace virmon::test
