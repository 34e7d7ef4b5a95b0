// The continuous foundation and tie beam sheet on the demo's foundations,
// read through the viewer's start-up: the drawn texts against golden texts
// reviewed by hand, the largest soil stress against the ".ZEM" values worked
// out by hand, and the end soil stress rules on small soil files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/continuous_sheet_work.h"
#include "virmon/foundation/joint_soil_stresses.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using model::SoilRecord;

class ContinuousFoundationSheetTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = s.foundationChecks = true;
        return s;
    }
    // The k-th record of the kind.
    static std::int32_t FirstOf(int kind, int k = 1) {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == kind && --k == 0) return n;
        }
        return 0;
    }
    std::string Draw(std::int32_t record) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawContinuousFoundationSheet(record);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\r\n";
        return text;
    }
};

// The span under a wall with its base slab, over the concrete strength; the
// second span record with its peripheral beam, failing its shear and soil
// stress; a tie beam.
TEST_F(ContinuousFoundationSheetTest, SheetsOfTwoFootingSpansAndOfATieBeam) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t span = FirstOf(model::ContinuousFootingKind), second = FirstOf(model::ContinuousFootingKind, 2),
                       tie = FirstOf(model::TieBeamKind);
    ASSERT_GT(span, 0);
    ASSERT_GT(second, 0);
    ASSERT_GT(tie, 0);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = english;
        const std::string text = Draw(span) + "----\r\n" + Draw(second) + "----\r\n" + Draw(tie);
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/foundation/continuous_sheets_" +
                                              (english ? "en" : "tr") + ".txt",
                                          text);
    }
}

// The largest soil stress of a span: the axis and edge parts of its two
// joints from the ".ZEM" file, with the project's subgrade modulus, plain
// mode (dead + live + soil push, then with the governing lateral pair over
// 1 + its increase).
TEST_F(ContinuousFoundationSheetTest, TheLargestSoilStressOfTheTwoEnds) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t span = FirstOf(model::ContinuousFootingKind, 2);
    ASSERT_GT(span, 0);
    Draw(span);
    FR r;
    rt::Get(FoundationFileNo, span, r);
    const std::int32_t t = r.Get(FR::FoundationNumber);
    // The base slab on one side of the axis: its whole width from it.
    ASSERT_NE(model::foundationfields::StripEccentricSide(t), 0);
    const double plate = model::foundationfields::StripBaseWidth(t) / 100.0;
    const int direction = r.Get(FR::X2) - r.Get(FR::X1) >= r.Get(FR::Y2) - r.Get(FR::Y1) ? 1 : 2;
    // Every record of the file, read here on its own.
    const long long count = rt::LOF(SoilFileNo) / static_cast<long long>(SoilRecord::Size);
    const FoundationSheetValues& v = ContinuousSheet.Values;
    EXPECT_EQ(v.SoilStressFactor, Model.SubgradeModulus);
    EXPECT_EQ(v.UseLoadCombinationTable, 0);
    double expected = 0;
    for (const std::int32_t joint : {std::int32_t(r.Get(FR::StartJoint)), std::int32_t(r.Get(FR::EndJoint))}) {
        SoilRecord a, b;
        bool found = false;
        for (long long k = 1; k <= count && !found; ++k) {
            SoilRecord x;
            rt::Get(SoilFileNo, k, x);
            if (x.Get(SoilRecord::Joint) != joint) continue;
            if (x.Get(SoilRecord::Direction) == direction) b = x;
            if (x.Get(SoilRecord::Direction) == 3) a = x, found = true;
        }
        ASSERT_TRUE(found) << joint;
        const auto p = [&](int k) { return std::fabs(double(a.Get(SoilRecord::Values, k))); };
        const auto m = [&](int k) { return std::fabs(double(b.Get(SoilRecord::Values, k))) * plate; };
        const double s1 = (p(1) + p(2) + p(8) + m(1) + m(2) + m(8)) * v.SoilStressFactor;
        double e = 0, em = 0, w = 0, wm = 0;
        for (int k = 9; k <= 12; ++k)
            if (float(p(k) + m(k)) > float(e + em)) e = p(k), em = m(k);
        for (int k = 13; k <= 14; ++k)
            if (float(p(k) + m(k)) > float(w + wm)) w = p(k), wm = m(k);
        const bool seismic = float(w + wm) < float(e + em);
        const double s2 = (s1 + (seismic ? e + em : w + wm) * v.SoilStressFactor) /
                          (1 + (seismic ? v.SeismicStressIncrease : v.WindStressIncrease));
        expected = std::max({expected, s1, s2});
    }
    // Beyond the allowable stress under the overloaded end joint.
    EXPECT_GT(expected, Model.SoilStress);
    EXPECT_NEAR(ContinuousSheet.SigmaMax, expected, 1e-6 * expected);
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

TEST(JointSoilStresses, TheRulesOfTheEndRows) {
    FoundationSheetValues v;
    v.SoilStressFactor = 1;
    v.SeismicStressIncrease = 0.5;
    v.WindStressIncrease = 0.25;
    struct Case {
        const char* name;
        std::vector<SoilRecord> records;
        double plate;
        FoundationSheetValues values;
        double E, mE, W, mW, sigma;
    };
    FoundationSheetValues combination = v;
    combination.UseLoadCombinationTable = 1;
    combination.VerticalSeismicMode = 1;
    combination.SpectralSds = 1;
    combination.CombinationCount = 1;
    combination.Combinations[1] = {1, 1, 1, 1, 0};
    const std::vector<Case> cases = {
        // Dead, live and earthquake only: max(s1, (s1 + E) / 1.5).
        {"earthquake over 1.5", {Soil(7, 3, {{1, 4}, {2, 2}, {10, 12}})}, 0, v, 12, 0, 0, 0, (6 + 12) / 1.5},
        // Equal earthquake and wind sums take the wind pair and its increase.
        {"equal pairs take the wind", {Soil(7, 3, {{1, 4}, {9, 3}, {13, 3}})}, 0, v, 3, 0, 3, 0, (4 + 3) / 1.25},
        // Slot 9 (4 + 1) and slot 12 (5 + 0) tie: slot 9 stays.
        {"equal earthquakes keep slot 9", {Soil(7, 1, {{9, 1}}), Soil(7, 3, {{1, 1}, {9, -4}, {12, 5}})}, 1, v, 4, 1,
         0, 0, (1 + 5) / 1.5},
        // The plate distance 0: no edge parts.
        {"no plate", {Soil(7, 1, {{1, 9}}), Soil(7, 3, {{1, 2}})}, 0, v, 0, 0, 0, 0, 2},
        // The edge part of the direction's record before the joint's stress record only.
        {"the direction record before", {Soil(7, 1, {{1, 1}}), Soil(7, 3, {{1, 2}}), Soil(7, 1, {{1, 100}})}, 2, v, 0,
         0, 0, 0, 4},
        // Combination mode: 0.2 Sds (G + mG) added to the earthquake.
        {"vertical earthquake", {Soil(7, 1, {{1, 1}}), Soil(7, 3, {{1, 4}, {9, 1}})}, 1, combination, 1, 0, 0, 0,
         5 + 1 + 0.2 * 5},
    };
    for (const Case& c : cases) {
        model::SoilJointIndex soil;
        const std::vector<std::uint8_t> bytes = SoilBytes(c.records);
        soil.BuildFromBytes(bytes);
        const JointSoilRows r = JointSoilStressRows(soil, 7, 1, c.plate, c.values);
        ASSERT_TRUE(r.Found) << c.name;
        EXPECT_DOUBLE_EQ(r.E, c.E) << c.name;
        EXPECT_DOUBLE_EQ(r.mE, c.mE) << c.name;
        EXPECT_DOUBLE_EQ(r.W, c.W) << c.name;
        EXPECT_DOUBLE_EQ(r.mW, c.mW) << c.name;
        EXPECT_NEAR(RaiseSoilStress(r, c.values, 0), c.sigma, 1e-12) << c.name;
    }
}

TEST(JointSoilStresses, AJointWithoutItsStressRecordLeavesTheOtherEnd) {
    model::SoilJointIndex soil;
    const std::vector<std::uint8_t> bytes = SoilBytes({Soil(7, 1, {{1, 5}}), Soil(8, 3, {{1, 5}})});
    soil.BuildFromBytes(bytes);
    FoundationSheetValues v;
    v.SoilStressFactor = 1;
    const JointSoilRows r = JointSoilStressRows(soil, 7, 1, 1, v);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(RaiseSoilStress(r, v, 3.5), 3.5);
}

}  // namespace
}  // namespace virmon::test
