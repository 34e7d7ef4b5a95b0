/*
 * Checks how the ductility class is derived from the seismic code and project factors, overridden
 * by a selection stored in the beam rebar file, and put into words, and how a packed performance
 * target is decoded. The functions under test work on the globals Model, Options, Ductility and
 * Language, so a test fills these first and then reads the result from them or from the return
 * value. The last test gets its inputs by opening a demo project instead.
 */
#include "model/results/ductility.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace model {
namespace {

class DuctilityTest : public ::testing::Test {
protected:
    // The globals outlive a test, so each one starts from default values; EnglishFlag in
    // particular must not carry over from a test that set it.
    void SetUp() override {
        Model = ProjectModel{};
        Options = OptionsState{};
        Ductility = DuctilityState{};
        common::Language = common::LanguageState{};
    }
    // Leaving out memberMode writes 0, so a plain SetCode(code) also switches the member factors
    // off.
    static void SetCode(int code, float memberMode = 0) {
        Options.Value[22][3] = code;
        Options.Value[24][4] = memberMode;
    }
    void TearDown() override {
        rt::CloseAll();
        common::Language = common::LanguageState{};
    }
};

TEST_F(DuctilityTest, ClassRuleTable) {
    struct Case {
        const char* what;
        int code;
        float A, Rx, Ry;
        int setting10_6;
        float memberMode;
        float columnFactor;  // own factor of the single column
        float expected;
    };
    const Case cases[] = {
        {"UBC97 Rx 8 A 0.3", 3, 0.3f, 8, 8, 0, 0, 0, 1},
        {"UBC97 Rx 8 A 0.25", 3, 0.25f, 8, 8, 0, 0, 0, 0},
        {"EUROCODE Rx 5", 2, 0.3f, 5, 4, 0, 0, 0, 1},
        {"EUROCODE Rx 4.9", 2, 0.3f, 4.9f, 4, 0, 0, 0, 0},
        {"TDY97 Ry 7", 1, 0.3f, 4, 7, 0, 0, 0, 1},
        {"TDY97 Rx 6", 1, 0.3f, 6, 6, 0, 0, 0, 0},
        {"TDY75 never", 0, 0.3f, 8, 8, 3, 0, 0, 0},
        {"SNIP never", 4, 0.3f, 8, 8, 3, 0, 0, 0},
        {"IRAN2018 level 3", 7, 0.3f, 4, 4, 3, 0, 0, 1},
        {"IRAN2018 level 2", 7, 0.3f, 8, 8, 2, 0, 0, 0},
        {"TDY2007 member factor 8", 5, 0.3f, 4, 4, 0, 1, 8, 1},
        {"TDY2007 member factor 6", 5, 0.3f, 4, 4, 0, 1, 6, 0},
        {"TDY2007 member factors off", 5, 0.3f, 4, 4, 0, 0, 8, 0},
        {"A 0", 1, 0, 8, 8, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Model = ProjectModel{};
        Model.ZoneCoefficient = c.A;
        Model.BehaviourFactorX = c.Rx;
        Model.BehaviourFactorY = c.Ry;
        Model.Setting10_6 = c.setting10_6;
        // The tables count from 1, so the single column is entry 1. Its factor matters only with
        // memberMode 1: under code 5 a factor of 8 gives class 1 with the mode on and 0 with it
        // off, the project factors being 4 both times.
        Model.ColumnTotal = 1;
        Model.ColumnTable[1].BehaviourFactor = c.columnFactor;
        SetCode(c.code, c.memberMode);
        EXPECT_EQ(DuctilityClassRule(), c.expected) << c.what;
    }
}

TEST_F(DuctilityTest, SpectrumCodeFlagFollowsTheCode) {
    // Model is not reset between passes, so the flag has to be cleared as well as set: code 7
    // expects 0 right after code 6 left it at 1.
    for (int code = 0; code <= 9; ++code) {
        SetCode(code);
        ApplyDuctilityClassRule();
        EXPECT_EQ(Model.SpectrumCodeFlag, (code == 6 || code == 8 || code == 9) ? 1 : 0) << code;
    }
}

TEST_F(DuctilityTest, StoredSelectionOverridesTheRule) {
    testing_support::TempFolder dir;
    struct Case {
        int32_t stored;
        float before;
        float expected;
    };
    // A stored n above 0 becomes class n - 1, so 3 gives 2, while 0 means no selection and keeps
    // the class from before.
    const Case cases[] = {{2, 0, 1}, {1, 1, 0}, {0, 1, 1}, {3, 0, 2}};
    for (const Case& c : cases) {
        BeamRebarRecord r;
        r.Set(BeamRebarRecord::DuctilitySelection, c.stored);
        // The file is one raw record of 300 bytes, the same length it is opened with below.
        dir.Write("P.KMX", std::string(reinterpret_cast<const char*>(r.data()), 300));
        rt::Open(BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        Model.BeamTotal = 1;
        Model.HighDuctility = c.before;
        ApplyStoredDuctilitySelection();
        EXPECT_EQ(Model.HighDuctility, c.expected) << c.stored;
        // Frees the file number and the file, as the next pass writes and opens both again.
        rt::Close(BeamRebarFileNo);
    }
}

TEST_F(DuctilityTest, ClassTextTable) {
    struct Case {
        int code;
        float high;
        int spectrumFlag;
        uint8_t english;
        const char* text;
    };
    // With class 0, codes 6 and 7 read as limited and code 5 as normal. Only a class of exactly 1
    // is worded as high here, so 2 gives the normal text.
    const Case cases[] = {
        {6, 0, 1, 0, "SINIRLI SUNEK YAPI"},
        {6, 0, 1, 1, "MEDIUM DUCTILITY CLASS"},
        {7, 0, 0, 0, "SINIRLI SUNEK YAPI"},
        {7, 0, 0, 1, "MEDIUM DUCTILITY CLASS"},
        {5, 0, 0, 0, "NORMAL SUNEK YAPI"},
        {5, 1, 0, 1, "HIGH DUCTILITY CLASS"},
        {5, 2, 0, 0, "NORMAL SUNEK YAPI"},  // a stored selection of 3
    };
    for (const Case& c : cases) {
        Model.HighDuctility = c.high;
        Model.SpectrumCodeFlag = c.spectrumFlag;
        common::Language.EnglishFlag = c.english;
        SetCode(c.code);
        SetDuctilityClassText();
        EXPECT_EQ(Ductility.DuctilityClassText, c.text) << c.code;
    }
}

TEST_F(DuctilityTest, ToolTipWhenFactorsLieOnBothSidesOfSix) {
    Model.BehaviourFactorX = 4;
    Model.BehaviourFactorY = 7;
    SetCode(1);
    SetDuctilityClassText();
    EXPECT_EQ(Ductility.DuctilityClassTip, "YS, NS secimi");
    // Clears the first tip so that it cannot remain in the second check. BehaviourFactorY is still
    // 7, so with 8 in X both factors lie above 6.
    Ductility = DuctilityState{};
    Model.BehaviourFactorX = 8;
    SetCode(1);
    SetDuctilityClassText();
    EXPECT_EQ(Ductility.DuctilityClassTip, "");
}

TEST_F(DuctilityTest, PerformanceTargetTable) {
    struct Case {
        int32_t packed;
        int code;
        uint8_t method, level;
        const char* english;
    };
    // The packed value is method * 100 + level: 302 is method 3, level 2. The wording of a level
    // depends on the code, as the two 302 rows show. Level 0 leaves just the method in brackets,
    // and method 5 gives no text although its level 3 is still stored.
    const Case cases[] = {
        {302, 6, 3, 2, "Controlled damage(Nonlinear plastic rotate chord capacity)"},
        {302, 5, 3, 2, "Life safety(Nonlinear plastic rotate chord capacity)"},
        {101, 6, 1, 1, "Limited Damage(Linear Moment capacity)"},
        {404, 8, 4, 4, "Collaps Case(Linear plastic rotate chord capacity)"},
        {100, 5, 1, 0, "(Linear Moment capacity)"},
        {503, 5, 5, 3, ""},
        {0, 5, 0, 0, ""},
    };
    common::Language.EnglishFlag = 1;
    for (const Case& c : cases) {
        Ductility = DuctilityState{};
        SetCode(c.code);
        DecodePerformanceTargetValue(c.packed);
        EXPECT_EQ(Ductility.AssessmentMethod, c.method) << c.packed;
        EXPECT_EQ(Ductility.PerformanceLevel, c.level) << c.packed;
        EXPECT_EQ(Ductility.PerformanceTargetText, c.english) << c.packed;
    }
}

TEST_F(DuctilityTest, TurkishTargetUsesCodePageText) {
    SetCode(5);
    DecodePerformanceTargetValue(201);
    EXPECT_EQ(Ductility.PerformanceTargetText, "Hemen kullanim(Nonlineer Moment kapasitesi)");
    Ductility = DuctilityState{};
    DecodePerformanceTargetValue(102);
    // The escapes are single bytes of the Turkish Windows code page, not UTF-8. Each ends where it
    // should because the letter after it is no hex digit.
    EXPECT_EQ(Ductility.PerformanceTargetText, "Can g\xFCvenli\xF0i(Lineer Moment kapasitesi)");
}

TEST_F(DuctilityTest, MethodOutsideAByteOverflows) {
    // 25600 / 100 is 256, one more than a byte holds, and a byte cannot hold a negative value
    // either. Both must raise error 6, overflow.
    for (int32_t v : {-1, 25600}) {
        try {
            DecodePerformanceTargetValue(v);
            ADD_FAILURE() << v;
        } catch (const rt::VbError& e) {
            EXPECT_EQ(e.number, 6) << v;
        }
    }
}


// The demo under TBDY2018 as the start-up reads it: the ductility level of
// its project text (value 6 of header group 10) decides the class, 3 high
// and any other level limited; a level of 0 is taken as 3 when R is above 5.
TEST_F(DuctilityTest, TheNewCodesTakeTheProjectsDuctilityLevel) {
    struct Case {
        const char* header;
        int level;
        float high;
    };
    for (const Case& c : {Case{"10.6=3", 3, 1}, Case{"10.6=2", 2, 0}, Case{"10.6=1", 1, 0}, Case{"10.6=0", 3, 1}}) {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--code", "TBDY2018", "--header", c.header}));
        ASSERT_EQ(Options.SeismicCodeIndex(), 6);
        // The row with level 0 relies on this: only with R above 5 is the level taken as 3.
        ASSERT_GT(Model.BehaviourFactorX, 5);
        EXPECT_EQ(Model.Setting10_6, c.level) << c.header;
        EXPECT_EQ(DuctilityClassRule(), c.high) << c.header;
    }
}
}  // namespace
}  // namespace model
