// The soil pressure check: the stress of a joint worked out by hand, the
// combination headings, and the table on the demo project.

#include "dralip/chapters/foundation/soil_pressure_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/foundation/foundation_chapters.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using foundation::EvaluateJointStress;
using foundation::JointStress;
using foundation::SoilStressInputs;
using model::SoilRecord;

SoilRecord Values(std::initializer_list<std::pair<int, float>> values) {
    SoilRecord r;
    for (const auto& [k, v] : values) r.Set(SoilRecord::Values, k, v);
    return r;
}

// Allowable stresses, Ko = 2000 t/m³, seismic increase 0.5, wind 0.3:
// settlements G 0.004, Q 0.001, S 0.0005, E 0.002 (case 11, -0.003 in case
// 10 counts by its size), W 0.001; rotations G 0.001, E 0.0004 (case 10);
// lever 1 m.
TEST(JointStressTest, AllowableStressesByHand) {
    SoilStressInputs in;
    in.SubgradeModulus = 2000;
    in.SeismicIncrease = 0.5;
    in.WindIncrease = 0.3;
    const SoilRecord v = Values({{1, 0.004f}, {2, -0.001f}, {8, 0.0005f}, {10, -0.003f}, {11, 0.002f}, {13, 0.001f}});
    const SoilRecord r = Values({{1, -0.001f}, {10, 0.0004f}});
    const JointStress s = EvaluateJointStress(v, r, 1.0, in);
    EXPECT_NEAR(s.G, 0.005, 1e-7);
    EXPECT_NEAR(s.Q, 0.001, 1e-7);
    EXPECT_NEAR(s.S, 0.0005, 1e-7);
    EXPECT_NEAR(s.E, 0.0034, 1e-7);
    EXPECT_NEAR(s.W, 0.001, 1e-7);
    EXPECT_NEAR(s.C1, 13.0, 1e-3);                  // 2000 (0.0065)
    EXPECT_NEAR(s.C2, 2000 * 0.0099 / 1.5, 1e-3);   // 13.2
    EXPECT_NEAR(s.C3, 2000 * 0.0075 / 1.3, 1e-3);
    EXPECT_NEAR(s.Governing, 13.2, 1e-3);           // the seismic case governs
    // A negative lever lowers the stress by the rotation part.
    const JointStress n = EvaluateJointStress(v, r, -1.0, in);
    EXPECT_NEAR(n.G, 0.003, 1e-7);
    EXPECT_NEAR(n.E, 0.0026, 1e-7);  // case 10 still the larger: 0.003 - 0.0004
}

TEST(JointStressTest, TimeHistoryCasesJoinTheSeismicGroup) {
    SoilStressInputs in;
    in.SubgradeModulus = 1000;
    const SoilRecord v = Values({{9, 0.001f}, {22, 0.004f}});
    EXPECT_NEAR(EvaluateJointStress(v, SoilRecord{}, 1, in).E, 0.001, 1e-7);
    in.TimeHistory = true;
    EXPECT_NEAR(EvaluateJointStress(v, SoilRecord{}, 1, in).E, 0.004, 1e-7);
}

// Factored combinations: the soil group takes its settlement alone; c1 from
// the combination with the largest G and Q factors.
TEST(JointStressTest, FactoredCombinations) {
    SoilStressInputs in;
    in.SubgradeModulus = 1000;
    in.StressMode = 1;
    in.Combinations = {{1.4, 1.6, 0, 0, 0}, {1, 1, 1, 1, 0}, {0.9, 0, 1, 1, 0}};
    const SoilRecord v = Values({{1, 0.01f}, {2, 0.002f}, {8, 0.001f}, {9, 0.004f}});
    const SoilRecord r = Values({{8, 0.01f}});
    const JointStress s = EvaluateJointStress(v, r, 0.5, in);
    EXPECT_NEAR(s.S, 0.006, 1e-7);  // printed with its rotation part
    // The combinations give 1.4 G + 1.6 Q = 17.2, G + Q + Sv + E = 17 and 0.9 G + Sv + E = 14.
    EXPECT_NEAR(s.Governing, 17.2, 1e-4);
    EXPECT_NEAR(s.C1, 1000 * (0.01 * 1.4 + 0.003 * 1.6), 1e-4);
    EXPECT_NEAR(s.C2, 1000 * 0.016, 1e-4);
    EXPECT_NEAR(s.C3, 1000 * 0.012, 1e-4);
}

TEST(CombinationHeadingsTest, BothModes) {
    common::Language = common::LanguageState{};
    column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    SoilStressInputs in;
    in.SeismicIncrease = 0.5;
    in.WindIncrease = 0.3;
    auto h = foundation::CombinationHeadings(in);
    EXPECT_EQ(h[0], "¡     G + Q    ");
    EXPECT_EQ(h[1], "¡ (G+Q+E)/1.5  ");
    EXPECT_EQ(h[2], "¡ (G+Q+W)/1.3  ");
    in.StressMode = 1;
    h = foundation::CombinationHeadings(in);
    EXPECT_EQ(h[0], "¡1.4 G + 1.6 Q ");
    EXPECT_EQ(h[1], "¡   G + Q + E  ");
    EXPECT_EQ(h[2], "¡   G + Q + W  ");
}

class SoilPressureCheckTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        foundation::FoundationSettings = foundation::FoundationSettingValues{};
    }
    // The soil file replaced by these records.
    void WriteSoil(const std::vector<SoilRecord>& records) {
        const std::string path = base + ".ZEM";
        rt::Close(model::SoilFileNo);
        std::string bytes;
        for (const SoilRecord& r : records) bytes.append(reinterpret_cast<const char*>(r.data()), SoilRecord::Size);
        testing_support::WriteFile(path, bytes);
        rt::Open(model::SoilFileNo, path, rt::OpenMode::Random, 92);
    }
    // The soil file holding one settlement record: joint 5's dead-load
    // settlement 0.01 m.
    void WriteJointFiveSettlement() {
        SoilRecord s;
        s.Set(SoilRecord::Joint, std::int16_t{5});
        s.Set(SoilRecord::Direction, std::int16_t{3});
        s.Set(SoilRecord::Values, 1, 0.01f);
        WriteSoil({s});
    }
};

TEST_F(SoilPressureCheckTest, RowPerFootingAndTheLargestStress) {
    const std::string text = PrintText(foundation::PrintSoilPressureCheck);
    EXPECT_EQ(Count(text, "ZEMİN GERİLMESİ (t/m²)"), 1);
    EXPECT_EQ(Count(text, "¡F"), 4);
    EXPECT_EQ(Count(text, "¡S1  "), 1);
    EXPECT_EQ(Count(text, " max ZEMIN GERILMESI="), 1);
    for (const std::string& l : Lines(text))
        if (l.rfind("¡", 0) == 0 || l.rfind("Ú", 0) == 0 || l.rfind("À", 0) == 0) { EXPECT_EQ(l.size(), 110u) << l; }
}

// A joint without soil records shows zeros, not the values of the footing
// before it.
TEST_F(SoilPressureCheckTest, JointWithoutRecordsShowsZeros) {
    WriteJointFiveSettlement();
    const std::string text = PrintText(foundation::PrintSoilPressureCheck);
    const std::vector<std::string> lines = Lines(text);
    int zeros = 0;
    for (const std::string& l : lines) {
        if (l.rfind("¡F1", 0) == 0) { EXPECT_EQ(l.substr(18, 7), " 50.00¡") << l; }  // 5000 x 0.01
        if (l.rfind("¡F", 0) == 0 && l.rfind("¡F1", 0) != 0) {
            EXPECT_EQ(l.substr(18, 7), "  0.00¡") << l;
            ++zeros;
        }
    }
    EXPECT_EQ(zeros, 3);
    EXPECT_EQ(Count(text, "=50.000 (t/m²)"), 1);
}

TEST_F(SoilPressureCheckTest, NoFootingsPrintNothing) {
    rt::Close(model::FoundationFileNo);
    EXPECT_EQ(PrintText(foundation::PrintSoilPressureCheck), "");
}

// In kN output the stresses are printed in the unit of the head: joint 5's
// dead-load settlement 0.01 m under Ko = 5000 t/m³ is 50 t/m², 50 x 9.81 =
// 490.50 kN/m² (not 50.00 under a kN/m² head).
TEST_F(SoilPressureCheckTest, KnOutputPrintsTheStressesInKn) {
    WriteJointFiveSettlement();
    const model::OptionsState saved = model::Options;
    model::Options.PressureUnitFactor = 9.81f;
    model::Options.PressureUnitText = "(kN/m²)";
    const std::string text = PrintText(foundation::PrintSoilPressureCheck);
    model::Options = saved;
    EXPECT_EQ(Count(text, "ZEMİN GERİLMESİ(kN/m²)"), 1) << text.substr(0, 200);
    bool row = false;
    for (const std::string& l : Lines(text))
        if (l.rfind("¡F1", 0) == 0) {
            row = true;
            EXPECT_EQ(l.substr(18, 7), "490.50¡") << l;
        }
    EXPECT_TRUE(row);
}

}  // namespace
}  // namespace dralip::test
