// The single footing sheet on the demo's footings, read through the
// viewer's start-up: the drawn texts against golden texts reviewed by hand
// (two columns on an eccentric footing, punching carried by tie beams, a
// concrete stress over the strength, top bars in one direction, a passing
// footing), the verdict and the re-sizing buttons, and the rules of the soil
// stress table and of the edge distances on small soil files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/resize_buttons_window.h"
#include "virmon/foundation/single_footing_resize.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/foundation/single_footing_sheet.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using model::SoilRecord;
namespace ff = model::foundationfields;

class SingleFootingSheetTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
    static std::vector<std::int32_t> Footings() {
        std::vector<std::int32_t> out;
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind) out.push_back(n);
        }
        return out;
    }
    std::string Draw(std::int32_t record) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawSingleFootingSheet(record);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            window->EKR[0].Surface().SavePicture(std::string(d) + "/single_footing_" + std::to_string(record) + ".png");
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\r\n";
        return text;
    }
};

TEST_F(SingleFootingSheetTest, SheetsOfTheDemoFootings) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> footings = Footings();
    ASSERT_GE(footings.size(), 4u);
    ASSERT_EQ(footings[0], 2);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        std::string text;
        for (std::size_t i = 0; i < 4; ++i) text += (i ? "----\r\n" : "") + Draw(footings[i]);
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/single_sheets_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text);
    }
}

// The verdict: a footing is re-sized when its punching or its concrete
// fails, unless tie beams carry the punching; a failing one opens the
// re-sizing buttons with its record and keeps its height for a cancel.
TEST_F(SingleFootingSheetTest, TheVerdictMarksAFailingFootingAndOpensTheResizeButtons) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> footings = Footings();
    ASSERT_GE(footings.size(), 4u);
    for (const std::int32_t n : footings) {
        FoundationResize = FoundationResizeState{};
        Draw(n);
        FR r;
        rt::Get(FoundationFileNo, n, r);
        const std::int32_t f = r.Get(FR::FoundationNumber);
        const TD& d = FoundationDesign.Design[0];
        const double fck = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
        const bool concrete = d.Get(TD::Concrete(1)) >= fck || d.Get(TD::Concrete(3)) >= fck;
        const bool punching = d.Get(TD::PunchingResistance) < d.Get(TD::PunchingDemand);
        const bool adequate = (!concrete && !punching) || d.Get(TD::TieBeamPunching) != 0;
        EXPECT_EQ(ff::FootingCheckFlag(f), adequate ? 0 : 1) << n;
        EXPECT_EQ(FoundationResize.Open, !adequate) << n;
        if (!adequate) {
            EXPECT_EQ(FoundationResize.Kind, 8);
            EXPECT_EQ(FoundationResize.Record, n);
            EXPECT_EQ(FootingHeightBeforeResize, ff::FootingThickness(f));
            EXPECT_NE(OpenSizeToolWindow(), nullptr);
            CancelFoundationResize();
            CloseSizeToolWindow();
            EXPECT_EQ(ff::FootingThickness(f), FootingHeightBeforeResize);
        }
    }
}

// Small soil files: one joint's records with the values of the cases.
std::vector<std::uint8_t> SoilBytes(const std::vector<SoilRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const SoilRecord& r : records) bytes.insert(bytes.end(), r.data(), r.data() + SoilRecord::Size);
    return bytes;
}
SoilRecord Soil(int joint, int kind, std::initializer_list<std::pair<int, float>> values) {
    SoilRecord r;
    r.Set(SoilRecord::Joint, std::int16_t(joint));
    r.Set(SoilRecord::Direction, std::int16_t(kind));
    for (const auto& [k, x] : values) r.Set(SoilRecord::Values, k, x);
    return r;
}

TEST(FootingSoilStresses, TheRulesOfTheTableColumns) {
    FoundationSheetValues plain;
    plain.SoilStressFactor = 1;
    FoundationSheetValues table = plain;
    table.UseLoadCombinationTable = 1;
    FoundationSheetValues vertical1 = table;
    vertical1.VerticalSeismicMode = 1;
    vertical1.SpectralSds = 0.5;
    FoundationSheetValues vertical2 = table;
    vertical2.VerticalSeismicMode = 2;
    vertical2.SpectralSds = 0.5;
    FoundationSheetValues vertical1Plain = plain;
    vertical1Plain.VerticalSeismicMode = 1;
    vertical1Plain.SpectralSds = 0.5;
    FoundationSheetValues mode2 = plain;
    mode2.AnalysisCaseMode = 2;
    // Joint 7: gradients in x (kind 2), then its stress record.
    const std::vector<SoilRecord> joint7 = {
        Soil(7, 2, {{1, -2}, {2, 1}, {9, 1}, {10, 4}, {13, 3}}),
        Soil(7, 3, {{1, -10}, {2, 5}, {9, 6}, {10, 4}, {13, -2}, {14, 3}, {20, -4}, {21, 9}}),
    };
    struct Case {
        const char* name;
        FoundationSheetValues values;
        double distance;
        double G, Q, E, W;
    };
    const std::vector<Case> cases = {
        // Under the column: |A| of dead and live, the largest earthquake and wind.
        {"under the column", table, 0, 10, 5, 6, 3},
        // Plain mode shows the axis values; slot 10 (4 + 4) beats slot 9 (6 + 1)
        // at 1 m, so its axis value 4 is shown; wind slot 13 (2 + 3) beats 14 (3).
        {"plain mode at the left edge", plain, 1, 10, 5, 4, 2},
        // The table mode adds the distance part: the left edge of a 2 m footing.
        {"the left edge", table, 1, 12, 6, 8, 5},
        // Towards the right edge the gradient part is taken off; slot 9 governs.
        {"the right edge", table, -1, 8, 4, 5, 3},
        // The vertical earthquake from the shown dead load (with its distance part).
        {"vertical earthquake from the dead load", vertical1, 1, 12, 6, 8 + 0.2 * 0.5 * 12, 5},
        // ... or from load case 20 of the stress record, signed.
        {"vertical earthquake of its own case", vertical2, 1, 12, 6, 8 + 0.2 * 0.5 * -4, 5},
        // Only with the table mode.
        {"no vertical earthquake in plain mode", vertical1Plain, 0, 10, 5, 6, 3},
        // Cases 21 and 22 are earthquakes of the second analysis mode.
        {"further earthquake cases", mode2, 0, 10, 5, 9, 3},
    };
    model::SoilJointIndex soil;
    const std::vector<std::uint8_t> bytes = SoilBytes(joint7);
    soil.BuildFromBytes(bytes);
    for (const Case& c : cases) {
        const FootingSoilColumn r = FootingSoilStressColumn(soil, 7, 2, c.distance, c.values);
        ASSERT_TRUE(r.Found) << c.name;
        EXPECT_DOUBLE_EQ(r.G, c.G) << c.name;
        EXPECT_DOUBLE_EQ(r.Q, c.Q) << c.name;
        EXPECT_DOUBLE_EQ(r.E, c.E) << c.name;
        EXPECT_DOUBLE_EQ(r.W, c.W) << c.name;
    }
    // Equal sums over the earthquake cases keep case 9 (4 + 1 against 5 + 0).
    {
        model::SoilJointIndex tie;
        const std::vector<std::uint8_t> b = SoilBytes({Soil(8, 2, {{9, 1}}), Soil(8, 3, {{9, 4}, {10, -5}})});
        tie.BuildFromBytes(b);
        EXPECT_DOUBLE_EQ(FootingSoilStressColumn(tie, 8, 2, 1, plain).E, 4);
    }
    // A joint without its stress record, an empty file: an empty column.
    {
        model::SoilJointIndex none;
        const std::vector<std::uint8_t> b = SoilBytes({Soil(9, 2, {{1, 5}})});
        none.BuildFromBytes(b);
        EXPECT_FALSE(FootingSoilStressColumn(none, 9, 2, 1, table).Found);
        EXPECT_FALSE(FootingSoilStressColumn(model::SoilJointIndex{}, 9, 2, 1, table).Found);
    }
    // A joint without a gradient of the kind has no distance part, whatever
    // an earlier joint held.
    {
        model::SoilJointIndex two;
        const std::vector<std::uint8_t> b = SoilBytes({Soil(7, 2, {{1, 50}}), Soil(7, 3, {{1, 1}}), Soil(8, 3, {{1, 2}})});
        two.BuildFromBytes(b);
        EXPECT_DOUBLE_EQ(FootingSoilStressColumn(two, 7, 2, 1, table).G, 51);
        EXPECT_DOUBLE_EQ(FootingSoilStressColumn(two, 8, 2, 1, table).G, 2);
    }
}

TEST(FootingSoilStresses, EdgeDistancesOfTheColumnPlacements) {
    const model::FootingColumnExtents column{20, 30, 15, 25};  // cm left, right, top, bottom
    struct Case {
        const char* name;
        std::int32_t modeX, modeY;
        FootingEdgeDistances expected;
    };
    const Case cases[] = {
        // A centred 2 m by 3 m footing: half of each size.
        {"centred", 0, 0, {1, 1, 1.5, 1.5}},
        // Code 1: the column's right (bottom) face on the right (bottom) edge.
        {"flush right and bottom", 1, 1, {1.7, 0.3, 2.75, 0.25}},
        // Code 2: its left (top) face on the left (top) edge.
        {"flush left and top", 2, 2, {0.2, 1.8, 0.15, 2.85}},
    };
    for (const Case& c : cases) {
        const FootingEdgeDistances e = model::FootingEdgeDistancesOf(200, 300, c.modeX, c.modeY, column);
        EXPECT_DOUBLE_EQ(e.Left, c.expected.Left) << c.name;
        EXPECT_DOUBLE_EQ(e.Right, c.expected.Right) << c.name;
        EXPECT_DOUBLE_EQ(e.Top, c.expected.Top) << c.name;
        EXPECT_DOUBLE_EQ(e.Bottom, c.expected.Bottom) << c.name;
    }
    // The plan figure's column axis: the same places.
    EXPECT_DOUBLE_EQ(model::FootingColumnAxis(200, 1, 20, 30), 170);
    EXPECT_DOUBLE_EQ(model::FootingColumnAxis(200, 2, 20, 30), 20);
    EXPECT_DOUBLE_EQ(model::FootingColumnAxis(200, 0, 20, 30), 95);
}

}  // namespace
}  // namespace virmon::test
