// The word of ".SMX" record 1 at the viewer's start-up: an assessed existing
// building's assessment value (100 x method + level) gives the performance
// target, is no design flag, and survives the writes of the design flags.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/building_word.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"

namespace virmon::test {
namespace {

class AssessmentValueOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    // The assessment its capacity report stored: linear moment capacities,
    // level 2.
    void SetUp() override {
        StartupFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string smx = testing_support::ReadFile(data + "/DEMO.SMX");
        ASSERT_GE(smx.size(), VerticalRebarRecord::Size);
        const std::int32_t word = Word();
        std::memcpy(smx.data() + VerticalRebarRecord::BuildingValue.offset, &word, sizeof word);
        testing_support::WriteFile(data + "/DEMO.SMX", smx);
    }
    virtual std::int32_t Word() const { return 102; }
    static std::int32_t Stored() {
        VerticalRebarRecord r;
        rt::Get(VerticalRebarFileNo, 1, r);
        return r.Get(VerticalRebarRecord::BuildingValue);
    }
};

TEST_F(AssessmentValueOnDemo, TheTargetFromTheWordAndNoDesignFlags) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Ductility.AssessmentMethod, 1);
    EXPECT_EQ(Ductility.PerformanceLevel, 2);
    const bool newCode = Options.SeismicCodeIndex() >= 6;
    const std::string level = common::LangText(newCode ? "Kontrollu hasar" : "Can güvenliği", newCode ? "Controlled damage" : "Life safety");
    EXPECT_EQ(Ductility.PerformanceTargetText, level + common::LangText("(Lineer Moment kapasitesi)", "(Linear Moment capacity)"));
    // 102 holds bit value 2, the web-ratio relief condition, which it is not.
    EXPECT_EQ(ReadProjectFlags(), 0);
    // A design flag written later leaves the assessment in place.
    WriteProjectFlags(ReadProjectFlags() | 2);
    EXPECT_EQ(Stored(), 102);
    EXPECT_EQ(ReadProjectFlags(), 0);
}

// A stored 100 is the linear moment-capacity method without a level:
// method 100 / 100 = 1, level 100 - 100 x 1 = 0; no level text, so the
// target is the method text alone. It holds no design flag (the flags are
// at most 15), and a design flag written later leaves it in place.
class AssessmentValueHundredOnDemo : public AssessmentValueOnDemo {
protected:
    std::int32_t Word() const override { return 100; }
};

TEST_F(AssessmentValueHundredOnDemo, IsTheLinearMethodWithoutALevel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Ductility.AssessmentMethod, 1);
    EXPECT_EQ(Ductility.PerformanceLevel, 0);
    EXPECT_EQ(Ductility.PerformanceTargetText, common::LangText("(Lineer Moment kapasitesi)", "(Linear Moment capacity)"));
    EXPECT_EQ(ReadProjectFlags(), 0);
    WriteProjectFlags(ReadProjectFlags() | 1);
    EXPECT_EQ(Stored(), 100);
    // Decoded again from the record, as the performance step does.
    DecodePerformanceTarget();
    EXPECT_EQ(Ductility.AssessmentMethod, 1);
    EXPECT_EQ(Ductility.PerformanceLevel, 0);
}

// The demo of an assessed existing building writes the assessment itself:
// the viewer starts on it with the stored target, marks the members with the
// performance codes of their records and asks for no capacity report of its
// own; the plain existing-building demo stays unassessed.
class AssessedDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.assessed = assessed;
        return s;
    }
    bool assessed = true;
};

TEST_F(AssessedDemo, StartsWithTheStoredAssessment) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(VerticalRebarRecord::BuildingValue), 100 * demo::AssessedMethod + demo::AssessedLevel);
    EXPECT_EQ(Ductility.AssessmentMethod, demo::AssessedMethod);
    EXPECT_EQ(Ductility.PerformanceLevel, demo::AssessedLevel);
    EXPECT_EQ(Ductility.PerformanceTargetText, common::LangText("Göçmenin önlenmesi durumu", "Collapse Prevention") +
                                                   common::LangText("(Lineer Moment kapasitesi)", "(Linear Moment capacity)"));
    EXPECT_EQ(ReadProjectFlags(), 0);
    // The members' marks: the units digit of their records' performance codes.
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    int marked = 0;
    for (int k = 1; k <= b.ColumnCount(); ++k) {
        if (!demo::ExistingColumn(b, k)) continue;
        EXPECT_EQ(model::Model.ColumnTable[k].PerformanceMark, demo::MemberPerformanceCode(k) % 10) << k;
        ++marked;
    }
    EXPECT_GT(marked, 0);
}

class UnassessedExistingDemo : public AssessedDemo {
protected:
    void SetUp() override {
        assessed = false;
        AssessedDemo::SetUp();
    }
};

// An existing building without a stored assessment starts with none; the
// start-up's capacity report then assesses it and stores 100 + the level
// it found (the linear moment-capacity method), read back at the next start.
TEST_F(UnassessedExistingDemo, TheStartUpAssessesItAndStoresTheLevel) {
    {
        VerticalRebarRecord before;
        rt::Open(VerticalRebarFileNo, data + "/DEMO.SMX", rt::OpenMode::Random, VerticalRebarRecord::Size);
        rt::Get(VerticalRebarFileNo, 1, before);
        rt::Close(VerticalRebarFileNo);
        EXPECT_FALSE(IsAssessmentValue(before.Get(VerticalRebarRecord::BuildingValue)));
    }
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Ductility.AssessmentMethod, 0);
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    const std::int32_t stored = r.Get(VerticalRebarRecord::BuildingValue);
    EXPECT_GE(stored, 101);
    EXPECT_LE(stored, 104);
}

// Without an assessment the word is the design flags, read and written whole.
TEST_F(StartupFixture, WithoutAnAssessmentTheWordHoldsTheDesignFlags) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The start-up may have set the web-ratio relief condition already.
    const std::int32_t before = ReadProjectFlags();
    EXPECT_EQ(before & ~2, 0);
    WriteProjectFlags(before | 1 | 4);
    EXPECT_EQ(ReadProjectFlags(), before | 5);
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(VerticalRebarRecord::BuildingValue), before | 5);
    EXPECT_EQ(Ductility.AssessmentMethod, 0);
}

}  // namespace
}  // namespace virmon::test
