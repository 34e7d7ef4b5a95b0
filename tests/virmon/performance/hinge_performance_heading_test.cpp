// The assessment-data lines of the nonlinear hinge report heading on
// hand-set project values: the stirrup hook line follows bit value 16 of the
// detailing word's whole part (never the joint check bit of the option word) (16.7 closes at 90 degrees, 15.9 at 135),
// the connection shear line stands only below the 2018 code, a project
// that is no existing-building assessment writes none of the block, and the
// performance method line names the code and the modes of the analysis;
// the linear heading's structure type and masonry wall type lines.

#include "virmon/performance/hinge_performance_heading.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "virmon/performance/performance_inputs.h"
#include "common/helpers/number_text.h"
#include "virmon/seismic/seismic_values.h"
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

// The performance method line of a nonlinear analysis: TDY2007 for the
// method code 0, FEMA356 for 1, ATC40 for any other value, TBDY2018 under the
// seismic code 6 whatever the method; a single-mode analysis (0) and a
// multi-mode one (above 0) say so, one not stated (below 0) adds nothing.
// A pushover without performance points ends both direction lines with the
// no mark and the sentence.
TEST_F(HingeHeadingTest, ThePerformanceMethodLineNamesTheCodeAndTheModes) {
    model::Model.OptionBit1 = 0;  // no assessment-data block
    model::Model.Nonlinear = 1;
    struct Case {
        int code, method, modes;
        const char* text;
    };
    const Case cases[] = {
        {5, 0, 0, "TDY2007 CODE - Single mode nonlineer earthquake analysis"},
        {5, 1, 1, "FEMA356 CODE - Multi mode nonlineer earthquake analysis"},
        {5, 2, -1, "ATC40 CODE"},
        {6, 2, -1, "TBDY2018 CODE"},
        {6, 0, 2, "TBDY2018 CODE - Multi mode nonlineer earthquake analysis"},
        {8, 1, -1, "FEMA356 CODE"},
    };
    const SeismicValueState values = SeismicValues;
    for (const Case& c : cases) {
        model::Options.Value[22][3] = c.code;
        SeismicValues.PerformanceMethod = c.method;
        model::Model.AnalysisMethod = static_cast<std::int16_t>(c.modes);
        ReportLineList out;
        NonlinearHeadingData(out);
        ASSERT_EQ(out.lines.size(), 4u) << c.code;
        EXPECT_EQ(out.lines[0].first, common::PadRight("PERFORMANCE LEVEL ANALYTICAL METHOD", 55) + ": " + c.text) << c.code;
        for (const std::size_t k : {std::size_t{1}, std::size_t{2}}) {
            const std::string& line = out.lines[k].first;
            EXPECT_EQ(line.rfind(common::PadRight(k == 1 ? "X DIR. PERFORMANCE LEVEL" : "Y DIR. PERFORMANCE LEVEL", 55) + ": Sd=", 0), 0u)
                << line;
            const std::string end = "cm\xF1 be of essential target performance  ";
            EXPECT_EQ(line.substr(line.size() - end.size()), end) << line;
        }
    }
    SeismicValues = values;
}

// The linear heading's structure type line (risky-building rules under the
// 2018 codes) by the building kind's bits, and the wall type line of a
// masonry building from the wall unit code of its first masonry material
// class; any other building gets the lap length and realization lines.
TEST_F(HingeHeadingTest, TheLinearHeadingNamesTheStructureTypeAndTheMasonryWallType) {
    const auto find = [](const ReportLineList& out, const std::string& label) -> const std::string* {
        for (const auto& [text, colour] : out.lines)
            if (text.rfind(common::PadRight(label, 55) + ": ", 0) == 0) return &text;
        return nullptr;
    };
    const auto valueOf = [](const std::string& line) { return line.substr(57); };
    struct Case {
        int code, kind;
        bool risky;
        int masonryClass;  // -1: no masonry class
        float unit;        // the class's wall unit code
        const char* type;  // nullptr: no structure type line
        const char* wall;  // nullptr: no wall type line
    };
    const Case cases[] = {
        {6, 0, true, -1, 0, "Risky structure detection in reinforced concrete buildings", nullptr},
        {6, 1, true, -1, 0, "Risky structure detection in karma buildings", nullptr},
        {8, 2, true, 2, 3, "Risky structure detection in masonry buildings", "Full briquette"},
        {6, 3, true, 1, 2, "Risky structure detection in karma buildings", "Full Brick"},  // bit 0 first
        {6, 4, true, -1, 0, "", nullptr},
        {5, 2, true, 2, 3, nullptr, "Full briquette"},  // below the 2018 codes
        {6, 2, false, 2, 4, nullptr, "Gas concrete wall"},  // no risky-building rules
        {6, 2, false, 3, 5, nullptr, "Stone wall"},
        {6, 2, false, 5, 1.9f, nullptr, "Vertical perforated brick"},  // the whole part: 1
        {6, 2, false, 2, 0, nullptr, "Vertical perforated brick"},
        {6, 2, false, 2, 7, nullptr, ""},
        // Class 0 has no unit code in the project (the table holds classes 1 to 5).
        {6, 2, false, 0, 5, nullptr, "Vertical perforated brick"},
        {6, 2, false, 6, 5, nullptr, nullptr},  // index 6: no line
        {6, 2, false, -1, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        model::ResetProjectModel();
        model::Model.OptionBit1 = 1;
        model::Model.MaterialCount = 8;
        model::Options.Value[22][3] = c.code;
        PerformanceInputs = PerformanceInputState{};
        PerformanceInputs.RiskyBuildingRules = c.risky ? 1 : 0;
        model::BuildingClass.MasonryClass = c.kind;
        common::Materials = common::MaterialState{};
        for (int i = 0; i <= 10; ++i) common::Materials.MaterialTable[i].SteelClass = 3.0f;
        if (c.masonryClass >= 0) common::Materials.MaterialTable[c.masonryClass].SteelClass = 6.0f;
        if (c.masonryClass >= 1 && c.masonryClass <= 5) model::Model.MasonryTable[c.masonryClass][5] = c.unit;
        ReportLineList out;
        LinearHeadingData(out);
        const std::string* type = find(out, "STRUCTURE TYPE CLASS");
        const std::string* wall = find(out, "WALL TYPE");
        const std::string label = std::to_string(c.code) + " kind " + std::to_string(c.kind) + " class " + std::to_string(c.masonryClass);
        ASSERT_EQ(type != nullptr, c.type != nullptr) << label;
        if (type != nullptr) {
            EXPECT_EQ(valueOf(*type), c.type) << label;
        }
        ASSERT_EQ(wall != nullptr, c.wall != nullptr) << label;
        if (wall != nullptr) {
            EXPECT_EQ(valueOf(*wall), c.wall) << label;
        }
        // The lap length line belongs to the buildings without masonry.
        EXPECT_EQ(find(out, "REBAR LAN LENGTH, CAPACITY FACTOR") != nullptr, (c.kind & 2) == 0) << label;
        // The ground motion lines close the block always.
        EXPECT_NE(find(out, "SEISMIC GROUND MOVEMENT LEVEL"), nullptr) << label;
    }
    PerformanceInputs = PerformanceInputState{};
    common::Materials = common::MaterialState{};
    model::BuildingClass = model::BuildingClassState{};
}

}  // namespace
}  // namespace virmon
