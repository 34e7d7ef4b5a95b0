// The openings of a wall panel in the risky-building report: the axial
// stress table and the shear-wall check take Ac less the thickness times the
// length of each opening of kind 2 on the panel, the opening table read from
// its first entry to the first that names no member. On the demo's risky
// building (2019 rules) with its panel walls, read through the real
// readers: the 30 cm Y panel P210 of the second storey, 4.30 m long with its
// end lengths (30 x 430 = 12900 cm2), holds a window of 100 cm.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/risk/risky_demo_project.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class PanelOpenings : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open("TBDY2018", 1, 0, "--panel-walls"));
        const model::ProjectModel& m = model::Model;
        for (int k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k)
            if (m.OpeningTable[k].V2 == 2) window = k;
        ASSERT_GT(window, 0) << "the demo's panel window";
        const model::OpeningEntry& o = m.OpeningTable[window];
        ASSERT_EQ(o.V4, 100);
        ASSERT_EQ(m.BeamTable[o.V1].Width, 30);
        label = "\xA1" + common::ElementLetter("P") + (common::ElementName(m.BeamTable[o.V1].Number, m.BeamDivisor) + "      ").substr(0, 6) + "\xA1";
        ASSERT_EQ(label, "\xA1P210   \xA1");
    }
    void TearDown() override { Close(); }
    // The first report line that begins with `start`.
    static std::string LineOf(const ReportLineList& lines, const std::string& start) {
        for (const auto& l : lines.lines)
            if (l.first.rfind(start, 0) == 0) return l.first;
        return "";
    }
    int window = 0;
    std::string label;
};

// With the window: Ac = 12900 - 30 x 100 = 9900 cm2; sigma = 15.00 x 1000 /
// 9900 = 1.515 -> 1.52; nu = 15.00 x 1000 / (9900 x 250) = 0.00606 -> 0.006;
// Vc = 0.65 fctm Ac / 1000 with fctm = 1.106 x sqrt(250) = 17.4875, so the
// 3000 cm2 take 0.65 x 17.4875 x 3000 / 1000 = 34.10 t off Vc and
// 34.10 x 0.9 (the data level factor) = 30.69 t off VrX: 194.64 - 30.69 =
// 163.95. Without it (kind 1, another member's, or after the entry that ends
// the table): Ac 12900, sigma 15.00 x 1000 / 12900 = 1.16, nu 0.00465 -> 0.005,
// VrX 194.64.
TEST_F(PanelOpenings, OnlyAKindTwoOpeningOfThePanelBeforeTheTablesEndCounts) {
    model::ProjectModel& m = model::Model;
    const model::OpeningEntry kept = m.OpeningTable[window];
    const std::string whole = "   15.00\xA1    0.00\xA1   15.00\xA1 12900\xA1   250\xA1       1.16    \xA1";
    const std::string wholeCheck = "-X\xA1   15.00\xA1" "0.00/194.64=0.00    \xA1" "B\xA1   0.005 \xA1";
    const struct {
        const char* name;
        void (*edit)(model::ProjectModel&, int, const model::OpeningEntry&);
        std::string row, check;
    } cases[] = {
        {"the window", [](model::ProjectModel&, int, const model::OpeningEntry&) {},
         "   15.00\xA1    0.00\xA1   15.00\xA1  9900\xA1   250\xA1       1.52    \xA1",
         "-X\xA1   15.00\xA1" "0.00/163.95=0.00    \xA1" "B\xA1   0.006 \xA1"},
        {"kind 1", [](model::ProjectModel& p, int k, const model::OpeningEntry&) { p.OpeningTable[k].V2 = 1; }, whole,
         wholeCheck},
        {"another member", [](model::ProjectModel& p, int k, const model::OpeningEntry&) { p.OpeningTable[k].V1 = 25; },
         whole, wholeCheck},
        {"after the end",
         [](model::ProjectModel& p, int k, const model::OpeningEntry& o) {
             p.OpeningTable[k] = model::OpeningEntry{};
             p.OpeningTable[k + 1] = o;
         },
         whole, wholeCheck},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.OpeningTable[window] = kept;
        m.OpeningTable[window + 1] = model::OpeningEntry{};
        c.edit(m, window, kept);
        ReportLineList lines;
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
        EXPECT_EQ(LineOf(lines, label + "   15.00\xA1    0.00"), label + c.row);
        EXPECT_EQ(LineOf(lines, label + "-X\xA1").substr(0, label.size() + c.check.size()), label + c.check);
    }
}

}  // namespace
}  // namespace virmon
