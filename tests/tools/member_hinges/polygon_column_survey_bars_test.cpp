// The polygon column of an existing building stands on its surveyed bars in
// every sheet and report that puts the existing bars in the designed bars'
// place, as its capacity curve does: the nonlinear column sheet, the
// plastic-rotation limits, the linear column strain sheet and the outside
// analysis' strain report. The demo's survey lays 4+2+2+2+2+4 = 16 bars of
// 12 mm along the L's six edges where the design has 16 bars of 16 mm
// (tools/demo/demo_polygon_columns.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/performance/column_hinge_sheet.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"
#include "virmon/performance/external_performance_report.h"
#include "virmon/performance/plastic_rotation_limits.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

// The section in the shared section model: 16 bars of `diameter` mm.
void ExpectPolygonSectionBars(double diameter, bool existing) {
    const engineering::MemberSectionState& s = engineering::MemberSection;
    EXPECT_EQ(s.SectionBarCount, 16) << existing;
    for (std::int32_t i = 1; i <= s.SectionBarCount; ++i) EXPECT_EQ(s.SectionBars[i].Diameter, diameter) << existing << " bar " << i;
}

// The polygon column: the last entry of the column table, past the
// ordinary columns.
std::int32_t PolygonColumn() {
    const model::ProjectModel& m = model::Model;
    return m.ColumnTotal > m.ColumnCount ? m.ColumnTotal : 0;
}

// Turns the existing-reinforcement mode on or off for the sheets and
// reports that read it (the survey itself stays read).
class ExistingBarsSwitch {
public:
    explicit ExistingBarsSwitch(bool on)
        : flag_(model::Model.AnalysisVariantFlag), mode_(model::ResultFiles.ExistingRebarMode) {
        if (!on) {
            model::Model.AnalysisVariantFlag = 0;
            model::ResultFiles.ExistingRebarMode = 0;
        }
    }
    ~ExistingBarsSwitch() {
        model::Model.AnalysisVariantFlag = flag_;
        model::ResultFiles.ExistingRebarMode = mode_;
    }

private:
    double flag_;
    std::int32_t mode_;
};

// The bars a section stands on: surveyed under the existing-reinforcement
// mode (16 of 12 mm: 16·12²/127.3 = 18.10 cm²), designed outside it (16 of
// 16 mm: 16·16²/127.3 = 32.18 cm²).
struct BarsCase {
    bool existing;
    double diameter;
    const char* area;  // FieldNum(ΣAs, 5, 1)
};
constexpr BarsCase BarsCases[] = {{true, 12, " 18.1"}, {false, 16, " 32.2"}};

// The existing building with the polygon column and its survey, as the
// nonlinear assessment, the linear one or the outside analysis leaves it.
enum class Assessment { Nonlinear, Linear, OutsideAnalysis };

template <Assessment A>
class PolygonSurvey : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.rebarLibraries = s.polygonColumns = true;
        s.capacityCurves = A != Assessment::OutsideAnalysis;
        s.memberHinges = s.nonlinear = A == Assessment::Nonlinear;
        s.performResults = A == Assessment::OutsideAnalysis;
        if (A != Assessment::Nonlinear) s.seismicCode = 6;
        return s;
    }
};
using PolygonSurveyNonlinear = PolygonSurvey<Assessment::Nonlinear>;
using PolygonSurveyLinear = PolygonSurvey<Assessment::Linear>;
using PolygonSurveyOutsideAnalysis = PolygonSurvey<Assessment::OutsideAnalysis>;

// The column plastic-hinge check (nonlinear) and the column strain sheet's
// set-up (linear) leave their section in the shared section model: the
// polygon's 16 bars, of the surveyed 12 mm where the existing bars count.
template <class Section>
void ExpectTheSectionOnBothBarSets(Section section) {
    const std::int32_t c = PolygonColumn();
    ASSERT_GT(c, 0);
    for (const BarsCase& k : BarsCases) {
        ExistingBarsSwitch mode(k.existing);
        engineering::MemberSection.SectionBarCount = 0;
        section(c);
        ExpectPolygonSectionBars(k.diameter, k.existing);
    }
}

TEST_F(PolygonSurveyNonlinear, TheColumnHingeCheckStandsOnTheSurveyedBars) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ExpectTheSectionOnBothBarSets([](std::int32_t c) { DrawColumnPlasticHingeCheck(c); });
}

TEST_F(PolygonSurveyLinear, TheColumnStrainSheetStandsOnTheSurveyedBars) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ExpectTheSectionOnBothBarSets([](std::int32_t c) { EXPECT_EQ(PrepareColumnHingeStrains(c).Shape, 3); });
}

// The strain sheet turns a polygon column's bars with its outline. The
// demo's L turned a quarter, (x, y) -> (-y, x): its corners (15, 15),
// (-45, 15), (-45, -15), (-15, -15), (-15, -45), (15, -45) go to x from -15
// to 45 and y from -45 to 15, and the designed bar lines' corners, 4 cm
// inside, (11, 11), (-41, 11), (-41, -11), (-11, -11), (-11, -41), (11, -41)
// go to (-11, 11), (-11, -41), (11, -41), (11, -11), (41, -11), (41, 11).
class PolygonSurveyLinearTurned : public PolygonSurveyLinear {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PolygonSurveyLinear::Spec();
        s.polygonColumnAngle = 90;
        return s;
    }
};

TEST_F(PolygonSurveyLinearTurned, TheColumnStrainSheetTurnsTheBarsWithTheOutline) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = PolygonColumn();
    ASSERT_GT(c, 0);
    ExistingBarsSwitch mode(false);
    ASSERT_EQ(PrepareColumnHingeStrains(c).Shape, 3);
    common::PolygonExtents();
    const common::WorkPolygonState& w = common::WorkPolygon;
    EXPECT_NEAR(w.PolygonMinX, -15, 1e-3);
    EXPECT_NEAR(w.PolygonMaxX, 45, 1e-3);
    EXPECT_NEAR(w.PolygonMinY, -45, 1e-3);
    EXPECT_NEAR(w.PolygonMaxY, 15, 1e-3);
    const engineering::MemberSectionState& sec = engineering::MemberSection;
    ASSERT_EQ(sec.SectionBarCount, 16);
    const std::pair<double, double> corners[] = {{-11, 11}, {-11, -41}, {11, -41}, {11, -11}, {41, -11}, {41, 11}};
    for (const auto& [x, y] : corners) {
        bool found = false;
        for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i)
            found = found || (std::abs(sec.SectionBars[i].X - x) < 1e-3 && std::abs(sec.SectionBars[i].Y - y) < 1e-3);
        EXPECT_TRUE(found) << "no bar at (" << x << ", " << y << ")";
    }
}

// The plastic-rotation limits take db of a polygon column as the largest of
// its section's bars: 12 mm surveyed, 16 mm designed ("¡db=" in its
// third Y row).
TEST_F(PolygonSurveyNonlinear, ThePlasticRotationLimitsTakeTheSurveyedBarDiameter) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = PolygonColumn();
    ASSERT_GT(c, 0);
    common::Language.EnglishFlag = 1;
    PlasticRotationInputs in = LoadPlasticRotationInputs();
    in.PerformanceCheckOptions = 8;
    ASSERT_GE(in.ColumnSetOffset, c);
    for (const BarsCase& k : BarsCases) {
        ExistingBarsSwitch mode(k.existing);
        ReportLineList lines;
        WritePlasticRotationLimits(lines, in);
        std::string db;
        bool inPolygon = false;
        for (const auto& [text, colour] : lines.lines) {
            if (text.rfind("¡Polygon secti", 0) == 0) inPolygon = true;
            if (inPolygon && text.rfind("¡db=", 0) == 0) {
                db = text.substr(0, 9);
                break;
            }
        }
        EXPECT_EQ(db, "¡db=" + std::to_string(static_cast<int>(k.diameter)) + " mm") << k.existing;
    }
    PlasticRotationExceeded = 0;
}

// The strain report's ΣAs cell of the polygon column: the surveyed bars
// under the existing-reinforcement mode, never the bars of the column
// listed before it; the designed ones outside that mode.
TEST_F(PolygonSurveyOutsideAnalysis, ThePolygonColumnsBarAreaIsItsSurveyedBars) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = PolygonColumn();
    ASSERT_GT(c, 0);
    common::Language.EnglishFlag = 1;
    const model::ProjectModel& m = model::Model;
    const std::string label = (common::ElementName(m.ColumnTable[c].Number, m.ColumnDivisor) + "       ").substr(0, 8);
    const std::string row = "¡" + common::ElementLetter("S") + label + " top¡";
    for (const BarsCase& k : BarsCases) {
        ExistingBarsSwitch mode(k.existing);
        ReportLineList out;
        ASSERT_GE(WriteExternalPerformanceReport(out, model::Paths.ProjectBasePath), 1);
        int seen = 0;
        for (const auto& [text, colour] : out.lines) {
            if (text.rfind(row, 0) != 0) continue;
            ++seen;
            // Label, Bx and Asw/s cells, then ΣAs.
            const std::size_t cell = row.size() + 6 + 7;
            ASSERT_GE(text.size(), cell + 5);
            EXPECT_EQ(text.substr(cell, 5), k.area) << k.existing << ": " << text;
        }
        EXPECT_GE(seen, 1) << row;
        // The polygon column is the last one listed: the confinement of its
        // rows stood on the section it left, its own 16 bars.
        ExpectPolygonSectionBars(k.diameter, k.existing);
    }
}

}  // namespace
}  // namespace virmon::test
