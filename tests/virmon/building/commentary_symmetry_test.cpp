// The building commentary and its file, and the symmetry check, on demo
// projects read through the real readers. ZOV_UPDATE_GOLDEN=1 rewrites the
// golden files (tests/fixtures/building).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/libraries/isolator_library.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/commentary.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/building/symmetry_check.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

class DemoBuildingChecks : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& variant, int english = 0) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::SeismicResults = model::SeismicResultsState{};
        model::ReadSeismicResults();
        // The start-up's member pass: the wall directions and panel ends the
        // commentary takes.
        model::PrepareElementRecords();
        LoadProjectValues();
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    static std::vector<std::string> Symmetry(int mode, int axis) {
        ReportLineList out;
        WriteBuildingSymmetry(out, mode, axis, axis);
        std::vector<std::string> v;
        for (const auto& l : out.lines) v.push_back(l.first);
        return v;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoBuildingChecks, CommentaryMatchesItsGoldenFileAndIsWrittenWhole) {
    for (const int english : {0, 1}) {
        SCOPED_TRACE(english);
        Open(english == 0 ? std::vector<std::string>{} : std::vector<std::string>{"--option", "3.2=1"}, english);
        const std::string file = model::Paths.ProjectBasePath + ".YORUM";
        // An older, longer file is replaced as a whole.
        testing_support::WriteFile(file, std::string(100000, 'x') + "\r\n");
        ReportLineList out;
        ASSERT_TRUE(WriteBuildingCommentary(out));
        const std::string name = english == 0 ? "demo_tr_t" : "demo_en_kn";
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/building/" + name + ".commentary.txt",
                                          out.caption + "\r\n" + out.Text());
        // The file holds the lines before the two empty lines and the note.
        ASSERT_GE(out.lines.size(), 4u);
        std::string expected;
        for (std::size_t k = 0; k + 3 < out.lines.size(); ++k) expected += out.lines[k].first + "\r\n";
        EXPECT_EQ(testing_support::ReadFile(file), expected);
        EXPECT_EQ(out.lines.back().second, 8);
        EXPECT_EQ(out.lines[0].second, 4);
        EXPECT_EQ(out.lines[out.lines.size() - 4].first.substr(0, 1), "\xC0");  // the area table's bottom line
        EXPECT_FALSE(rt::Files.IsOpen(model::ScratchFileNo));
    }
}

// Periods at exactly a tenth of a second per storey give the mixed form; a
// project without period files goes from the heading to the wall ratios.
// The panel kind of a column row (the wall-panel ends the start-up counts at
// the column): a failed punching check counts for kinds 0 and 1 only, and
// any kind but 0 books the section with the walls (but in neither direction
// when the member has no wall direction).
TEST_F(DemoBuildingChecks, ThePanelKindOfAColumnRowMovesItsPunchingAndItsArea) {
    Open({});
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    auto& m = model::Model;
    // Three plain columns with no failed punching check.
    std::vector<int> picked;
    for (int d = 1; d <= m.ColumnCount && picked.size() < 3; ++d) {
        VM v;
        rt::Get(model::ColumnFileNo, d, v);
        VR r;
        rt::Get(model::VerticalRebarFileNo, d, r);
        if (v.Get(VM::WallDirection) == 0 && model::PanelEndCountOf(d) == 0 && (r.Get(VR::CheckFlags) & 1) == 0)
            picked.push_back(d);
    }
    ASSERT_EQ(picked.size(), 3u);
    const CommentaryMeasures before = GatherCommentaryMeasures();
    const struct {
        std::uint8_t kind;
        int punching;  // counted
        bool wallArea;
    } cases[] = {{0, 1, false}, {1, 1, true}, {2, 0, true}};
    double moved = 0;
    int punching = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int d = picked[i];
        VR r;
        rt::Get(model::VerticalRebarFileNo, d, r);
        r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) | 1));
        rt::Put(model::VerticalRebarFileNo, d, r);
        model::PreparedMembers.Columns[d].PanelBeamCount = cases[i].kind;
        punching += cases[i].punching;
        if (cases[i].wallArea) moved += static_cast<float>(m.ColumnTable[d].SizeX * m.ColumnTable[d].SizeY / 10000.0);
    }
    const CommentaryMeasures after = GatherCommentaryMeasures();
    EXPECT_EQ(after.punchingFailures, before.punchingFailures + static_cast<float>(punching));
    double columnsBefore = 0, columnsAfter = 0, wallsBefore = 0, wallsAfter = 0, xy = 0;
    for (int row = 0; row <= 1111; ++row) {
        columnsBefore += before.storeyColumnArea[row], columnsAfter += after.storeyColumnArea[row];
        wallsBefore += before.storeyWallArea[row], wallsAfter += after.storeyWallArea[row];
        xy += after.storeyWallAreaX[row] + after.storeyWallAreaY[row] - before.storeyWallAreaX[row] -
              before.storeyWallAreaY[row];
    }
    ASSERT_GT(moved, 0);
    EXPECT_NEAR(columnsAfter, columnsBefore - moved, 1e-4);
    EXPECT_NEAR(wallsAfter, wallsBefore + moved, 1e-4);
    EXPECT_NEAR(xy, 0, 1e-6);
    // The wall count goes by the wall direction alone.
    EXPECT_EQ(after.wallCount, before.wallCount);
}

// The polygon columns the reader appends after the plain ones are measured
// with the columns, and the storey records of ".PDE" follow every column
// record, the appended ones included.
TEST_F(DemoBuildingChecks, ThePolygonColumnCountsAndTheStoreyRecordsFollowIt) {
    Open({"--polygon-columns"});
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    using PD = model::StoreyBucklingRecord;
    const auto& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    const int polygon = m.ColumnTotal;
    // The L column on a storey row of its own: 60 x 30 + 30 x 30 = 2700 cm².
    const int row = 1000;
    VM v;
    rt::Get(model::ColumnFileNo, polygon, v);
    v.Set(VM::DiaphragmRow, static_cast<std::int16_t>(row));
    rt::Put(model::ColumnFileNo, polygon, v);
    VR r;
    rt::Get(model::VerticalRebarFileNo, polygon, r);
    r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) & ~4));
    rt::Put(model::VerticalRebarFileNo, polygon, r);
    // Storey rows' stability indices, and a record of the column part that
    // would be read as a storey's if the storeys followed the plain columns.
    const int rows = model::SeismicResults.AnalysisStoreyCount;
    ASSERT_GE(rows, 2);
    for (int i = 1; i <= rows; ++i) {
        PD p;
        rt::Get(model::BucklingFileNo, polygon + i, p);
        p.Set(PD::StabilityX, 0.01f * static_cast<float>(i));
        p.Set(PD::StabilityY, 0.02f);
        rt::Put(model::BucklingFileNo, polygon + i, p);
    }
    PD trap;
    rt::Get(model::BucklingFileNo, polygon, trap);
    trap.Set(PD::StabilityX, 0.9f);
    trap.Set(PD::StabilityY, 0.9f);
    rt::Put(model::BucklingFileNo, polygon, trap);

    const CommentaryMeasures before = GatherCommentaryMeasures();
    // Booked with the columns or, by its record's wall direction, with the walls.
    EXPECT_FLOAT_EQ(before.storeyColumnArea[row] + before.storeyWallArea[row], 0.27f);
    EXPECT_FLOAT_EQ(static_cast<float>(before.maxStabilityX), 0.01f * static_cast<float>(rows));
    EXPECT_FLOAT_EQ(static_cast<float>(before.maxStabilityY), 0.02f);
    // A failed strong-column check of the polygon column counts.
    r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) | 4));
    rt::Put(model::VerticalRebarFileNo, polygon, r);
    const CommentaryMeasures after = GatherCommentaryMeasures();
    EXPECT_EQ(after.strongColumnFailures, before.strongColumnFailures + 1);
    EXPECT_EQ(after.checkedColumnCount + after.wallCount, before.checkedColumnCount + before.wallCount);
}

// A wall's directions are the start-up's, not its record's: the demo's
// L-shaped polygon wall (legs 300 and 200 cm, 25 cm thick) is a wall along X
// in its ".COL" record, but both its plan extents pass 140 cm, so the
// start-up makes it a wall in X and in Y. Its section is
// 300 x 25 + 200 x 25 - 25 x 25 = 11875 cm² = 1.1875 m², booked on a storey
// row of its own; the table also takes the start-up's flag set to Y alone
// and to no wall (a column).
TEST_F(DemoBuildingChecks, APolygonWallSplitsItsAreaByTheStartUpsWallDirections) {
    Open({"--polygon-wall"});
    using VM = model::VerticalMemberRecord;
    const auto& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    const int wall = m.ColumnTotal;
    const int row = 1000;
    VM v;
    rt::Get(model::ColumnFileNo, wall, v);
    ASSERT_EQ(v.Get(VM::WallDirection), 1);
    ASSERT_EQ(model::ColumnWallFlagOf(wall), 3);
    ASSERT_EQ(model::PanelEndCountOf(wall), 0);
    v.Set(VM::DiaphragmRow, static_cast<std::int16_t>(row));
    rt::Put(model::ColumnFileNo, wall, v);
    const CommentaryMeasures plain = [&] {
        const std::int16_t kept = model::PreparedMembers.Columns[wall].WallDirection;
        model::PreparedMembers.Columns[wall].WallDirection = 0;
        CommentaryMeasures c = GatherCommentaryMeasures();
        model::PreparedMembers.Columns[wall].WallDirection = kept;
        return c;
    }();
    const struct {
        std::int16_t flag;
        float column, wall, x, y, walls;  // m², and the wall count added
    } cases[] = {{3, 0, 1.1875f, 1.1875f, 1.1875f, 1}, {2, 0, 1.1875f, 0, 1.1875f, 1}, {0, 1.1875f, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const std::int16_t kept = model::PreparedMembers.Columns[wall].WallDirection;
        model::PreparedMembers.Columns[wall].WallDirection = c.flag;
        const CommentaryMeasures got = GatherCommentaryMeasures();
        model::PreparedMembers.Columns[wall].WallDirection = kept;
        EXPECT_FLOAT_EQ(got.storeyColumnArea[row], c.column);
        EXPECT_FLOAT_EQ(got.storeyWallArea[row], c.wall);
        EXPECT_FLOAT_EQ(got.storeyWallAreaX[row], c.x);
        EXPECT_FLOAT_EQ(got.storeyWallAreaY[row], c.y);
        EXPECT_EQ(got.wallCount, plain.wallCount + c.walls);
        EXPECT_EQ(got.checkedColumnCount, plain.checkedColumnCount - c.walls);
    }
}

TEST_F(DemoBuildingChecks, CommentaryPeriodsAndTheirRigidityText) {
    Open({}, 1);
    const std::string base = model::Paths.ProjectBasePath;
    testing_support::WriteFile(base + ".TP1", "0.5,0.5,0,0\r\n0,0,0,0,5\r\n");
    ReportLineList out;
    ASSERT_TRUE(WriteBuildingCommentary(out));
    ASSERT_GE(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[1].first,
              "Structure period:  Tx=0.5s,  Ty=0.5s   X direction rigidity is more, Y direction rigidity is more then avarage.");
    rt::Kill(base + ".TP1");
    out = ReportLineList{};
    ASSERT_TRUE(WriteBuildingCommentary(out));
    EXPECT_EQ(out.lines[1].first.rfind("Structure wall ratio:  \xE0x=", 0), 0u) << out.lines[1].first;
}

// The symmetric demo of two by two bays has no findings about its middle X axis; moving a
// beam, a slab and a column of one side off their partners gives their lines.
TEST_F(DemoBuildingChecks, SymmetricDemoHasNoFindingsAndAPerturbedOneHas) {
    Open({"--bays-x", "2", "--bays-y", "2", "--symmetric"});
    // About X axis 2 (the demo's results in the Y earthquake cases are not
    // mirrored about the middle Y axis, so mode 2 finds the column results).
    for (const int mode : {1}) {
        const std::vector<std::string> lines = Symmetry(mode, 2);
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        ASSERT_EQ(lines.size(), 2u) << all;
        EXPECT_EQ(lines[0], std::string("2") + (mode == 1 ? "X" : "Y") + " SIMETRI AKSINA GORE ELEMAN KONTROLU");
        EXPECT_EQ(lines[1], "HATA KONTROLU YAPILMISTIR,  ESC ile MENUDEN CIKIN");
    }
    model::ProjectModel& m = model::Model;
    // The first beam, slab and column of the first storey that lie below X axis 2.
    int beam = 0, slab = 0, column = 0;
    for (int b = 1; b <= m.BeamCount && beam == 0; ++b)
        if (model::MemberStorey(m.BeamTable[b].Number, m.BeamDivisor) == 1 && m.BeamTable[b].V15 == 0 &&
            m.BeamTable[b].LineAxis > 2000 && m.BeamTable[b].StartAxis == 1001 && m.BeamTable[b].EndAxis == 1002)
            beam = b;
    for (int r = 1; r <= m.FloorCount && slab == 0; ++r)
        if (model::MemberStorey(m.FloorTable[r].Number, m.SlabDivisor) == 1 && m.FloorTable[r].V9 == 1001 && m.FloorTable[r].V10 == 1002)
            slab = r;
    for (int c = 1; c <= m.ColumnCount && column == 0; ++c)
        if (model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor) == 1) column = c;
    ASSERT_GT(beam, 0);
    ASSERT_GT(slab, 0);
    ASSERT_GT(column, 0);
    m.BeamTable[beam].Width = static_cast<std::int16_t>(m.BeamTable[beam].Width + 5);
    m.FloorTable[slab].V2 += 2;
    m.ColumnTable[column].SizeX = static_cast<std::int16_t>(m.ColumnTable[column].SizeX + 10);
    const std::vector<std::string> lines = Symmetry(1, 2);
    const auto has = [&](const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("K" + std::to_string(m.BeamTable[beam].Number) + " - K")) << lines.size();
    EXPECT_TRUE(has(" KIRISLERI GENISLIKLERI FARKLI"));
    EXPECT_TRUE(has("D" + std::to_string(m.FloorTable[slab].Number) + " - D"));
    EXPECT_TRUE(has(" DOSEMELERI YUKSEKLIKLERI FARKLI"));
    EXPECT_TRUE(has(" KOLON BOYUTU FARKLI"));
    EXPECT_EQ(lines.size(), 2u + 3u) << [&] {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }();
    // In English the letters and the column pair text change.
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> en = Symmetry(1, 2);
    bool column_en = false;
    for (const auto& l : en)
        if (l.rfind("C", 0) == 0 && l.find(" - C") != std::string::npos && l.find("COLUMN SIZES ARE NOT THE SAME") != std::string::npos)
            column_en = true;
    EXPECT_TRUE(column_en);
}

// The results of a mirrored pair: the difference ratio is reported above
// 5 % only when the two sums together pass 2 (columns) or 1 (beams).
TEST_F(DemoBuildingChecks, ResultDifferencesAreReportedAboveTheirThresholds) {
    Open({"--bays-x", "2", "--bays-y", "2", "--symmetric"});
    model::ProjectModel& m = model::Model;
    // A storey-1 beam on a Y axis between X axes 1 and 2 and its mirror
    // between X axes 2 and 3 on the same line.
    int beam = 0, partner = 0;
    for (int b = 1; b <= m.BeamCount; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        if (model::MemberStorey(e.Number, m.BeamDivisor) != 1 || e.V15 != 0 || e.LineAxis <= 2000) continue;
        if (beam == 0 && std::min(e.StartAxis, e.EndAxis) == 1001 && std::max(e.StartAxis, e.EndAxis) == 1002) beam = b;
    }
    ASSERT_GT(beam, 0);
    for (int b = 1; b <= m.BeamCount && partner == 0; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        if (model::MemberStorey(e.Number, m.BeamDivisor) == 1 && e.LineAxis == m.BeamTable[beam].LineAxis &&
            std::min(e.StartAxis, e.EndAxis) == 1002 && std::max(e.StartAxis, e.EndAxis) == 1003)
            partner = b;
    }
    ASSERT_GT(partner, 0);
    // A storey-1 column on X axis 1 and the column at its mirrored place on X axis 3.
    int column = 0, mirror = 0;
    for (int c = 1; c <= m.ColumnCount; ++c) {
        if (model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor) != 1) continue;
        const model::NodeEntry& n = m.NodeTable[model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor)];
        if (column == 0 && n.XAxisId == 1001) column = c;
    }
    ASSERT_GT(column, 0);
    const model::NodeEntry& own = m.NodeTable[model::MemberInStorey(m.ColumnTable[column].Number, m.ColumnDivisor)];
    for (int c = 1; c <= m.ColumnCount && mirror == 0; ++c) {
        if (model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor) != 1) continue;
        const model::NodeEntry& n = m.NodeTable[model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor)];
        if (n.XAxisId == 1003 && n.YAxisId == own.YAxisId) mirror = c;
    }
    ASSERT_GT(mirror, 0);
    const auto setBeam = [](int row, float sum) {
        using B = model::BeamRecord;
        B r;
        rt::Get(model::BeamFileNo, row, r);
        for (int lc = 1; lc <= 2; ++lc) {
            r.Set(B::LeftShear, lc, lc == 1 ? -sum : 0.0f);
            r.Set(B::RightShear, lc, 0.0f);
        }
        rt::Put(model::BeamFileNo, row, r);
    };
    const auto setColumn = [](int row, float sum) {
        using V = model::VerticalMemberRecord;
        V r;
        rt::Get(model::ColumnFileNo, row, r);
        for (int lc = 1; lc <= 16; ++lc) r.Set(V::AxialForce, lc, lc == 3 ? -sum : 0.0f);
        rt::Put(model::ColumnFileNo, row, r);
    };
    struct Case {
        float a, b;
        const char* beamPercent;    // nullptr: not reported
        const char* columnPercent;  // nullptr: not reported
    };
    const Case cases[] = {
        {10, 6, "50", "50"},               // 2 x 4 / 16
        {1.0f, 0.5f, "66.66", nullptr},    // a total of 1.5: beams only
        {10, 9.6f, nullptr, nullptr},      // 4.1 %
        {0, 0, nullptr, nullptr},          // no results at all
    };
    for (const Case& c : cases) {
        setBeam(beam, c.a);
        setBeam(partner, c.b);
        setColumn(column, c.a);
        setColumn(mirror, c.b);
        const std::vector<std::string> lines = Symmetry(1, 2);
        const std::string beamLine = "K" + std::to_string(m.BeamTable[beam].Number) + " - K" +
                                     std::to_string(m.BeamTable[partner].Number) + " KIRIS STATIK SONUCLARI HATA ORANI:%";
        const std::string columnLine = "S" + std::to_string(m.ColumnTable[column].Number) + " - S" +
                                       std::to_string(m.ColumnTable[mirror].Number) + " KOLON STATIK SONUCLARI HATA ORANI:%";
        const auto find = [&](const std::string& head) -> const std::string* {
            for (const auto& l : lines)
                if (l.rfind(head, 0) == 0) return &l;
            return nullptr;
        };
        const std::string* b = find(beamLine);
        const std::string* k = find(columnLine);
        if (c.beamPercent == nullptr) {
            EXPECT_EQ(b, nullptr) << c.a << ' ' << c.b << ' ' << *b;
        } else {
            ASSERT_NE(b, nullptr) << c.a << ' ' << c.b;
            EXPECT_EQ(b->substr(beamLine.size()).rfind(c.beamPercent, 0), 0u) << *b;
        }
        if (c.columnPercent == nullptr) {
            EXPECT_EQ(k, nullptr) << c.a << ' ' << c.b << ' ' << *k;
        } else {
            ASSERT_NE(k, nullptr) << c.a << ' ' << c.b;
            EXPECT_EQ(k->substr(columnLine.size()), c.columnPercent) << *k;
        }
    }
}

// Section kinds of the column positions: a polygon position is passed over,
// a position whose mirror candidate has another kind has no partner.
TEST_F(DemoBuildingChecks, ColumnPositionsArePairedByTheirSectionKind) {
    Open({"--bays-x", "2", "--bays-y", "2", "--symmetric"});
    model::ProjectModel& m = model::Model;
    int p = 0, j = 0;
    for (int k = 1; k <= m.NodeCount && p == 0; ++k)
        if (m.NodeTable[k].XAxisId == 1001) p = k;
    ASSERT_GT(p, 0);
    for (int k = 1; k <= m.NodeCount && j == 0; ++k)
        if (m.NodeTable[k].XAxisId == 1003 && m.NodeTable[k].YAxisId == m.NodeTable[p].YAxisId) j = k;
    ASSERT_GT(j, p);
    const std::int32_t ownKind = m.NodeTable[p].Kind;
    const auto notSymmetrical = [&](const std::vector<std::string>& lines) {
        int n = 0;
        for (int s = 1; s <= m.StoreyCount; ++s)
            for (const auto& l : lines)
                if (l == "S" + std::to_string(s * m.ColumnDivisor + p) + " KOLONUN SIMETRISI BULUNMADI") ++n;
        return n;
    };
    // The mirror position of another kind: no partner in any storey.
    m.NodeTable[j].Kind = ownKind == 2 ? 1 : 2;
    std::vector<std::string> lines = Symmetry(1, 2);
    EXPECT_EQ(notSymmetrical(lines), m.StoreyCount);
    // Both of the polygon kind: passed over, no line at all.
    m.NodeTable[p].Kind = 3;
    m.NodeTable[j].Kind = 3;
    lines = Symmetry(1, 2);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(notSymmetrical(lines), 0);
}

// Mirror axes: an axis of the same family at the mirrored offset, the
// symmetry axis itself, and a crossing axis of no slope (its own mirror).
TEST_F(DemoBuildingChecks, MirrorAxesOfBothFamilies) {
    Open({"--bays-x", "2", "--bays-y", "2"});
    std::int32_t a = 1001;
    EXPECT_TRUE(MirrorAxis(1002, a));
    EXPECT_EQ(a, 1003);
    a = 1002;
    EXPECT_TRUE(MirrorAxis(1002, a));
    EXPECT_EQ(a, 1002);
    a = 2001;
    EXPECT_TRUE(MirrorAxis(1002, a));
    EXPECT_EQ(a, 2001);
    a = 1001;
    EXPECT_FALSE(MirrorAxis(1000, a));
}

// The beam measures of one beam of the demo set by hand, against the same
// beam with no moments and no top steel (both end ratios 1, steel ratio 0).
// C25/S420 with the factors 1.5 and 1.15: minSteelRatio = 1.106 x √250 /
// 1.5 / (4200 / 1.15) = 0.0031921. A 25 x 50 beam, cover 3: Asmin = 47 x 25
// x 0.0031921 = 3.75077 cm². Start: G 10, Q 5, earthquakes 20, -30, 5, 0:
// Mgq = |1.4 x 10 + 1.6 x 5| = 22, Mv = 15, Me = 30 + 15 = 45, r = 2.04545
// (top steel 15 cm², q = 4.0 does not govern). End: G -10, Q -5, earthquake
// 100: Me = 115, r = 5.227, but top steel 1.5 Asmin = 5.62615 cm² gives
// q = 1.5, so r = 1.5. Ratio sum + 2.04545 + 1.5 - 2 = 1.54545; steel ratio
// (15 + 5.62615) / 25 / 47 / 2 = 0.0087771.
TEST_F(DemoBuildingChecks, TheBeamEndRatiosSteelRatioAndMinimumSteelWorkedByHand) {
    Open({});
    model::ProjectModel& m = model::Model;
    common::SetElementMaterial(0);
    ASSERT_EQ(common::Materials.ConcreteClassStrength[m.BeamColumnConcreteClass], 250.0f);
    ASSERT_EQ(common::Materials.SteelClassStrength[m.BeamColumnSteelClass], 4200.0f);
    ASSERT_NEAR(common::Materials.CurrentSteelFactor, 1.15, 1e-6);
    ASSERT_NEAR(common::MaterialFactor(5), 1.5, 1e-6);
    model::CodeTables.DesignDeadFactor = 1.4f;
    model::CodeTables.DesignLiveFactor = 1.6f;
    model::Options.Value[10][1] = 3;
    std::int32_t b = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && b == 0; ++k) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, k, r);
        if (r.Get(model::BeamRecord::PanelRecord) == 0 && r.Get(model::BeamRecord::StartColumn) > 0 &&
            r.Get(model::BeamRecord::EndColumn) > 0 && m.BeamTable[k].LineAxis > 2000)
            b = k;
    }
    ASSERT_GT(b, 0);
    m.BeamTable[b].Width = 25, m.BeamTable[b].Depth = 50, m.BeamTable[b].MaterialNumber = 0;
    const auto set = [&](bool loaded) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, b, r);
        for (int lc = 1; lc <= 22; ++lc) {
            r.Set(model::BeamRecord::LeftMoment, lc, 0.0f);
            r.Set(model::BeamRecord::RightMoment, lc, 0.0f);
        }
        if (loaded) {
            const float start[13] = {0, 10, 5, 0, 0, 0, 0, 0, 0, 20, -30, 5, 0};
            const float end[13] = {0, -10, -5, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0};
            for (int lc = 1; lc <= 12; ++lc) {
                r.Set(model::BeamRecord::LeftMoment, lc, start[lc]);
                r.Set(model::BeamRecord::RightMoment, lc, end[lc]);
            }
        }
        rt::Put(model::BeamFileNo, b, r);
        model::BeamRebarRecord k;
        rt::Get(model::BeamRebarFileNo, b, k);
        k.Set(model::BeamRebarRecord::AsTopLeft, loaded ? 15.0f : 0.0f);
        k.Set(model::BeamRebarRecord::AsTopRight, loaded ? 5.626153f : 0.0f);
        rt::Put(model::BeamRebarFileNo, b, k);
        return GatherCommentaryMeasures();
    };
    const CommentaryMeasures plain = set(false);
    const CommentaryMeasures loaded = set(true);
    EXPECT_NEAR(loaded.minSteelRatio, 0.0031921, 1e-7);
    EXPECT_EQ(loaded.beamEndCountX, plain.beamEndCountX);
    EXPECT_NEAR(loaded.beamEndRatioSumX - plain.beamEndRatioSumX, 1.54545, 1e-4);
    EXPECT_NEAR(loaded.beamSteelRatioSumX - plain.beamSteelRatioSumX, 0.0087771, 1e-6);
    EXPECT_EQ(loaded.beamEndRatioSumY, plain.beamEndRatioSumY);
}

// A rectangular column's steel ratio with a welded-mesh web: a 25 x 300
// section, four 16 mm bars a face and mesh 10005 (two 6 mm wires every
// 150 mm): the mesh counts Int(0.9 x 300 / 15) x 2 = 36 wires a face, so
// As = (16² x 2 x 4 + 6² x 2 x 36) / 127.3 = 4640 / 127.3 = 36.4494 cm² and
// ρ = 36.4494 / 7500 = 0.0048599, against 0 with no bars.
TEST_F(DemoBuildingChecks, AColumnsSteelRatioCountsTheWiresOfItsMeshWeb) {
    Open({});
    model::ProjectModel& m = model::Model;
    std::int32_t d = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && d == 0; ++k) {
        const std::int32_t position = model::MemberInStorey(m.ColumnTable[k].Number, m.ColumnDivisor);
        if (position >= 1 && position <= 10001 && m.NodeTable[position].Kind == 1) d = k;
    }
    ASSERT_GT(d, 0);
    m.ColumnTable[d].SizeX = 25, m.ColumnTable[d].SizeY = 300;
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[5];
    mesh.MeshSpacing1 = 150, mesh.BarsPerPlace1 = 2, mesh.MeshDiameter1 = 6;
    const auto set = [&](bool bars) {
        using V = model::VerticalRebarRecord;
        V r;
        rt::Get(model::VerticalRebarFileNo, d, r);
        r.Set(V::MainBarCount, static_cast<std::int16_t>(bars ? 4 : 0));
        r.Set(V::MainBarDiameter, static_cast<std::int16_t>(bars ? 16 : 0));
        r.Set(V::WebBarCount, std::int16_t{0});
        r.Set(V::WebBarCode, static_cast<std::int16_t>(bars ? 10005 : 0));
        rt::Put(model::VerticalRebarFileNo, d, r);
        const CommentaryMeasures c = GatherCommentaryMeasures();
        return static_cast<double>(c.columnSteelRatioSum) + c.wallSteelRatioSum;
    };
    const double none = set(false);
    EXPECT_NEAR(set(true) - none, 0.0048599, 1e-6);
}

// The verdicts of the commentary on measures set by hand (English, t):
// a moment ratio of exactly 1.5 is not above 1.5 (self-weights), 1.51 is;
// average loads of 1.35, 1.36 and 1.51 t/m² (nominal; check; check and the
// three lines on loads); punching failures only: the count, then the three
// passed checks starting with their comma; ρc 0.013 and 0.011 against
// 1.2 x 0.01, ρw 0.007 against 1.2 x 0.005, ρb / minSteelRatio 1.6 against
// 1.5; θx 0.05 is not above 0.05 and θy 0.06 is.
TEST_F(DemoBuildingChecks, TheVerdictsOfTheCommentaryOnMeasuresSetByHand) {
    Open({}, 1);
    model::Options.ForceUnitFactor = 1;
    const auto lines = [](const CommentaryMeasures& c) {
        ReportLineList out;
        WriteBuildingCommentary(out, c);
        std::vector<std::string> v;
        for (const auto& l : out.lines) v.push_back(l.first);
        return v;
    };
    const auto has = [](const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    const auto starts = [](const std::vector<std::string>& v, const std::string& t) {
        return std::count_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(t, 0) == 0; });
    };
    CommentaryMeasures c;
    c.beamEndRatioSumX = 3, c.beamEndCountX = 2;
    c.beamEndRatioSumY = 1.51f, c.beamEndCountY = 1;
    c.buildingArea = 100, c.buildingWeight = 135;
    c.punchingFailures = 2;
    c.checkedColumnCount = 1, c.columnSteelRatioSum = 0.013f;
    c.wallCount = 1, c.wallSteelRatioSum = 0.007f;
    c.minSteelRatio = 0.0025;
    c.beamCountX = 1, c.beamSteelRatioSumX = 0.004f;  // 0.004 / 0.0025 = 1.6
    c.maxStabilityX = 0.05, c.maxStabilityY = 0.06;
    std::vector<std::string> v = lines(c);
    EXPECT_TRUE(has(v, "X direction beams designed according to self-weights. \xF2"));
    EXPECT_TRUE(has(v, "Y direction beams designed according to seismic forces, increase seismic walls to avoid this."));
    EXPECT_EQ(starts(v, "Avarage load in unit area="), 1);
    EXPECT_NE(v[static_cast<std::size_t>(std::find_if(v.begin(), v.end(), [](const std::string& l) {
                  return l.rfind("Avarage load", 0) == 0;
              }) - v.begin())].find("  The loads are nominal."), std::string::npos);
    EXPECT_EQ(starts(v, "Structure static analysis;"), 0);
    EXPECT_TRUE(has(v, "Insufficient columns due to punching= 2"));
    EXPECT_TRUE(has(v, ", beam-column connection shear, column shear check, strong column controls are sufficient."));
    EXPECT_TRUE(has(v, "Columns      Walls Beams have more reinforcement then nominal."));
    EXPECT_EQ(starts(v, " have less reinforcement"), 0);
    EXPECT_EQ(starts(v, "\xE9x=0.05 < 0.05 X direction story sway is prevented."), 1);
    EXPECT_EQ(starts(v, "\xE9y=0.06 > 0.05 Y direction story sway is not prevented, increase rigidity."), 1);
    EXPECT_EQ(starts(v, "Increase structure stability by increasing seismic walls."), 1);

    c.buildingWeight = 136;
    c.columnSteelRatioSum = 0.011f;
    v = lines(c);
    EXPECT_EQ(starts(v, "Structure static analysis;"), 0);
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const std::string& l) { return l.find("  Check the loads.") != std::string::npos; }), 1);
    EXPECT_TRUE(has(v, " Walls Beams have more reinforcement then nominal."));
    EXPECT_TRUE(has(v, "Columns      have less reinforcement then nominal. \xF2 "));

    c.buildingWeight = 151;
    v = lines(c);
    EXPECT_EQ(starts(v, "Structure static analysis;"), 1);
    EXPECT_EQ(starts(v, "If [P]=0 then [D]=0."), 1);
    EXPECT_EQ(starts(v, "Give the same importance"), 1);
}

// The foundation verdict against the demo's own effective soil stress σ
// (its footings' load over their area): an allowable stress below σ gives
// "very much"; at 1.01σ with the largest footing stress at 1.5σ (below 2σ,
// above the allowable one) "increase the rigidity"; at 2.5σ "enough". With
// no foundation area the building's base area (50 m²) stands in, and the
// band that asked for more rigidity is "enough".
TEST_F(DemoBuildingChecks, TheFoundationVerdictOfTheCommentary) {
    Open({}, 1);
    model::Options.ForceUnitFactor = 1;
    const auto verdicts = [](const CommentaryMeasures& c) {
        ReportLineList out;
        WriteBuildingCommentary(out, c);
        std::vector<std::string> v;
        for (const auto& l : out.lines)
            for (const char* t : {"  Structure loads are very much for the foundation system.",
                                  "Increase the foundation rigidity or foundation area.", "The effective soil stress is enough."})
                if (l.first == t) v.push_back(t);
        return v;
    };
    float stress = 0, load = 0, area = 0, weight = 0, px = 0, py = 0;
    FoundationTotals(stress, load, area, weight, px, py);
    ASSERT_GT(area, 0) << "the demo has footings";
    ASSERT_GT(stress, 0);
    const double s = stress;
    CommentaryMeasures c;
    c.baseArea = 50;
    struct Case {
        double allowable, largest;
        const char* verdict;
    };
    const Case cases[] = {
        {0.5 * s, 0, "  Structure loads are very much for the foundation system."},
        {1.01 * s, 1.5 * s, "Increase the foundation rigidity or foundation area."},
        {1.01 * s, 2.5 * s, "The effective soil stress is enough."},
        {1.01 * s, 1.0 * s, "The effective soil stress is enough."},
    };
    for (const Case& k : cases) {
        model::Model.SoilStress = k.allowable;
        BuildingChecks.MaxSoilStress = k.largest;
        EXPECT_EQ(verdicts(c), std::vector<std::string>{k.verdict}) << k.allowable / s << " " << k.largest / s;
    }
    // No foundation in the tables: σ = load / 50 m².
    model::Model.ContinuousFootingTable[1] = model::ContinuousFootingEntry{};
    model::Model.SingleFootingTable[1] = model::SingleFootingEntry{};
    model::Model.SlabFoundationTable[1] = model::SlabFoundationEntry{};
    FoundationTotals(stress, load, area, weight, px, py);
    ASSERT_EQ(area, 0);
    const double fromBase = load / 50.0;
    model::Model.SoilStress = 1.01 * fromBase;
    BuildingChecks.MaxSoilStress = 1.5 * fromBase;
    EXPECT_EQ(verdicts(c), std::vector<std::string>{"The effective soil stress is enough."});
    model::Model.SoilStress = 0.5 * fromBase;
    EXPECT_EQ(verdicts(c), std::vector<std::string>{"  Structure loads are very much for the foundation system."});
}

}  // namespace
}  // namespace virmon
