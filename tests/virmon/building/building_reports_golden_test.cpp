// The general building reports of demo projects, in both languages and both
// force units, against golden files reviewed by hand (tests/fixtures/building).
// ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/isolator_library.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/building/reports.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_values.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

// The demo read as the start-up reads it: options, project text, result
// files, seismic tables and the project values.
void OpenBuilding(const testing_support::TempFolder& dir, const std::vector<std::string>& variant, int english) {
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
    model::ReadIsolatorFile();  // before the result files, as the start-up reads it
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::SeismicResults = model::SeismicResultsState{};
    model::ReadSeismicResults();
    LoadProjectValues();
    common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/building/" + name; }

std::string ReportText(void (*write)(ReportLines&)) {
    ReportLineList lines;
    write(lines);
    // The joint report's caption starts with the project's base path, which
    // lies in the test's own folder.
    std::string caption = lines.caption;
    if (caption.rfind(model::Paths.ProjectBasePath, 0) == 0) caption = "DEMO" + caption.substr(model::Paths.ProjectBasePath.size());
    return caption + "\r\n" + lines.Text();
}

struct GoldenCase {
    const char* name;
    std::vector<std::string> variant;
    int english;
};

class BuildingReportsGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override { OpenBuilding(dir, GetParam().variant, GetParam().english); }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    testing_support::TempFolder dir;
};

TEST_P(BuildingReportsGolden, ReportsMatchTheGoldenFiles) {
    const std::string n = GetParam().name;
    testing_support::ExpectGoldenFile(Golden(n + ".wind_soil.txt"), ReportText(WriteWindSoilLoads));
    testing_support::ExpectGoldenFile(Golden(n + ".seismic_loads.txt"), ReportText(WriteSeismicLoads));
    testing_support::ExpectGoldenFile(Golden(n + ".modal_periods.txt"), ReportText(WriteModalPeriods));
    testing_support::ExpectGoldenFile(Golden(n + ".joint_displacements.txt"), ReportText(WriteJointDisplacements));
    testing_support::ExpectGoldenFile(Golden(n + ".storey_diaphragms.txt"), ReportText(ReportStoreyDiaphragms));
    testing_support::ExpectGoldenFile(Golden(n + ".storey_buckling.txt"), ReportText(WriteStoreyBuckling));
}

INSTANTIATE_TEST_SUITE_P(Demo, BuildingReportsGolden,
                         ::testing::Values(GoldenCase{"demo_tr_t", {}, 0}, GoldenCase{"demo_en_kn", {"--option", "3.2=1"}, 1},
                                           GoldenCase{"isolators_tr", {"--isolators"}, 0},
                                           GoldenCase{"panel_soil_en", {"--panel-soil-loads", "--wind-drifts"}, 1}),
                         [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

// The thermal case of a demo with a temperature change: every joint on a
// storey row moves with the row's strain about its centre and the shift of
// that centre, as the start-up's diaphragm pass left them.
TEST(JointDisplacementsThermal, TheThermalCaseMovesTheJointsWithTheirRow) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {"--beam-values", "thermal=20"}, 0);
    // The storeys' temperature steps: 5 degrees a storey.
    for (long k = 1; k <= model::Model.StoreyCount; ++k) model::Model.StoreyTable[k].V4 = 5;
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
    model::DiaphragmBlockPass();
    ReportLineList out;
    WriteJointDisplacements(out);
    // The top joint of the building's last column, on its storey row.
    const model::ProjectModel& m = model::Model;
    const std::int32_t column = m.ColumnCount;
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    const long joint = c.Get(model::VerticalMemberRecord::TopJoint);
    const int row = c.Get(model::VerticalMemberRecord::DiaphragmRow);
    ASSERT_GT(joint, 0);
    ASSERT_GT(row, 0);
    const model::ThermalRow& t = model::DiaphragmBlocks.ThermalTable[row];
    ASSERT_NE(t.ThermalStrain, 0);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor);
    const double x = common::AxisCrossX(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    const double y = common::AxisCrossY(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    const model::SeismicResultsState& s = model::SeismicResults;
    const double dx = (x - s.CentreX[row]) * (t.ThermalStrain * 0.00001) + t.ThermalShiftX;
    const double dy = (y - s.CentreY[row]) * (t.ThermalStrain * 0.00001) + t.ThermalShiftY;
    ASSERT_NE(dx, 0);
    const std::string head = "¡" + common::FieldNum(joint, 5, 0) + " ¡ " + common::PadRight("Isi etkisi 20°C", 15) + " ¡ ";
    int found = 0;
    for (const auto& [line, colour] : out.lines) {
        if (line.rfind(head, 0) != 0) continue;
        ++found;
        EXPECT_EQ(line.substr(head.size(), 12), common::FieldNum(dx * 1000, 12, 8)) << line;
        EXPECT_EQ(line.substr(head.size() + 15, 12), common::FieldNum(dy * 1000, 12, 8)) << line;
    }
    EXPECT_EQ(found, 1);
    rt::Files.CloseAll();
}

// A joint on a storey row moves with the row's translations and its rotation
// about the row's centre (not its mass centre), as the printed list shows it.
TEST(JointDisplacementsDiaphragm, TheRowsMotionIsCarriedToTheJointAboutTheRowsCentre) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {}, 0);
    const model::ProjectModel& m = model::Model;
    const std::int32_t column = m.ColumnCount;
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    const long joint = c.Get(model::VerticalMemberRecord::TopJoint);
    const int row = c.Get(model::VerticalMemberRecord::DiaphragmRow);
    ASSERT_GT(joint, 0);
    ASSERT_GT(row, 0);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor);
    const double x = common::AxisCrossX(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    const double y = common::AxisCrossY(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    model::SeismicResultsState& s = model::SeismicResults;
    s.CentreX[row] = x + 2.5;  // the joint lies 2.5 m left of and 4 m below the row's centre
    s.CentreY[row] = y + 4.0;
    s.MassCentreX[row] = x - 6.0;  // and elsewhere of its mass centre
    s.MassCentreY[row] = y - 3.0;
    // Combination 9: ux 2^-7 m, uy 2^-6 m, θ 2^-10 rad; the joint's own values
    // 2^-8, 2^-9 and 2^-10 (values a single holds exactly).
    const long long J = static_cast<long long>(s.JointCount), S = s.DiaphragmCount, block = 8LL * s.CaseStride;
    const std::string path = model::Paths.ProjectBasePath + ".DIS";
    std::string bytes = testing_support::ReadFile(path);
    const auto put = [&](long long record, float v) {
        ASSERT_LE(static_cast<std::size_t>(record) * 4, bytes.size());
        std::memcpy(&bytes[static_cast<std::size_t>(record - 1) * 4], &v, 4);
    };
    put(block + 3 * J + row, 0.0078125f);
    put(block + 3 * J + S + row, 0.015625f);
    put(block + 3 * J + 2 * S + row, 0.0009765625f);
    put(block + 3 * joint - 2, 0.00390625f);
    put(block + 3 * joint - 1, 0.001953125f);
    put(block + 3 * joint, 0.0009765625f);
    testing_support::WriteFile(path, bytes);
    ReportLineList out;
    WriteJointDisplacements(out);
    // ëx = 7.8125 + (-4)(0.9765625) = 3.90625 mm;
    // ëy = -15.625 - (-2.5)(0.9765625) = -13.18359375 mm;
    // then ëz, éx, éy: 0.9765625, 1.953125, 3.90625.
    const std::string head = "¡" + common::FieldNum(joint, 5, 0) + " ¡ " + common::PadRight("X-Deprem+%5", 15) + " ¡ ";
    int found = 0;
    for (const auto& [line, colour] : out.lines) {
        if (line.rfind(head, 0) != 0) continue;
        ++found;
        EXPECT_EQ(line.substr(head.size()), "  3.90625000 ¡ -13.18359375 ¡   0.97656250 ¡   1.95312500 ¡   3.90625000 ¡ ");
    }
    EXPECT_EQ(found, 1);
    rt::Files.CloseAll();
}

// The storey buckling rows of two storey records set by hand, under kN
// (factor 9.81): row 1 X, 0.5 t of drift sum, 100 t of shear, θ 0.0375,
// ΣNg 450 t, ΣNkr 1000 t, βs 1.2345: 4.905000, 981.000, 0.037500 (θ and βs
// unscaled), 4414.5, 9810.0, 1.2345; ΣNg = 0.45 ΣNkr is not below it: "ñ".
// Row 1 Y, ΣNkr 2000 t: 450 < 900, "ò". Row 2 all zeros: zeros and "-".
TEST(StoreyBuckling, RowsOfHandSetStoreyRecords) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {}, 0);
    ASSERT_TRUE(rt::Files.IsOpen(model::BucklingFileNo));
    ASSERT_GE(model::SeismicResults.AnalysisStoreyCount, 2);
    model::Model.AnalysisVariant = 0;
    using R = model::StoreyBucklingRecord;
    R r;
    r.Set(R::DriftSumX, 0.5f);
    r.Set(R::StoreyShearX, 100.0f);
    r.Set(R::StabilityX, 0.0375f);
    r.Set(R::DesignAxialSum, 450.0f);
    r.Set(R::CriticalSumX, 1000.0f);
    r.Set(R::StoreyMagnifierX, 1.2345f);
    r.Set(R::CriticalSumY, 2000.0f);
    rt::Put(model::BucklingFileNo, model::StoreyBucklingRecordNumber(1), r);
    rt::Put(model::BucklingFileNo, model::StoreyBucklingRecordNumber(2), R{});
    model::Options.ForceUnitFactor = 9.81f;
    ReportLineList out;
    WriteStoreyBuckling(out);
    model::Options.ForceUnitFactor = 1.0f;
    EXPECT_NE(out.caption.find(" (kN,m)"), std::string::npos);
    std::vector<std::string> rows;
    for (const auto& [line, colour] : out.lines)
        if (line.find(" X  \xA1") != std::string::npos || line.find(" Y  \xA1") != std::string::npos) rows.push_back(line);
    ASSERT_GE(rows.size(), 4u);
    const auto cells = [](const std::string& line) { return line.substr(line.find("  \xA1", 3) + 2); };
    EXPECT_EQ(cells(rows[0]), "\xA1   4.905000\xA1    981.000\xA1   0.037500\xA1     4414.5\xA1       9810.0\xA1  1.2345\xA1       \xF1       \xA1");
    EXPECT_EQ(cells(rows[1]), "\xA1   0.000000\xA1      0.000\xA1   0.000000\xA1     4414.5\xA1      19620.0\xA1  0.0000\xA1       \xF2       \xA1");
    EXPECT_EQ(cells(rows[2]), "\xA1   0.000000\xA1      0.000\xA1   0.000000\xA1        0.0\xA1          0.0\xA1  0.0000\xA1       -       \xA1");
    EXPECT_EQ(cells(rows[3]), cells(rows[2]));
    rt::Files.CloseAll();
}

// Without earth pressure and thermal load every joint has 13 lines, with
// both 15; the last joint ends with the bottom frame line.
TEST(JointDisplacementsLines, ThirteenOrFifteenLinesAJoint) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {}, 1);
    model::ProjectModel& m = model::Model;
    const auto count = [] {
        ReportLineList out;
        WriteJointDisplacements(out);
        int lines = 0;
        for (const auto& [line, colour] : out.lines)
            if (line.rfind("\xA1" + common::FieldNum(1, 5, 0) + " \xA1 ", 0) == 0) ++lines;
        const std::string& last = out.lines.back().first;
        EXPECT_EQ(last.rfind("  \xC0", 0) == 0 || last.rfind("\xC0", 0) == 0, true) << last;
        return lines;
    };
    m.SoilLoadsPresent = 0;
    m.Setting7_2 = 0;
    EXPECT_EQ(count(), 13);
    m.SoilLoadsPresent = 1;
    m.Setting7_2 = 20;
    EXPECT_EQ(count(), 15);
    rt::Files.CloseAll();
    common::Language = common::LanguageState{};
}

// The joints of the polygon column the reader appends after the plain
// columns are placed by its own record, as those of every column: after the
// beams, so its storey row is the one the thermal case moves its top joint
// with. Its record here names the storey row below its own.
TEST(JointDisplacementsThermal, TheAppendedPolygonColumnPlacesItsTopJoint) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {"--beam-values", "thermal=20", "--polygon-columns"}, 0);
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    for (long k = 1; k <= m.StoreyCount; ++k) model::Model.StoreyTable[k].V4 = 5;
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
    model::DiaphragmBlockPass();
    const std::int32_t column = m.ColumnTotal;
    model::VerticalMemberRecord c;
    rt::Get(model::ColumnFileNo, column, c);
    const long joint = c.Get(model::VerticalMemberRecord::TopJoint);
    const int row = c.Get(model::VerticalMemberRecord::DiaphragmRow) - 1;
    ASSERT_GT(joint, 0);
    ASSERT_GT(row, 0);
    c.Set(model::VerticalMemberRecord::DiaphragmRow, static_cast<std::int16_t>(row));
    rt::Put(model::ColumnFileNo, column, c);
    ReportLineList out;
    WriteJointDisplacements(out);
    const model::ThermalRow& t = model::DiaphragmBlocks.ThermalTable[row];
    ASSERT_NE(t.ThermalStrain, 0);
    const std::int32_t position = model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor);
    const double x = common::AxisCrossX(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    const double y = common::AxisCrossY(m.NodeTable[position].XAxisId, m.NodeTable[position].YAxisId);
    const model::SeismicResultsState& s = model::SeismicResults;
    const double dx = (x - s.CentreX[row]) * (t.ThermalStrain * 0.00001) + t.ThermalShiftX;
    const double dy = (y - s.CentreY[row]) * (t.ThermalStrain * 0.00001) + t.ThermalShiftY;
    const std::string head = "¡" + common::FieldNum(joint, 5, 0) + " ¡ " + common::PadRight("Isi etkisi 20°C", 15) + " ¡ ";
    int found = 0;
    for (const auto& [line, colour] : out.lines) {
        if (line.rfind(head, 0) != 0) continue;
        ++found;
        EXPECT_EQ(line.substr(head.size(), 12), common::FieldNum(dx * 1000, 12, 8)) << line;
        EXPECT_EQ(line.substr(head.size() + 15, 12), common::FieldNum(dy * 1000, 12, 8)) << line;
    }
    EXPECT_EQ(found, 1);
    rt::Files.CloseAll();
}

// The storey records of ".PDE" follow every column record, the polygon
// columns appended after the plain ones included.
TEST(StoreyBucklingReport, TheStoreyRecordsFollowTheAppendedPolygonColumns) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {"--polygon-columns"}, 0);
    using PD = model::StoreyBucklingRecord;
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    PD storey;
    storey.Set(PD::DriftSumX, 0.25f);
    storey.Set(PD::StoreyShearX, 50.0f);
    storey.Set(PD::StabilityX, 0.0075f);  // 1.5 x 0.25 / 50
    storey.Set(PD::DesignAxialSum, 400.0f);
    storey.Set(PD::CriticalSumX, 1000.0f);  // 400 < 0.45 x 1000
    storey.Set(PD::StoreyMagnifierX, 1.0f);
    rt::Put(model::BucklingFileNo, m.ColumnTotal + 1, storey);
    ReportLineList out;
    WriteStoreyBuckling(out);
    const std::string expected = "  ¡" + common::StoreyRowLabel(1, 6) + " X  ¡   0.250000¡     50.000¡   0.007500¡      400.0¡" +
                                 "       1000.0¡  1.0000¡       ò       ¡";
    int found = 0;
    for (const auto& [line, colour] : out.lines) found += line == expected ? 1 : 0;
    EXPECT_EQ(found, 1);
    rt::Files.CloseAll();
}

// A polygon column the reader appends after the plain ones is listed with
// the isolated columns when it stands on an isolator.
TEST(SeismicLoadsReport, AnAppendedPolygonColumnOnAnIsolatorIsListed) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {"--isolators", "--polygon-columns"}, 0);
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    m.ColumnTable[m.ColumnTotal].V20 = 204;  // isolator type 4
    ReportLineList out;
    WriteSeismicLoads(out);
    const model::IsolatorEntry& e = model::Isolators.IsolatorTable[4];
    const std::string expected = "   ¡  " + common::PadRight("S" + std::to_string(m.ColumnTable[m.ColumnTotal].Number), 6) +
                                 " ¡ " + common::PadRight(e.Name, 10) + "¡";
    int found = 0;
    for (const auto& [line, colour] : out.lines) found += line.rfind(expected, 0) == 0 ? 1 : 0;
    EXPECT_EQ(found, 1);
    rt::Files.CloseAll();
}

// The diaphragm table of the finite-element model's results: shown without
// the project's finite-element analysis option, left out with it.
TEST(StoreyDiaphragmReport, TheFiniteElementResultsUnderTheAnalysisOptionHaveNoTable) {
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        testing_support::TempFolder dir;
        std::vector<std::string> variant{"--fea-blocks"};
        if (option) variant.push_back("--fea-option");
        OpenBuilding(dir, variant, 0);
        ASSERT_EQ(model::ResultFiles.FeaResultsFlag, 1.0f);
        ReportLineList out;
        ReportStoreyDiaphragms(out);
        EXPECT_EQ(out.lines.empty(), option);
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The soil forces of the wall panels, worked by hand on the panel demo
// (storeys 3 m high). Only two loads are left:
// - on K201 (axis 2001, (0,0)-(5,0), rows 2 on top and 1 below): a line load
//   c = 2 at a = 1: top (3 - 1) x 2 / 3 x 5 = 6.67, bottom 1 x 2 / 3 x 5 = 3.33,
//   along Y (the angle is 0), levers ex = (0 + 5) / 2 = 2.50;
// - on K210 (axis 1001, (0,0)-(0,4), rows 2 and 1): a triangle from 0 to 3
//   over b = 3 from a = 0: P2 = 3 x 3 / 2 = 4.5, top (3 - 2) x 4.5 / 3 x 4 = 6,
//   bottom 2 x 4.5 / 3 x 4 = 12, both turned by the first axis family, then
//   along X at 90 degrees: Fx = 6 and 12, levers ey = (0 + 4) / 2 = 2.00.
TEST(PanelSoilForces, TheTwoSharesOfEachPanelLoadGoToItsTwoRows) {
    testing_support::TempFolder dir;
    OpenBuilding(dir, {"--panel-soil-loads", "--wind-drifts"}, 1);
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.SoilLoadDefault, 1);
    ASSERT_EQ(m.BeamTable[18].Number, 201);
    ASSERT_EQ(m.BeamTable[27].Number, 210);
    ASSERT_EQ(model::SeismicResults.DiaphragmCount, 3);
    for (long k = 1; k <= m.ExternalLoadCount; ++k) m.ExternalLoadTable[k] = model::ExternalLoadEntry{};
    m.ExternalLoadTable[1] = {201, 1, 0, 2, 0, 0, 0, 1};
    m.ExternalLoadTable[2] = {210, 0, 3, 0, 3, 0, 0, 1};
    m.ExternalLoadCount = 2;
    ReportLineList out;
    WriteWindSoilLoads(out);
    std::vector<std::string> lines;
    for (const auto& l : out.lines) lines.push_back(l.first);
    std::size_t head = 0;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].find("F soil  X") != std::string::npos) head = k;
    ASSERT_GT(head, 0u);
    ASSERT_GT(lines.size(), head + 4);
    // In order: ey, F soil X, ex, F soil Y.
    auto inOrder = [](const std::string& line, const std::vector<std::string>& parts) {
        std::size_t at = 0;
        for (const std::string& p : parts) {
            at = line.find(p, at);
            if (at == std::string::npos) return false;
            at += p.size();
        }
        return true;
    };
    const std::string& row1 = lines[head + 2];
    const std::string& row2 = lines[head + 3];
    const std::string& row3 = lines[head + 4];
    EXPECT_NE(row1.find("1 (1)"), std::string::npos);
    EXPECT_TRUE(inOrder(row1, {"  2.00 ", "     12.00 ", "  2.50 ", "      3.33 "})) << row1;
    EXPECT_TRUE(inOrder(row2, {"  2.00 ", "      6.00 ", "  2.50 ", "      6.67 "})) << row2;
    EXPECT_TRUE(inOrder(row3, {"  0.00 ", "      0.00 ", "  0.00 ", "      0.00 "})) << row3;
}

}  // namespace
}  // namespace virmon
