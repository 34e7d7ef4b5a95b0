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

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/helpers/axis_geometry.h"

#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/results/second_result_set.h"

namespace dralip::test {
namespace {

// The cells of a printed row between the bars.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    for (std::size_t bar = row.find('\xA1'); bar != std::string::npos; bar = row.find('\xA1', at)) {
        cells.push_back(row.substr(at, bar - at));
        at = bar + 1;
    }
    cells.push_back(row.substr(at));
    return cells;
}

// B104's support values: 0.10 and 0.20 m at the start (outer, inner), 0.15
// and 0.05 m at the end (inner, outer).
void SetSupportsOfB104() {
    using B = model::BeamRecord;
    B rec;
    rt::Get(model::BeamFileNo, 4, rec);
    rec.Set(B::StartSupportOuter, 0.10f), rec.Set(B::StartSupportInner, 0.20f);
    rec.Set(B::EndSupportInner, 0.15f), rec.Set(B::EndSupportOuter, 0.05f);
    rt::Put(model::BeamFileNo, 4, rec);
}

// The beam rows of B104 (30 x 50, along X between two columns 5.00 m
// apart, 12 mm bars top and bottom at both ends), its support values set
// to 0.10 and 0.20 m at the start (outer, inner) and 0.15 and 0.05 m at the
// end (inner, outer), by hand:
// - Ls = (clear + start term + end term) / 2 = ((5.00 - 0.20 - 0.15) +
//   (0.10 + 0.20) / 2 + (0.15 + 0.05) / 2) / 2 = (4.65 + 0.15 + 0.10) / 2 =
//   2.45 m; Lp = 50 / 200 = 0.25 m; db = 0.012 m; so each end's capacity
//   is 2/3 ((phi_u - phi_y) 0.25 (1 - 0.125 / 2.45) + 4.5 phi_u 0.012) of
//   its printed curvatures;
// - the demands are entry 11 + j of the second result set's end moments
//   (load case 12 + j), set to 0.001 j at the left end and 0.001 (4 + j) at
//   the right: 1 to 4 and 5 to 8 (x 10^3);
// - the negative directions (-X, -Y) take at the left end the rectangle
//   with its top bars in tension and at the right end the T section with
//   its bottom bars in tension, the positive ones the other way round: -X
//   and -Y print the same curvatures, +X and +Y the same, and the two pairs
//   differ.
TEST_F(PlasticRotationOnDemo, BeamRowsByDirectionAndEnd) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTable[4].Number, 104);
    B rec;
    rt::Get(model::BeamFileNo, 4, rec);
    ASSERT_GT(rec.Get(B::StartColumn), 0);
    ASSERT_GT(rec.Get(B::EndColumn), 0);
    const double dx = common::AxisCrossX(m.BeamTable[4].LineAxis, m.BeamTable[4].EndAxis) - common::AxisCrossX(m.BeamTable[4].LineAxis, m.BeamTable[4].StartAxis);
    const double dy = common::AxisCrossY(m.BeamTable[4].LineAxis, m.BeamTable[4].EndAxis) - common::AxisCrossY(m.BeamTable[4].LineAxis, m.BeamTable[4].StartAxis);
    ASSERT_NEAR(std::sqrt(dx * dx + dy * dy), 5.0, 1e-6);
    SetSupportsOfB104();
    B second;
    const std::int32_t at = model::SecondSetBeamRecord(model::Model, 4);
    rt::Get(model::BeamFileNo, at, second);
    for (int j = 1; j <= 4; ++j) second.Set(B::LeftMoment, 12 + j, 0.001f * j), second.Set(B::RightMoment, 12 + j, 0.001f * (4 + j));
    rt::Put(model::BeamFileNo, at, second);
    double a1, a2, a3, a4, span, bw, h1, h2;
    std::int32_t s1, s2;
    shear_punching::BeamSpanRebarAreas(4, 1, a1, a2, a3, a4, span, bw, h1, h2, s1, s2);
    for (int k = 1; k <= 4; ++k) ASSERT_FLOAT_EQ(shear_punching::BeamSpan.SpanMaxBarDia[k], 12.0f) << k;
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 8;
    const std::string text = PrintText([] { RunChapter("PrintPlasticRotationLimitCheck"); });
    std::size_t row = text.find("\xA1" "B104");
    ASSERT_NE(row, std::string::npos);
    // Cells of an end: phi_u, phi_y, the demand, "<" or ">" and the capacity.
    struct End {
        double u, y, demand, capacity;
    };
    std::vector<std::array<End, 2>> ends;
    const char* const directions[] = {"-X", "+X", "-Y", "+Y"};
    for (int j = 0; j < 4; ++j) {
        const std::string line = text.substr(row, text.find('\r', row) - row);
        const std::vector<std::string> c = Cells(line);
        ASSERT_GE(c.size(), 14u) << line;
        ASSERT_EQ(c[2], directions[j]) << line;
        ASSERT_EQ(c[8], directions[j]) << line;
        std::array<End, 2> e;
        for (int side = 0; side < 2; ++side) {
            const int k = 4 + 6 * side;
            e[side] = {std::atof(c[k].c_str()), std::atof(c[k + 1].c_str()), std::atof(c[k + 2].c_str()), std::atof(c[k + 3].c_str() + 2)};
            const double lsTerm = 0.25 * (1 - 0.125 / 2.45);
            const double expected = 2.0 / 3 * ((e[side].u - e[side].y) * lsTerm + 4.5 * e[side].u * 0.012);
            EXPECT_NEAR(e[side].capacity, expected, 0.002) << directions[j] << " side " << side << ": " << line;
            EXPECT_NEAR(e[side].demand, side == 0 ? j + 1 : j + 5, 1e-9) << line;
        }
        ends.push_back(e);
        row = text.find('\n', row) + 1;
    }
    // Both negative directions take one pair of sections, both positive the
    // other pair.
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(ends[0][side].u, ends[2][side].u) << side;
        EXPECT_EQ(ends[0][side].y, ends[2][side].y) << side;
        EXPECT_EQ(ends[1][side].u, ends[3][side].u) << side;
        EXPECT_EQ(ends[1][side].y, ends[3][side].y) << side;
        EXPECT_NE(ends[0][side].u, ends[1][side].u) << side;
    }
}

// Which section and which bar diameter each direction takes, on B104 with
// its surveyed extra bars made 16 mm at the left top and 14 mm at the right
// bottom (the other bars 12 mm): the span's end diameters are then 16 (left top),
// 12 (left bottom), 12 (right top) and 14 (right bottom). The supports are
// set as above, so Ls = 2.45 m and Lp = 0.25 m. The negative directions
// (-X, -Y) take at the left end the rectangle with its top bars in tension
// (curvatures of the section routine with the left top area as the tension
// steel and no flange) and the left top diameter, 16 mm; at the right end
// the T section and the right bottom diameter, 14 mm. The positive ones (+X,
// +Y) take at the left end the T section and the left bottom diameter,
// 12 mm; at the right end the rectangle with the right top area in tension
// and the right top diameter, 12 mm. Each capacity is 2/3 ((phi_u - phi_y)
// 0.25 (1 - 0.125 / 2.45) + 4.5 phi_u db) of its printed curvatures: with
// phi_u near 0.1 (printed x 10^3 near 100) a 16 mm bar in place of 12 mm
// adds 2/3 x 4.5 x 0.004 x 100 = 1.2 to the printed capacity.
TEST_F(PlasticRotationOnDemo, EachDirectionTakesItsSectionAndBarDiameter) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTable[4].Number, 104);
    SetSupportsOfB104();
    // The survey's records of B104 (key 4): part 1 holds the start's extra
    // top bars' diameter as its third value, part 2 the end's extra bottom
    // bars' diameter as its third.
    int patched = 0;
    const std::int32_t records = static_cast<std::int32_t>(rt::LOF(model::ExistingRebarFileNo) / 18);
    for (std::int32_t n = 1; n <= records; ++n) {
        model::MedRecord r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(model::MedRecord::MemberKey) != 4) continue;
        const std::int16_t part = r.Get(model::MedRecord::PartNo);
        if (part != 1 && part != 2) continue;
        r.Set(model::MedRecord::Data(3), static_cast<std::int16_t>(part == 1 ? 16 : 14));
        rt::Put(model::ExistingRebarFileNo, n, r);
        ++patched;
    }
    ASSERT_EQ(patched, 2);
    double asbL, astL, asbR, astR, span, bw, hL, hR;
    std::int32_t s1, s2;
    shear_punching::BeamSpanRebarAreas(4, 1, asbL, astL, asbR, astR, span, bw, hL, hR, s1, s2);
    const float* dia = shear_punching::BeamSpan.SpanMaxBarDia;
    ASSERT_FLOAT_EQ(dia[1], 16.0f);
    ASSERT_FLOAT_EQ(dia[2], 12.0f);
    ASSERT_FLOAT_EQ(dia[3], 12.0f);
    ASSERT_FLOAT_EQ(dia[4], 14.0f);
    // The rectangles' curvatures (x 10^3) by the section routine.
    const auto rectangle = [&](double h, double tension, double compression) {
        std::int32_t material = m.BeamTable[4].MaterialNumber;
        double b = bw, d = h, t = 0, f = 0, a1 = tension, a2 = compression, cover = engineering::HingeSectionInputs.BeamCover;
        double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
        nonlinear::SectionYieldValues(material, b, d, t, f, a1, a2, cover, mcr, my, mu, phiCr, phiY, phiU);
        return std::array<double, 2>{phiU * 1000, phiY * 1000};
    };
    const std::array<double, 2> leftTopInTension = rectangle(hL, astL, asbL), rightTopInTension = rectangle(hR, astR, asbR);
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 8;
    const std::string text = PrintText([] { RunChapter("PrintPlasticRotationLimitCheck"); });
    std::size_t row = text.find("\xA1" "B104");
    ASSERT_NE(row, std::string::npos);
    const double lsTerm = 0.25 * (1 - 0.125 / 2.45);
    const struct {
        const char* direction;
        double leftDb, rightDb;
        bool leftRectangle;  // else the right end is the rectangle
    } rows[] = {{"-X", 0.016, 0.014, true}, {"+X", 0.012, 0.012, false}, {"-Y", 0.016, 0.014, true}, {"+Y", 0.012, 0.012, false}};
    for (const auto& r : rows) {
        const std::string line = text.substr(row, text.find('\r', row) - row);
        const std::vector<std::string> c = Cells(line);
        ASSERT_GE(c.size(), 14u) << line;
        ASSERT_EQ(c[2], r.direction) << line;
        for (int side = 0; side < 2; ++side) {
            const int k = 4 + 6 * side;
            const double u = std::atof(c[k].c_str()), y = std::atof(c[k + 1].c_str()), capacity = std::atof(c[k + 3].c_str() + 2);
            const double db = side == 0 ? r.leftDb : r.rightDb;
            EXPECT_NEAR(capacity, 2.0 / 3 * ((u - y) * lsTerm + 4.5 * u * db), 0.002) << r.direction << " side " << side << ": " << line;
            const bool isRectangle = (side == 0) == r.leftRectangle;
            const std::array<double, 2>& rect = side == 0 ? leftTopInTension : rightTopInTension;
            if (isRectangle) {
                EXPECT_NEAR(u, rect[0], 0.0005) << r.direction << " side " << side;
                EXPECT_NEAR(y, rect[1], 0.0005) << r.direction << " side " << side;
            } else {
                EXPECT_GT(std::fabs(u - rect[0]), 0.01) << r.direction << " side " << side;
            }
        }
        row = text.find('\n', row) + 1;
    }
}

// The beam table closes after its last printed beam: with the last two
// lines of the demo (B316 and B317) made wall panels, the bottom rule
// follows B315's four rows at once, and no head is printed after it.
TEST_F(PlasticRotationOnDemo, BeamTableClosesAfterItsLastPrintedBeam) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamCount, 51);
    ASSERT_EQ(m.BeamTable[51].Number, 317);
    ASSERT_EQ(m.BeamTable[50].Number, 316);
    ASSERT_EQ(m.BeamTable[49].Number, 315);
    for (const std::int32_t b : {50, 51}) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        rec.Set(B::PanelRecord, static_cast<std::int16_t>(20 + b));
        rt::Put(model::BeamFileNo, b, rec);
    }
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 8;
    const std::string text = PrintText([] { RunChapter("PrintPlasticRotationLimitCheck"); });
    const std::size_t beams = text.find("PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS");
    const std::size_t columns = text.find("PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS");
    ASSERT_NE(beams, std::string::npos);
    ASSERT_NE(columns, std::string::npos);
    const std::string table = text.substr(beams, columns - beams);
    EXPECT_EQ(table.find("\xA1" "B316"), std::string::npos);
    EXPECT_EQ(table.find("\xA1" "B317"), std::string::npos);
    std::size_t at = table.find("\xA1" "B315");
    ASSERT_NE(at, std::string::npos);
    for (int k = 0; k < 4; ++k) at = table.find('\n', at) + 1;
    EXPECT_EQ(table.compare(at, 1, "\xC0"), 0) << table.substr(at, 200);
    EXPECT_EQ(table.find("\xDA", at), std::string::npos) << "no head after the bottom rule";
}

}  // namespace
}  // namespace dralip::test
