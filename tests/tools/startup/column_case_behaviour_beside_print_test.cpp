// The ductile or brittle mark of a column's case, the viewer's capacity ratio
// table beside the printed one (the printing program run headless on its
// performance chapters) on the demo's existing building with two columns
// kept ductile by the class-7 rules (BuildingSpec::linearSteelColumns): the
// second column of a class-7 material, and the sixth, a wall in X brittle in
// shear in its X cases, whose companion is the second. Both tables take the
// overrides from the one routine, so both mark every case of the two
// ductile, although both show the sixth column's X cases with Ve above Vr.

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

// The cells of a case row: Ve 3, Vr 4, the mark 5.
double Ve(const std::vector<std::string>& c) { return rt::Val(c[3]); }
double Vr(const std::vector<std::string>& c) { return rt::Val(c[4]); }
std::string Mark(const std::vector<std::string>& c) { return rt::Trim(c[5]); }

class ColumnCaseBehaviourBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.panelChecks = s.linearSchedules = true;
        s.capacityCodes = true;  // the second column's joint failed its check
        s.linearSteelColumns = true;
        return s;
    }
};

TEST_F(ColumnCaseBehaviourBesidePrint, BothTablesKeepTheClassSevenColumnsDuctile) {
    const RatioTableRows printed = CapacityRatioTableRows(TextLines(PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4)),
                                                          [](const std::string& l) { return RowCells(l); });
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const RatioTableRows shown = CapacityRatioTableRows(ViewerCapacityRatioLines(), ViewerRowCells);
    ASSERT_FALSE(shown.empty());
    for (const std::string member : {"S102", "S106"}) {
        SCOPED_TRACE(member);
        const auto p = printed.find(member);
        const auto v = shown.find(member);
        ASSERT_NE(p, printed.end());
        ASSERT_NE(v, shown.end());
        ASSERT_EQ(p->second.size(), 4u);
        ASSERT_EQ(v->second.size(), 4u);
        for (const char* dir : {"-X", "+X", "-Y", "+Y"}) {
            SCOPED_TRACE(dir);
            EXPECT_EQ(Mark(p->second.at(dir)), "SN");
            EXPECT_EQ(Mark(v->second.at(dir)), "SN");
        }
        if (member == "S106") {
            for (const char* dir : {"-X", "+X"}) {
                SCOPED_TRACE(dir);
                EXPECT_GT(Ve(p->second.at(dir)), Vr(p->second.at(dir)));
                EXPECT_GT(Ve(v->second.at(dir)), Vr(v->second.at(dir)));
            }
        }
    }
}

}  // namespace
}  // namespace virmon::test
