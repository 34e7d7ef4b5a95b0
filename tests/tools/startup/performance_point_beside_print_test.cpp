// The building's performance point of the viewer beside the printed one on
// the same pushover demo (the printing program run headless on its
// performance chapters, which open with the nonlinear hinge report): both take the point from the one routine of the
// capacity spectrum, the viewer under the assessments' rules and the
// printer under its schedules' rules. On this regular building the top
// storey holds the largest mode component and the code (TDY2007) takes the
// importance factor as stored, so the two rules give the same point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/numtext.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/risk/performance_point.h"

namespace virmon::test {
namespace {

class PerformancePointBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.pushoverPoint = s.hingePerformance = true;
        return s;
    }
    std::string PrintedPerformance() { return PrintedText(program, settings, dir.File("PERFORMANCE.PRN"), 4); }
};

// The text after the heading's colon in the printed (Turkish) report:
// "Sd=5.0cm, Sa=0.302g ..." (Sd to a tenth of a cm, Sa to a thousandth of g).
std::string PrintedLevel(const std::vector<std::string>& lines, const std::string& heading) {
    for (const std::string& l : lines)
        if (l.rfind(heading, 0) == 0) {
            const std::size_t colon = l.find(':');
            return colon == std::string::npos ? std::string() : l.substr(colon + 1);
        }
    return "";
}

TEST_F(PerformancePointBesidePrint, BothProgramsShowTheSamePoint) {
    const std::vector<std::string> lines = TextLines(PrintedPerformance());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int compared = 0;
    for (int d = 1; d <= 2; ++d) {
        const std::string printed = PrintedLevel(lines, d == 1 ? "X YONU PERFORMANS SEVIYESI" : "Y YONU PERFORMANS SEVIYESI");
        if (printed.empty()) continue;
        double sa = 0, sd = 0;
        SpectralDisplacementDemand(d, sa, sd);
        ASSERT_GT(sd, 0) << d;
        EXPECT_NE(printed.find("Sd=" + common::FormatNum(100 * sd, "###0.0") + "cm"), std::string::npos) << printed;
        EXPECT_NE(printed.find("Sa=" + common::FormatNum(sa / 9.81, "#0.0##") + "g"), std::string::npos) << printed;
        ++compared;
    }
    EXPECT_EQ(compared, 2);
}

}  // namespace
}  // namespace virmon::test
