// The assessment-data lines of the nonlinear hinge report heading on
// hand-set project values: the stirrup hook line follows bit value 16 of the
// detailing word's whole part (never the joint check bit of the option word) (16.7 closes at 90 degrees, 15.9 at 135),
// the connection shear line stands only below the 2018 code, and a project
// that is no existing-building assessment writes none of the block.

#include "virmon/performance/hinge_performance_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

std::string StirrupLine(const ReportLineList& out) {
    for (const auto& [text, colour] : out.lines)
        if (text.rfind("STIRRUP HOOKS CLOSING ANGLE", 0) == 0) return text;
    return {};
}

class HingeHeadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Model.OptionBit1 = 1;
        model::Model.SpectrumCodeFlag = 0;
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
    }
};

TEST_F(HingeHeadingTest, TheStirrupHookLineReadsTheWholePartOfTheDetailingWord) {
    struct Case {
        float word;
        const char* value;
    };
    for (const Case c : {Case{16.7f, "90°,  ïsh %30 REDUCTION"}, Case{15.9f, "135°"}, Case{17.0f, "90°,  ïsh %30 REDUCTION"},
                         Case{0.0f, "135°"}, Case{4.0f, "135°"}, Case{20.0f, "90°,  ïsh %30 REDUCTION"}}) {
        model::Model.Setting6_8 = c.word;
        // Value 16 of the existing-building word is the joint check, not the hooks.
        model::Model.OptionBits = 17;
        model::Model.OptionBit16 = 1;
        ReportLineList out;
        NonlinearHeadingData(out);
        const std::string line = StirrupLine(out);
        ASSERT_GE(line.size(), 57u) << c.word;
        EXPECT_EQ(line.substr(55, 2), ": ");
        EXPECT_EQ(line.substr(57), c.value) << c.word;
    }
}

TEST_F(HingeHeadingTest, TheConnectionShearLineStandsOnlyBelowTheNewCodeAndNoBlockOutsideAnAssessment) {
    auto has = [](const ReportLineList& out, const std::string& head) {
        for (const auto& [text, colour] : out.lines)
            if (text.rfind(head, 0) == 0) return true;
        return false;
    };
    model::Options.Value[22][3] = 5;
    ReportLineList old;
    NonlinearHeadingData(old);
    EXPECT_TRUE(has(old, "BEAM-COLUMN CONNECTION SHEAR CHECK"));
    model::Options.Value[22][3] = 6;
    ReportLineList current;
    NonlinearHeadingData(current);
    EXPECT_FALSE(has(current, "BEAM-COLUMN CONNECTION SHEAR CHECK"));
    EXPECT_TRUE(has(current, "MEMBER CRACK SECTION ANALYSIS"));
    model::Model.OptionBit1 = 0;
    ReportLineList none;
    NonlinearHeadingData(none);
    EXPECT_TRUE(none.lines.empty());
}

}  // namespace
}  // namespace virmon
