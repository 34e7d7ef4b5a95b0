// The plastic rotation upper-limit control: the capacity of a beam end by
// hand and the check at 0.75 of it; on the demo's nonlinear assessment by
// plastic rotations the beam and column tables in both languages (golden),
// a steel column's damage mark cleared in its record and its table entry
// (its wrap value kept); nothing without bit value 8.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

bool Within(float capacity, float demand) { return engineering::WithinPlasticRotationLimit(capacity, demand, PrintedRotationRules); }

TEST(PlasticRotationCapacity, BeamEndByHand) {
    // φu = 0.08, φy = 0.008 1/m, Lp = 0.25 m (h = 50 cm), Ls = 2.5 m, db = 0.016 m:
    // 2/3 · (0.072 · 0.25 · (1 − 0.05) + 4.5 · 0.08 · 0.016) = 2/3 · (0.0171 + 0.00576) = 0.01524.
    const float cap = static_cast<float>(engineering::PlasticRotationCapacity(0.08f, 0.008f, 0.25f, 2.5f, 0.016f, PrintedRotationRules));
    EXPECT_NEAR(cap, 0.01524, 1e-6);
    // The limit is 0.75 of it: 0.01143; a demand equal to it is marked.
    EXPECT_TRUE(Within(cap, 0.0114f));
    EXPECT_FALSE(Within(cap, 0.75f * cap));
    EXPECT_FALSE(Within(cap, 0.02f));
    // A negative demand passes whenever the capacity is not negative.
    EXPECT_TRUE(Within(0.001f, -0.004f));
}

class PlasticRotationOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(PlasticRotationOnDemo, TablesInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintPlasticRotationLimitCheck"));
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        PerformanceOptions.DamageLimitOptions = 8;
        PlasticRotationLimitExceeded = 0;
        const std::string text = PrintText([] { RunChapter("PrintPlasticRotationLimitCheck"); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "plastic_rotation_en.PRN" : "plastic_rotation_tr.PRN");
        EXPECT_NE(text.find(english ? "PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS" : "KİRİŞLERİN PLASTİK DÖNME"), std::string::npos);
        EXPECT_NE(text.find(english ? "PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS" : "KOLONLARIN PLASTİK DÖNME"), std::string::npos);
        EXPECT_EQ(text.find(english ? "HAS BEEN INSTALLED" : "AŞILMIŞTIR") != std::string::npos, PlasticRotationLimitExceeded == 1);
    }
}

class PlasticRotationSteelColumn : public PlasticRotationOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PlasticRotationOnDemo::Spec();
        s.steelMember = true;
        return s;
    }
};

TEST_F(PlasticRotationSteelColumn, SteelColumnMarkClearedInItsRecordOnly) {
    using V = model::VerticalMemberRecord;
    V before;
    rt::Get(model::ColumnFileNo, 1, before);
    ASSERT_EQ(before.Get(V::MemberPerformance), 3);
    // The entry's damage mark and the lists' code as a start-up leaves them,
    // and a wrap value on the entry (its performance code, another field).
    model::ProjectModel& m = model::Model;
    m.ColumnTable[1].PerformanceMark = 3;
    nonlinear::RetrofitMarks.ConnectionCheckCode[1] = 3;
    m.ColumnTable[1].PerformanceCode = 201;
    PerformanceOptions.DamageLimitOptions = 8;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintPlasticRotationLimitCheck(); });
    EXPECT_EQ(text.find("¡C101 "), std::string::npos);
    EXPECT_NE(text.find("¡C102 "), std::string::npos);
    V after;
    rt::Get(model::ColumnFileNo, 1, after);
    EXPECT_EQ(after.Get(V::MemberPerformance), 0);
    // The record differs only in that field.
    before.Set(V::MemberPerformance, std::int16_t{0});
    EXPECT_EQ(std::memcmp(before.data(), after.data(), V::Size), 0);
    // The damage mark is cleared, the wrap value kept.
    EXPECT_EQ(m.ColumnTable[1].PerformanceMark, 0);
    EXPECT_EQ(nonlinear::RetrofitMarks.ConnectionCheckCode[1], 0);
    EXPECT_EQ(m.ColumnTable[1].PerformanceCode, 201);
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
}

// A steel column last in the table prints no rows: the column before it
// closes the table with the bottom rule.
TEST_F(PlasticRotationSteelColumn, TableClosesAfterItsLastPrintedColumn) {
    model::ProjectModel& m = model::Model;
    const std::int32_t last = std::min<std::int32_t>(m.ColumnTotal, 15001);
    ASSERT_GE(last, 3);
    m.ColumnTable[last].MaterialNumber = m.ColumnTable[1].MaterialNumber;  // the demo's steel column material
    m.ColumnTable[last].PerformanceMark = 2;
    const float wrap = m.ColumnTable[last].PerformanceCode;
    PerformanceOptions.DamageLimitOptions = 8;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintPlasticRotationLimitCheck(); });
    const std::initializer_list<int> widths = {13, 4, 3, 8, 8, 8, 8, 8, 8, 8, 8, 12};
    const std::size_t bottom = text.rfind(seismic::BottomRule(widths));
    ASSERT_NE(bottom, std::string::npos);
    EXPECT_GT(bottom, text.rfind(seismic::SeparatorRule(widths)));
    EXPECT_EQ(text.find(seismic::BottomRule(widths)), bottom);  // one bottom rule
    EXPECT_EQ(m.ColumnTable[last].PerformanceMark, 0);
    EXPECT_EQ(m.ColumnTable[last].PerformanceCode, wrap);
    nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
}

TEST_F(PlasticRotationOnDemo, NothingWithoutTheOptionBit) {
    PerformanceOptions.DamageLimitOptions = 7;
    PlasticRotationLimitExceeded = 0;
    EXPECT_EQ(PrintText([] { PrintPlasticRotationLimitCheck(); }), "");
    EXPECT_EQ(PlasticRotationLimitExceeded, 0);
}

}  // namespace
}  // namespace dralip::test
