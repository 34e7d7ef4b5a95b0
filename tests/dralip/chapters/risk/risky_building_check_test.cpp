// The risky-building check on the risky-building demo: golden files of both
// rules reviewed by hand, the plan pictures on a PDF page, the chapter's
// values worked by hand, and the settings it puts back however it ends.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>

#include <QImage>

#include "../golden_files.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/risk/balanced_column_shear.h"
#include "dralip/chapters/risk/risk_figures.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_sections.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/column_capacity_records.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/retrofit/retrofit_dispatcher.h"
#include "engineering/risk/infill_wall_runs.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "risk_fixture.h"
#include "tools/demo/demo_masonry_walls.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

class RiskyBuildingCheckTest : public RiskFixture {
protected:
    std::string Chapter(const std::string& name) {
        const std::string path = dir.File(name);
        const bool text = name.size() > 4 && name.substr(name.size() - 4) == ".PRN";
        testing_support::WriteFile(path, text ? PrintText([] { risk::PrintRiskyBuildingCheck(); })
                                              : PrintGraphic([] { risk::PrintRiskyBuildingCheck(); }));
        return path;
    }
    // The storey force sums of two analysis rows of the demo's second storey
    // (the second row is made a row of that storey too), the other rows'
    // shears set to 0: component k is R / divisor × the rows' sum.
    void ExpectForceSums(const std::array<float, 5>& expected) {
        model::SeismicResultsState& sr = model::SeismicResults;
        ASSERT_GE(sr.DiaphragmCount, 3);
        ASSERT_EQ(sr.DiaphragmStorey[2], 2);
        ASSERT_FLOAT_EQ(model::Model.BehaviourFactorX, 8);
        sr.DiaphragmStorey[3] = 2;
        auto& rows = model::BuildingClass.StoreyShearSums;
        for (int k = 1; k <= 4; ++k)
            for (int r = 0; r <= 1111; ++r) rows[k][r] = 0;
        const float second[5] = {0, 10, 4, 2, 1}, third[5] = {0, 2.5f, 3.5f, 0.5f, 0.25f};
        for (int k = 1; k <= 4; ++k) {
            rows[k][2] = second[k];
            rows[k][3] = third[k];
        }
        PrintText([] { risk::PrintRiskyBuildingCheck(); });
        for (int k = 1; k <= 4; ++k) {
            EXPECT_FLOAT_EQ(risk::StoreyForceSums(k, 2), expected[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(risk::StoreyForceSums(k, 1), 0) << k;
            EXPECT_EQ(risk::StoreyForceSums(k, 3), 0) << k;
        }
    }
    std::string WithSurveyedColumn(std::int32_t column, const std::function<void(model::MedRecord&)>& edit);
    static std::string Row(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    }
    // The moment cell of a member table's value row: its eighth cell.
    static std::string MomentCell(const std::string& row) {
        std::vector<std::string> cells;
        for (std::size_t from = 1, bar; (bar = row.find("¡", from)) != std::string::npos; from = bar + 1) cells.push_back(row.substr(from, bar - from));
        return cells.size() > 7 ? cells[7] : std::string();
    }
    // Line `offset` below the line that holds `label`.
    static std::string LineBelow(const std::string& text, const std::string& label, int offset) {
        std::size_t at = text.find(label);
        if (at == std::string::npos) return "";
        at = text.rfind('\n', at) + 1;
        for (int k = 0; k < offset; ++k) at = text.find('\n', at) + 1;
        return text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(RiskyBuildingCheckTest, TurkishTextFile2013) { ExpectGoldenFile(Chapter("RISK.PRN"), "risk", "risky_2013_tr.PRN"); }

TEST_F(RiskyBuildingCheckTest, EnglishTextFile2013) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Chapter("RISK.PRN"), "risk", "risky_2013_en.PRN");
}

// The first column of the critical storey (2).
std::int32_t FirstColumnOfStorey2() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c)
        if (m.ColumnTable[c].Number / m.ColumnDivisor == 2) return c;
    return 0;
}

// The English chapter after the survey record of `column` was rewritten by
// `edit` in the project's ".MED" file and the project loaded again.
std::string RiskyBuildingCheckTest::WithSurveyedColumn(std::int32_t column, const std::function<void(model::MedRecord&)>& edit) {
    rt::CloseAll();
    std::string med = testing_support::ReadFile(base + ".MED");
    int edited = 0;
    for (std::size_t at = 0; at + model::MedRecord::Size <= med.size(); at += model::MedRecord::Size) {
        model::MedRecord r;
        std::copy_n(med.data() + at, model::MedRecord::Size, reinterpret_cast<char*>(r.data()));
        if (r.Get(model::MedRecord::MemberKey) != 10000 + column) continue;
        edit(r);
        std::copy_n(reinterpret_cast<const char*>(r.data()), model::MedRecord::Size, med.data() + at);
        ++edited;
    }
    EXPECT_EQ(edited, 1);
    testing_support::WriteFile(base + ".MED", med);
    model::ResetProjectModel();
    ClearChapterRegistry();
    const StartResult s = StartPrinter(program);
    EXPECT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    risk::RegisterRiskChapters();
    SetDefaultChoices();
    Engine.UsablePageHeight = 285;
    common::Language.EnglishFlag = 1;
    return testing_support::ReadFile(Chapter("RISK.PRN"));
}

// A column whose survey recorded no bars (its ".MED" count is 0) shows the
// text padded or cut to its 17-character cell, as every other bar text, and
// is counted under the table; the neighbouring cells keep their places.
// (Before, the blanks were squeezed out: "REBARHASNOTBEENEN".)
TEST_F(RiskyBuildingCheckTest, AColumnWithoutSurveyedBarsSaysSoInItsCell) {
    const std::int32_t column = FirstColumnOfStorey2();
    ASSERT_GT(column, 0);
    const std::string text = WithSurveyedColumn(column, [](model::MedRecord& r) { r.Set(model::MedRecord::Data(2), static_cast<std::int16_t>(0)); });
    EXPECT_EQ(text.find("REBARHASNOT"), std::string::npos);
    const std::string row = Row(text, "¡COLUMN ¡");
    ASSERT_FALSE(row.empty());
    const std::size_t cell = text.find("REBAR HAS NOT BEE¡");
    ASSERT_NE(cell, std::string::npos) << text;
    const std::size_t start = text.rfind('\n', cell) + 1;
    const std::string missing = text.substr(start, text.find('\n', cell) - start);
    EXPECT_EQ(missing.size(), row.size()) << missing << "\n" << row;
    EXPECT_NE(text.find("Rebar has not been entered in the "), std::string::npos);
}

// A rectangular column's bar cell: "2×", count 1, "ø", diameter 1, and
// " + 2×", count 2, "ø", diameter 2 when the second group has bars. The first
// group is written even when it is empty (a wall leaves it out).
TEST_F(RiskyBuildingCheckTest, ARectangularColumnAlwaysWritesItsFirstBarGroup) {
    const std::int32_t column = FirstColumnOfStorey2();
    ASSERT_GT(column, 0);
    ASSERT_EQ(dralip::ColumnSectionKind(column), 1);
    struct Case {
        std::int16_t d1, n1, d2, n2;
        const char* cell;
    };
    // survey values: diameter 1, count 1, diameter 2, count 2
    const Case cases[] = {
        {0, 0, 14, 4, "2×0ø0 + 2×4ø14"},
        {19, 3, 0, 0, "2×3ø19"},
        {19, 3, 11, 2, "2×3ø19 + 2×2ø11"},
    };
    for (const Case& k : cases) {
        const std::string text = WithSurveyedColumn(column, [&k](model::MedRecord& r) {
            r.Set(model::MedRecord::Data(1), k.d1);
            r.Set(model::MedRecord::Data(2), k.n1);
            r.Set(model::MedRecord::Data(3), k.d2);
            r.Set(model::MedRecord::Data(4), k.n2);
        });
        const std::string cell = std::string("¡") + k.cell;
        const std::size_t at = text.find(cell);
        ASSERT_NE(at, std::string::npos) << k.cell << "\n" << text;
        const std::size_t close = text.find("¡", at + cell.size());
        EXPECT_EQ(text.substr(at + cell.size(), close - at - cell.size()).find_first_not_of(' '), std::string::npos) << k.cell;
        EXPECT_EQ(text.find("REBAR HAS NOT BEE"), std::string::npos) << k.cell;
    }
}

TEST_F(RiskyBuildingCheckTest, GraphicPageFile2013) { ExpectGoldenFile(Chapter("RISK.GPR"), "risk", "risky_2013_tr.GPR"); }

// The wall figure before the wall table is a picture of the page file at
// x 90 mm: one picture record of the next picture slot, the picture itself
// written with the page (42 mm high at 96 pixels per inch: 159 pixels), and
// the table title 42 + 3 mm below it.
TEST_F(RiskyBuildingCheckTest, WallFigureIsAPictureOfThePageFile) {
    const std::string gpr = testing_support::ReadFile(Chapter("RISK.GPR"));
    const std::size_t record = gpr.find("\n900,550,0,0,0,-3,0,4,102\r\n");
    ASSERT_NE(record, std::string::npos) << gpr.substr(0, 600);
    EXPECT_NE(gpr.find("\n110,1000,0,0,-10,1\r\n KR"), std::string::npos);
    const std::size_t at = gpr.find("//GifPicture//#2\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + 18;
    QImage picture;
    ASSERT_TRUE(TextToPicture(gpr.substr(from, gpr.find("\r\n", from) - from), picture));
    EXPECT_EQ(picture.size(), risk::WallEffectFigure().size());
    EXPECT_EQ(picture.height(), 159);
}

// The framed brick walls of the critical storey worked by hand: W4, 20 cm
// thick, 5.00 m long and 250 cm high, no openings: Rd = sqrt(500² + 250²) =
// 559 cm, Rd/B = 28.0, Aw = 12.5 m², A = 5 x 20 / 100 = 1.00 m² along X.
// W2, 15 cm with a window 1.2 m wide and 1.5 m high over a 0.9 m sill: the
// window's own height counts, Ab/Aw = 1.8 / 12.5 = 0.14 > 0.05 (the head
// less the sill would give 0.72).
// W5 has no wall member record: not in frame.
TEST_F(RiskyBuildingCheckTest, InfillWallsWorkedByHand) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    EXPECT_NE(Row(text, "¡W4").find("¡  250¡ 20 ¡Tugla     ¡ 5.00¡5.59/B=28.0 ò¡0.0/12.5=0.0   ò¡  1.00¡  0.00¡"), std::string::npos)
        << Row(text, "¡W4");
    EXPECT_NE(Row(text, "¡W2").find("5.59/B=37.3 ò¡1.8/12.5=0.14  ñ¡  0.00¡"), std::string::npos) << Row(text, "¡W2");
    EXPECT_NE(Row(text, "¡W5").find("     Çerçeve ¡ içinde değil   ¡"), std::string::npos) << Row(text, "¡W5");
    EXPECT_NE(text.find("äAw=  1.00   0.00"), std::string::npos);
}

// The chapter puts RiskReportMode and the bar shortfall ratios back, also
// when it ends on an error.
TEST_F(RiskyBuildingCheckTest, ModeAndRatiosPutBackOnAnError) {
    model::Model.Setting6_6 = 12;
    model::Model.Setting9_10 = 7;
    // The capacity records cannot be written: a folder stands in their place.
    rt::Close(model::ColumnCapacityFileNo);
    fs::remove(base + ".CAP");
    fs::create_directory(base + ".CAP");
    bool failed = false;
    try {
        PrintText([] { risk::PrintRiskyBuildingCheck(); });
    } catch (const rt::VbError&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(risk::RiskReportMode, 0);
    EXPECT_EQ(joints::JointCapacityWork.RiskAssessmentRun, 0);
    EXPECT_FLOAT_EQ(model::Model.Setting6_6, 12);
    EXPECT_FLOAT_EQ(model::Model.Setting9_10, 7);
}

// The chapter's capacities are those of the full column bars: the project's
// column shortfall (12 %, header value 6.6 of the project text) is set aside while its capacity pass runs and is
// back afterwards. Column 1 of the demo: 30 × 30, surveyed bars 4 ø12 with
// 10 % corrosion, steel 2200 at its characteristic strength. One bar
// 12²/127.38 = 1.13048 cm², four 4.52190 cm². The tension end of its curves:
// - in the chapter: −2200·0.9·4.52190 kg = −8.9534 t;
// - a mode-2 pass outside it: −2200·0.9·0.88·4.52190 kg = −7.8790 t.
class RiskyColumnShortfallTest : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.headerValues = "6.6=12";
        return spec;
    }
};

TEST_F(RiskyColumnShortfallTest, TheColumnCurvesTakeTheFullBarsInTheChapter) {
    using CAP = model::ColumnCapacityRecord;
    const model::ColumnEntry& e = model::Model.ColumnTable[1];
    ASSERT_EQ(e.SizeX, 30);
    ASSERT_EQ(e.SizeY, 30);
    ASSERT_GT(e.MaterialNumber, 0);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    ASSERT_FLOAT_EQ(model::Model.Setting6_6, 12);
    const auto tensionEnds = [] {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, 1, r);
        return std::array<double, 2>{r.Get(CAP::CurveAxialForce(19)), r.Get(CAP::CurveAxialForce(29))};
    };
    PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_FLOAT_EQ(model::Model.Setting6_6, 12);
    for (const double n : tensionEnds()) EXPECT_NEAR(n, -8.9534, 5e-4);
    std::string message;
    ASSERT_TRUE(linear::BuildCapacityRecords(2, message)) << message;
    for (const double n : tensionEnds()) EXPECT_NEAR(n, -7.8790, 5e-4);
}

// The console area taken off the critical storey's plan, on the demo's
// balcony (storey 1, chosen as the critical storey by header value 7.4: the
// bay of 5 m along X, 1.5 m beyond the last Y axis less half the 30 cm edge
// beam): a = 5 × 1.35 = 6.75 m². The plan area is that of ".MASS",
// 3 × 5 m by 2 × 4 m = 120 m², or one set on its earthquake row. Half of it
// greater than a keeps a (60 and 7 against 6.75); half of 13 m², 6.5, is not,
// so nothing is taken off. Ap = plan + 0.001 − a: 120.001 − 6.75 = 113.251
// ("113.25"), 14.001 − 6.75 = 7.251 ("7.25"), 13.001 ("13.0"). The viewer's
// report gives the same lines on the same demo
// (tests/virmon/risk/risk_storey_values_test.cpp, RiskCantileverArea).
class RiskyBalconyTest : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.cantileverSlab = true;
        spec.headerValues = "7.4=1";
        return spec;
    }
};

TEST_F(RiskyBalconyTest, TheBalconyIsTakenOffThePlanWhileBelowHalfOfIt) {
    common::Language.EnglishFlag = 1;
    model::SeismicResultsState& s = model::SeismicResults;
    std::int32_t first = 0;
    for (std::int32_t row = 1; row <= s.DiaphragmCount && first == 0; ++row)
        if (s.DiaphragmStorey[row] == 1) first = row;
    ASSERT_GT(first, 0);
    const float asRead = s.StoreyArea[first];
    const struct {
        float plan;  // m², 0: as ".MASS" gives it
        double console;
        const char* line;
    } cases[] = {
        {0, 6.75, " Critical Story plan area =120.0 m\xB2 ,  console area =6.75 m\xB2  >>   Ap=113.25 m\xB2"},
        {14, 6.75, " Critical Story plan area =14.0 m\xB2 ,  console area =6.75 m\xB2  >>   Ap=7.25 m\xB2"},
        {13, 0, " Critical Story plan area =13.0 m\xB2 ,  console area =0.0 m\xB2  >>   Ap=13.0 m\xB2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        for (std::int32_t row = 1; row <= s.DiaphragmCount; ++row)
            if (s.DiaphragmStorey[row] == 1) s.StoreyArea[row] = row == first ? (c.plan > 0 ? c.plan : asRead) : 0.0f;
        const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
        EXPECT_EQ(risk::Risk.CriticalStorey, 1);
        EXPECT_NEAR(risk::Risk.StoreyPlanArea[1], c.plan > 0 ? c.plan : 120.0, 1e-3);
        EXPECT_NEAR(risk::Risk.StoreyConsoleArea[1], c.console, 1e-4);
        for (std::int32_t st = 2; st <= model::Model.StoreyCount; ++st) EXPECT_EQ(risk::Risk.StoreyConsoleArea[st], 0) << st;
        EXPECT_NE(text.find(std::string(c.line) + "\r\n"), std::string::npos) << c.line;
    }
}

// The beam-line walls of the top storey, chosen as the critical storey by
// header value 7.4: the walls on the second storey's beams, whose rows link
// to the third storey's row. The outer walls are 20 cm brick walls 250 cm
// high (3.00 m storey less the 50 cm beam) in frames, without plaster rows
// for 20 cm. Along X: L = 5.00 − 2 × 0.15 (the column reaches) = 4.70 m,
// Rd = √(470² + 250²) = √283400 = 532.35 cm ("5.32"), Rd/Be = 26.6 ≤ 40,
// Aw = 4.70 × 2.50 = 11.75 m², A = 4.70 × 0.20 = 0.94 m² along X. K202
// holds the storey's window, 1.50 × 2.10 = 3.15 m²: 3.15/11.75 = 0.27 > 0.05,
// not effective. Along Y: L = 4.00 − 0.30 = 3.70 m, Rd = √(370² + 250²) =
// 446.54 ("4.47"), Rd/Be = 22.3, Aw = 9.25 m², A = 0.74 m² along Y. So
// ΣAw = 4 × 0.94 = 3.76 (K203, K207, K208, K209) and 3 × 0.74 = 2.22 (K211,
// K216, K217); the 10 cm partitions (Rd/B = 53.2 and 44.7) add nothing.
// The wall factors: 3.76/120.001 = 0.0313 and 2.22/120.001 = 0.0185, both
// above 0.002 × 2 = 0.0040 with drifts below 0.015: 0.75 in X and in Y.
class RiskyTopStoreyWallsTest : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.headerValues = "7.4=3";
        return spec;
    }
};

TEST_F(RiskyTopStoreyWallsTest, EffectiveBeamLineWallsWorkedByHand) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    ASSERT_EQ(risk::Risk.CriticalStorey, 3);
    const struct {
        const char* label;
        const char* cells;
    } rows[] = {
        {"¡K202 üst", "¡  250¡ 20 ¡Tugla     ¡ 4.70¡5.32/B=26.6 ò¡3.15/11.75=0.27ñ¡  0.00¡  0.00¡"},
        {"¡K203 üst", "¡  250¡ 20 ¡Tugla     ¡ 4.70¡5.32/B=26.6 ò¡0.0/11.75=0.0  ò¡  0.94¡  0.00¡"},
        {"¡K207 üst", "¡ 4.70¡5.32/B=26.6 ò¡0.0/11.75=0.0  ò¡  0.94¡  0.00¡"},
        {"¡K208 üst", "¡  0.94¡  0.00¡"},
        {"¡K209 üst", "¡  0.94¡  0.00¡"},
        {"¡K211 üst", "¡  250¡ 20 ¡Tugla     ¡ 3.70¡4.47/B=22.3 ò¡0.0/9.25=0.0   ò¡  0.00¡  0.74¡"},
        {"¡K216 üst", "¡  0.00¡  0.74¡"},
        {"¡K217 üst", "¡  0.00¡  0.74¡"},
        {"¡K205 üst", "¡ 4.70¡5.32/B=53.2 ñ¡0.0/11.75=0.0  ò¡  0.00¡  0.00¡"},
    };
    for (const auto& r : rows) EXPECT_NE(Row(text, r.label).find(r.cells), std::string::npos) << Row(text, r.label);
    EXPECT_NEAR(risk::Risk.WallAreaX[3], 3.76, 1e-4);
    EXPECT_NEAR(risk::Risk.WallAreaY[3], 2.22, 1e-4);
    EXPECT_NE(text.find("äAw=  3.76   2.22"), std::string::npos);
    EXPECT_NE(text.find(" X yönü:  äAkn/Ap=0.0313>0.002×N=0.0040,"), std::string::npos);
    EXPECT_NE(text.find(" Y yönü:  äAkn/Ap=0.0185>0.002×N=0.0040,"), std::string::npos);
    EXPECT_EQ(risk::Risk.WallFactorX, 0.75);
    EXPECT_EQ(risk::Risk.WallFactorY, 0.75);
}

// The top storey without a full-height infill wall of its own (its count
// of such walls made 0): "Duvar bulunmamıştır." ends the section, and no
// storey's wall areas are worked out, so every storey's ΣAkn stays 0 where
// the demo's walls give storey 3 its 3.76 and 2.22 m².
TEST_F(RiskyTopStoreyWallsTest, WallNotFoundLeavesEveryStoreysWallAreasAtZero) {
    Chapter("RISK.PRN");
    ASSERT_FALSE(risk::Risk.Rules2019);
    ASSERT_EQ(risk::Risk.CriticalStorey, 3);
    ASSERT_NEAR(risk::Risk.WallAreaX[3], 3.76, 1e-4);
    for (std::int32_t s = 0; s <= 99; ++s) {
        risk::Risk.WallAreaX[s] = risk::Risk.WallAreaY[s] = 0;
        risk::Risk.StoreyHasWalls[s] = 0;
    }
    ASSERT_NE(model::BuildingClass.StoreyMemberCounts[1][3], 0);
    model::BuildingClass.StoreyMemberCounts[3][3] = 0;
    bool goesOn = false;
    const std::string text = PrintText([&] { goesOn = risk::PrintWallEffectTable(); });
    EXPECT_TRUE(goesOn);
    EXPECT_NE(text.find("Duvar bulunmamıştır."), std::string::npos);
    EXPECT_EQ(text.find("KRİTİK KAT DUVAR ETKİ KONTROLU"), std::string::npos);
    for (std::int32_t s = 0; s <= 99; ++s) {
        EXPECT_EQ(risk::Risk.WallAreaX[s], 0) << s;
        EXPECT_EQ(risk::Risk.WallAreaY[s], 0) << s;
        EXPECT_EQ(risk::Risk.StoreyHasWalls[s], 0) << s;
    }
    // The storey table's ΣAkn cells of storey 3, as the viewer's show them.
    const std::string table = PrintText([] { risk::ComputeWallFactorsAndLimits(); });
    EXPECT_NE(Row(table, "¡   3 ¡").find("¡   0.000 ¡   0.000 ¡"), std::string::npos) << Row(table, "¡   3 ¡");
}

// A beam wall of kind 5 (K203's code made 5020, stone) has no type text of
// its own: the cell is empty even when the load library names a kind-5 row.
TEST_F(RiskyTopStoreyWallsTest, AWallKindAboveFourHasAnEmptyTypeText) {
    std::int32_t k203 = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamTotal && k203 == 0; ++k)
        if (model::Model.BeamTable[k].Number == 203) k203 = k;
    ASSERT_GT(k203, 0);
    model::Model.BeamTable[k203].V17 = 5020;
    const model::LoadUseState kept = model::LoadUse;
    const std::int32_t row = std::min(model::LoadUse.SlabTypeRecordCount + 1, 20);
    model::LoadUse.SlabTypeRecords[row].Value1 = 5;
    model::LoadUse.SlabTypeRecords[row].Text = "Tas";
    model::LoadUse.SlabTypeRecordCount = row;
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    model::LoadUse = kept;
    EXPECT_NE(Row(text, "¡K203 üst").find("¡  250¡ 20 ¡          ¡ 4.70¡"), std::string::npos) << Row(text, "¡K203 üst");
    for (const std::int32_t kind : {5, 6, 7, 9}) EXPECT_EQ(engineering::risk::InfillWallKindText(kind, 20), "") << kind;
    EXPECT_EQ(engineering::risk::InfillWallKindText(2, 10), "Tugla");
    EXPECT_EQ(engineering::risk::InfillWallKindText(2, 8), "Cam Bolme");
}

// Storeys 3 and 2 of the demo given the same X drift 0.0021, storey 1
// 0.0005, no Y drift. 0.0021 is no single: the largest so far holds
// 0.0020999999251 after storey 3, and storey 2's ratio, compared in single
// as the largest is kept, is equal, not larger: storey 3 stays the
// largest-drift storey, with its Ct.
TEST_F(RiskyTopStoreyWallsTest, OfTwoEqualDriftsTheUpperStoreyIsTheLargest) {
    Chapter("RISK.PRN");
    risk::RiskChapterState& r = risk::Risk;
    ASSERT_GE(model::Model.StoreyCount, 3);
    for (std::int32_t s = 1; s <= model::Model.StoreyCount; ++s) r.StoreyDriftRatios[s + 100] = r.StoreyDriftRatios[s + 200] = 0;
    r.StoreyDriftRatios[3 + 100] = r.StoreyDriftRatios[2 + 100] = 0.0021;
    r.StoreyDriftRatios[1 + 100] = 0.0005;
    r.LargestDriftRatio = 0;
    r.LargestDriftStorey = 1;
    r.LargestDriftLimit = 0;
    PrintText([] { risk::ComputeWallFactorsAndLimits(); });
    EXPECT_EQ(r.LargestDriftStorey, 3);
    EXPECT_EQ(r.LargestDriftRatio, 0.0021f);
}

// The same storey with K203's wall a 90 cm sill wall (the demo's sill
// wall): 90 + 0 < 300 − 60, so it stops short of the beam, and the beam's
// one span is judged with the gap above the wall as its opening: 3.00 −
// 0.50 − 0.90 = 1.60 m over L = 4.70 m, Ab = 7.52 m², against Aw = 4.70 ×
// 0.90 = 4.23 m²: 7.52/4.23 = 1.78 > 0.05 ("ñ"), while Rd = √(470² + 90²)
// = 478.54 ("4.79"), Rd/B = 23.9 passes. It does not count: ΣAw along X
// is 3 × 0.94 = 2.82, not 3.76; along Y 2.22 as before.
class RiskySillWallTest : public RiskyTopStoreyWallsTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyTopStoreyWallsTest::Spec();
        spec.sillWall = true;
        return spec;
    }
};

TEST_F(RiskySillWallTest, ASillWallOnOneBeamTakesItsGapAsOpening) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    ASSERT_EQ(risk::Risk.CriticalStorey, 3);
    EXPECT_NE(Row(text, "¡K203 üst").find("¡   90¡ 20 ¡Tugla     ¡ 4.70¡4.79/B=23.9 ò¡7.52/4.23=1.78 ñ¡  0.00¡  0.00¡"),
              std::string::npos)
        << Row(text, "¡K203 üst");
    EXPECT_NEAR(risk::Risk.WallAreaX[3], 2.82, 1e-4);
    EXPECT_NEAR(risk::Risk.WallAreaY[3], 2.22, 1e-4);
    EXPECT_NE(text.find("äAw=  2.82   2.22"), std::string::npos);
}

// The critical storey's wall plan on the printer, scaled to the page's
// free width when wider. At 1440/25.4/15 = 3.7795 px/mm a picture of
// 960 × 384 px is 254.0 × 101.6 mm, 480 × 384 px 127.0 × 101.6 mm.
// Wmax = page width − 30, at least 160 mm: 180 mm on a 210 mm page, 160 on a
// 150 mm page. S = Wmax/W when W > Wmax: 180/254 paints 180.0 × 72.0 mm,
// 160/254 paints 160.0 × 64.0 mm; the 127 mm picture is painted as it is.
// From y 40: the title at 43 and x 13 + 15 = 28, the picture at
// (offset + 20, offset + 48), and the next line at 43 + 101.6 + 5 = 149.6,
// the unscaled height whatever S; in the page file the title at 280,430
// and the picture record at 200,480.
TEST_F(RiskyBuildingCheckTest, AWidePlanIsPaintedScaledAndAdvancesByItsFullHeight) {
    const struct {
        int widthPx;
        float pageWidth;
        double paintedW, paintedH;
    } cases[] = {{960, 210, 180.0, 72.0}, {960, 150, 160.0, 64.0}, {480, 210, 127.0, 101.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthPx) + " " + std::to_string(c.pageWidth));
        QImage image(c.widthPx, 384, QImage::Format_RGB32);
        image.fill(Qt::white);
        testing_support::WriteFile(base + "_RiskKat2.SGL", PictureToText(image) + "\r\n");
        auto sink = std::make_unique<print::RecordingSink>();
        print::RecordingSink* recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
        Engine.OutputMode = OutputPrinter;
        Engine.PageWidthMm = c.pageWidth;
        Engine.UsablePageHeight = 285;
        Engine.LineX = 13;
        Engine.LineY = 40;
        risk::PlaceStoreyPicture(2, "KRITIK KAT DUVAR PLANI", "CRITICAL STORY WALL LAYOUT");
        EXPECT_NEAR(Engine.LineY, 149.6, 1e-6);
        const std::vector<print::PrintRecord> blits = recorder->OfKind(gui::DrawKind::Blit);
        ASSERT_EQ(blits.size(), 1u);
        const std::vector<double>& b = blits[0].coords;
        EXPECT_NEAR(b[0], Engine.PageOffsetX + 20, 1e-3);
        EXPECT_NEAR(b[1], Engine.PageOffsetY + 48, 1e-3);
        EXPECT_NEAR(b[2], c.paintedW, 1e-3);
        EXPECT_NEAR(b[3], c.paintedH, 1e-3);
        EXPECT_EQ(b[6], c.widthPx);
        EXPECT_EQ(b[7], 384);
        const std::vector<print::PrintRecord> texts = recorder->OfKind(gui::DrawKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "KRITIK KAT DUVAR PLANI");
        EXPECT_NEAR(texts[0].coords[0], Engine.PageOffsetX + 28, 1e-3);
        print::ProgramPrinter().KillDoc();
        // The page file records the picture at x 20, y 48 (tenths of a mm),
        // style −3, whatever S, and advances the same.
        const std::string path = dir.File("plan.GPR");
        Engine.OutputMode = OutputGraphicFile;
        BeginNewOutputFile(path);
        Engine.LineX = 13;
        Engine.LineY = 40;
        risk::PlaceStoreyPicture(2, "KRITIK KAT DUVAR PLANI", "CRITICAL STORY WALL LAYOUT");
        EXPECT_NEAR(Engine.LineY, 149.6, 1e-6);
        FlushGraphicPage();
        rt::Close(OutputFileNumber);
        const std::string gpr = testing_support::ReadFile(path);
        EXPECT_NE(gpr.find("\n280,430,0,0,8,"), std::string::npos) << gpr;
        EXPECT_NE(gpr.find("\n200,480,0,0,0,-3,0,"), std::string::npos) << gpr;
    }
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
}

// English output without its own summary reads the Turkish one: the wall
// shares never depend on the language.
TEST_F(RiskyBuildingCheckTest, SummaryValuesDoNotDependOnTheLanguage) {
    common::Language.EnglishFlag = 1;
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    EXPECT_NE(text.find("àsX=0.450,  àsY=0.520"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[5], "X=0.45,  Y=0.52");
    EXPECT_EQ(office_export::RiskFormFields[20], "Frame+ShearWall");
    testing_support::WriteFile(base + ".DRP$", "Csx=0.31  Csy=0.22\r\n");
    PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_EQ(office_export::RiskFormFields[5], "X=0.31,  Y=0.22");
}

// The critical storey's verdict: the wall panel P201, its earthquake moment
// beyond four times its moment capacity, carries 97 % of the storey shear
// (114.73 t of 117.39 t) against Ct = 0.35: risky; the storey's risky
// mark and its ratios go to the shared storey sums.
TEST_F(RiskyBuildingCheckTest, CriticalStoreyVerdictAndSharedSums) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    EXPECT_NE(text.find("Riskli yapı kapsamına girmektedir.   ñ"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[24], "Riskli yapı");
    EXPECT_FLOAT_EQ(risk::StoreyForceSums(0, 1), 1);
    EXPECT_NEAR(risk::StoreyForceSums(5, 2), 0.97, 1e-6);
    EXPECT_EQ(risk::RiskReportMode, 0);
}

// A shear-wall panel's four direction rows: its corrosion opens the
// reinforcement row, its rows 3 and 4 keep empty left cells; a column keeps
// its corrosion on row 4 and its kind on the reinforcement row.
TEST_F(RiskyBuildingCheckTest, WallRowsCarryTheCorrosionOnTheReinforcementRow) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    const auto lineAt = [&](std::size_t at) {
        const std::size_t from = text.rfind('\n', at) + 1;
        return text.substr(from, text.find('\n', at) - from);
    };
    const std::size_t wall = text.find("BK:S201/S202");
    ASSERT_NE(wall, std::string::npos);
    EXPECT_EQ(lineAt(wall).rfind("¡Kor.%0 ¡E2¡  Etriye¡í", 0), 0u) << lineAt(wall);
    const std::size_t plusY = text.rfind('\n', text.rfind('\n', wall) - 1) + 1;
    EXPECT_EQ(lineAt(plusY).rfind("¡       ¡+Y¡", 0), 0u) << lineAt(plusY);
    const std::size_t column = text.find("¡KOLON  ¡E");
    ASSERT_NE(column, std::string::npos);
    const std::size_t row4 = text.rfind('\n', text.rfind('\n', column) - 1) + 1;
    EXPECT_EQ(lineAt(row4).rfind("¡Kor.%", 0), 0u) << lineAt(row4);
}

// The member table's heading, rows and frames share the table's margin
// (9.5 mm) on the page, also after a page break inside the table.
TEST_F(RiskyBuildingCheckTest, MemberTableKeepsItsMarginOnThePage) {
    const std::string gpr = testing_support::ReadFile(Chapter("RISK.GPR"));
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < gpr.size();) {
        const std::size_t end = gpr.find('\n', from);
        std::string l = gpr.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    int heads = 0, rows = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool head = lines[i].find(" KOLON    ") != std::string::npos && lines[i].find("SINIF") != std::string::npos;
        const bool row = lines[i].find("Etriye") != std::string::npos;
        if (!head && !row) continue;
        heads += head;
        rows += row;
        EXPECT_EQ(lines[i - 1].rfind("95,", 0), 0u) << lines[i - 1] << " " << lines[i];
    }
    EXPECT_GE(heads, 2);
    EXPECT_GT(rows, heads);
}

// A wall-like column without its critical height takes its own shear
// demands: |VG + n VQ| + |VE| min(Ce, R/2), never those of the column before.
TEST_F(RiskyBuildingCheckTest, WallLikeColumnTakesItsOwnDemands) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    // The demo's wall-like column: the critical storey's first column, 150 x 25.
    const model::ProjectModel& m = model::Model;
    int c = 0;
    for (int k = 1; k <= m.ColumnTotal && c == 0; ++k)
        if (m.ColumnTable[k].SizeX == 150 && m.ColumnTable[k].SizeY == 25) c = k;
    ASSERT_GT(c, 0);
    using VM = model::VerticalMemberRecord;
    VM rec;
    rt::Get(model::ColumnFileNo, c, rec);
    const double fX = std::min<double>(risk::RiskForceMultiplierX, m.BehaviourFactorX / 2.0);
    const double ve = std::fabs(rec.Get(VM::ShearX, 1) + m.LiveLoadFactor * rec.Get(VM::ShearX, 2)) + std::fabs(rec.Get(VM::ShearX, 9)) * fX;
    const std::string label = "¡S" + std::to_string(m.ColumnTable[c].Number);
    const std::string row = Row(text, label);
    ASSERT_FALSE(row.empty()) << label;
    EXPECT_NE(row.find("¡" + common::FormatNum(ve, "######0.00") + "/"), std::string::npos) << row << " " << ve;
    EXPECT_NE(text.find("¡PERDE  ¡E2"), std::string::npos);
}

// Under the 2019 rules: one pass per storey with its plan picture and the
// building risk status table.
class RiskyBuilding2019Test : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.seismicCode = 6;
        return spec;
    }
};

// The storey force sums: rows 2 and 3 of storey 2 hold 10 + 2.5 = 12.5,
// 4 + 3.5 = 7.5, 2 + 0.5 = 2.5 and 1 + 0.25 = 1.25 t in components 1 to 4;
// R = 8. The divisor: 2.0 under the 2013 rules, so 8/2 = 4 times the sums:
// 50, 30, 10, 5. Under the 2019 rules 1.0 for an elastic analysis (bit 1 of
// the assessment word, the demo's value 3): 100, 60, 20, 10; 2.5 without it
// (value 1): 8/2.5 = 3.2 times: 40, 24, 8, 4.
TEST_F(RiskyBuildingCheckTest, StoreyForceSumsByTheDivisorOf2013) { ExpectForceSums({0, 50, 30, 10, 5}); }
TEST_F(RiskyBuilding2019Test, StoreyForceSumsOfAnElasticAnalysis) { ExpectForceSums({0, 100, 60, 20, 10}); }

class RiskyBuildingInelastic2019Test : public RiskyBuilding2019Test {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuilding2019Test::Spec();
        spec.headerValues = "6.4=1";
        return spec;
    }
};

TEST_F(RiskyBuildingInelastic2019Test, StoreyForceSumsWithoutAnElasticAnalysis) {
    ASSERT_EQ(model::Model.OptionBit2, 0);
    ASSERT_EQ(model::Model.OptionBit1, 1);
    ExpectForceSums({0, 40, 24, 8, 4});
}

TEST_F(RiskyBuilding2019Test, TurkishTextFile2019) { ExpectGoldenFile(Chapter("RISK.PRN"), "risk", "risky_2019_tr.PRN"); }
TEST_F(RiskyBuilding2019Test, GraphicPageFile2019) { ExpectGoldenFile(Chapter("RISK.GPR"), "risk", "risky_2019_tr.GPR"); }

// A risky storey adds 2^pass to the passes' sum, 99 passes high under the
// 2019 rules: pass 40 adds 2^40 = 1099511627776 and sets the storey mark of
// its row; pass 3 then adds 8.
TEST_F(RiskyBuilding2019Test, AHighRiskyPassAddsItsPowerOfTwo) {
    Chapter("RISK.PRN");
    risk::Risk.RiskyPassBits = 0;
    for (const int pass : {40, 3}) {
        risk::Risk.PassIndex = pass;
        risk::Risk.CheckedStorey = 1;
        risk::Risk.StoreyRiskyFlag = 1;
        PrintText([] { risk::PrintStoreyResults(); });
    }
    EXPECT_EQ(risk::Risk.RiskyPassBits, 1099511627776.0 + 8.0);
    EXPECT_EQ(risk::StoreyForceSums(0, 40), 1.0f);
}

// The storey's share table and verdict with set sums, worked by hand: the
// storey's two members have σ = 0 and fck 25 + 25, so fcm = 25 and σ < 0.1 ×
// fcm: Ct = 0.35 (P = Int(1000 × 0.35)/10 = 35). Totals 100, 0, 80 and 50,
// exceeding 35, 5, 20 and then 0 or 40: shares Int(100 × 35/100) = 35 (equal
// to Ct: not risky), 0 (no total: 0 %, never risky), 25, and 0 or 80
// (risky). The storey's largest shares: X 35 %, Y 25 % or 80 %. The chapter's
// largest share so far is 0, so -X sets entries 0 and 100 to 35 and entry 3
// to its 35; +Y at 80 then sets them to 80 and entry 5 to its 40. With a
// largest share of 90 from storey 7 before, those four entries stay.
TEST_F(RiskyBuilding2019Test, StoreyShareTableVerdictAndFormNumbers) {
    Chapter("RISK.PRN");
    struct Case {
        float lastOver, largestBefore;
        bool risky;
        float x, y, largest, over3, over5;
        std::int32_t storey;
    };
    for (const Case& c : {Case{0, 0, false, 35, 25, 35, 35, -1, 2}, Case{40, 0, true, 35, 80, 80, 35, 40, 2},
                          Case{0, 90, false, 35, 25, 90, -1, -1, 7}}) {
        SCOPED_TRACE(c.lastOver);
        SCOPED_TRACE(c.largestBefore);
        risk::RiskChapterState& r = risk::Risk;
        r.PassIndex = 1;
        r.CheckedStorey = 2;
        r.StoreyRiskyFlag = 0;
        r.DriftDirectionSet = 0;
        r.StoreyStats[2] = 2;
        r.StoreyStats[102] = 0;
        r.StoreyStats[202] = 50;
        r.StoreyShearTotal = {0, 100, 0, 80, 50};
        r.ExceedingShearAny = {0, 35, 5, 20, c.lastOver};
        r.LargestShare = c.largestBefore;
        r.LargestShareStorey = c.largestBefore > 0 ? 7 : 0;
        auto& n = office_export::RiskFormNumbers;
        n[0] = n[100] = c.largestBefore;
        n[3] = n[5] = -1;
        const std::string text = PrintText([] { risk::PrintStoreyResults(); });
        EXPECT_FLOAT_EQ(r.CriticalStoreyLimit, 0.35f);
        EXPECT_NE(LineBelow(text, "¡-X yönü deprem", 0).find("   % 35 < "), std::string::npos) << text;
        EXPECT_NE(LineBelow(text, "¡+X yönü deprem", 0).find("   % 0 < "), std::string::npos);
        EXPECT_NE(LineBelow(text, "¡-Y yönü deprem", 0).find("   % 25 < "), std::string::npos);
        EXPECT_NE(LineBelow(text, "¡+Y yönü deprem", 0).find(c.risky ? "   % 80 > " : "   % 0 < "), std::string::npos);
        EXPECT_EQ(r.StoreyRiskyFlag, c.risky ? 1 : 0);
        EXPECT_NE(text.find(c.risky ? " 2. kat, Riskli yapı kapsamına girmektedir.   ñ" : " 2. kat, Riskli yapı kapsamına girmemektedir  ò"),
                  std::string::npos);
        EXPECT_EQ(office_export::RiskFormFields[24], c.risky ? "Riskli yapı" : "Risksiz yapı");
        EXPECT_FLOAT_EQ(risk::StoreyForceSums(5, 2), c.x / 100);
        EXPECT_FLOAT_EQ(risk::StoreyForceSums(6, 2), c.y / 100);
        EXPECT_FLOAT_EQ(n[102], c.x);
        EXPECT_FLOAT_EQ(n[202], c.y);
        EXPECT_FLOAT_EQ(n[0], c.largest);
        EXPECT_FLOAT_EQ(n[100], c.largest);
        EXPECT_FLOAT_EQ(n[3], c.over3);
        EXPECT_FLOAT_EQ(n[5], c.over5);
        EXPECT_EQ(r.LargestShareStorey, c.storey);
    }
}

// The confined share and the corrosion of the form, worked by hand: the
// demo's first storey has 12 columns (4 × 3 axes), all unconfined (ties
// ø8/20 without end zones, s > 10), so a pass over it adds 12 unconfined.
// Counted before: none → 0/12 = 0 %; 12 confined → 12/24 = 50 %; 1 confined
// → 100/13 = 7.7 → "8"; 3 unconfined and 1 confined → 100/16 = 6.25 → "6".
// The demo's survey gives its columns 10 % corrosion ("Var"/"Yes"); once the
// survey records say 0 %, field 9 follows what earlier members left: "Yok"/
// "No " when none had corrosion.
TEST_F(RiskyBuilding2019Test, ConfinedShareAndCorrosionOfTheForm) {
    Chapter("RISK.PRN");
    struct Case {
        bool clean;
        std::int32_t unconfined, confined;
        bool corrosion, english;
        const char* field11;
        const char* field9;
    };
    bool cleaned = false;
    for (const Case& c : {Case{false, 0, 0, false, false, "0% Sargılı", "Var"}, Case{false, 0, 12, false, false, "50% Sargılı", "Var"},
                          Case{false, 0, 1, false, true, "8% Confined", "Yes"}, Case{true, 3, 1, false, false, "6% Sargılı", "Yok"},
                          Case{true, 0, 0, false, true, "0% Confined", "No "}, Case{true, 0, 0, true, false, "0% Sargılı", "Var"}}) {
        SCOPED_TRACE(c.field11);
        SCOPED_TRACE(c.field9);
        if (c.clean && !cleaned) {
            for (std::int32_t k = 1; k <= model::Model.ColumnCount; ++k) {
                int kind = 1;
                model::UseExistingRebar(kind, k, 0);
                if (model::ExistingRebar.CorrosionPercent == 0) continue;
                model::ExistingRebar.CorrosionPercent = 0;
                model::UpdateExistingRebarRecord(1, k, 0);
            }
            cleaned = true;
        }
        risk::RiskChapterState& r = risk::Risk;
        r.PassIndex = 1;
        r.CheckedStorey = 1;
        r.ConfinedColumnCounts = {c.unconfined, c.confined};
        r.CorrosionSeen = c.corrosion;
        common::Language.EnglishFlag = c.english ? 1 : 0;
        PrintText([] { risk::CheckStoreyColumns(); });
        common::Language.EnglishFlag = 0;
        EXPECT_EQ(r.ConfinedColumnCounts[0], c.unconfined + 12);
        EXPECT_EQ(r.ConfinedColumnCounts[1], c.confined);
        EXPECT_EQ(office_export::RiskFormFields[11], c.field11);
        EXPECT_EQ(office_export::RiskFormFields[9], c.field9);
    }
}

// The wall-share rule's moment cell, worked by hand: the rule's text padded
// to 26, " ò" and the bar. Under the 2019 rules P102 (its storey drift below
// 0.0075, the wall share above 0.4, Ve/Vr = 0.11 < 1, along X): " às > 0.4, (ë/h) <0.0075" on its X rows; its Y rows keep the
// computed cell.
TEST_F(RiskyBuilding2019Test, TheWallShareCell) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    for (int d = 0; d < 4; ++d) {
        const std::string cell = MomentCell(LineBelow(text, "¡P102   ¡-X¡", d));
        if (d < 2) {
            EXPECT_EQ(cell, " às > 0.4, (ë/h) <0.0075   ò") << d;
        } else {
            EXPECT_EQ(cell.find("às >"), std::string::npos) << cell;
            EXPECT_EQ(cell.substr(cell.size() - 2), " ñ") << cell;
        }
    }
}

// Under the 2013 rules the share is above 0.5 and the cell's text says so:
// P210 (30 × 430, along Y) takes the rule in Y only; its X rows keep the
// computed cell.
TEST_F(RiskyBuildingCheckTest, TheWallShareCellOf2013) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    for (int d = 0; d < 4; ++d) {
        const std::string cell = MomentCell(LineBelow(text, "¡P210   ¡-X¡", d));
        if (d < 2) {
            EXPECT_EQ(cell.find("às >"), std::string::npos) << cell;
            EXPECT_EQ(cell.substr(cell.size() - 2), " ñ") << cell;
        } else {
            EXPECT_EQ(cell, " às > 0.5, (ë/h) <0.0075   ò") << d;
        }
    }
}

// Under the 2019 rules the wall shares come from the structural-system
// checks, not from the report summary. They count only the panels that the
// analysis marks as reaching the wall height: the demo's walls that rise to
// the roof carry the mark and take the whole base moment (both shares capped
// at 1), so the form names frames and walls; without the marks both shares
// are 0 and the form names a frame.
TEST_F(RiskyBuilding2019Test, TheMarkedWallsGiveTheWallShares) {
    testing_support::WriteFile(base + ".DRP", "Csx=0.45  Csy=0.52\r\n");
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    EXPECT_NE(text.find("àsX=1.000,  àsY=1.000"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[5], "X=1.00,  Y=1.00");
    EXPECT_EQ(office_export::RiskFormFields[20], "Çerçeve+Perde");
}

TEST_F(RiskyBuilding2019Test, WithoutCountedWallsTheFormNamesAFrame) {
    testing_support::WriteFile(base + ".DRP", "Csx=0.45  Csy=0.52\r\n");
    model::VerticalMemberRecord panel;
    for (long k = 1; k <= model::ResultFiles.PanelRecordCount; ++k) {
        rt::Get(model::PanelFileNo, k, panel);
        panel.Set(model::VerticalMemberRecord::ReachesWallHeight, std::int16_t{0});
        rt::Put(model::PanelFileNo, k, panel);
    }
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    EXPECT_NE(text.find("àsX=0.000,  àsY=0.000"), std::string::npos);
    EXPECT_EQ(office_export::RiskFormFields[5], "X=0.00,  Y=0.00");
    EXPECT_EQ(office_export::RiskFormFields[20], "Çerçeve");
}

// The member table on pages of several heights, so that page breaks fall
// between the four direction rows of members: the heading comes again and,
// after it, the next member still opens with its separator; only the first
// member under a heading goes without one. Before, a heading repeated inside
// a member's rows left the next member without its separator.
TEST_F(RiskyBuilding2019Test, APageBreakInsideAMembersRowsKeepsTheNextSeparator) {
    int inside = 0;
    for (int height = 285; height >= 267; height -= 1) {
        Engine.UsablePageHeight = height;
        const std::vector<std::string> lines = Lines(testing_support::ReadFile(Chapter("RISK.GPR")));
        int rowsSinceHeading = -1;
        std::string previous, beforePrevious;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (l.empty()) continue;
            const unsigned char c = static_cast<unsigned char>(l[0]);
            if (c != 0xA1 && c != 0xC3 && c != 0xDA && c != 0xC0) continue;  // not a line of a table
            if (l.rfind("\xA1 KOLON    \xA1    N", 0) == 0) {
                rowsSinceHeading = 0;
            } else if (rowsSinceHeading >= 0 && l.size() > 12 && l[8] == '\xA1' && l[11] == '\xA1' &&
                       (l.compare(9, 2, "-X") == 0 || l.compare(9, 2, "+X") == 0 || l.compare(9, 2, "-Y") == 0 ||
                        l.compare(9, 2, "+Y") == 0)) {
                if (rowsSinceHeading == 0 && l.compare(9, 2, "-X") != 0) ++inside;
                if (l.compare(9, 2, "-X") == 0 && rowsSinceHeading > 0) {
                    EXPECT_EQ(static_cast<unsigned char>(previous[0]), 0xC3u) << height << ": " << l;
                    EXPECT_NE(beforePrevious.rfind("\xA1 KOLON    \xA1    N", 0), 0u) << height << ": " << l;
                }
                ++rowsSinceHeading;
            }
            beforePrevious = previous;
            previous = l;
        }
    }
    EXPECT_GT(inside, 0);  // some page broke inside a member's rows
}

TEST_F(RiskyBuilding2019Test, EveryStoreyAndTheBuildingStatus) {
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    for (int s = 1; s <= model::Model.StoreyCount; ++s) {
        EXPECT_NE(text.find(std::to_string(s) + ". KAT PLANI"), std::string::npos) << s;
        EXPECT_NE(text.find(std::to_string(s) + ". KAT, KOLON ve PERDELERİN RİSK SINIR KONTROLU"), std::string::npos) << s;
    }
    EXPECT_NE(text.find("YAPI GENEL RİSK DURUMU"), std::string::npos);
    EXPECT_NE(text.find("YAPI RİSKLİ ÇIKMIŞTIR  ñ"), std::string::npos);
    EXPECT_NE(text.find("YAPI TIPI SINIFI"), std::string::npos);
    EXPECT_NE(text.find("Az katlı betonarme binalar   Ns="), std::string::npos);
}

// Column stirrups without their 135 degree hooks at both ends (value 8 of the
// detailing word, the demo's --open-hooks): the building data say so and no
// column counts as confined by its ties, against the reviewed file.
class RiskyBuildingOpenHooksTest : public RiskyBuilding2019Test {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuilding2019Test::Spec();
        spec.openHooks = true;
        return spec;
    }
};

TEST_F(RiskyBuildingOpenHooksTest, TheHookConditionIsNotMet) {
    common::Language.EnglishFlag = 1;
    const std::string path = Chapter("RISK.PRN");
    const std::string row = Row(testing_support::ReadFile(path), "EACH END OF THE COLUMN STIRRUPS AT 135\xB0 HOOK CONDITION");
    EXPECT_NE(row.find("NO \xF1"), std::string::npos) << row;
    ExpectGoldenFile(path, "risk", "risky_2019_open_hooks_en.PRN");
}

TEST_F(RiskyBuilding2019Test, TheDemosHooksMeetTheCondition) {
    common::Language.EnglishFlag = 1;
    const std::string row = Row(testing_support::ReadFile(Chapter("RISK.PRN")), "EACH END OF THE COLUMN STIRRUPS AT 135\xB0 HOOK CONDITION");
    EXPECT_NE(row.find("YES \xF2"), std::string::npos) << row;
}

// Without the balance tables the chapter prints the column shear note after
// the building factors: its line, then the joint figure as the page's next
// picture 3 mm below it at x 20 mm.
TEST_F(RiskyBuilding2019Test, ColumnShearNoteWithoutTheBalanceTables) {
    Choices.Check4[13] = 0;
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    const std::size_t note = text.find("RBTY2019 kolon deprem kesme kuvveti hesabi");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(note, text.rfind("RBTY2019 kolon deprem kesme kuvveti hesabi"));
    EXPECT_LT(text.find(" Kolon ortalama donatı oranı"), note);
    const std::string gpr = testing_support::ReadFile(Chapter("RISK.GPR"));
    const std::size_t line = gpr.find("\r\nRBTY2019 kolon deprem kesme kuvveti hesabi\r\n");
    ASSERT_NE(line, std::string::npos);
    const std::size_t head = gpr.rfind("\r\n", line - 1) + 2;
    const std::string record = gpr.substr(head, line - head);
    const int y = std::stoi(record.substr(record.find(',') + 1));
    EXPECT_NE(gpr.find("\r\n200," + std::to_string(y + 30) + ",0,0,0,-3,0,4,"), std::string::npos) << record;
}

// The retrofit tab's dispatcher prints the chapter and, with the balance
// tables ticked, the balanced-capacity column shear chapter after it.
TEST_F(RiskyBuilding2019Test, DispatcherPrintsBothChapters) {
    retrofit::RegisterRetrofitChapters();
    risk::RegisterRiskChapters();
    Choices.Check4[1] = 1;
    Choices.Check4[13] = 1;
    const std::string text = PrintText([] { retrofit::PrintRetrofitChapters(); });
    EXPECT_NE(text.find("2019 RİSKLİ BİNALARIN TESBİTİ YÖNETMELİĞİNE GÖRE YAPININ KONTROLU"), std::string::npos);
    EXPECT_NE(text.find(" KOLON-KIRIS DENGELENMIS PLASTIK KAPASITEYE GORE KOLON KESME KUVVETI"), std::string::npos);
    // With the balance tables ticked the chapter itself leaves its column
    // shear note out.
    EXPECT_EQ(text.find("RBTY2019 kolon deprem kesme kuvveti hesabi"), text.rfind("RBTY2019 kolon deprem kesme kuvveti hesabi"));
    EXPECT_EQ(risk::RiskReportMode, 0);
}

// The storey plan pictures on the pages of a PDF.
TEST_F(RiskyBuilding2019Test, PlanPicturesOnAPdfPage) {
    const std::string pdf = dir.File("RISK.pdf");
    retrofit::RegisterRetrofitChapters();
    risk::RegisterRiskChapters();
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    Choices.Check4[1] = 1;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJob(4));
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) fs::copy_file(pdf, keep, fs::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("1. KAT PLANI"), std::string::npos) << text;
    // One plan picture per storey.
    const std::string images = CommandOutput("pdfimages -list '" + pdf + "' 2>/dev/null");
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 2 + model::Model.StoreyCount) << images;
}

// A printer job that the chapter opens begins with the chapter on page 1:
// the chapter's first header continues on the job's first, still empty
// page, and its later page breaks start new pages.
TEST_F(RiskyBuilding2019Test, PrinterJobBeginsOnPageOne) {
    const std::string pdf = dir.File("RISK.pdf");
    retrofit::RegisterRetrofitChapters();
    risk::RegisterRiskChapters();
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    Choices.Check4[1] = 1;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJob(4));
    const std::string first = CommandOutput("pdftotext -f 1 -l 1 '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(first.find("2019 R"), std::string::npos) << first;
    EXPECT_NE(first.find("SAYFA: 1"), std::string::npos) << first;
    // Every page of the document carries its header: no page is left blank.
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_EQ(pages, Engine.PageCounter);
    for (int page = 1; page <= pages; ++page) {
        const std::string text =
            CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
        EXPECT_NE(text.find("SAYFA: " + std::to_string(page)), std::string::npos) << page;
    }
}

// A polygon column's surveyed bars are its own existing bars: the member
// table lists them by diameter (the survey's sixteen 12 mm bars) with the
// tie legs of its section and does not count the column as one without bars.
class RiskyPolygonColumnTest : public RiskyBuilding2019Test {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuilding2019Test::Spec();
        spec.polygonColumns = true;
        return spec;
    }
};

TEST_F(RiskyPolygonColumnTest, PolygonColumnTakesItsSurveyedBars) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, m.ColumnCount);
    const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
    const std::size_t polygon = text.find("¡Poligon");
    ASSERT_NE(polygon, std::string::npos);
    const std::size_t bars = text.find("¡KOLON  ¡", polygon);
    ASSERT_NE(bars, std::string::npos);
    const std::string row = text.substr(bars, text.find('\n', bars) - bars);
    EXPECT_EQ(row.find("DONATI GIRILMEMIS"), std::string::npos) << row;
    EXPECT_NE(row.find("16ø12"), std::string::npos) << row;
    // The legs of its section, not those of a rectangle's tie code.
    EXPECT_NE(row.find(" X kol: 4¡  Y kol: 4¡"), std::string::npos) << row;
    EXPECT_EQ(text.find("adet kolonda donati girilmemis"), std::string::npos);
}

// A mixed building under the 2019 rules: the masonry storeys' passes print
// nothing of their members, the masonry chapter follows the passes and no
// building risk status is stated.
class RiskyMixedBuildingTest : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.seismicCode = 6;
        spec.riskCheck = false;
        demo::ParseMasonryWalls("mixed,risky", spec);
        return spec;
    }
};

TEST_F(RiskyMixedBuildingTest, TurkishTextFile2019) {
    const std::string path = Chapter("RISK.PRN");
    ExpectGoldenFile(path, "risk", "risky_mixed_2019_tr.PRN");
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("Karma binaların riskli yapı tesbiti"), std::string::npos);
    EXPECT_NE(text.find("YIGMA YAPILARIN PERFORMANS HESABI"), std::string::npos);
    EXPECT_EQ(text.find("YAPI GENEL RİSK DURUMU"), std::string::npos);
    // The masonry report itself follows the heading: its rigidity centre
    // table, then its storey shear capacity table.
    const std::size_t heading = text.find("YIGMA YAPILARIN PERFORMANS HESABI");
    const std::size_t centre = text.find("YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ");
    const std::size_t capacity = text.find("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU");
    ASSERT_NE(centre, std::string::npos);
    ASSERT_NE(capacity, std::string::npos);
    EXPECT_LT(heading, centre);
    EXPECT_LT(centre, capacity);
}

// The value of the study-storey area cell (after the label "İnceleme katı
// alanı (m²)") of a written 2019 form.
std::string StudyStoreyAreaCell(const std::string& path) {
    const std::string label = "nceleme kat\\'fd alan\\'fd (m\\'b2)\\b0\\cell\r\n\\pard\\intbl\\ql\\f0\\fs16 ";
    const std::string text = testing_support::ReadFile(path);
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return "no such cell";
    const std::size_t from = at + label.size();
    return text.substr(from, text.find("\\b0", from) - from);
}

// The forms written at the chapter's end show the floor area of the study
// storey that the chapter read from ".MASS": a concrete building's form, and
// a mixed building's concrete form under "_RBTF1" and masonry form under
// "_RBTF".
void ExpectFormsWithTheStudyStoreysFloorArea(const std::string& base, std::initializer_list<const char*> forms,
                                            const std::function<void()>& print) {
    Choices.Check4[8] = 1;
    Engine.RiskFormFormat = 1;
    Choices.StudyStoreyText = "2";
    office_export::RiskFormFields = {};
    office_export::FormInputs.StoreyFloorArea = {};
    print();
    const float area = risk::Risk.RowFloorArea[2];
    ASSERT_GT(area, 0);
    for (const char* form : forms) {
        ASSERT_TRUE(fs::exists(base + form)) << form;
        EXPECT_EQ(StudyStoreyAreaCell(base + form), common::FormatNum(area, "####0.0#")) << form;
    }
    EXPECT_FLOAT_EQ(office_export::FormInputs.StoreyFloorArea[2], area);
    office_export::RiskFormFields = {};
}

TEST_F(RiskyBuilding2019Test, TheFormShowsTheStudyStoreysFloorArea) {
    ExpectFormsWithTheStudyStoreysFloorArea(base, {"_RBTF.RTF"}, [this] { Chapter("RISK.PRN"); });
}

TEST_F(RiskyMixedBuildingTest, TheFormsShowTheStudyStoreysFloorArea) {
    ExpectFormsWithTheStudyStoreysFloorArea(base, {"_RBTF1.RTF", "_RBTF.RTF"}, [this] { Chapter("RISK.PRN"); });
}

// A masonry building under the 2019 rules: the masonry chapter after the
// passes, and the building risk status unless the building is also mixed.
class RiskyMasonryBuildingTest : public RiskyBuildingCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskyBuildingCheckTest::Spec();
        spec.seismicCode = 6;
        spec.riskCheck = false;
        demo::ParseMasonryWalls("masonry,risky", spec);
        return spec;
    }
};

TEST_F(RiskyMasonryBuildingTest, TurkishTextFile2019) {
    const std::string path = Chapter("RISK.PRN");
    ExpectGoldenFile(path, "risk", "risky_masonry_2019_tr.PRN");
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("YIGMA YAPILARIN PERFORMANS HESABI"), std::string::npos);
    // The building status table follows only without the mixed bit (the
    // demo's masonry building keeps its reinforced-concrete columns).
    const std::int32_t kind = model::BuildingClass.MasonryClass;
    EXPECT_NE(kind & 2, 0);
    EXPECT_EQ(text.find("YAPI GENEL RİSK DURUMU") != std::string::npos, (kind & 1) == 0);
}

TEST_F(RiskyBuilding2019Test, EnglishTextFile2019) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Chapter("RISK.PRN"), "risk", "risky_2019_en.PRN");
}

// Under the 2013 rules with the top storey chosen as the critical one: the
// critical storey is risky (its wall panel P301, beyond its moment capacity,
// carries 93 % of the storey shear), so the largest-drift storey is not
// checked.
TEST_F(RiskyBuildingCheckTest, RiskyCriticalStoreyEndsThePasses) {
    model::Model.Setting7_4 = model::Model.StoreyCount;
    const std::string path = Chapter("RISK.PRN");
    ExpectGoldenFile(path, "risk", "risky_2013_selected_tr.PRN");
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("   (Kritik kat seçilmiştir.)"), std::string::npos);
    EXPECT_NE(text.find("Kritik kat, Riskli yapı kapsamına girmektedir.   ñ"), std::string::npos);
    EXPECT_NE(text.find("Kritik kat, Riskli yapı kapsamına girmesi nedeniyle; En büyük kat ötelemesi kontroluna gerek kalmamıştır."),
              std::string::npos);
    EXPECT_EQ(text.find("KAT ÖTELEMESİ EN BÜYÜK KATTA"), std::string::npos);
}

// Without the wall panels and with the top storey chosen as the critical
// one, the critical storey is not risky and the largest drift lies on
// another storey: a second pass checks the drift limits only, with the drift
// share table, and closes with the combined line when it is not risky.
TEST_F(RiskyBuildingCheckTest, SecondPassOnTheLargestDriftStorey) {
    model::ResultFiles.PanelRecordCount = 0;
    model::Model.Setting7_4 = model::Model.StoreyCount;
    const std::string path = Chapter("RISK.PRN");
    ExpectGoldenFile(path, "risk", "risky_2013_two_passes_tr.PRN");
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("KAT ÖTELEMESİ EN BÜYÜK KATTA, KOLON ve PERDELERİN RİSK SINIR KONTROLU   ("), std::string::npos);
    EXPECT_NE(text.find("Kat ötelemesi en büyük katta, sadece kat öteleme sınır değerleri kontrol edilir"), std::string::npos);
    EXPECT_NE(text.find("¡ (ë/h) sınır değerini ¡"), std::string::npos);
    EXPECT_NE(text.find("Kritik kat, Riskli yapı kapsamına girmemektedir  ò"), std::string::npos);
    // The second pass leaves the moment cell of every value row blank: 13
    // blanks, "Ä", 14 blanks, whatever the values (S201, its four rows).
    const std::size_t pass2 = text.find("KAT ÖTELEMESİ EN BÜYÜK KATTA, KOLON ve PERDELERİN RİSK SINIR KONTROLU");
    const std::size_t at = text.find("¡S201   ¡-X¡", pass2);
    ASSERT_NE(at, std::string::npos);
    std::size_t from = at;
    for (int d = 1; d <= 4; ++d, from = text.find('\n', from) + 1) {
        const std::string row = text.substr(from, text.find('\n', from) - from);
        EXPECT_EQ(MomentCell(row), std::string(13, ' ') + "Ä" + std::string(14, ' ')) << row;
    }
}

// The balanced-capacity chapter on its own.
TEST_F(RiskyBuilding2019Test, BalancedCapacityChapterTextFile) {
    const std::string path = dir.File("BAL.PRN");
    testing_support::WriteFile(path, PrintText([] { risk::PrintColumnShearBalancedCapacityChapter(); }));
    ExpectGoldenFile(path, "risk", "balanced_shear_2019_tr.PRN");
    EXPECT_EQ(risk::RiskReportMode, 0);
}

// The table closes with the last column it lists: when the last column of
// the print order is wall-like (150 x 25, elongated) it has no rows, and the
// column before it ends the table with the bottom frame. (Before, the table
// was left open after a separator.)
TEST_F(RiskyBuilding2019Test, BalancedTableClosesAfterTheLastListedColumn) {
    model::ProjectModel& m = model::Model;
    const auto labelOf = [&](std::int32_t c) {
        return "\xA1S" + column_wall::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor) + " ";
    };
    const std::string before = PrintText([] { risk::PrintColumnShearBalancedCapacityChapter(); });
    // The column of the table's last block.
    std::int32_t last = 0;
    std::size_t at = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        const std::size_t found = before.rfind(labelOf(c));
        if (found != std::string::npos && found >= at) at = found, last = c;
    }
    ASSERT_GT(last, 0);
    m.ColumnTable[last].SizeX = 150;
    m.ColumnTable[last].SizeY = 25;
    const std::string text = PrintText([] { risk::PrintColumnShearBalancedCapacityChapter(); });
    EXPECT_EQ(text.find(labelOf(last)), std::string::npos) << "the wall-like column has no rows";
    std::vector<std::string> lines = Lines(text);
    while (!lines.empty() && lines.back().find_first_not_of(" \r") == std::string::npos) lines.pop_back();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(static_cast<unsigned char>(lines.back()[0]), 0xC0u) << lines.back();
}

// A top-storey column has no column above: its top share is 0, so its top
// end moment is its own capacity in every direction; the design shears are
// the smaller of the capacity shear and the analysis shear at Ra = 2.
TEST_F(RiskyBuildingCheckTest, TopStoreyColumnTakesItsOwnCapacity) {
    const model::ProjectModel& m = model::Model;
    int top = 0;
    for (int c = 1; c <= m.ColumnTotal && top == 0; ++c)
        if (model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor) == m.StoreyCount) top = c;
    ASSERT_GT(top, 0);
    std::array<double, 5> shear{};
    double a = 1, b = 1;
    risk::PrintColumnShearBalancedCapacity(top, shear, a, b, 0);
    const risk::BalancedShearValues& v = risk::LastBalancedShear();
    ASSERT_FALSE(v.Skipped);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    for (int d = 1; d <= 4; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        EXPECT_EQ(v.Top.McAbove[i], 0);
        EXPECT_DOUBLE_EQ(v.Mu[i], std::fabs(v.Top.McThis[i]));
        EXPECT_DOUBLE_EQ(v.VeCap[i], (v.Mu[i] + v.Ma[i]) / (d <= 2 ? v.Lnx : v.Lny));
        EXPECT_DOUBLE_EQ(shear[i], std::min(v.VeCap[i], d <= 2 ? v.Ve2X : v.Ve2Y));
    }
}

// A wall-like column is a wall piece (the analysis shear alone) unless the
// options' critical-height switch is 1: then only where its ".HCR" record
// holds both heights. The demo's record of the first wall piece holds both;
// emptied, the piece is a column under switch 1 and still a wall piece
// under switch 0; without the file, switch 1 finds no heights: a column.
TEST_F(RiskyBuildingCheckTest, AWallPieceNeedsItsCriticalHeightsUnderTheCriticalHeightSwitch) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    const auto wallPiece = [](int c) {
        std::array<double, 5> shear{};
        double a = 0, b = 0;
        risk::PrintColumnShearBalancedCapacity(c, shear, a, b, 0);
        return risk::LastBalancedShear().WallPiece;
    };
    const auto useSwitch = [](const char* value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnUseCriticalHeight", value);
        model::LoadNamedSettingsFromStore();
    };
    useSwitch("1");
    int wall = 0;
    for (int c = 1; c <= m.ColumnTotal && wall == 0; ++c)
        if (wallPiece(c)) wall = c;
    ASSERT_GT(wall, 0);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[wall].Number, m.ColumnDivisor);
    using H = model::WallCriticalHeightRecord;
    H h;
    rt::Get(model::WallCriticalHeightFileNo, position, h);
    ASSERT_NE(h.Get(H::ZeroMomentHeight), 0);
    ASSERT_NE(h.Get(H::CriticalHeight), 0);
    h.Set(H::CriticalHeight, 0.0f);
    rt::Put(model::WallCriticalHeightFileNo, position, h);
    EXPECT_FALSE(wallPiece(wall));
    useSwitch("0");
    EXPECT_TRUE(wallPiece(wall));
    // Without the file at start-up.
    rt::CloseAll();
    ClearChapterRegistry();
    ASSERT_EQ(std::remove((base + ".HCR").c_str()), 0);
    const StartResult r = StartPrinter(program);
    ASSERT_EQ(r.Outcome, StartOutcome::Started) << r.ErrorNumber << " " << r.ErrorDescription;
    ASSERT_EQ(model::ResultFiles.HcrPresent, 0);
    useSwitch("0");
    EXPECT_TRUE(wallPiece(wall));
    useSwitch("1");
    EXPECT_FALSE(wallPiece(wall));
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The wall height of a wall-like column is read from ".HCR" only under the
// critical-height switch. The demo's S201 is 150 x 25 along X (Lw = 150 cm);
// its shear ratio r = 0.06/45.67 < 1 and its axial and shear stress ratios
// are small (n = 0.016, tau = 0.001), so:
//   switch 1, Hw = 100 x 6.0 = 600: Hw/Lw = 4.00 >= 2 and r < 1, class A,
//     and class A unconfined at low axial load takes the drift limit 0.015;
//   switch 1, Hw = 100 x 2.5 = 250: Hw/Lw = 1.67 < 2, class B;
//   switch 0: no record is read, Hw = 0, Hw/Lw = 0.00, class B;
// a class B wall with tau <= 0.9 takes the limits 4 and 0.02.
TEST_F(RiskyBuildingCheckTest, TheWallHeightIsReadUnderTheCriticalHeightSwitch) {
    const model::ProjectModel& m = model::Model;
    int c = 0;
    for (int k = 1; k <= m.ColumnTotal && c == 0; ++k)
        if (m.ColumnTable[k].SizeX == 150 && m.ColumnTable[k].SizeY == 25) c = k;
    ASSERT_GT(c, 0);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
    const std::string label = "¡S" + std::to_string(m.ColumnTable[c].Number);
    struct Case {
        const char* option;
        float height;
        const char* ratio;
        const char* cls;
        const char* drift;
    };
    const Case cases[] = {
        {"1", 6.0f, "Hw/Lw= 4.00", "¡A¡", "<0.0150"},
        {"1", 2.5f, "Hw/Lw= 1.67", "¡B¡", "<0.0200"},
        {"0", 6.0f, "Hw/Lw= 0.00", "¡B¡", "<0.0200"},
    };
    using H = model::WallCriticalHeightRecord;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.option) + " " + std::to_string(k.height));
        H h;
        rt::Get(model::WallCriticalHeightFileNo, position, h);
        ASSERT_NE(h.Get(H::CriticalHeight), 0);
        h.Set(H::ZeroMomentHeight, k.height);
        rt::Put(model::WallCriticalHeightFileNo, position, h);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnUseCriticalHeight", k.option);
        model::LoadNamedSettingsFromStore();
        const std::string text = testing_support::ReadFile(Chapter("RISK.PRN"));
        const std::size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        std::size_t end = at;
        for (int line = 0; line < 5 && end != std::string::npos; ++line) end = text.find('\n', end + 1);
        const std::string rows = text.substr(at, end - at);
        EXPECT_NE(rows.find(k.ratio), std::string::npos) << rows;
        const std::string first = rows.substr(0, rows.find('\n'));
        EXPECT_NE(first.find(k.cls), std::string::npos) << first;
        EXPECT_NE(first.find(k.drift), std::string::npos) << first;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The top joint of an inner column: four beams, the sums of their plastic
// moments by direction from the joint beam index, the negative senses
// negative. A beam along X (θ = 0) adds to X only; a beam along Y is set at
// θ = 1.57 and adds |sin 1.57| = 0.9999997 of its moments to Y; its
// remainder |cos 1.57| = 0.000796 on X counts as none.
TEST_F(RiskyBuildingCheckTest, FourBeamJoint) {
    int inner = 0;
    for (int c = 1; c <= model::Model.ColumnTotal && inner == 0; ++c) {
        const risk::JointMomentCapacities j = risk::ColumnJointMomentCapacities(c);
        if (j.BeamCount == 4) inner = c;
    }
    ASSERT_GT(inner, 0);
    const risk::JointMomentCapacities j = risk::ColumnJointMomentCapacities(inner);
    const joints::StrongColumnState& st = joints::StrongColumns;
    double px = 0, nx = 0, py = 0, ny = 0;
    for (int i = 1; i <= 4; ++i) {
        const double a = std::fabs(st.JointBeamAngle[static_cast<std::size_t>(i)]);
        const bool alongX = a < 0.1;
        const double pos = st.JointBeamMomentPos[static_cast<std::size_t>(i)];
        const double neg = st.JointBeamMomentNeg[static_cast<std::size_t>(i)];
        const double c = alongX ? 1 : 0, s = alongX ? 0 : 0.9999997;
        px += c * pos;
        nx += c * neg;
        py += s * pos;
        ny += s * neg;
    }
    EXPECT_NEAR(j.MpSum[1], px, 1e-5);
    EXPECT_NEAR(j.MpSum[2], nx, 1e-5);
    EXPECT_NEAR(j.MpSum[3], py, 1e-5);
    EXPECT_NEAR(j.MpSum[4], ny, 1e-5);
    EXPECT_GT(j.MpSum[1], 0);
    EXPECT_LT(j.MpSum[2], 0);
    EXPECT_GT(j.McThis[1], 0);
}

// The capacities at a joint are plastic capacities of the members as found:
// the column and the column above by their class strengths with their
// surveyed bars, the beams likewise, and a beam that stands
// for a shear-wall panel is not one of the joint's beams. (Before, the
// chapter took the design strengths and the design bars of the columns and
// the beams, and counted the panels' beams.)
TEST_F(RiskyBuildingCheckTest, JointCapacitiesAreThePlasticCapacitiesOfTheMembersAsFound) {
    const model::ProjectModel& m = model::Model;
    joints::EnsureJointBeamIndex();
    // A column without a survey record keeps the corrosion of the member
    // read before it (the survey's work state), so only the surveyed
    // columns have capacities of their own: those that the corrosion left
    // over does not change.
    const auto surveyedColumn = [](std::int32_t c) {
        double a[4] = {}, b[4] = {}, rx = 0, ry = 0;
        model::ExistingRebar.CorrosionPercent = 0;
        joints::JointColumnCapacities(-c, a[0], a[1], a[2], a[3], rx, ry, 1);
        model::ExistingRebar.CorrosionPercent = 50;
        joints::JointColumnCapacities(-c, b[0], b[1], b[2], b[3], rx, ry, 1);
        return a[0] == b[0] && a[2] == b[2];
    };
    int surveyed = 0, surveyedBeams = 0, panelJoints = 0;
    for (int c = 1; c <= m.ColumnTotal; ++c) {
        SCOPED_TRACE(c);
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, c, rec);
        const std::int32_t above = rec.Get(model::VerticalMemberRecord::MemberAbove);
        const bool own = surveyedColumn(c), ownAbove = above > 0 && surveyedColumn(above);
        const risk::JointMomentCapacities j = risk::ColumnJointMomentCapacities(c);
        double mine[4] = {}, design[4] = {}, up[4] = {}, rx = 0, ry = 0;
        joints::JointColumnCapacities(-c, mine[0], mine[1], mine[2], mine[3], rx, ry, 1);
        joints::JointColumnCapacities(c, design[0], design[1], design[2], design[3], rx, ry, 0);
        if (above > 0) joints::JointColumnCapacities(-above, up[0], up[1], up[2], up[3], rx, ry, 1);
        bool differs = false;
        for (int d = 1; d <= 4; ++d) {
            const std::size_t i = static_cast<std::size_t>(d);
            if (own) {
                EXPECT_DOUBLE_EQ(j.McThis[i], mine[d - 1]) << "sense " << d;
            }
            if (ownAbove) {
                EXPECT_DOUBLE_EQ(j.McAbove[i], up[d - 1]) << "sense " << d;
            }
            if (above <= 0) {
                EXPECT_EQ(j.McAbove[i], 0) << "sense " << d;
            }
            differs = differs || (own && std::fabs(mine[d - 1] - design[d - 1]) > 0.01);
        }
        if (differs) ++surveyed;
        // The beams by the bars found in them, not by their design.
        rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
        joints::StrongColumnJointResult designed;
        designed.BeamCount = 1;
        joints::StrongColumnJointCheck(c, 1, designed);
        if (std::fabs(designed.BeamXPos - j.MpSum[1]) + std::fabs(designed.BeamYNeg - j.MpSum[4]) > 0.01) ++surveyedBeams;
        // The joint's beams without the panels' beams.
        std::int32_t beams = 0, panels = 0;
        const std::int32_t J = rec.Get(model::VerticalMemberRecord::TopJoint);
        if (J != 0)
            for (const std::int32_t L : joints::BeamsAtJoint(J)) {
                const joints::JointBeamFields& f = joints::JointBeam(L);
                if (f.EndNode1 == f.EndNode2) continue;
                if (joints::JointSettings.CantileverOption == 0 && f.SupportCase >= 3 && f.KindCode2 < 2) continue;
                (f.PanelMark > 0 ? panels : beams) += 1;
            }
        EXPECT_EQ(j.BeamCount, beams);
        if (panels > 0) ++panelJoints;
    }
    EXPECT_GT(surveyed, 0) << "the demo's columns with surveyed bars";
    EXPECT_GT(surveyedBeams, 0) << "the demo's joints with surveyed beams";
    EXPECT_GT(panelJoints, 0) << "the demo's joints with a wall panel's beam";
}

}  // namespace
}  // namespace dralip::test
