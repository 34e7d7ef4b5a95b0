// The finite-element and stairs report on the demo's finite-element run:
// the model loaded at start-up through the model library's readers, the
// joint map against the scan of every joint, the member drifts, the
// finite-element chapters and the stairs chapter against golden files
// reviewed by hand, and the stair section design on hand-worked cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "../../print_fixture.h"
#include "../golden_files.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/fea/element_case_drifts.h"
#include "dralip/chapters/fea/fea_chapters.h"
#include "dralip/chapters/fea/fea_joint_map.h"
#include "dralip/chapters/fea/fea_model_loader.h"
#include "dralip/chapters/fea/fea_table_layout.h"
#include "dralip/chapters/fea/fea_tables.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/fea/stair_bands.h"
#include "dralip/chapters/fea/stair_design.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/fea/stair_pictures.h"
#include "dralip/chapters/fea/stairs_chapter.h"
#include "dralip/chapters/member_checks/beam_deflection_chapter.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/engine/chapter_failure.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/fea_page_estimates.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/startup/print_startup.h"
#include "model/geometry/model_fields.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/fea_mode_vector_file.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_fea_report.h"
#include "tools/demo/demo_project.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

using model::FeaJointRecord;

class FeaReportTest : public ::testing::Test {
protected:
    // The finite-element run of the building; without it the stair is analysed on its own.
    virtual bool FeaRun() const { return true; }
    virtual void Adjust(demo::BuildingSpec&) const {}
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        program = dir.File("program");
        const std::string data = dir.File("data");
        ASSERT_TRUE(demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok);
        demo::BuildingSpec spec;
        spec.storeys = 2;
        spec.baysX = 1;
        spec.baysY = 1;
        spec.feaModel = FeaRun();
        spec.stairModel = true;
        Adjust(spec);
        const demo::DemoResult r = demo::WriteDemoProject(data, spec, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        base = r.basePath;
        std::string message;
        ASSERT_TRUE(demo::WriteFeaReportVariant(base, message)) << message;
        common::Language = common::LanguageState{};
        fea::Stairs = fea::StairModelState{};
        ClearChapterRegistry();
        ASSERT_EQ(StartPrinter(program).Outcome, StartOutcome::Started);
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
        SetDefaultChoices();
    }
    void TearDown() override {
        ClearChapterRegistry();
        rt::CloseAll();
    }
    std::string Output(const std::string& name, int mode, const std::function<void()>& chapter) {
        const std::string path = dir.File(name);
        Engine.OutputMode = mode;
        Engine.UsablePageHeight = 285;
        BeginNewOutputFile(path);
        chapter();
        if (mode == OutputGraphicFile) FlushGraphicPage();
        rt::Close(OutputFileNumber);
        return path;
    }
    // Finite-element joints 1.. of our own, in metres.
    static void SetJoints(const std::vector<std::array<float, 3>>& joints) {
        model::FeaModelTables& t = model::FeaModel;
        t.KoorG.assign(joints.size() + 1, FeaJointRecord{});
        for (std::size_t k = 1; k <= joints.size(); ++k) {
            t.KoorG[k].Set(FeaJointRecord::X, joints[k - 1][0]);
            t.KoorG[k].Set(FeaJointRecord::Y, joints[k - 1][1]);
            t.KoorG[k].Set(FeaJointRecord::Z, joints[k - 1][2]);
        }
        t.FeaJointCount = static_cast<std::int32_t>(joints.size());
    }
    // The demo's first column moved to (30, 40), from level 0 to 3, with the given joints.
    static void SetFirstColumn(std::int16_t bottom, std::int16_t top) {
        using VM = model::VerticalMemberRecord;
        VM col;
        rt::Get(model::ColumnFileNo, 1, col);
        col.Set(VM::PlanX, 30.0f);
        col.Set(VM::PlanY, 40.0f);
        col.Set(VM::BottomJoint, bottom);
        col.Set(VM::TopJoint, top);
        rt::Put(model::ColumnFileNo, 1, col);
        model::Model.ColumnTable[1].V23 = 0;
        model::Model.ColumnTable[1].V22 = 3;
    }
    // The demo's first wall panel moved to (10, 20) with the given joints, on
    // its beam made of levels 280 and 300 cm and depth 50 cm over a storey at 3.0 m.
    static void SetFirstPanel(float first, float second, model::VerticalMemberRecord& wall) {
        using VM = model::VerticalMemberRecord;
        model::ProjectModel& m = model::Model;
        ASSERT_GE(model::ResultFiles.PanelRecordCount, 1);
        rt::Get(model::PanelFileNo, 1, wall);
        const std::int16_t b = wall.Get(VM::PanelLink);
        ASSERT_GE(b, 1);
        ASSERT_LE(b, 30001);
        wall.Set(VM::PlanX, 10.0f);
        wall.Set(VM::PlanY, 20.0f);
        wall.Set(VM::WallFirstJoint, first);
        wall.Set(VM::WallSecondJoint, second);
        rt::Put(model::PanelFileNo, 1, wall);
        m.BeamTable[b].StartLevel = 280;
        m.BeamTable[b].EndLevel = 300;
        m.BeamTable[b].Depth = 50;
        m.StoreyTable[m.BeamTable[b].Number / m.BeamDivisor].Level = 3.0f;
    }
    static std::int32_t FrameJoints() { return static_cast<std::int32_t>(model::SeismicResults.JointCount); }
    testing_support::TempFolder dir;
    std::string program, base;
};

// The demo's slab joint beside the first column of storey 1 without mode
// vectors of its own, held by a one-joint member to the column's joint.
class FeaStillJointTest : public FeaReportTest {
protected:
    void Adjust(demo::BuildingSpec& spec) const override { spec.feaStillJoint = true; }
};

// Worked by hand: the column joint stands at 3.0 m of the demo's 6.0 m
// building, so its vectors are 3.0 / 6.0 = 0.5 in x for mode 1 and in y for
// mode 2, and 0.01 x 0.5 = 0.005 in the rotation about z for mode 3, every
// other value 0. The still joint (storey 1, its translations 0 in every
// mode) takes exactly these through its member's far end.
TEST_F(FeaStillJointTest, TheStillJointTakesTheVectorsOfItsMembersFarEnd) {
    using MR = model::FeaMemberRecord;
    const model::FeaModelTables& t = model::FeaModel;
    std::int32_t still = 0, source = 0;
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const MR& m = t.FeaMember[static_cast<std::size_t>(i)];
        if (m.Get(MR::Kind) == 0 && m.Get(MR::J) > 0) still = m.Get(MR::I), source = m.Get(MR::J);
    }
    ASSERT_GT(still, 0);
    ASSERT_EQ(t.KoorG[static_cast<std::size_t>(still)].Get(FeaJointRecord::Storey), 1);
    ASSERT_FLOAT_EQ(t.KoorG[static_cast<std::size_t>(source)].Get(FeaJointRecord::Z), 3.0f);
    const model::FeaModeVectorTable& v = model::FeaModeVectors;
    ASSERT_EQ(v.ModeCount, 3);
    for (int m = 1; m <= 3; ++m)
        for (int c = 1; c <= 6; ++c) {
            const double expected = (c == 1 && m == 1) || (c == 2 && m == 2) ? 0.5 : c == 6 && m == 3 ? 0.005 : 0.0;
            EXPECT_NEAR(v.At(source, c, m), expected, 1e-6) << c << "/" << m;
            EXPECT_NEAR(v.At(still, c, m), expected, 1e-6) << c << "/" << m;
        }
}

// The beam deflection chapter reads the finite-element tables as the
// start-up left them and loads none of its own: with the tables empty, as a
// start-up that did not call the loader leaves them, they are still empty
// after the chapter, so that a finite-element table printed later in the
// run has no model either.
TEST_F(FeaReportTest, TheBeamDeflectionChapterLoadsNoModelOfItsOwn) {
    ASSERT_EQ(model::ResultFiles.FeaResultsFlag, 1.0f);
    ASSERT_TRUE(rt::FileExists(base + ".Fea3D"));
    ASSERT_TRUE(model::FeaModel.Loaded());
    model::FeaModel = model::FeaModelTables{};
    fea::FeaLoad = fea::FeaLoadState{};
    const std::string text = testing_support::ReadFile(Output("deflection.PRN", OutputTextFile, [] { member_checks::PrintBeamDeflectionCrack(); }));
    EXPECT_NE(text.find("KİRİŞ SEHİM ve ÇATLAK KONTROLU"), std::string::npos);
    const model::FeaModelTables& t = model::FeaModel;
    EXPECT_FALSE(t.Loaded());
    EXPECT_EQ(t.FeaJointCount, 0);
    EXPECT_EQ(t.FeaMemberCount, 0);
    EXPECT_TRUE(t.FeaMember.empty());
    EXPECT_TRUE(t.FeaGdep.empty());
    EXPECT_FALSE(fea::FeaLoad.Loaded);
}

TEST_F(FeaReportTest, TheStartUpLoadsTheModelModesVectorsAndStoreyDisplacements) {
    const model::FeaModelTables& t = model::FeaModel;
    ASSERT_TRUE(fea::FeaLoad.Loaded);
    EXPECT_GT(t.FeaJointCount, 0);
    // One constraint joint per storey; the six rows of the k-th name it.
    EXPECT_EQ(fea::FeaLoad.ConstraintJointCount, 2);
    EXPECT_EQ(t.FeaModeJointCount, 12);
    std::vector<std::int32_t> constraint;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j)
        if (t.KoorG[static_cast<std::size_t>(j)].Get(FeaJointRecord::Constraint) > 0) constraint.push_back(j);
    ASSERT_EQ(constraint.size(), 2u);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(t.ConstraintVector(r, 0), constraint[static_cast<std::size_t>((r - 1) / 6)]) << r;
    EXPECT_EQ(t.ConstraintVector(7, 1), 1.0);  // storey 2's x equation in the first mode
    ASSERT_TRUE(model::FeaModeVectors.Loaded());
    EXPECT_EQ(model::FeaModeVectors.ModeCount, 3);
    // The storeys' seismic displacements of the drift chapters.
    const auto& dx = seismic::ChapterInputs.StoreySeismicDisplacementX;
    ASSERT_GE(dx.size(), 3u);
    EXPECT_GT(dx[1], 0.0f);
    EXPECT_GT(dx[2], dx[1]);
    // Every column's two joints found their finite-element joints.
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const std::int32_t top = fea::FeaJoints.At(rec.Get(model::VerticalMemberRecord::TopJoint));
    ASSERT_GT(top, 0);
    const FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(top)];
    EXPECT_NEAR(k.Get(FeaJointRecord::X), rec.Get(model::VerticalMemberRecord::PlanX), 0.1);
    EXPECT_NEAR(k.Get(FeaJointRecord::Y), rec.Get(model::VerticalMemberRecord::PlanY), 0.1);
    // The member lines: the beams of each storey (level lines, found by
    // their ends' storeys), and the columns (at one plan point), with their joints.
    int beamLines = 0, columnLines = 0;
    for (const auto& l : fea::FeaJoints.Lines) {
        const bool samePoint = l.XA == l.XB && l.YA == l.YB;
        beamLines += !samePoint && std::fabs(l.ZA - l.ZB) < 1e-4f && l.JointA > 0 && l.JointB > 0;
        columnLines += samePoint && l.JointA != l.JointB;
        EXPECT_LE(l.ZA, 6.0f + 1e-4f);
        EXPECT_LE(l.ZB, 6.0f + 1e-4f);
        if (l.JointB > 0) {
            EXPECT_GT(fea::FeaJoints.At(l.JointB), 0) << l.JointB;
        }
    }
    EXPECT_GE(columnLines, 8);  // one per ordinary column of each storey
    EXPECT_EQ(beamLines, 8);    // the four beams of each of the two storeys
    // Each column line runs from its storey's foot to its storey's level:
    // the four of storey 1 from 0 to 3 m, the four of storey 2 from 3 to 6 m.
    const auto level = [](int s) { return model::Model.StoreyTable[s].Level; };
    ASSERT_NEAR(level(1), 3.0f, 1e-4f);
    ASSERT_NEAR(level(2), 6.0f, 1e-4f);
    int perStorey[3] = {0, 0, 0};
    for (const auto& l : fea::FeaJoints.Lines) {
        if (l.XA != l.XB || l.YA != l.YB || l.JointA == l.JointB) continue;
        const float lo = std::min(l.ZA, l.ZB), hi = std::max(l.ZA, l.ZB);
        int storey = 0;
        for (int s = 1; s <= 2; ++s)
            if (std::fabs(lo - level(s - 1)) < 1e-4f && std::fabs(hi - level(s)) < 1e-4f) storey = s;
        EXPECT_GT(storey, 0) << "a column line from " << lo << " to " << hi << " m";
        ++perStorey[storey];
    }
    EXPECT_EQ(perStorey[1], 4);
    EXPECT_EQ(perStorey[2], 4);
    // The stair flight of the first storey is one group with its plate from the model.
    EXPECT_EQ(fea::Stairs.StairGroupCount, 1);
    EXPECT_EQ(fea::Stairs.StairGroupStorey[1], 1);
    EXPECT_GT(fea::Stairs.Plate.StairMeshCount, 0);
    EXPECT_GT(fea::Stairs.Plate.StairJointCount, 0);
}

// A rectangular column adds its one line up to 130 cm; wider, the two ends
// of its long centre line (the middles of its short sides) stand up as two
// lines joined at the bottom and at the top.
TEST_F(FeaReportTest, AWideColumnAddsTheEndsOfItsLongCentreLine) {
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const std::int16_t bottom = rec.Get(model::VerticalMemberRecord::BottomJoint), top = rec.Get(model::VerticalMemberRecord::TopJoint);
    model::ColumnEntry& e = model::Model.ColumnTable[1];
    const model::ColumnEntry kept = e;
    struct Case {
        std::int16_t bx, by;
        int upright, bottoms, tops;
    };
    // Lines joining a joint to itself come from the other members too: the
    // wide column adds one at its bottom and one at its top to those.
    int bottoms130 = 0, tops130 = 0;
    for (const Case& c : {Case{130, 40, 1, 0, 0}, Case{131, 40, 2, 1, 1}, Case{40, 131, 2, 1, 1}}) {
        e.SizeX = c.bx, e.SizeY = c.by;
        fea::BuildMemberLines();
        std::vector<const fea::FeaJointMapState::MemberLine*> upright;
        int bottoms = 0, tops = 0;
        for (const auto& l : fea::FeaJoints.Lines) {
            if (l.JointA == bottom && l.JointB == top) upright.push_back(&l);
            bottoms += l.JointA == bottom && l.JointB == bottom ? 1 : 0;
            tops += l.JointA == top && l.JointB == top ? 1 : 0;
        }
        ASSERT_EQ(static_cast<int>(upright.size()), c.upright) << c.bx << "x" << c.by;
        if (c.bx == 130) bottoms130 = bottoms, tops130 = tops;
        EXPECT_EQ(bottoms - bottoms130, c.bottoms) << c.bx << "x" << c.by;
        EXPECT_EQ(tops - tops130, c.tops) << c.bx << "x" << c.by;
        if (c.upright == 2) {
            // The two ends lie the long side apart, along it.
            const float dx = upright[0]->XA - upright[1]->XA, dy = upright[0]->YA - upright[1]->YA;
            EXPECT_NEAR(std::hypot(dx, dy), 1.31f, 1e-3f) << c.bx << "x" << c.by;
            EXPECT_NEAR(c.bx > c.by ? std::fabs(dy) : std::fabs(dx), 0.0f, 1e-3f) << c.bx << "x" << c.by;
        }
    }
    // The faces follow the node's offset code: -200 mm puts the -x face 20 cm
    // from the node point, so the +x face stands 131 - 20 = 111 cm beyond it;
    // the two ends lie at -0.20 m and +1.11 m from the axis crossing.
    model::NodeEntry& n = model::Model.NodeTable[e.Number % model::Model.ColumnDivisor];
    const model::NodeEntry keptNode = n;
    e.SizeX = 131, e.SizeY = 40;
    n.OffsetX = -200;
    fea::BuildMemberLines();
    const double nx = common::AxisCrossX(n.XAxisId, n.YAxisId);
    std::vector<double> ends;
    for (const auto& l : fea::FeaJoints.Lines)
        if (l.JointA == bottom && l.JointB == top) ends.push_back(l.XA - nx);
    std::sort(ends.begin(), ends.end());
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0], -0.20, 1e-4);
    EXPECT_NEAR(ends[1], 1.11, 1e-4);
    n = keptNode;
    e = kept;
    fea::BuildMemberLines();
}

// A beam shorter than 0.1 m in plan adds no line; one of 0.1 m adds its
// own. The beam's ends are put on two spare axes d apart along its line.
TEST_F(FeaReportTest, ABeamShorterThanATenthOfAMetreAddsNoLine) {
    model::BeamRecord kept;
    rt::Get(model::BeamFileNo, 1, kept);
    model::BeamRecord beam = kept;
    beam.Set(model::BeamRecord::StartNode, std::int16_t{901});
    beam.Set(model::BeamRecord::EndNode, std::int16_t{902});
    beam.Set(model::BeamRecord::PanelRecord, std::int16_t{0});
    rt::Put(model::BeamFileNo, 1, beam);
    model::BeamEntry& e = model::Model.BeamTable[1];
    const model::BeamEntry keptEntry = e;
    const bool yFamily = e.StartAxis > 2000;
    auto& axes = yFamily ? common::Axes.YAxisTable : common::Axes.XAxisTable;
    const common::AxisEntry keptA = axes[798], keptB = axes[799];
    e.StartAxis = static_cast<std::int16_t>((yFamily ? 2000 : 1000) + 798);
    e.EndAxis = static_cast<std::int16_t>((yFamily ? 2000 : 1000) + 799);
    axes[798].Coefficient1 = axes[799].Coefficient1 = 0;
    axes[798].Coefficient2 = 0;
    for (const auto& [d, lines] : {std::pair{0.099f, 0}, std::pair{0.1f, 1}}) {
        axes[799].Coefficient2 = d;
        fea::BuildMemberLines();
        int found = 0;
        for (const auto& l : fea::FeaJoints.Lines) found += l.JointA == 901 && l.JointB == 902 ? 1 : 0;
        EXPECT_EQ(found, lines) << d;
    }
    axes[798] = keptA, axes[799] = keptB;
    e = keptEntry;
    rt::Put(model::BeamFileNo, 1, kept);
    fea::BuildMemberLines();
}

// The passes run over every row of the ".EAR" file, up to the 1111 rows
// it holds: a beam is taken by the pass of either end's diaphragm row. Beam
// 1 (joints 901/902) with its start in row 100 of 100 rows is added by
// pass 100; its end in row 1111 of 1111 by the last pass; a count beyond
// 1111 still stops at 1111, so row 1112 adds nothing, and so does row 100
// of 99 rows.
TEST_F(FeaReportTest, EveryDiaphragmRowOfTheSeismicResultsHasItsPass) {
    model::BeamRecord kept;
    rt::Get(model::BeamFileNo, 1, kept);
    const std::int16_t keptRows = common::NumberText.SeismicStoreyCount;
    struct Case {
        std::int16_t rows, rowA, rowB;
        int lines;
    };
    for (const Case& c : {Case{100, 100, 0, 1}, Case{1111, 0, 1111, 1}, Case{1112, 1112, 0, 0}, Case{99, 100, 0, 0}}) {
        model::BeamRecord beam = kept;
        beam.Set(model::BeamRecord::StartNode, std::int16_t{901});
        beam.Set(model::BeamRecord::EndNode, std::int16_t{902});
        beam.Set(model::BeamRecord::PanelRecord, std::int16_t{0});
        beam.Set(model::BeamRecord::DiaphragmRowA, c.rowA);
        beam.Set(model::BeamRecord::DiaphragmRowB, c.rowB);
        rt::Put(model::BeamFileNo, 1, beam);
        common::NumberText.SeismicStoreyCount = c.rows;
        fea::BuildMemberLines();
        const auto found = std::count_if(fea::FeaJoints.Lines.begin(), fea::FeaJoints.Lines.end(),
                                         [](const auto& l) { return l.JointA == 901 && l.JointB == 902; });
        EXPECT_EQ(found, c.lines) << c.rows << " rows, " << c.rowA << "/" << c.rowB;
    }
    common::NumberText.SeismicStoreyCount = keptRows;
    rt::Put(model::BeamFileNo, 1, kept);
    fea::BuildMemberLines();
}

// A ".BEA" file cut short: every pass takes only the beams read before the
// first record that cannot be read. The demo's beams, joints (s - 1) x 4 + n
// over nodes 1 (0, 0), 2 (5, 0), 3 (0, 4), 4 (5, 4): storey 1 (row 1) 1-2,
// 3-4 (X), 1-3, 2-4 (Y); storey 2 (row 2) 5-6, 7-8, 5-7, 6-8. Their own lines
// (both joints of one storey; the panels' lines carry joint 0 and the
// columns' join two storeys): with eight records all eight, pass 1 then
// pass 2; cut after record 5, the storey-1 four and 5-6 alone.
TEST_F(FeaReportTest, ABeamFileCutShortEndsEveryPassAtItsLastWholeRecord) {
    using V = std::vector<std::pair<int, int>>;
    const V all = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {5, 6}, {7, 8}, {5, 7}, {6, 8}};
    ASSERT_EQ(common::NumberText.SeismicStoreyCount, 2);
    const std::string whole = testing_support::ReadFile(base + ".BEA");
    for (const std::size_t records : {std::size_t{8}, std::size_t{5}}) {
        ASSERT_GE(whole.size(), records * 900);
        const std::string cut = dir.File("cut.BEA");
        testing_support::WriteFile(cut, whole.substr(0, records * 900));
        rt::Close(model::BeamFileNo);
        rt::Open(model::BeamFileNo, cut, rt::OpenMode::Random, 900);
        fea::BuildMemberLines();
        V got;
        for (const auto& l : fea::FeaJoints.Lines)
            if (l.JointA > 0 && l.JointB > 0 && l.JointA != l.JointB && (l.JointA - 1) / 4 == (l.JointB - 1) / 4)
                got.emplace_back(l.JointA, l.JointB);
        EXPECT_EQ(got, V(all.begin(), all.begin() + static_cast<long>(records))) << records;
        rt::Close(model::BeamFileNo);
    }
    rt::Open(model::BeamFileNo, base + ".BEA", rt::OpenMode::Random, 900);
    fea::BuildMemberLines();
}

// A beam over a wall panel adds, after its own line, the panel's two
// diagonals, a post at an end without a column and the panel's edge when the
// panel has no member below or stands in storey 0. Beam 1 (storey 1, level
// 3 m) runs at -20 / -30 cm: z1 = 2.80, z2 = 2.70 m. Its columns' tops are
// set to 2.90 and 2.95 m; without a column an end takes the panel storey's
// level (storey 1: 3.00 m, storey 0: 0.00 m). A panel that names its own
// end columns takes their tops in place of the beam's columns': columns 3
// and 4 are set to 2.60 and 2.65 m; the beam's end without a column still
// takes the panel storey's level. Joints: beam 901/902, panel 903 (first,
// byte 0) and 904 (second, byte 2).
TEST_F(FeaReportTest, ABeamOverAWallPanelAddsItsDiagonalsPostsAndEdge) {
    using VM = model::VerticalMemberRecord;
    model::BeamRecord keptBeam;
    rt::Get(model::BeamFileNo, 1, keptBeam);
    VM keptWall;
    rt::Get(model::PanelFileNo, 1, keptWall);
    model::BeamEntry& e = model::Model.BeamTable[1];
    const model::BeamEntry keptEntry = e;
    ASSERT_NEAR(model::Model.StoreyTable[e.Number / model::Model.BeamDivisor].Level, 3.0f, 1e-5f);
    e.StartLevel = -20, e.EndLevel = -30;
    const float keptTop1 = model::Model.ColumnTable[1].V22, keptTop2 = model::Model.ColumnTable[2].V22;
    const float keptTop3 = model::Model.ColumnTable[3].V22, keptTop4 = model::Model.ColumnTable[4].V22;
    model::Model.ColumnTable[1].V22 = 2.90f, model::Model.ColumnTable[2].V22 = 2.95f;
    model::Model.ColumnTable[3].V22 = 2.60f, model::Model.ColumnTable[4].V22 = 2.65f;
    const float p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const float p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    struct L {
        std::int16_t a, b;
        int endA, endB;  // 1 = P1, 2 = P2
        float za, zb;
    };
    struct Case {
        std::int16_t startColumn, endColumn, storey, below;
        std::vector<L> lines;
        std::int16_t panelStartColumn = 0, panelEndColumn = 0;
    };
    const std::vector<Case> cases = {
        // Columns at both ends, a member below: the beam and two diagonals.
        {1, 2, 1, 5, {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 2.95f}, {903, 902, 1, 2, 2.90f, 2.70f}}},
        // ... no member below: the edge too.
        {1, 2, 1, 0,
         {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 2.95f}, {903, 902, 1, 2, 2.90f, 2.70f},
          {903, 904, 1, 2, 2.90f, 2.95f}}},
        // No start column: the start post down to the panel storey's level.
        {0, 2, 1, 5,
         {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 2.95f}, {903, 902, 1, 2, 3.00f, 2.70f},
          {901, 903, 1, 1, 2.80f, 3.00f}}},
        // No end column, panel in storey 0: the end post and the edge.
        {1, 0, 0, 5,
         {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 0.00f}, {903, 902, 1, 2, 2.90f, 2.70f},
          {902, 904, 2, 2, 2.70f, 0.00f}, {903, 904, 1, 2, 2.90f, 0.00f}}},
        // The panel names columns 3 and 4: zA = 2.60, zB = 2.65.
        {1, 2, 1, 5, {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 2.65f}, {903, 902, 1, 2, 2.60f, 2.70f}}, 3, 4},
        // ... with no start column on the beam: zA = 3.00 (its column 3 is
        // not read), zB = 2.65; the start post, and the edge (no member below).
        {0, 2, 1, 0,
         {{901, 902, 1, 2, 2.80f, 2.70f}, {901, 904, 1, 2, 2.80f, 2.65f}, {903, 902, 1, 2, 3.00f, 2.70f},
          {901, 903, 1, 1, 2.80f, 3.00f}, {903, 904, 1, 2, 3.00f, 2.65f}},
         3, 4},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        model::BeamRecord beam = keptBeam;
        beam.Set(model::BeamRecord::StartNode, std::int16_t{901});
        beam.Set(model::BeamRecord::EndNode, std::int16_t{902});
        beam.Set(model::BeamRecord::StartColumn, c.startColumn);
        beam.Set(model::BeamRecord::EndColumn, c.endColumn);
        beam.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
        rt::Put(model::BeamFileNo, 1, beam);
        VM wall;
        wall.Set(VM::TopJoint, std::int16_t{903});
        wall.Set(VM::BottomJoint, std::int16_t{904});
        wall.Set(VM::BottomStorey, c.storey);
        wall.Set(VM::MemberBelow, c.below);
        wall.Set(VM::PanelLowerColumnA, c.panelStartColumn);
        wall.Set(VM::PanelLowerColumnB, c.panelEndColumn);
        rt::Put(model::PanelFileNo, 1, wall);
        fea::BuildMemberLines();
        std::vector<const fea::FeaJointMapState::MemberLine*> got;
        for (const auto& l : fea::FeaJoints.Lines)
            if (l.JointA >= 901 && l.JointA <= 904) got.push_back(&l);
        ASSERT_EQ(got.size(), c.lines.size()) << i;
        for (std::size_t k = 0; k < got.size(); ++k) {
            const L& x = c.lines[k];
            const fea::FeaJointMapState::MemberLine& l = *got[k];
            EXPECT_EQ(l.JointA, x.a) << i << "/" << k;
            EXPECT_EQ(l.JointB, x.b) << i << "/" << k;
            EXPECT_FLOAT_EQ(l.XA, x.endA == 1 ? p1x : p2x) << i << "/" << k;
            EXPECT_FLOAT_EQ(l.YA, x.endA == 1 ? p1y : p2y) << i << "/" << k;
            EXPECT_FLOAT_EQ(l.XB, x.endB == 1 ? p1x : p2x) << i << "/" << k;
            EXPECT_FLOAT_EQ(l.YB, x.endB == 1 ? p1y : p2y) << i << "/" << k;
            EXPECT_NEAR(l.ZA, x.za, 1e-5f) << i << "/" << k;
            EXPECT_NEAR(l.ZB, x.zb, 1e-5f) << i << "/" << k;
        }
    }
    e = keptEntry;
    model::Model.ColumnTable[1].V22 = keptTop1, model::Model.ColumnTable[2].V22 = keptTop2;
    model::Model.ColumnTable[3].V22 = keptTop3, model::Model.ColumnTable[4].V22 = keptTop4;
    rt::Put(model::BeamFileNo, 1, keptBeam);
    rt::Put(model::PanelFileNo, 1, keptWall);
    fea::BuildMemberLines();
}

// With the wall-effect members in the model each ".Wmem" record of the
// pass's storey adds its two crossing lines: bottom of side A to top of side
// B, top of A to bottom of B. Columns 1 and 2 stand from 0.25 to 2.75 m and
// from 0.50 to 3.00 m; the member runs from (1, 2) to (4, 2.5). A record of
// storey 7 (no pass takes it) adds nothing; with the option 0 the file is
// not read.
TEST_F(FeaReportTest, AWallEffectMemberAddsTwoCrossingLines) {
    using W = model::WallMemberRecord;
    model::ProjectModel& m = model::Model;
    const model::ColumnEntry kept1 = m.ColumnTable[1], kept2 = m.ColumnTable[2];
    m.ColumnTable[1].V23 = 0.25f, m.ColumnTable[1].V22 = 2.75f;
    m.ColumnTable[2].V23 = 0.5f, m.ColumnTable[2].V22 = 3.0f;
    rt::Close(model::WallMemberFileNo);
    rt::Open(model::WallMemberFileNo, dir.File("P.Wmem"), rt::OpenMode::Random, 150);
    for (const std::int16_t storey : {std::int16_t{1}, std::int16_t{7}}) {
        W r;
        r.Set(W::FirstColumn, std::int16_t{1});
        r.Set(W::SecondColumn, std::int16_t{2});
        r.Set(W::JointBottomA, static_cast<std::int16_t>(storey == 1 ? 911 : 921));
        r.Set(W::JointTopA, static_cast<std::int16_t>(storey == 1 ? 912 : 922));
        r.Set(W::JointBottomB, static_cast<std::int16_t>(storey == 1 ? 913 : 923));
        r.Set(W::JointTopB, static_cast<std::int16_t>(storey == 1 ? 914 : 924));
        r.Set(W::MemberStorey, storey);
        r.Set(W::StartX, 1.0f);
        r.Set(W::StartY, 2.0f);
        r.Set(W::EndX, 4.0f);
        r.Set(W::EndY, 2.5f);
        rt::Put(model::WallMemberFileNo, storey == 1 ? 1 : 2, r);
    }
    model::ResultFiles.WallMemberRecordCount = 2;
    const std::int32_t keptOption = m.Setting8_10;
    for (const std::int32_t option : {1, 0}) {
        m.Setting8_10 = option;
        fea::BuildMemberLines();
        std::vector<const fea::FeaJointMapState::MemberLine*> got;
        for (const auto& l : fea::FeaJoints.Lines)
            if (l.JointA >= 911 && l.JointA <= 924) got.push_back(&l);
        if (option == 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 2u);
        const float want[2][8] = {{911, 914, 1, 2, 0.25f, 4, 2.5f, 3.0f}, {912, 913, 1, 2, 2.75f, 4, 2.5f, 0.5f}};
        for (int k = 0; k < 2; ++k) {
            const auto& l = *got[static_cast<std::size_t>(k)];
            EXPECT_EQ(l.JointA, want[k][0]) << k;
            EXPECT_EQ(l.JointB, want[k][1]) << k;
            EXPECT_FLOAT_EQ(l.XA, want[k][2]) << k;
            EXPECT_FLOAT_EQ(l.YA, want[k][3]) << k;
            EXPECT_FLOAT_EQ(l.ZA, want[k][4]) << k;
            EXPECT_FLOAT_EQ(l.XB, want[k][5]) << k;
            EXPECT_FLOAT_EQ(l.YB, want[k][6]) << k;
            EXPECT_FLOAT_EQ(l.ZB, want[k][7]) << k;
        }
    }
    m.Setting8_10 = keptOption;
    model::ResultFiles.WallMemberRecordCount = 0;
    rt::Close(model::WallMemberFileNo);
    m.ColumnTable[1] = kept1, m.ColumnTable[2] = kept2;
    fea::BuildMemberLines();
}

// A polygon column that fits in 100 x 100 cm with four corners adds its
// one line at the node; otherwise its corners stand up for k = 1 to n - 2
// (n counts the closing point), after the corners nearer than 50 cm to their
// nearest other corner have moved to the middle of the pair.
TEST_F(FeaReportTest, APolygonColumnMergesCornersNearerThanHalfAMetre) {
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const std::int16_t bottom = rec.Get(model::VerticalMemberRecord::BottomJoint), top = rec.Get(model::VerticalMemberRecord::TopJoint);
    model::ProjectModel& m = model::Model;
    const std::int32_t node = m.ColumnTable[1].Number % m.ColumnDivisor;
    model::NodeEntry& n = m.NodeTable[node];
    const model::NodeEntry keptNode = n;
    const std::int32_t keptCount = m.ColumnCount;
    const model::PolygonColumnEntry keptEntry = m.PolygonColumnTable[1];
    const common::PolygonSectionState keptPoints = common::PolygonSections;
    n.Kind = 3;
    m.ColumnCount = 0;  // column 1 is polygon column entry 1
    m.PolygonColumnTable[1].OutlineTag = 500;
    const double nx = common::AxisCrossX(n.XAxisId, n.YAxisId), ny = common::AxisCrossY(n.XAxisId, n.YAxisId);
    struct Case {
        std::vector<std::pair<float, float>> outline;            // cm
        std::vector<std::pair<double, double>> uprights;         // m from the node
    };
    const std::vector<Case> cases = {
        // Four corners in 100 x 100: the node's one line.
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{0, 0}}},
        // A fifth corner: n = 6, corners 1 to 4 stand up; 50 cm apart stay.
        {{{0, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}}, {{0, 0}, {1, 0}, {1, 1}, {0.5, 1}}},
        // 200 x 100 with corners 4 and 5 49 cm apart: both at (75.5, 100).
        {{{0, 0}, {200, 0}, {200, 100}, {100, 100}, {51, 100}, {0, 100}},
         {{0, 0}, {2, 0}, {2, 1}, {0.755, 1}, {0.755, 1}}},
        // ... 50 cm apart: they stay.
        {{{0, 0}, {200, 0}, {200, 100}, {100, 100}, {50, 100}, {0, 100}}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {0.5, 1}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        common::PolygonSections = common::PolygonSectionState{};
        for (std::size_t k = 0; k < cases[i].outline.size(); ++k)
            common::PolygonSections.PolygonPointList[static_cast<long>(k) + 1] = {cases[i].outline[k].first, cases[i].outline[k].second, 500};
        fea::BuildMemberLines();
        std::vector<std::pair<double, double>> got;
        for (const auto& l : fea::FeaJoints.Lines)
            if (l.JointA == bottom && l.JointB == top) got.emplace_back(l.XA - nx, l.YA - ny);
        ASSERT_EQ(got.size(), cases[i].uprights.size()) << i;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].first, cases[i].uprights[k].first, 1e-4) << i << "/" << k;
            EXPECT_NEAR(got[k].second, cases[i].uprights[k].second, 1e-4) << i << "/" << k;
        }
    }
    common::PolygonSections = keptPoints;
    m.PolygonColumnTable[1] = keptEntry;
    m.ColumnCount = keptCount;
    n = keptNode;
    fea::BuildMemberLines();
}

// The column's top end is shifted by its node's foot offsets (mm) when the
// start-up marks it the lowest of its position (-1), whatever its record
// says of a member below: 250 mm and -120 mm move the top 0.25 m and
// -0.12 m from the bottom; an unmarked column stands straight.
TEST_F(FeaReportTest, TheTopShiftFollowsTheLowestColumnMark) {
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const std::int16_t bottom = rec.Get(model::VerticalMemberRecord::BottomJoint), top = rec.Get(model::VerticalMemberRecord::TopJoint);
    const model::ColumnEntry& e = model::Model.ColumnTable[1];
    const std::int32_t node = e.Number % model::Model.ColumnDivisor;
    model::NodeEntry& n = model::Model.NodeTable[node];
    const model::NodeEntry keptNode = n;
    const std::int16_t keptMark = model::sheetfields::FirstStoreyMark(1);
    n.V9 = 250, n.V10 = -120;
    for (const std::int16_t mark : {std::int16_t{-1}, std::int16_t{0}}) {
        model::sheetfields::FirstStoreyMark(1) = mark;
        fea::BuildMemberLines();
        const fea::FeaJointMapState::MemberLine* upright = nullptr;
        for (const auto& l : fea::FeaJoints.Lines)
            if (l.JointA == bottom && l.JointB == top) upright = &l;
        ASSERT_NE(upright, nullptr) << mark;
        EXPECT_NEAR(upright->XB - upright->XA, mark == -1 ? 0.25f : 0.0f, 1e-5f) << mark;
        EXPECT_NEAR(upright->YB - upright->YA, mark == -1 ? -0.12f : 0.0f, 1e-5f) << mark;
    }
    n = keptNode;
    model::sheetfields::FirstStoreyMark(1) = keptMark;
    fea::BuildMemberLines();
}

// Two blocks over storey 1 (two storeys, two bays of 5 m in X and one of
// 4 m in Y): plan nodes 1 (0, 0), 2 (5, 0), 3 (10, 0), 4 (0, 4), 5 (5, 4),
// 6 (10, 4); column c of storey s over node n = c - 6 (s - 1), its joints
// (bottom, top) = (0, n) in storey 1 and (n, 6 + n) in storey 2. Storey 1
// is row 1 for the whole building; in storey 2 the left column line (x = 0,
// nodes 1 and 4) is block 1, row 2, and the lines at x = 5 and 10 are block
// 2, row 3. So the earthquake files hold three rows and the member lines
// are built in three passes, each taking the beams and the columns of its
// row.
class FeaTwoBlockLinesTest : public FeaReportTest {
protected:
    void Adjust(demo::BuildingSpec& spec) const override {
        spec.baysX = 2;
        spec.twoBlocks = true;
    }
};

// Worked by hand. Pass 1: the seven beams of storey 1 (joints 1..6), then
// columns 1..6. Pass 2 (row 2): the beams with an end on x = 0, 7-8, 10-11
// and 7-10; then columns 7 and 10 (joints 1-7 and 4-10). Pass 3 (row 3): the
// beams with an end on x = 5 or 10, 7-8, 8-9, 10-11, 11-12, 8-11 and 9-12;
// then columns 8, 9, 11 and 12. The columns' member numbers all say storey
// 2, so taking a column by them would put all six storey-2 columns in pass 2
// and none in pass 3. The wall members' reference stays the member-number
// storey of the pass's last column: 2 in pass 2 (column 10) and in pass 3
// (column 12), so a ".Wmem" record of storey 2 is added in both passes and
// one of storey 3 in none.
TEST_F(FeaTwoBlockLinesTest, EachPassTakesTheColumnsOfItsDiaphragmRow) {
    using W = model::WallMemberRecord;
    ASSERT_EQ(common::NumberText.SeismicStoreyCount, 3);
    ASSERT_EQ(model::Model.ColumnTotal, 12);
    model::ProjectModel& m = model::Model;
    rt::Close(model::WallMemberFileNo);
    rt::Open(model::WallMemberFileNo, dir.File("P.Wmem"), rt::OpenMode::Random, 150);
    for (const std::int16_t storey : {std::int16_t{2}, std::int16_t{3}}) {
        W r;
        r.Set(W::FirstColumn, std::int16_t{7});
        r.Set(W::SecondColumn, std::int16_t{8});
        r.Set(W::JointBottomA, static_cast<std::int16_t>(900 + 10 * storey));
        r.Set(W::JointTopB, static_cast<std::int16_t>(901 + 10 * storey));
        r.Set(W::JointTopA, static_cast<std::int16_t>(905 + 10 * storey));
        r.Set(W::JointBottomB, static_cast<std::int16_t>(907 + 10 * storey));
        r.Set(W::MemberStorey, storey);
        rt::Put(model::WallMemberFileNo, storey - 1, r);
    }
    model::ResultFiles.WallMemberRecordCount = 2;
    const std::int32_t keptOption = m.Setting8_10;
    m.Setting8_10 = 1;
    fea::BuildMemberLines();
    // The list cut into runs of beams with their wall panels ('b'), column
    // uprights ('c', the only upright lines here: no panel has a post) and
    // wall members ('w'), each run's joint pairs (smaller first) without the
    // panels' lines (the demo's panels have no joints of their own) and the
    // wall members' second crossing line.
    struct Run {
        char kind;
        std::vector<std::pair<int, int>> pairs;
    };
    std::vector<Run> runs;
    for (const auto& l : fea::FeaJoints.Lines) {
        const int a = l.JointA, b = l.JointB;
        const bool upright = l.XA == l.XB && l.YA == l.YB && l.ZA != l.ZB;
        const char kind = a >= 900 ? 'w' : upright ? 'c' : 'b';
        if (runs.empty() || runs.back().kind != kind) runs.push_back({kind, {}});
        if ((kind == 'b' && (a == 0 || b == 0)) || (kind == 'w' && b != a + 1)) continue;
        runs.back().pairs.emplace_back(std::min(a, b), std::max(a, b));
    }
    const auto sorted = [](std::vector<std::pair<int, int>> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    using V = std::vector<std::pair<int, int>>;
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].kind, 'b');
    EXPECT_EQ(sorted(runs[0].pairs), (V{{1, 2}, {1, 4}, {2, 3}, {2, 5}, {3, 6}, {4, 5}, {5, 6}}));
    EXPECT_EQ(runs[1].kind, 'c');
    EXPECT_EQ(runs[1].pairs, (V{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}));
    EXPECT_EQ(runs[2].kind, 'b');
    EXPECT_EQ(sorted(runs[2].pairs), (V{{7, 8}, {7, 10}, {10, 11}}));
    EXPECT_EQ(runs[3].kind, 'c');
    EXPECT_EQ(runs[3].pairs, (V{{1, 7}, {4, 10}}));
    EXPECT_EQ(runs[4].kind, 'w');
    EXPECT_EQ(runs[4].pairs, (V{{920, 921}}));
    EXPECT_EQ(runs[5].kind, 'b');
    EXPECT_EQ(sorted(runs[5].pairs), (V{{7, 8}, {8, 9}, {8, 11}, {9, 12}, {10, 11}, {11, 12}}));
    EXPECT_EQ(runs[6].kind, 'c');
    EXPECT_EQ(runs[6].pairs, (V{{2, 8}, {3, 9}, {5, 11}, {6, 12}}));
    EXPECT_EQ(runs[7].kind, 'w');
    EXPECT_EQ(runs[7].pairs, (V{{920, 921}}));
    m.Setting8_10 = keptOption;
    model::ResultFiles.WallMemberRecordCount = 0;
    rt::Close(model::WallMemberFileNo);
    fea::BuildMemberLines();
}

// ---- The finite-element tables by value, each chapter printed alone to the
// text file from the demo's loaded model with a few values set by hand.

class FeaTableTest : public FeaReportTest {
protected:
    std::string Chapter(const std::function<void()>& chapter) {
        Engine.LineY = 10;
        return testing_support::ReadFile(Output("table.PRN", OutputTextFile, chapter));
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

// The page rules: a table starts on the page while 100 mm are left (185 of
// 285), a row is written while the position is at most the limit less 10
// (275); 0.1 mm more breaks the page. The text file never breaks.
TEST_F(FeaTableTest, TheRoomAndRowTestsBreakOnlyBeyondTheirLimits) {
    Engine.UsablePageHeight = 285;
    struct Case {
        int mode;
        double y, room;
        bool full;
    };
    for (const Case& c : {Case{OutputGraphicFile, 185, 100, false}, Case{OutputGraphicFile, 185.1, 100, true},
                          Case{OutputGraphicFile, 275, 10, false}, Case{OutputGraphicFile, 275.1, 10, true},
                          Case{OutputTextFile, 280, 10, false}, Case{OutputTextFile, 280, 100, false}}) {
        Engine.OutputMode = c.mode;
        Engine.LineY = c.y;
        EXPECT_EQ(fea::PageFull(c.room), c.full) << c.mode << " " << c.y << " " << c.room;
    }
}

// The page rules inside a table, on the graphic page file: the coordinates
// of 100 joints take 34 lines. Started with 100 mm left (the limit less
// 100) the table stays on its page: title at +3, frames and heading to +12,
// line k at +12 + 3k. Before line 27 the position is +90, the limit less
// 10, so joints 79 to 81 are still written; before line 28 it is +93: the
// bottom frame closes the page and the next page begins with the title, the
// frames and heading, then joint 82. With 0.1 mm less the table begins on a
// new page.
TEST_F(FeaTableTest, ATableBreaksItsPageAfterTheRowAtTheLimitLessTen) {
    model::FeaModelTables& t = model::FeaModel;
    t.KoorG.assign(101, FeaJointRecord{});
    t.FeaJointCount = 100;
    Choices.FeaAllJoints = 1;
    const std::string title = " KOORDİNAT BİLGİLERİ", page = "SAYFA:";
    for (const double less : {0.0, 0.1}) {
        const std::string gpr = testing_support::ReadFile(Output("break.GPR", OutputGraphicFile, [less] {
            PrintPageHeader(0);
            Engine.LineY = Engine.UsablePageHeight - 100 + less;
            fea::PrintFeaJointCoordinates();
        }));
        const std::size_t header = gpr.find(page), first = gpr.find(title);
        ASSERT_NE(header, std::string::npos);
        ASSERT_NE(first, std::string::npos);
        const std::size_t next = gpr.find(page, header + 1);
        if (less > 0) {
            EXPECT_LT(next, first);
            continue;
        }
        const std::size_t row79 = gpr.find("\xA1     79\xA1"), bottom = gpr.find("\xC0\xC4", row79);
        const std::size_t second = gpr.find(title, first + 1), row82 = gpr.find("\xA1     82\xA1");
        EXPECT_LT(first, row79);
        EXPECT_LT(row79, next);
        EXPECT_LT(bottom, next);
        EXPECT_LT(next, second);
        EXPECT_NE(second, std::string::npos);
        EXPECT_LT(gpr.find("\xA1 Nokta", second), row82);
        EXPECT_EQ(gpr.find(page, next + 1), std::string::npos);
    }
}

// A page may end inside a joint's fifteen rows (static results, graphic
// page file, started with 100 mm left): title at +3, frames, headings and
// units to +15, joint 1's rows at +18 to +60, its separator at +63, joint
// 2's row c at +63 + 3c. Before row 10 the position is +90 (the limit less
// 10): written; before row 11 it is +93: the bottom frame, the next page with
// the title and headings, then joint 2's row 11 (" +Y-Deprem ").
TEST_F(FeaTableTest, AJointsRowsContinueOnTheNextPage) {
    const std::string title = "NOKTALARIN STATİK SONUÇLARI", page = "SAYFA:";
    const std::string gpr = testing_support::ReadFile(Output("rows.GPR", OutputGraphicFile, [] {
        PrintPageHeader(0);
        Engine.LineY = Engine.UsablePageHeight - 100;
        fea::PrintJointStaticResults();
    }));
    const std::size_t header = gpr.find(page), first = gpr.find(title);
    ASSERT_NE(header, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    const std::size_t next = gpr.find(page, header + 1);
    const std::size_t row10 = gpr.find("\xA1     2  -X-Deprem \xA1"), row11 = gpr.find("\xA1     2  +Y-Deprem \xA1");
    EXPECT_LT(header, first);
    EXPECT_LT(first, row10);
    EXPECT_LT(row10, gpr.find("\xC0\xC4", row10));
    EXPECT_LT(gpr.find("\xC0\xC4", row10), next);
    EXPECT_LT(next, gpr.find(title, next));
    EXPECT_LT(gpr.find(title, next), row11);
    EXPECT_NE(row11, std::string::npos);
}

// The summary: 3 cases x 6 x 1200 joints = 21600 equations; a count of 0 is
// an empty field; the mesh width 0.5 m is "     0.50". It takes 3 + 5 + 10 x
// 3 + 3 = 41 mm: from 29 mm it ends at 70 and stays at 100; from 89 at 130.
TEST_F(FeaTableTest, TheSummaryCountsEquationsAndKeepsItsFloor) {
    model::FeaModelTables& t = model::FeaModel;
    t.FeaCaseCount = 3, t.FeaJointCount = 1200, t.FeaLinkCount = 0;
    AnalysisInputs.UnitMeshWidth = 0.5f;
    const std::string text = Chapter([] { fea::PrintFeaModelSummary(); });
    EXPECT_EQ(Count(text, " Yapı denklem sayısı                   :    21600"), 1) << text;
    EXPECT_EQ(Count(text, " Yapı link eleman sayısı               :         \r\n") +
                  Count(text, " Yapı link eleman sayısı               :         \n"),
              1)
        << text;
    EXPECT_EQ(Count(text, " Plak Birim Mesh Genisligi           m :     0.50"), 1);
    for (const auto& [start, end] : {std::pair{29.0, 100.0}, std::pair{89.0, 130.0}}) {
        Engine.OutputMode = OutputTextFile;
        Engine.LineY = start;
        BeginNewOutputFile(dir.File("floor.PRN"));
        fea::PrintFeaModelSummary();
        rt::Close(OutputFileNumber);
        EXPECT_DOUBLE_EQ(Engine.LineY, end) << start;
    }
}

// Coordinates: seven joints give three lines, the last with joint 7 and two
// blank cells; the constraint joints 2, 5, 9 and 12 give two lines with
// their own entry numbers. -12.3456 prints " -12.346", 0 "   0.000".
TEST_F(FeaTableTest, TheCoordinateLinesHoldThreeJointsEach) {
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.FeaJointCount, 12);
    for (std::int32_t j = 1; j <= 12; ++j) {
        FeaJointRecord& r = t.KoorG[static_cast<std::size_t>(j)];
        r.Set(FeaJointRecord::X, j == 1 ? -12.3456f : 0.0f);
        r.Set(FeaJointRecord::Y, 0.0f);
        r.Set(FeaJointRecord::Z, 0.0f);
        r.Set(FeaJointRecord::Constraint, j == 2 || j == 5 || j == 9 || j == 12 ? 1 : 0);
    }
    const std::string zero = "   0.000¡   0.000¡   0.000¡", blank = "       ¡        ¡        ¡        ¡";
    const auto cell = [&](const char* n) { return std::string(n) + "¡" + zero; };
    struct Case {
        int all;
        std::int32_t joints;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, 7,
         {"¡      1¡ -12.346¡   0.000¡   0.000¡" + cell("      2") + cell("      3"), "¡" + cell("      4") + cell("      5") + cell("      6"),
          "¡" + cell("      7") + blank + blank}},
        {0, 12, {"¡" + cell("      2") + cell("      5") + cell("      9"), "¡" + cell("     12") + blank + blank}},
    };
    for (const Case& c : cases) {
        Choices.FeaAllJoints = c.all;
        t.FeaJointCount = c.joints;
        const std::string text = Chapter([] { fea::PrintFeaJointCoordinates(); });
        for (const std::string& l : c.lines) EXPECT_EQ(Count(text, l), 1) << l << "\n" << text;
        // No other row: the lines that begin with a joint cell.
        EXPECT_EQ(Count(text, "\n¡ ") - Count(text, "\n¡ Nokta"), static_cast<int>(c.lines.size())) << text;
    }
}

// Mesh elements: five give two lines, the second with 4 and 5 and a blank
// third cell closed by "¡"; 0.15 m prints 15, a thickness 0 and a corner 0
// empty fields.
TEST_F(FeaTableTest, TheMeshLinesHoldThreeElementsEach) {
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.FeaMeshCount, 5);
    t.FeaMeshCount = 5;
    for (std::int32_t e = 1; e <= 5; ++e) {
        model::FeaMeshRecord& m = t.MeshG[static_cast<std::size_t>(e)];
        m.Set(model::FeaMeshRecord::Thickness, e == 5 ? 0.0f : 0.15f);
        m.Set(model::FeaMeshRecord::I1, e);
        m.Set(model::FeaMeshRecord::I2, e + 1);
        m.Set(model::FeaMeshRecord::I3, e + 2);
        m.Set(model::FeaMeshRecord::I4, e == 4 ? 0 : e + 3);
    }
    const std::string text = Chapter([] { fea::PrintFeaMeshProperties(); });
    EXPECT_EQ(Count(text, "¡    1¡  15¡    1¡    2¡    3¡    4¡    2¡  15¡    2¡    3¡    4¡    5¡    3¡  15¡    3¡    4¡    5¡    6¡"), 1)
        << text;
    EXPECT_EQ(Count(text, "¡    4¡  15¡    4¡    5¡    6¡     ¡    5¡    ¡    5¡    6¡    7¡    8¡     ¡    ¡     ¡     ¡     ¡     ¡"), 1)
        << text;
}

// Ten modes: blocks 1 to 9 and 10 to 10, the titles " 1-9" and " 10-10";
// a mode whose X and Y ratios are equal shows that value (0.25).
TEST_F(FeaTableTest, TenModesPrintInBlocksOfNine) {
    model::FeaModelTables& t = model::FeaModel;
    t.FeaModeCount = 10;
    t.FeaModeJointCount = 0;
    t.FeaModePeriod.assign(11, 0.0);
    t.FeaModeSecondValue.assign(11, 0.0);
    t.FeaModeMassRatioX.assign(11, 0.0f);
    t.FeaModeMassRatioY.assign(11, 0.0f);
    t.FeaModeMassRatioX[10] = t.FeaModeMassRatioY[10] = 0.25f;
    Choices.FeaAllJoints = 0;
    const std::string text = Chapter([] { fea::PrintModeVectors(); });
    EXPECT_EQ(Count(text, " 1-9 MOD VEKTÖRLERİ"), 1) << text;
    EXPECT_EQ(Count(text, " 10-10 MOD VEKTÖRLERİ"), 1) << text;
    EXPECT_EQ(Count(text, "¡  Mod no ¡     1    ¡     2    ¡     3    ¡     4    ¡     5    ¡     6    ¡     7    ¡     8    ¡     9    ¡"), 1);
    EXPECT_EQ(Count(text, "¡  Mod no ¡    10    ¡"), 1);
    EXPECT_EQ(Count(text, "¡ äM / äm ¡   0.250  ¡"), 1) << text;
    EXPECT_EQ(Count(text, "MOD VEKTÖRLERİ"), 2);
}

// Constraint rows of one mode: rows 1 to 6 name joint 5 with the labels ëx
// to éz, rows 7 and 8 joint 9 (ëx, ëy); the values i / 8 print with 7
// decimals (" 0.1250000"). A separator follows each full group of six; with
// R = 8 the last two rows go straight to the bottom frame, with R = 6 the
// block closes with a separator and then the bottom frame.
TEST_F(FeaTableTest, ModeRowsCloseEachGroupOfSixWithASeparator) {
    model::FeaModelTables& t = model::FeaModel;
    const char* const labels[7] = {"", "ëx", "ëy", "ëz", "éx", "éy", "éz"};
    const std::string separator = "\xC3" + std::string(9, '\xC4') + "\xC5" + std::string(10, '\xC4') + "\xB4";
    const std::string bottom = "\xC0" + std::string(9, '\xC4') + "\xC1" + std::string(10, '\xC4') + "\xD9";
    const auto next = [](const std::string& text, const std::string& line) {
        const std::size_t at = text.find(line);
        if (at == std::string::npos) return std::string("(missing)");
        const std::size_t begin = text.find('\n', at) + 1;
        std::string l = text.substr(begin, text.find('\n', begin) - begin);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return l;
    };
    for (const std::int32_t rows : {8, 6}) {
        t.FeaModeCount = 1;
        t.FeaModeJointCount = rows;
        t.FeaConstraintVectors.assign(2 * (static_cast<std::size_t>(rows) + 1), 0.0);
        for (std::int32_t i = 1; i <= rows; ++i) {
            t.FeaConstraintVectors[static_cast<std::size_t>(i)] = i <= 6 ? 5 : 9;
            t.FeaConstraintVectors[static_cast<std::size_t>(rows + 1 + i)] = i / 8.0;
        }
        Choices.FeaAllJoints = 0;
        const std::string text = Chapter([] { fea::PrintModeVectors(); });
        const std::string row6 = "¡     5 éz¡ 0.7500000¡", row8 = "¡     9 ëy¡ 1.0000000¡";
        EXPECT_EQ(Count(text, "¡     5 ëx¡ 0.1250000¡"), 1) << text;
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(Count(text, std::string("¡     5 ") + labels[c] + "¡"), 1) << c;
        EXPECT_EQ(next(text, row6), separator) << rows;
        if (rows == 8) {
            EXPECT_EQ(Count(text, "¡     9 ëx¡ 0.8750000¡"), 1);
            EXPECT_EQ(next(text, row8), bottom) << text;
        } else {
            EXPECT_EQ(next(text.substr(text.find(row6)), separator), bottom) << text;
        }
    }
}

// Static results of joint 1, case 1: the row gives M11, M22, M12 (stored 4
// to 6) times the moment factor 1, then Q12, N11, N22 (stored 1 to 3) times
// the force factor 1.
TEST_F(FeaTableTest, TheStaticRowPutsTheMomentsFirst) {
    model::FeaModelTables& t = model::FeaModel;
    const float stored[7] = {0, 0.5f, 1.5f, 2.5f, 4.25f, 5.25f, 6.25f};
    for (int v = 1; v <= 6; ++v) t.FeaGdep[1].SetStress(1, v, stored[v]);
    common::NumberText.MomentUnitFactor = 1;
    model::Options.ForceUnitFactor = 1;
    const std::string text = Chapter([] { fea::PrintJointStaticResults(); });
    EXPECT_EQ(Count(text, "¡     1  G+G+G+G   ¡     4.250¡     5.250¡     6.250¡     0.500¡     1.500¡     2.500¡"), 1) << text;
}

// Displacements of joint 1, case 1: the translations 0.0625, 0.125 and 0.25
// m print in mm (62.5, 125, 250), the rotations 0.5, 0.75 and 1.5 as
// stored, in the component order 1 to 6. Under the constraint choice a joint
// whose constraint number is 0 is left out.
TEST_F(FeaTableTest, TheDisplacementRowIsInMillimetresAndComponentOrder) {
    model::FeaModelTables& t = model::FeaModel;
    const float stored[7] = {0, 0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 1.5f};
    for (int v = 1; v <= 6; ++v) t.FeaGdep[1].SetDisp(1, v, stored[v]);
    const std::string row = "¡     1  G+G+G+G   ¡ 62.50000000¡125.00000000¡250.00000000¡  0.50000000¡  0.75000000¡  1.50000000¡";
    for (const int all : {1, 0}) {
        Choices.FeaAllJoints = all;
        t.KoorG[1].Set(FeaJointRecord::Constraint, 0);
        const std::string text = Chapter([] { fea::PrintJointDisplacements(); });
        EXPECT_EQ(Count(text, row), all) << all << "\n" << text;
    }
}

// Beam and column blocks: the beam's line load 250 (hundredths of t/m) with
// the unit factor 1 shows "G=  2.500"; a column of 35 x 60 shows 35 after
// "B=" and 60 after "D=", never the other way round.
TEST_F(FeaTableTest, TheMemberBlocksShowTheLineLoadAndTheSizesInOrder) {
    const model::FeaModelTables& t = model::FeaModel;
    std::int16_t beam = 0, column = 0;
    int beamElements = 0, columnElements = 0;
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(i)];
        const std::int16_t e = m.Get(model::FeaMemberRecord::Element);
        if (m.Get(model::FeaMemberRecord::Kind) == 1 && beam == 0) beam = e;
        if (m.Get(model::FeaMemberRecord::Kind) == 2 && column == 0) column = e;
    }
    ASSERT_GT(beam, 0);
    ASSERT_GT(column, 0);
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(i)];
        beamElements += m.Get(model::FeaMemberRecord::Kind) == 1 && m.Get(model::FeaMemberRecord::Element) == beam;
        columnElements += m.Get(model::FeaMemberRecord::Kind) == 2 && m.Get(model::FeaMemberRecord::Element) == column;
    }
    model::Model.BeamTable[beam].V4 = 250;
    model::Options.LineLoadUnitFactor = 1;
    model::Model.ColumnTable[column].SizeX = 35, model::Model.ColumnTable[column].SizeY = 60;
    const std::string beams = Chapter([] { fea::PrintFeaBeamStaticResults(); });
    EXPECT_EQ(Count(beams, "¡G=  2.500¡"), beamElements) << beams;
    const std::string columns = Chapter([] { fea::PrintFeaColumnStaticResults(); });
    EXPECT_EQ(Count(columns, "¡B=     35¡"), columnElements);
    EXPECT_EQ(Count(columns, "¡D=     60¡"), columnElements);
    EXPECT_EQ(Count(columns, "¡B=     60¡"), 0);
    EXPECT_EQ(Count(columns, "¡D=     35¡"), 0);
}

// A beam element and a column element of member entry 0 print their blocks,
// as every element of their kinds does: entry 0 holds no member, so its
// width, depth and line load are 0 ("B=" and "D=" empty, as a whole number 0
// prints, and "G=" 0 x factor / 100 = 0.000). The joints 9001..9004 mark them.
TEST_F(FeaTableTest, BeamAndColumnElementsOfEntryZeroPrintTheirBlocks) {
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.FeaMemberCount, 2);
    const std::int16_t kinds[2] = {1, 2};
    for (int k = 0; k < 2; ++k) {
        model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(t.FeaMemberCount - k)];
        m.Set(model::FeaMemberRecord::Kind, kinds[k]);
        m.Set(model::FeaMemberRecord::Element, 0);
        m.Set(model::FeaMemberRecord::I, 9001 + 2 * k);
        m.Set(model::FeaMemberRecord::J, 9002 + 2 * k);
    }
    const std::string beams = Chapter([] { fea::PrintFeaBeamStaticResults(); });
    EXPECT_EQ(Count(beams, "¡I=   9001¡"), 1) << beams;
    EXPECT_EQ(Count(beams, "¡J=   9002¡"), 1);
    EXPECT_EQ(Count(beams, "¡B=       ¡"), 1);
    EXPECT_EQ(Count(beams, "¡D=       ¡"), 1);
    EXPECT_GE(Count(beams, "¡G=  0.000¡"), 1);
    const std::string columns = Chapter([] { fea::PrintFeaColumnStaticResults(); });
    EXPECT_EQ(Count(columns, "¡I=   9003¡"), 1) << columns;
    EXPECT_EQ(Count(columns, "¡J=   9004¡"), 1);
    EXPECT_EQ(Count(columns, "¡B=       ¡"), 1);
    EXPECT_EQ(Count(columns, "¡D=       ¡"), 1);
}

// The rebar cell of the stair slab table, on the demo's stair slab with its
// design record's bars set by hand and one welded mesh in the library. A packed code 2120 is two bars of 12: "2ø12"; a plain code
// (below 100) has no count; "(Mon.)" needs a spacing; the one-way direction
// chooses the X (1) or Y (2) text, else the larger straight code, else the
// smaller right spacing of X; the cell is cut or padded to 23.
TEST_F(FeaTableTest, TheStairRebarCellFollowsItsBranches) {
    using SD = model::SlabDesignRecord;
    ASSERT_TRUE(rt::Files.IsOpen(model::SlabDesignFileNo));
    std::int32_t slab = 0;
    for (std::int32_t i = 1; i <= model::Model.FloorCount && slab == 0; ++i)
        if (fea::Stairs.GroupOf(i) == 1) slab = i;
    ASSERT_GT(slab, 0);
    ASSERT_LE(slab, rt::LOF(model::SlabDesignFileNo) / 250);
    // One welded mesh: single bars of 8 every 150 mm both ways, "Q8".
    model::MeshEntry q8;
    q8.MeshName = "Q8";
    q8.BarsPerPlace1 = q8.BarsPerPlace2 = 1;
    q8.MeshDiameter1 = q8.MeshDiameter2 = 8;
    q8.MeshSpacing1 = q8.MeshSpacing2 = 150;
    q8.MeshUsable = 1;
    model::BarLibraries.MeshLibrary[1] = q8;
    model::BarLibraries.MeshCount = 1;
    const std::int16_t keptWay = model::Model.FloorTable[slab].V5;
    const std::string d = "\xF8";
    struct Case {
        std::int16_t way;
        int english;
        std::vector<std::pair<rt::Field<std::int16_t>, std::int16_t>> bars;
        std::string cell;
    };
    const std::vector<Case> cases = {
        {1, 0,
         {{SD::XStraightCode, 8}, {SD::XStraightSpacing, 30}, {SD::XBentDiameter, 10}, {SD::XBentSpacing, 20},
          {SD::XLeftAddCode, 2120}, {SD::XLeftAddSpacing, 15}, {SD::XRightAddCode, 12}, {SD::XRightAddSpacing, 25},
          {SD::XMountDiameter, 8}, {SD::XMountSpacing, 40}},
         d + "8/30(düz)+" + d + "10/20(pil)+"},
        {1, 0, {{SD::XLeftAddCode, 2120}, {SD::XLeftAddSpacing, 15}, {SD::XMountDiameter, 8}}, "2" + d + "12/15(sol)" + std::string(11, ' ')},
        {1, 0, {{SD::XMountDiameter, 8}, {SD::XMountSpacing, 40}}, d + "8/40(Mon.)" + std::string(12, ' ')},
        {2, 0, {{SD::XStraightCode, 8}, {SD::XStraightSpacing, 30}, {SD::YStraightCode, 10}, {SD::YStraightSpacing, 20}},
         d + "10/20(düz)" + std::string(12, ' ')},
        {0, 0, {{SD::XStraightCode, 8}, {SD::XStraightSpacing, 30}, {SD::YStraightCode, 6}, {SD::YStraightSpacing, 25}},
         d + "8/30(düz)" + std::string(13, ' ')},
        {0, 0, {{SD::XStraightCode, 6}, {SD::XStraightSpacing, 30}, {SD::YStraightCode, 8}, {SD::YStraightSpacing, 25}},
         d + "8/25(düz)" + std::string(13, ' ')},
        {0, 0,
         {{SD::XStraightCode, 8}, {SD::XStraightSpacing, 30}, {SD::YStraightCode, 8}, {SD::YStraightSpacing, 25},
          {SD::XRightAddCode, 8}, {SD::XRightAddSpacing, 10}, {SD::YRightAddCode, 8}, {SD::YRightAddSpacing, 20}},
         d + "8/30(düz)+" + d + "8/10(sağ)  "},
        {0, 0,
         {{SD::XStraightCode, 8}, {SD::XStraightSpacing, 30}, {SD::YStraightCode, 8}, {SD::YStraightSpacing, 25},
          {SD::XRightAddCode, 8}, {SD::XRightAddSpacing, 20}, {SD::YRightAddCode, 8}, {SD::YRightAddSpacing, 10}},
         d + "8/25(düz)+" + d + "8/10(sağ)  "},
        {1, 1, {{SD::XStraightCode, 2120}, {SD::XStraightSpacing, 15}, {SD::XBentDiameter, 10}, {SD::XBentSpacing, 20}},
         "2" + d + "12/15(str)+" + d + "10/20(ben"},
        {1, 0, {}, std::string(23, ' ')},
        // 1080 is one bar of 8: X and Y straight 8/15 find the mesh, and the
        // Y text takes the X straight bars' mark; an extra of 1080 finds it
        // on one direction.
        {1, 0, {{SD::XStraightCode, 1080}, {SD::XStraightSpacing, 15}, {SD::YStraightCode, 1080}, {SD::YStraightSpacing, 15}},
         d + "8/15(düz)<Q8>" + std::string(9, ' ')},
        {2, 0, {{SD::XStraightCode, 1080}, {SD::XStraightSpacing, 15}, {SD::YStraightCode, 1080}, {SD::YStraightSpacing, 15}},
         d + "8/15(düz)<Q8>" + std::string(9, ' ')},
        {1, 0, {{SD::XLeftAddCode, 1080}, {SD::XLeftAddSpacing, 15}}, d + "8/15(sol)<Q8>" + std::string(9, ' ')},
        {1, 0, {{SD::XStraightCode, 1080}, {SD::XStraightSpacing, 20}, {SD::YStraightCode, 1080}, {SD::YStraightSpacing, 15}},
         d + "8/20(düz)" + std::string(13, ' ')},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SD r;
        rt::Get(model::SlabDesignFileNo, slab, r);
        for (const auto f : {SD::XStraightCode, SD::XStraightSpacing, SD::XBentDiameter, SD::XBentSpacing, SD::XLeftAddCode,
                             SD::XLeftAddSpacing, SD::XRightAddCode, SD::XRightAddSpacing, SD::XMountDiameter, SD::XMountSpacing,
                             SD::YStraightCode, SD::YStraightSpacing, SD::YBentDiameter, SD::YBentSpacing, SD::YLeftAddCode,
                             SD::YLeftAddSpacing, SD::YRightAddCode, SD::YRightAddSpacing, SD::YMountDiameter, SD::YMountSpacing})
            r.Set(f, std::int16_t{0});
        for (const auto& [field, value] : c.bars) r.Set(field, value);
        rt::Put(model::SlabDesignFileNo, slab, r);
        model::Model.FloorTable[slab].V5 = c.way;
        common::Language.EnglishFlag = c.english;
        const std::string text = Chapter([] { fea::PrintStairSlabDesign(1, 1); });
        common::Language.EnglishFlag = 0;
        const std::size_t end = text.find("\n\xC0");  // the bottom frame after the one row
        ASSERT_NE(end, std::string::npos) << k << "\n" << text;
        std::string row = text.substr(0, end);
        row = row.substr(row.rfind('\n') + 1);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        ASSERT_GE(row.size(), 25u) << k;
        EXPECT_EQ(row.substr(row.size() - 25), "\xA1" + c.cell + "\xA1") << k << "\n" << row;
    }
    model::Model.FloorTable[slab].V5 = keptWay;
}

// The joint map's grid gives what the scan of every joint gives.
// The unit choices of the project's options (3.1 moments, 3.2 forces, 28.2
// kN per tonne) as the start-up reads them, in the three tables that scale
// by them. Worked by hand:
//   joint row, stored Q12 N11 N22 M11 M22 M12 = 0.5 1.5 2.5 4.25 5.25 6.25:
//     moments x moment factor, Q and N x force factor (10 3 decimals);
//   "G=" = LineLoad 125 x line-load factor / 100 (7, 3);
//   stair MxLeft 1.234 t.m x moment factor, 2 decimals in t.m, 1 in kN.m (6).
struct UnitCase {
    const char* options;
    const char* jointRow;   // "" when not checked
    const char* unitRow;
    const char* lineLoad;
    const char* caption;
    const char* stairCell;
    const char* stairUnit;
};

class FeaUnitTest : public FeaTableTest, public ::testing::WithParamInterface<UnitCase> {
protected:
    void Adjust(demo::BuildingSpec& spec) const override { spec.optionValues = GetParam().options; }
};

TEST_P(FeaUnitTest, TheTablesScaleByTheProjectsUnitChoices) {
    const UnitCase& c = GetParam();
    model::FeaModelTables& t = model::FeaModel;
    const float stored[7] = {0, 0.5f, 1.5f, 2.5f, 4.25f, 5.25f, 6.25f};
    for (int v = 1; v <= 6; ++v) t.FeaGdep[1].SetStress(1, v, stored[v]);
    const std::string joints = Chapter([] { fea::PrintJointStaticResults(); });
    if (*c.jointRow) {
        EXPECT_EQ(Count(joints, c.jointRow), 1) << joints;
    }
    EXPECT_EQ(Count(joints, c.unitRow), 1) << joints;
    // The beam table's "G=" of a beam's elements, and its caption.
    std::int16_t beam = 0;
    for (std::int32_t i = 1; i <= t.FeaMemberCount && beam == 0; ++i)
        if (t.FeaMember[static_cast<std::size_t>(i)].Get(model::FeaMemberRecord::Kind) == 1)
            beam = t.FeaMember[static_cast<std::size_t>(i)].Get(model::FeaMemberRecord::Element);
    ASSERT_GT(beam, 0);
    model::Model.BeamTable[beam].V4 = 125;
    const std::string beams = Chapter([] { fea::PrintFeaBeamStaticResults(); });
    EXPECT_GE(Count(beams, c.lineLoad), 1) << beams;
    EXPECT_GE(Count(beams, c.caption), 1);
    // The stair table: the first moment cell of the flight's row and the units line.
    using SD = model::SlabDesignRecord;
    std::int32_t slab = 0;
    for (std::int32_t i = 1; i <= model::Model.FloorCount && slab == 0; ++i)
        if (fea::Stairs.GroupOf(i) == 1) slab = i;
    ASSERT_GT(slab, 0);
    SD r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    r.Set(SD::MxLeft, 1.234f);
    r.Set(SD::AsxLeft, 2.5f);
    rt::Put(model::SlabDesignFileNo, slab, r);
    const std::string stairs = Chapter([] { fea::PrintStairSlabDesign(1, 1); });
    EXPECT_EQ(Count(stairs, std::string("\xA1") + c.stairCell + "/ 2.50\xA1"), 1) << stairs;
    std::string units = "¡  no   ¡ ";
    for (int k = 0; k < 6; ++k) units += std::string(k > 0 ? "¡ " : "") + c.stairUnit + "  / cm²";
    EXPECT_EQ(Count(stairs, units + "¡                       ¡\r\n"), 1) << stairs;
}

INSTANTIATE_TEST_SUITE_P(
    UnitChoices, FeaUnitTest,
    ::testing::Values(
        // Moments in t.m (factor 1), forces in kN (factor 10): M 4.250 5.250 6.250, Q N 5.000 15.000 25.000
        // under the t.m unit row; G = 125 x 10 / 100 = 12.500; stair 1.234 x 1 = "  1.23".
        UnitCase{"3.1=0 3.2=1 28.2=10",
                 "¡     1  G+G+G+G   ¡     4.250¡     5.250¡     6.250¡     5.000¡    15.000¡    25.000¡",
                 "¡        no        ¡   tm/m   ¡   tm/m   ¡   tm/m   ¡    t/m   ¡    t/m   ¡    t/m   ¡", "¡G= 12.500¡",
                 "   (t,tm)", "  1.23", "  tm"},
        // Moments in kN.m (factor 10), forces in t: M 42.500 52.500 62.500, Q N 0.500 1.500 2.500 under
        // the kN unit row; G = 125 x 1 / 100 = 1.250; stair 1.234 x 10 = 12.34 -> "  12.3".
        UnitCase{"3.1=1 3.2=0 28.2=10",
                 "¡     1  G+G+G+G   ¡    42.500¡    52.500¡    62.500¡     0.500¡     1.500¡     2.500¡",
                 "¡        no        ¡  kNm/m   ¡  kNm/m   ¡  kNm/m   ¡   kN/m   ¡   kN/m   ¡   kN/m   ¡", "¡G=  1.250¡",
                 "   (kN,kNm)", "  12.3", " kNm"},
        // Both in kN at 9.81: stair 1.234 x 9.81 = 12.106 -> "  12.1".
        UnitCase{"3.1=1 3.2=1 28.2=9.81", "",
                 "¡        no        ¡  kNm/m   ¡  kNm/m   ¡  kNm/m   ¡   kN/m   ¡   kN/m   ¡   kN/m   ¡", "¡G= 12.263¡",
                 "   (kN,kNm)", "  12.1", " kNm"}));

TEST(FeaJointGridTest, TheGridEqualsTheScanOnTheEdgeCasesAndOnARandomModel) {
    const auto joint = [](float x, float y, float z) {
        FeaJointRecord r;
        r.Set(FeaJointRecord::X, x);
        r.Set(FeaJointRecord::Y, y);
        r.Set(FeaJointRecord::Z, z);
        return r;
    };
    using fea::JointRule;
    struct Case {
        std::vector<FeaJointRecord> joints;
        float x, y, z;
        JointRule rule;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        // An exact joint wins over an earlier one of smaller score.
        {{{}, joint(0.05f, 0, 0), joint(0.02f, 0, 0)}, 0, 0, 0, JointRule::ColumnBottom, 1},
        {{{}, joint(0.3f, 0, 0.06f), joint(0.09f, 0, 0)}, 0, 0, 0, JointRule::ColumnBottom, 2},
        // Column window 1.99 m in plan and level is a candidate, 2 m is not.
        {{{}, joint(1.99f, 0, 1.99f)}, 0, 0, 0, JointRule::ColumnBottom, 1},
        {{{}, joint(2, 0, 0)}, 0, 0, 0, JointRule::ColumnBottom, 0},
        {{{}, joint(0, 0, 2)}, 0, 0, 0, JointRule::ColumnBottom, 0},
        // Line window: 0.49 m in plan is a candidate, 0.5 m is not.
        {{{}, joint(0.49f, 0, 0)}, 0, 0, 0, JointRule::LineEndA, 1},
        {{{}, joint(0.5f, 0, 0)}, 0, 0, 0, JointRule::LineEndA, 0},
        // Column top: the distance test takes the second of two equal scores.
        {{{}, joint(1.5f, 0, 0), joint(0.3f, 0, 0.6f)}, 0, 0, 0, JointRule::ColumnTop, 2},
        {{{}, joint(1.5f, 0, 0), joint(0.3f, 0, 0.6f)}, 0, 0, 0, JointRule::ColumnBottom, 1},
        // A level difference weighs a fifth for a line end, twice for a column end.
        {{{}, joint(0, 0, 1), joint(0.3f, 0, 0)}, 0, 0, 0, JointRule::LineEndA, 1},
        {{{}, joint(0, 0, 1), joint(0.3f, 0, 0)}, 0, 0, 0, JointRule::ColumnBottom, 2},
        // A far joint is found only by the distance test.
        {{{}, joint(50, 40, 3)}, 0, 0, 0, JointRule::WallPanel, 1},
        {{{}, joint(50, 40, 3)}, 0, 0, 0, JointRule::ColumnBottom, 0},
        {{{}}, 0, 0, 0, JointRule::ColumnTop, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::int32_t n = static_cast<std::int32_t>(c.joints.size()) - 1;
        const fea::FeaJointGrid grid(c.joints, n);
        EXPECT_EQ(fea::ScanJoints(c.joints, n, c.x, c.y, c.z, c.rule).Joint, c.expected) << i;
        EXPECT_EQ(grid.Search(c.x, c.y, c.z, c.rule).Joint, c.expected) << i;
    }
    // A random model with repeated points and a random set of searches.
    std::mt19937 random(90);
    std::uniform_real_distribution<float> plan(-5, 45), level(0, 12), near(-0.3f, 0.3f);
    std::vector<FeaJointRecord> joints(1);
    for (int k = 0; k < 3000; ++k) {
        const float x = std::round(plan(random)), y = std::round(plan(random)), z = std::round(level(random));
        joints.push_back(joint(x + (k % 3 == 0 ? near(random) : 0), y, z));
    }
    const std::int32_t n = static_cast<std::int32_t>(joints.size()) - 1;
    const fea::FeaJointGrid grid(joints, n);
    const JointRule rules[5] = {JointRule::ColumnBottom, JointRule::ColumnTop, JointRule::LineEndA, JointRule::LineEndB, JointRule::WallPanel};
    for (int q = 0; q < 4000; ++q) {
        const float x = std::round(plan(random)) + near(random), y = std::round(plan(random)) + near(random), z = level(random) * 1.5f;
        const JointRule rule = rules[q % 5];
        const fea::JointSearchResult a = fea::ScanJoints(joints, n, x, y, z, rule), b = grid.Search(x, y, z, rule);
        ASSERT_EQ(a.Joint, b.Joint) << q;
        if (a.Joint != a.Candidate || b.Joint != b.Candidate) {
            ASSERT_EQ(a.Candidate, b.Candidate) << q;
        }
    }
}

TEST_F(FeaReportTest, MemberDriftsAreTheEndJointsDifferencesTimesTheDriftFactor) {
    // The first column's two joints moved 0.010 m apart in x in case 9.
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const std::int32_t a = fea::FeaJoints.At(rec.Get(model::VerticalMemberRecord::TopJoint));
    ASSERT_GT(a, 0);
    model::FeaModelTables& t = model::FeaModel;
    const std::int16_t bottom = rec.Get(model::VerticalMemberRecord::BottomJoint);
    const std::int32_t b = fea::FeaJoints.At(bottom);
    t.FeaGdep[static_cast<std::size_t>(a)].SetDisp(9, 1, 0.025f);
    t.FeaGdep[static_cast<std::size_t>(a)].SetDisp(9, 2, 0.001f);
    if (bottom >= 1) t.FeaGdep[static_cast<std::size_t>(b)].SetDisp(9, 1, 0.015f), t.FeaGdep[static_cast<std::size_t>(b)].SetDisp(9, 2, 0.001f);
    const double moved = bottom >= 1 ? 0.010 : 0.025;
    seismic::DisplacementFactor = 0.4;
    double x = -1, y = -1;
    fea::ElementCaseDrifts(1, 1, x, y);
    EXPECT_NEAR(x, 0.4 * moved, 1e-7);
    EXPECT_NEAR(y, bottom >= 1 ? 0.0 : 0.0004, 1e-7);
    // No member, a case outside the slots, a record beyond the file: 0.
    for (const auto& [member, offset] : std::vector<std::pair<double, int>>{{0, 1}, {-3, 1}, {1, 13}, {1, -9}, {9999, 1}, {10000 + 29999, 1}}) {
        x = y = -1;
        fea::ElementCaseDrifts(member, offset, x, y);
        EXPECT_EQ(x, 0) << member << " " << offset;
        EXPECT_EQ(y, 0) << member << " " << offset;
    }
    seismic::DisplacementFactor = 1;
}

// With finite-element results the drift chapter takes a drift point's drift
// from its member's end joints (already times the drift factor, not twice),
// and the member's end is never closer than the column's own length.
TEST_F(FeaReportTest, DriftChapterTakesTheMembersEndJointDrifts) {
    ASSERT_EQ(model::ResultFiles.FeaResultsFlag, 1.0f);
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const long row = rec.Get(model::VerticalMemberRecord::DiaphragmRow);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, model::SeismicResults.DiaphragmCount);
    model::FeaModelTables& t = model::FeaModel;
    const std::int32_t a = fea::FeaJoints.At(rec.Get(model::VerticalMemberRecord::TopJoint));
    ASSERT_GT(a, 0);
    const std::int16_t bottom = rec.Get(model::VerticalMemberRecord::BottomJoint);
    for (int c = 9; c <= 12; ++c) {
        t.FeaGdep[static_cast<std::size_t>(a)].SetDisp(c, 1, 0.025f);
        t.FeaGdep[static_cast<std::size_t>(a)].SetDisp(c, 2, 0.0f);
        if (bottom >= 1) {
            const std::int32_t b = fea::FeaJoints.At(bottom);
            t.FeaGdep[static_cast<std::size_t>(b)].SetDisp(c, 1, 0.015f);
            t.FeaGdep[static_cast<std::size_t>(b)].SetDisp(c, 2, 0.0f);
        }
    }
    const double moved = bottom >= 1 ? 0.010 : 0.025;
    // Only column 1 stands at the row's two drift points; its own length
    // (20 m) is longer than the row's height.
    seismic::DriftPoints = seismic::DriftPointTables{};
    seismic::DriftPoints.MembersX[static_cast<std::size_t>(row)] = {0, 1, 1};
    model::Model.ColumnTable[1].V22 = 20;
    model::Model.ColumnTable[1].V23 = 0;
    seismic::DisplacementFactor = 0.4;
    seismic::DriftArguments args;
    args.Mode = 1;
    args.AmplificationX = args.AmplificationY = 1;
    args.DriftLimitX = args.DriftLimitY = 1;
    args.StabilityLimit = 1;
    seismic::PrintStoreyDrift(args);
    seismic::DisplacementFactor = 1;
    EXPECT_NEAR(args.LargestDriftX, 0.4 * moved / 20, 1e-9);
    seismic::DriftPoints = seismic::DriftPointTables{};
}

// A wall panel's drift (member 10000 + its beam record): its two joints,
// stored as reals and taken to the nearest whole number (halves to even),
// with the rules for an end that did not move.
// The column pass's plan point of a polygon wall column and the wall pass,
// on the demo's first column and first wall panel over seven joints of our
// own (frame joints n0.. past the demo's, so that no other member reaches
// them first). Worked by hand, in metres:
//  - column at (30, 40), bottom level 0, top 3. Bottom: joint 4 (30.12, 40,
//    0) scores 0.12 and is kept; joint 5 (30, 40, 0.07) scores 0.14, not
//    better, but lies 0.07 away: the scan ends on it, bottom = 5. A polygon
//    (kind 3) wall column moves its point to the kept joint 4, (30.12, 40):
//    joint 6 (30.12, 40, 3) is exact there, top = 6. Otherwise from (30, 40,
//    3) joint 6 scores 0.12 and joint 7 (30, 40, 3) is exact: top = 7.
//  - panel at (10, 20) on a beam of levels 280 and 300 cm and depth 50 cm
//    over a storey at 3.0 m: z = 580 / 200 + 3.0 = 5.9, second level 5.4.
//    First: joint 1 (10.4, 20, 5.9) scores 0.4 (d 0.4); joint 2 (10.4, 20,
//    5.4) scores 1.4 (d 0.64) and joint 3 (10, 20, 5.4) 1.0 (d 0.5): first
//    = 1, not exact, and the point moves to (10.4, 20). Second at (10.4, 20,
//    5.4): joint 2 is exact, second = 2 (from the unmoved point joint 3 would
//    be exact, at level 5.9 joint 1).
TEST_F(FeaReportTest, APolygonWallColumnAndAWallPanelTakeTheirJointsByValue) {
    model::ProjectModel& m = model::Model;
    SetJoints({{10.4f, 20, 5.9f}, {10.4f, 20, 5.4f}, {10, 20, 5.4f}, {30.12f, 40, 0}, {30, 40, 0.07f}, {30.12f, 40, 3},
               {30, 40, 3}});
    const auto frameJoints = FrameJoints();
    const std::int16_t n0 = static_cast<std::int16_t>(frameJoints + 400);
    SetFirstColumn(static_cast<std::int16_t>(n0 + 2), static_cast<std::int16_t>(n0 + 3));
    const std::int32_t node = m.ColumnTable[1].Number % m.ColumnDivisor;
    model::VerticalMemberRecord wall;
    SetFirstPanel(static_cast<float>(n0) + 0.4f, static_cast<float>(n0 + 1) - 0.4f, wall);
    if (HasFatalFailure()) return;
    const struct {
        std::int32_t kind, wallFlag, top;
    } cases[] = {{3, 1, 6}, {3, 2, 6}, {1, 1, 7}, {3, 0, 7}};
    for (const auto& c : cases) {
        m.NodeTable[node].Kind = c.kind;
        model::PreparedMembers.Columns[1].WallDirection = static_cast<std::int16_t>(c.wallFlag);
        fea::BuildFeaJointMap(frameJoints);
        const fea::FeaJointMapState& map = fea::FeaJoints;
        EXPECT_EQ(map.At(n0 + 2), 5) << c.kind << "/" << c.wallFlag;
        EXPECT_EQ(map.At(n0 + 3), c.top) << c.kind << "/" << c.wallFlag;
        EXPECT_EQ(map.At(n0), 1);
        EXPECT_EQ(map.At(n0 + 1), 2);
    }
    // A panel that names no beam has no level for its joints: they stay
    // unmatched rather than taken at a level that is not the panel's.
    wall.Set(model::VerticalMemberRecord::PanelLink, std::int16_t{0});
    rt::Put(model::PanelFileNo, 1, wall);
    fea::BuildFeaJointMap(frameJoints);
    EXPECT_EQ(fea::FeaJoints.At(n0), 0);
    EXPECT_EQ(fea::FeaJoints.At(n0 + 1), 0);
}

// The passes keep a joint's first match. Over joints of our own, in metres:
//  - the first column's top joint is made the frame joint of the first
//    member line's end A. Joint 1 (30, 40, 3) is exact at that column's top
//    (30, 40, 3), so the column pass places the joint on 1. Joint 2 stands
//    on the line's end A point, where a search alone ends on 2 (exact); the
//    line pass finds the joint matched and leaves it on 1.
//  - the first wall panel's first joint is made the first column's top
//    joint, placed on joint 4 (30, 40, 3) by the column pass (joints 1-3
//    are 28 m off in plan and only the distance test keeps them; joint 4 is
//    exact). The panel at (10, 20), z = 580 / 200 + 3.0 = 5.9, takes its
//    second joint from the unmoved point at 5.9 - 50 / 100 = 5.4:
//    joint 1 (10.4, 20, 5.9): h 0.4, a 0.5, score 1.4, d 0.64 -> best 0.64;
//    joint 2 (10.4, 20, 5.4): score 0.4 -> best 0.4, d 0.4 not below it;
//    joint 3 (10, 20, 5.4): d 0 -> exact, second = 3.
//    Searched at level 5.9 it would be 1 (joint 1 scores 0.4, none exact);
//    from the point of the first joint's match (30, 40) it would be 4.
TEST_F(FeaReportTest, AJointPlacedByTheColumnPassKeepsItsMatchAgainstALaterLine) {
    fea::BuildFeaJointMap(FrameJoints());
    ASSERT_FALSE(fea::FeaJoints.Lines.empty());
    const fea::FeaJointMapState::MemberLine line = fea::FeaJoints.Lines.front();
    ASSERT_GT(line.JointA, 0);
    SetJoints({{30, 40, 3}, {line.XA, line.YA, line.ZA}});
    EXPECT_EQ(fea::ScanJoints(model::FeaModel.KoorG, 2, line.XA, line.YA, line.ZA, fea::JointRule::LineEndA).Joint, 2);
    SetFirstColumn(static_cast<std::int16_t>(FrameJoints() + 402), line.JointA);
    fea::BuildFeaJointMap(FrameJoints());
    ASSERT_FALSE(fea::FeaJoints.Lines.empty());
    EXPECT_EQ(fea::FeaJoints.Lines.front().JointA, line.JointA);
    EXPECT_EQ(fea::FeaJoints.At(line.JointA), 1);
}

TEST_F(FeaReportTest, AWallWhoseFirstJointIsMatchedSearchesItsSecondAtItsBeamLessTheDepth) {
    const auto n0 = static_cast<std::int16_t>(FrameJoints() + 400);
    SetJoints({{10.4f, 20, 5.9f}, {10.4f, 20, 5.4f}, {10, 20, 5.4f}, {30, 40, 3}});
    SetFirstColumn(static_cast<std::int16_t>(n0 + 2), n0);
    model::VerticalMemberRecord wall;
    SetFirstPanel(static_cast<float>(n0), static_cast<float>(n0 + 1), wall);
    if (HasFatalFailure()) return;
    fea::BuildFeaJointMap(FrameJoints());
    EXPECT_EQ(fea::FeaJoints.At(n0), 4);
    EXPECT_EQ(fea::FeaJoints.At(n0 + 1), 3);
}

TEST_F(FeaReportTest, WallPanelDriftsTakeTheRoundedJointsAndTheRulesForStillEnds) {
    using VM = model::VerticalMemberRecord;
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.FeaJointCount, 3);
    // Frame joints 12, 13 and 14 on three finite-element joints that moved in case 9.
    std::vector<std::int32_t>& map = fea::FeaJoints.JointMap;
    ASSERT_GT(map.size(), 15u);
    map[12] = 1, map[13] = 2, map[14] = 3;
    const auto move = [&](std::int32_t k, float x, float y) {
        t.FeaGdep[static_cast<std::size_t>(k)].SetDisp(9, 1, x);
        t.FeaGdep[static_cast<std::size_t>(k)].SetDisp(9, 2, y);
    };
    model::BeamRecord beam;
    rt::Get(model::BeamFileNo, 1, beam);
    beam.Set(model::BeamRecord::PanelRecord, 1);
    rt::Put(model::BeamFileNo, 1, beam);
    struct Case {
        float a, b;            // PanelJointA, PanelJointB
        float firstX, lastX;   // x moves of joints 12 and 14 (joint 13 moves 0.5)
        std::int16_t storey, below;
        double x, y;
    };
    const std::vector<Case> cases = {
        {12.5f, 13.5f, 0.030f, 0.020f, 0, 0, 0.4 * 0.010, 0.4 * 0.001},  // joints 12 and 14
        {12.5f, 13.5f, 0.0f, 0.020f, 0, 0, 0.0, 0.0},                    // a still first end: 0
        {12.5f, 0.0f, 0.030f, 0.020f, 0, 0, 0.4 * 0.030, 0.4 * 0.002},   // no second joint: the first's own move
        {12.5f, 13.5f, 0.030f, 0.0f, 0, 0, 0.4 * 0.030, 0.4 * 0.002},    // a still second end, no storey
        {12.5f, 13.5f, 0.030f, 0.0f, 2, 1, 0.0, 0.0},                    // ... with storey and member below: 0
        {12.5f, 13.5f, 0.030f, 0.0f, 2, 0, 0.4 * 0.030, 0.4 * 0.002},    // ... storey but no member below
    };
    seismic::DisplacementFactor = 0.4;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        move(1, c.firstX, c.firstX == 0 ? 0.0f : 0.002f);
        move(2, 0.5f, 0.5f);
        move(3, c.lastX, c.lastX == 0 ? 0.0f : 0.001f);
        VM wall;
        wall.Set(VM::WallFirstJoint, c.a);
        wall.Set(VM::WallSecondJoint, c.b);
        wall.Set(VM::BottomStorey, c.storey);
        wall.Set(VM::MemberBelow, c.below);
        rt::Put(model::PanelFileNo, 1, wall);
        double x = -1, y = -1;
        fea::ElementCaseDrifts(10001, 1, x, y);
        EXPECT_NEAR(x, c.x, 1e-7) << i;
        EXPECT_NEAR(y, c.y, 1e-7) << i;
    }
    // Member 10000 is a column record (beyond the demo's columns: 0), not a panel.
    double x = -1, y = -1;
    fea::ElementCaseDrifts(10000, 1, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    seismic::DisplacementFactor = 1;
}

TEST_F(FeaReportTest, TheFiniteElementTabPrintsEveryTableAsTheGoldenFilesShow) {
    Choices.FeaPictures = {1, 2};
    for (const int all : {1, 0}) {
        Choices.FeaAllJoints = all;
        const std::string name = all ? "fea_all_joints" : "fea_constraint_joints";
        ExpectGoldenFile(Output(name + ".PRN", OutputTextFile, [] { RunChapter("FeaReportChapters"); }), "fea", name + ".PRN");
    }
    Choices.FeaAllJoints = 0;
    Pages = GraphicPageState{};
    const std::string gpr = Output("fea.GPR", OutputGraphicFile, [] { RunChapter("FeaReportChapters"); });
    ExpectGoldenFile(gpr, "fea", "fea_constraint_joints.GPR");
    // The two saved pictures and the plate element went into picture slots.
    EXPECT_GE(Pages.PicturesLoaded, 2);
    // On paper (a PDF file read by its reader): the summary with the plate
    // element, the two pictures, and the tables.
    const std::string pdf = std::string(ZOV_BINARY_DIR) + "/fea_pictures.pdf";
    Engine.UsablePageHeight = 285;
    EXPECT_EQ(PrintToPdf(3, pdf), JobStart::Done);
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    const std::string text = CommandOutput("pdftotext -f 1 -l 2 '" + pdf + "' -");
    EXPECT_NE(text.find("SONLU ELEMANLARLA"), std::string::npos);
}

TEST_F(FeaReportTest, TheTablesAndTheStairsChapterPrintInEnglish) {
    common::Language.EnglishFlag = 1;
    Choices.FeaAllJoints = 0;
    ExpectGoldenFile(Output("fea_en.PRN", OutputTextFile, [] { RunChapter("FeaReportChapters"); }), "fea", "fea_constraint_joints_en.PRN");
    Engine.StairStoreyFlags[1] = 1;
    ExpectGoldenFile(Output("stairs_en.PRN", OutputTextFile, [] { RunChapter("PrintStairsFea"); }), "fea", "stairs_en.PRN");
    common::Language.EnglishFlag = 0;
}

TEST_F(FeaReportTest, FoundationAndTieBeamElementsPrintInTheirOwnSectionsWhenListed) {
    model::FeaModelTables& t = model::FeaModel;
    ASSERT_GE(t.FeaMemberCount, 3);
    ASSERT_GE(t.FeaMemberCount, 5);
    // Element 1 a foundation beam of footing 1, element 2 a tie beam of tie
    // beam 1, element 3 a tie beam beyond the list, elements 4 and 5 a
    // foundation beam and a tie beam of entry 0 (within the list: printed,
    // with the blank name and no sizes of an entry that holds no member),
    // all with joints.
    const std::int16_t kinds[6] = {0, 4, 5, 5, 4, 5}, members[6] = {0, 1, 1, 7, 0, 0};
    for (int k = 1; k <= 5; ++k) {
        model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(k)];
        m.Set(model::FeaMemberRecord::Kind, kinds[k]);
        m.Set(model::FeaMemberRecord::Element, members[k]);
        m.Set(model::FeaMemberRecord::I, 1);
    }
    model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
    f = {};
    f.Label = "SF1";
    f.V2 = 80, f.V4 = 120, f.V5 = 1001, f.V17 = 125;
    model::Model.ContinuousFootingTable[2] = {};
    model::TieBeamEntry& b = model::Model.TieBeamTable[1];
    b = {};
    b.Label = "BK1";
    b.V1 = 30, b.V2 = 60, b.V3 = 1;
    model::Model.TieBeamTable[2] = {};
    const std::string text = testing_support::ReadFile(Output("ties.PRN", OutputTextFile, [] { RunChapter("FeaReportChapters"); }));
    const std::size_t footing = text.find("TEMEL STAT"), tie = text.find("BA\xD0 KIRIS STAT");
    ASSERT_NE(footing, std::string::npos);
    ASSERT_NE(tie, std::string::npos);
    EXPECT_NE(text.find("\xA1 SF1     \xA1   1\xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1" "B=    120\xA1"), std::string::npos);
    EXPECT_NE(text.find("\xA1" "G=  1.250\xA1"), std::string::npos);  // 125 hundredths of t/m
    EXPECT_NE(text.find("\xA1 BK1     \xA1"), std::string::npos);
    // The tie beam beyond the list prints no block: one block of fifteen rows only.
    const auto count = [&](const std::string& part, std::size_t from, std::size_t to) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part, from); at < to; at = text.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\xA1" "D=     60\xA1", tie, std::string::npos), 1u);
    // Entry 0: one block in each section, its width and depth 0 (a whole
    // number 0 prints as an empty field).
    EXPECT_EQ(count("\xA1" "B=       \xA1", footing, tie), 1u);
    EXPECT_EQ(count("\xA1" "D=       \xA1", tie, std::string::npos), 1u);
    EXPECT_EQ(count("\xA1" "G=  0.000\xA1", footing, tie), 1u);
}

// Two bays deep: the front line stands on the continuous footing and the
// back two lines on single footings joined by tie beams; the analysis
// carries the footing and the tie beams as elements on the base joints.
class FeaFoundationMembersTest : public FeaReportTest {
protected:
    void Adjust(demo::BuildingSpec& spec) const override {
        spec.baysY = 2;
        spec.feaFoundationMembers = true;
    }
};

TEST_F(FeaFoundationMembersTest, TheBeamTableListsTheFootingAndTieBeamElementsOfTheRun) {
    const model::FeaModelTables& t = model::FeaModel;
    int footings = 0, ties = 0;
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        const int kind = t.FeaMember[static_cast<std::size_t>(i)].Get(model::FeaMemberRecord::Kind);
        footings += kind == 4;
        ties += kind == 5;
    }
    EXPECT_EQ(footings, 1);  // one bay along the front line
    EXPECT_EQ(ties, 2);      // one per column line between the back footings
    Choices = ChapterChoices{};
    Choices.Check6[5] = 1;
    const std::string path = Output("foundation_members.PRN", OutputTextFile, [] { RunChapter("FeaReportChapters"); });
    ExpectGoldenFile(path, "fea", "fea_foundation_members.PRN");
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("S\xDcREKL\xDd TEMEL STAT"), std::string::npos);
    EXPECT_NE(text.find("BA\xD0 KIRIS STAT"), std::string::npos);
}

TEST(StairPixelTest, SixteenBitPixelsWidenToEightBits) {
    int a = 0xFF, b = 0xFF, c = 0;
    fea::SplitPixel16(a, b, c);
    EXPECT_EQ(a, 255);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(c, 255);
    a = 0, b = 0;
    fea::SplitPixel16(a, b, c);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 7);
}

// The drawn part of a rendering: pixels that differ from the top-left one;
// a view with no drawn row is reported empty (2), and the cut-out is copied
// pixel for pixel when it fits, with the 30-pixel legend band below.
TEST(StairPictureCropTest, TheDrawnExtentAndTheEmptyViews) {
    struct Case {
        int x1, y1, x2, y2;  // the drawn rectangle, -1 none
        int result, left, top, right, bottom;
    };
    const std::vector<Case> cases = {
        {-1, -1, -1, -1, 2, 2000, 0, 0, 0},  // nothing drawn
        {3, 5, 8, 5, 2, 3, 6, 8, 6},         // a single drawn row: no height
        {0, 2, 9, 6, 0, 0, 3, 9, 7},         // touching column 0: its full width
    };
    fea::StairPictures.StairViewKind = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = c.y1; y >= 0 && y <= c.y2; ++y)
            for (int x = c.x1; x <= c.x2; ++x) image.setPixel(x, y, qRgb(200, 30, 30));
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
        fea::FindDrawnExtent(left, top, right, bottom, image);
        EXPECT_EQ(left, c.left) << i;
        EXPECT_EQ(top, c.top) << i;
        EXPECT_EQ(right, c.right) << i;
        EXPECT_EQ(bottom, c.bottom) << i;
        fea::StairPictures.Rendered = image;
        EXPECT_EQ(fea::MakeStairPicture(1), c.result) << i;
        if (c.result == 0) {
            EXPECT_EQ(fea::StairPictures.SCRimg.width(), c.right - c.left) << i;
            EXPECT_EQ(fea::StairPictures.SCRimg.height(), c.bottom - c.top + 30) << i;
        }
    }
}

TEST_F(FeaReportTest, TheDialogListsTheSavedPicturesAndTheTickedOnesPrint) {
    PRNSEC& d = SelectionDialog();
    d.Load();
    d.FillFeaList();  // what loading the dialog does
    ASSERT_EQ(d.FeaList.ListCount(), 2);
    EXPECT_EQ(d.FeaList.List(0), "DEMO_CAM1.BMP");
    EXPECT_EQ(d.FeaList.List(1), "DEMO_CAM2.BMP");
    EXPECT_FALSE(d.FeaList.Selected(0));
    // The first picture is current and shows in the preview; clicking the
    // second shows that one.
    EXPECT_EQ(d.FeaList.ListIndex(), 0);
    EXPECT_EQ(d.FeaImage.Picture().size(), QSize(600, 400));
    d.FeaList.SetListIndex(1);
    EXPECT_EQ(d.FeaImage.Picture().size(), QSize(1000, 500));
    EXPECT_FALSE(d.FeaList.Selected(1));
    EXPECT_EQ(d.FeaResultsFrame.Caption(), "FEA3D ANALIZ SONUCLARI");
    EXPECT_EQ(d.FeaViewFrame.Caption(), "FEA 3D GORUNUS");
    d.FeaList.SetSelected(1, true);
    d.Option6[0].SetValue(true);
    d.StoreChoices();
    EXPECT_EQ(Choices.FeaPictures, std::vector<int>{2});
    EXPECT_EQ(Choices.FeaAllJoints, 1);
    // The stairs box is there for a project with stair groups.
    EXPECT_TRUE(d.Check3[19].Enabled());
    d.Unload();
}

// A picture that cannot be read ends the chapters there: the dispatcher's
// one message names it, the pictures and tables after it are not printed,
// and what came before stays on the page.
TEST_F(FeaReportTest, ASavedPictureThatCannotBeReadEndsTheChaptersWithOneMessage) {
    Choices = ChapterChoices{};
    Choices.Check6[1] = 1;
    Choices.FeaPictures = {1, 7, 2};
    Pages = GraphicPageState{};
    std::vector<std::string> told;
    JobMessage = [&](const std::string& m) { told.push_back(m); };
    bool failed = false;
    const std::string text = testing_support::ReadFile(Output("missing.GPR", OutputGraphicFile, [&] {
        try {
            RunReportChapter("FeaReportChapters");
        } catch (const ChapterFailed&) {
            failed = true;
        }
    }));
    JobMessage = nullptr;
    EXPECT_TRUE(failed);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "BOLUM YAZILAMADI: FeaReportChapters (Resim okunamad\xFD: DEMO_CAM7.BMP)");
    // Picture 1 in slot 1 (item 102) at (17, 15); nothing of picture 2 nor the coordinates.
    EXPECT_NE(text.find("170,150,0,0,0,-3,0,4,102"), std::string::npos);
    EXPECT_EQ(text.find(",-3,0,4,103"), std::string::npos);
    EXPECT_EQ(text.find("KOORD"), std::string::npos);
    EXPECT_EQ(Pages.PicturesLoaded, 1);
}

// The reserved height A = RoundEven((page width - 25) x H / W), the page test
// A + line > limit - 30, the item at x = 17 and the next line 15 below A, on
// the demo's two pictures after the summary (which ends at 100 mm): page
// width 198, limit 285.
//   600 x 400:  A = RoundEven(173 x 400 / 600 = 115.33) = 115; 115 + 100 = 215 <= 255:
//               item (17, 100), line 100 + 115 + 15 = 230.
//   1000 x 500: A = RoundEven(173 x 0.5 = 86.5) = 86 (half to even); 86 + 230 = 316 > 255:
//               a new page, item (17, 15), line 15 + 86 + 15 = 116.
// The picture entry of the chapter index holds the page of the last one, 2.
TEST_F(FeaReportTest, EachPictureReservesItsHeightAndStartsAPageWhenItDoesNotFit) {
    Choices = ChapterChoices{};
    Choices.Check6[0] = 1;
    Choices.FeaPictures = {1, 2};
    Pages = GraphicPageState{};
    double line = 0;
    std::int16_t page = 0;
    const std::string text = testing_support::ReadFile(Output("pictures.GPR", OutputGraphicFile, [&] {
        Engine.PageCounter = 0;
        RunChapter("FeaReportChapters");
        line = Engine.LineY;
        page = static_cast<std::int16_t>(Engine.PageCounter);
    }));
    EXPECT_DOUBLE_EQ(line, 116);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(ChapterIndexList[60].StartPage, 2);
    EXPECT_EQ(ChapterIndexList[59].StartPage, 1);
    // The summary's plate element is slot 1 (102); the pictures slots 2 and 3.
    const std::size_t first = text.find("\n170,1000,0,0,0,-3,0,4,103\r\n");
    const std::size_t second = text.find("\n170,150,0,0,0,-3,0,4,104\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    // The second picture stands on the next page: page 1 ends (its pictures
    // written) and page 2's record begins between the two items.
    EXPECT_NE(text.substr(first, second - first).find("//EndOffGifPicture//#3\r\n2,"), std::string::npos);
}

TEST_F(FeaReportTest, TheStairsChapterPrintsTheGroupHeadingAndItsSlabDesignTable) {
    Engine.StairStoreyFlags[1] = 1;
    ExpectGoldenFile(Output("stairs.PRN", OutputTextFile, [] { RunChapter("PrintStairsFea"); }), "fea", "stairs.PRN");
    // On pages the four pictures of the group stand in two rows.
    Pages = GraphicPageState{};
    const std::string gpr = testing_support::ReadFile(Output("stairs.GPR", OutputGraphicFile, [] { RunChapter("PrintStairsFea"); }));
    EXPECT_GE(Pages.PicturesLoaded, 3);
    EXPECT_NE(gpr.find("//GifPicture//#3"), std::string::npos);
    // A storey not chosen prints no group.
    Engine.StairStoreyFlags[1] = 0;
    const std::string none = testing_support::ReadFile(Output("none.PRN", OutputTextFile, [] { RunChapter("PrintStairsFea"); }));
    EXPECT_EQ(none.find("MERDIVEN GRUBU"), std::string::npos);
}

// The stair analysed on its own (".Stair"), as the picture tests take it.
class StairReportTest : public FeaReportTest {
protected:
    bool FeaRun() const override { return false; }
    // The demo's ".Stair" as written: its bytes, its counts and where each
    // mesh record starts.
    struct StairFile {
        std::string bytes;
        std::int32_t joints = 0, meshes = 0;
        std::size_t MeshAt(std::int32_t m) const { return 12 + 52 * static_cast<std::size_t>(joints) + 28 * static_cast<std::size_t>(m - 1); }
    };
    StairFile DemoStairFile() const {
        StairFile f;
        f.bytes = testing_support::ReadFile(base + ".Stair");
        std::memcpy(&f.joints, f.bytes.data(), 4);
        std::memcpy(&f.meshes, f.bytes.data() + 4, 4);
        return f;
    }
};

// A ".Stair" cut inside its joint block: both short blocks are told, the
// joints first, and the start-up goes on.
TEST_F(StairReportTest, AShortStairFileTellsEachShortBlock) {
    const std::string path = base + ".Stair";
    const std::string bytes = testing_support::ReadFile(path);
    std::int32_t joints = 0;
    std::memcpy(&joints, bytes.data(), 4);
    ASSERT_GE(joints, 2);
    testing_support::WriteFile(path, bytes.substr(0, 12 + 52 * 2));
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    fea::Stairs.StairGroupCount = 0;  // loaded afresh, as at start-up
    fea::LoadStairModel();
    testing_support::WriteFile(path, bytes);
    fea::Stairs.StairGroupCount = 0;
    fea::LoadStairModel();
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].prompt, "KoorMer Error writing file ...");
    EXPECT_EQ(answers.Asked()[1].prompt, "MeshMer Error writing file ...");
}

// A ".Stair" that is there but cannot be opened: the start-up goes on with
// empty tables and no stair group, and nothing is told.
TEST_F(StairReportTest, AStairFileThatCannotBeOpenedLeavesNoGroups) {
    ASSERT_EQ(fea::Stairs.StairGroupCount, 1);  // the demo's flight, from its file
    gui::DialogResponder answers;
    rt::FileFaultPlan plan;
    plan.UnreadableFile = base + ".Stair";
    {
        rt::ScopedFileFaults faults(plan);
        fea::Stairs.StairGroupCount = 0;  // loaded afresh, as at start-up
        EXPECT_NO_THROW(fea::LoadStairModel());
    }
    const fea::StairModelState& st = fea::Stairs;
    EXPECT_EQ(st.StairGroupCount, 0);
    EXPECT_EQ(st.Plate.StairJointCount, 0);
    EXPECT_EQ(st.Plate.StairMeshCount, 0);
    for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) EXPECT_EQ(st.GroupOf(s), 0) << s;
    EXPECT_TRUE(answers.Asked().empty());
}

// The group of every mesh of the demo's ".Stair" set to g: up to 1000 the
// file's groups hold (the count is g, the mesh's slab takes g; 0 groups no
// slab), beyond the group table (1001, or below 0) the start-up stops with
// error 9.
TEST_F(StairReportTest, AStairFileGroupBeyondTheGroupTableStopsTheStartUp) {
    const std::string path = base + ".Stair";
    const StairFile file = DemoStairFile();
    const std::string& bytes = file.bytes;
    ASSERT_GE(file.meshes, 1);
    ASSERT_EQ(bytes.size(), file.MeshAt(file.meshes + 1));
    using Mesh = model::StairMeshRecord;
    std::int16_t slab = 0;
    std::memcpy(&slab, bytes.data() + file.MeshAt(1) + Mesh::SlabIndex.offset, 2);  // the first mesh's slab
    ASSERT_GE(slab, 1);
    for (const auto& [group, error] : std::vector<std::pair<std::int16_t, int>>{{1000, 0}, {0, 0}, {1001, rt::ErrSubscript}, {-1, rt::ErrSubscript}}) {
        std::string changed = bytes;
        for (std::int32_t m = 1; m <= file.meshes; ++m) std::memcpy(changed.data() + file.MeshAt(m) + Mesh::StairGroup.offset, &group, 2);
        testing_support::WriteFile(path, changed);
        int number = 0;
        fea::Stairs.StairGroupCount = 0;  // loaded afresh, as at start-up
        try {
            fea::LoadStairModel();
        } catch (const rt::VbError& e) {
            number = e.number;
        }
        EXPECT_EQ(number, error) << group;
        if (error == 0) {
            EXPECT_EQ(fea::Stairs.StairGroupCount, group);
            EXPECT_EQ(fea::Stairs.GroupOf(slab), group);
        }
    }
    testing_support::WriteFile(path, bytes);
}

// The demo's ".Stair" with the first mesh's first corner one above its
// joints and the second mesh's fourth corner at 1000: the mesh block is told
// once, those two corners name no joint (0: the second mesh a triangle),
// and the file's group, the slab's group and every other corner stand.
TEST_F(StairReportTest, AStairFileCornerBeyondItsJointsNamesNoJoint) {
    const std::string path = base + ".Stair";
    const StairFile file = DemoStairFile();
    const std::string& bytes = file.bytes;
    ASSERT_GE(file.meshes, 2);
    using Mesh = model::StairMeshRecord;
    std::int32_t corners[2][4];  // the corners of the first two meshes as the file has them
    for (std::int32_t m = 1; m <= 2; ++m) std::memcpy(corners[m - 1], bytes.data() + file.MeshAt(m) + Mesh::Corner1.offset, 16);
    std::int16_t slab = 0;
    std::memcpy(&slab, bytes.data() + file.MeshAt(1) + Mesh::SlabIndex.offset, 2);
    ASSERT_GE(slab, 1);
    std::string changed = bytes;
    const std::int32_t past = file.joints + 1, far = 1000;
    std::memcpy(changed.data() + file.MeshAt(1) + Mesh::Corner1.offset, &past, 4);
    std::memcpy(changed.data() + file.MeshAt(2) + Mesh::Corner4.offset, &far, 4);
    testing_support::WriteFile(path, changed);
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    fea::Stairs.StairGroupCount = 0;  // loaded afresh, as at start-up
    fea::LoadStairModel();
    testing_support::WriteFile(path, bytes);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt, "MeshMer Error writing file ...");
    const fea::StairModelState& st = fea::Stairs;
    EXPECT_EQ(st.StairGroupCount, 1);
    EXPECT_EQ(st.GroupOf(slab), 1);
    ASSERT_EQ(st.Plate.StairJointCount, file.joints);
    ASSERT_EQ(st.Plate.StairMeshCount, file.meshes);
    const std::int32_t expected[2][4] = {{0, corners[0][1], corners[0][2], corners[0][3]}, {corners[1][0], corners[1][1], corners[1][2], 0}};
    for (std::size_t m = 0; m < 2; ++m)
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(st.Plate.MeshMer[m + 1].Corner(k), expected[m][k - 1]) << m + 1 << " " << k;
    for (std::int32_t m = 3; m <= file.meshes; ++m)
        EXPECT_EQ(std::memcmp(&st.Plate.MeshMer[static_cast<std::size_t>(m)], bytes.data() + file.MeshAt(m), 28), 0) << m;
}

// The direction across a flight from its direction code: a state 1..4, or
// above 10 the flight's angle in tenths (10 + 10 x degrees) turned into the
// state of its quarter; any other code gives the end points (0, 0) and no
// direction. Mode 2 starts from the other end.
TEST_F(StairReportTest, TheFlightDirectionFollowsItsCodeAndItsLevels) {
    const std::int32_t flight = 1;
    ASSERT_EQ(floorfields::SlabClass(flight), 1);
    std::int16_t& code = floorfields::StairCode(flight);
    const std::int16_t kept = code;
    floorfields::StartLevel(flight) = 150;
    floorfields::EndLevel(flight) = 0;
    const auto across = [&](std::int16_t c, int mode) {
        code = c;
        common::Vec2 point{9, 9}, d{9, 9};
        fea::StairSlabDirection(mode, flight, point, d);
        return std::array<float, 4>{point.x, point.y, d.x, d.y};
    };
    // The angle codes give the states of their quarters: 90 and 45 degrees state 1, 44 state 4, 180 state 3, 270 state 2.
    for (const auto& [angle, state] : std::vector<std::pair<int, std::int16_t>>{{90, 1}, {45, 1}, {44, 4}, {1, 4}, {180, 3}, {270, 2}, {315, 4}}) {
        const auto a = across(static_cast<std::int16_t>(10 + 10 * angle), 1), b = across(state, 1);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(a[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(k)]) << angle << " " << k;
    }
    // A state gives a unit direction; states 1 and 2 (and 3 and 4) run the other way.
    const auto s1 = across(1, 1), s2 = across(2, 1);
    EXPECT_NEAR(std::hypot(s1[2], s1[3]), 1.0f, 1e-5f);
    EXPECT_NEAR(s1[2], -s2[2], 1e-5f);
    EXPECT_NEAR(s1[3], -s2[3], 1e-5f);
    // Mode 2 from the higher start end: the point is the same end, the direction reversed.
    const auto m2 = across(1, 2);
    EXPECT_FLOAT_EQ(m2[0], s1[0]);
    EXPECT_FLOAT_EQ(m2[1], s1[1]);
    EXPECT_NEAR(m2[2], -s1[2], 1e-5f);
    EXPECT_NEAR(m2[3], -s1[3], 1e-5f);
    // Codes 0, 5 and 10 (10 is no angle but itself): end points (0, 0) and no direction.
    for (const std::int16_t c : {0, 5, 10}) {
        const auto z = across(c, 1);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(std::fabs(z[static_cast<std::size_t>(k)]), 0.0f) << c << " " << k;
    }
    code = kept;
}

TEST_F(StairReportTest, TheStairPicturesAreCroppedWithTheirLegendOfClassColours) {
    ASSERT_EQ(fea::Stairs.StairGroupCount, 1);
    fea::SetUpStairView(1, 1);
    const int kinds[4] = {1, 4, 2, 5};
    for (const int kind : kinds) {
        fea::StairPictures.StairViewKind = kind;
        fea::BuildStairPictureList(1, 1);
        ASSERT_EQ(fea::MakeStairPicture(1), 0) << kind;
        const QImage& img = fea::StairPictures.SCRimg;
        img.save(QString::fromStdString(std::string(ZOV_BINARY_DIR) + "/stair_picture_" + std::to_string(kind) + ".png"));
        ASSERT_GT(img.width(), 30);
        ASSERT_GT(img.height(), 40);
        // Not wider than 95 mm at 96 pixels per inch.
        EXPECT_LE(img.width(), static_cast<int>(95 * 96 / 25.4) + 1);
        // The legend boxes carry the ten class colours in order.
        const double A = std::round(img.width() - 5.0), B = img.height();
        for (int i = 1; i <= 10; ++i) {
            const int x1 = static_cast<int>(std::nearbyint(A * (i - 1) / 10 + 2)), x2 = static_cast<int>(std::nearbyint(A / 10 + x1 - 2));
            const std::uint32_t c = fea::StairPictures.StairPaletteColours[static_cast<std::size_t>(i)];
            const QRgb probe = img.pixel((x1 + x2) / 2, static_cast<int>(B) - 3);
            EXPECT_EQ(qRed(probe), static_cast<int>(c & 0xFF)) << kind << " " << i;
            EXPECT_EQ(qGreen(probe), static_cast<int>((c >> 8) & 0xFF)) << kind << " " << i;
            EXPECT_EQ(qBlue(probe), static_cast<int>((c >> 16) & 0xFF)) << kind << " " << i;
        }
        // The drawn plate holds coloured (not grey or white) pixels above the legend.
        int coloured = 0;
        for (int y = 0; y < img.height() - 30; ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb q = img.pixel(x, y);
                coloured += std::abs(qRed(q) - qBlue(q)) > 20 || std::abs(qGreen(q) - qBlue(q)) > 20 ? 1 : 0;
            }
        EXPECT_GT(coloured, 50) << kind;
    }
    fea::StairPictures.StairViewKind = 0;
    // A page of them, to look at.
    Engine.StairStoreyFlags[1] = 1;
    ExpectGoldenFile(Output("stairs_own.PRN", OutputTextFile, [] { RunChapter("PrintStairsFea"); }), "fea", "stairs_own.PRN");
    const std::string pdf = std::string(ZOV_BINARY_DIR) + "/stair_pictures.pdf";
    std::string message;
    Engine.StairStoreyFlags[0] = 1;
    EXPECT_TRUE(RunHeadlessJob(pdf, 2, message)) << message;
    EXPECT_NE(CommandOutput("pdftotext '" + pdf + "' - | tr -d '\\f'").find("MERDIVEN GRUBU"), std::string::npos);
}

// Pixel probes of the rendered plate: at a joint whose value lies clear of
// its band's levels, the lit pixel carries that band's fill colour (the hue
// of the band's components; the lights scale them).
TEST_F(StairReportTest, EachBandColourShowsAtTheJointsOfItsValues) {
    using JR = model::StairJointRecord;
    // The band fills 1..9, then the step outlines, the edge bands and the joint spheres.
    const int fill[13][3] = {{0, 0, 0},       {90, 140, 255},  {127, 180, 220}, {127, 205, 200}, {137, 245, 200},
                             {157, 255, 150}, {215, 235, 107}, {244, 209, 74},  {255, 140, 50},  {255, 80, 60},
                             {40, 40, 50},    {10, 40, 50},    {10, 40, 60}};
    // The scene colour whose hue is nearest to a pixel's (colours normalised by their sum).
    const auto nearestColour = [&](QRgb q) {
        const double s = std::max(1, qRed(q) + qGreen(q) + qBlue(q));
        int best = 0;
        double bestDistance = 1e9;
        for (int b = 1; b <= 12; ++b) {
            const double t = fill[b][0] + fill[b][1] + fill[b][2];
            const double d = std::hypot(qRed(q) / s - fill[b][0] / t, qGreen(q) / s - fill[b][1] / t, qBlue(q) / s - fill[b][2] / t);
            if (d < bestDistance) bestDistance = d, best = b;
        }
        return best;
    };
    const model::StairMeshTables& p = fea::Stairs.Plate;
    ASSERT_GT(p.StairMeshCount, 0);
    fea::SetUpStairView(1, 1);
    // The moment pictures: their joint values depend on nothing but the
    // joint (the reinforcement pictures carry the last slab thickness met
    // from joint to joint, so a value taken again after the drawing may differ).
    for (const int kind : {1, 2}) {
        fea::StairPictures.StairViewKind = kind;
        fea::BuildStairPictureList(1, 1);
        const QImage image = fea::StairPictures.Rendered.convertToFormat(QImage::Format_RGB32);
        std::vector<float> values;
        for (std::int32_t j = 1; j <= p.StairJointCount; ++j) {
            const JR& r = p.KoorMer[static_cast<std::size_t>(j)];
            if (r.Get(JR::Storey) == 1 && r.Get(JR::StairGroup) == 1) values.push_back(static_cast<float>(fea::StairJointValue(j)));
        }
        const fea::StairLevels levels = fea::StairBandLevels(values, kind);
        // The levels the picture was drawn with are those of its legend.
        for (int k = 1; k <= 10; ++k) ASSERT_EQ(levels.L[static_cast<std::size_t>(k)], fea::StairPictures.StairPaletteValues[static_cast<std::size_t>(k)]) << k;
        std::set<int> bandsSeen;
        int probes = 0;
        for (std::int32_t j = 1; j <= p.StairJointCount; ++j) {
            const JR& r = p.KoorMer[static_cast<std::size_t>(j)];
            // Joints with a mark carry a sphere or an edge band instead of the plate's colour.
            if (r.Get(JR::Storey) != 1 || r.Get(JR::StairGroup) != 1 || (r.Get(JR::Flags) & 4) != 0) continue;
            const float v = static_cast<float>(fea::StairJointValue(j));
            const int band = fea::BandOf(levels, v);
            // Clear of the band's two levels, so that the band holds the pixels around the joint.
            const float step = (levels.L[10] - levels.L[1]) / 10;
            const float below = band > 1 ? levels.L[static_cast<std::size_t>(band)] : -1e30f;
            const float above = band < 9 ? levels.L[static_cast<std::size_t>(band + 1)] : 1e30f;
            if (v - below < 0.25f * step || above - v < 0.25f * step) continue;
            float px = 0, py = 0;
            ASSERT_TRUE(fea::StairPointOnRendering(r.Get(JR::X), r.Get(JR::Y), r.Get(JR::Z), px, py));
            const int ix = static_cast<int>(std::lround(px)), iy = static_cast<int>(std::lround(py));
            if (!image.valid(ix, iy)) continue;
            // Each element is lit by its own normal, and the step outlines
            // cross the plate: the pixels of a small cross at the joint that
            // show the plate (not an outline) all show the band's hue.
            int shown = 0;
            for (int d = -2; d <= 2; ++d)
                for (const auto& [x, y] : {std::pair{ix + d, iy}, {ix, iy + d}}) {
                    if (!image.valid(x, y) || (d == 0 && x != ix)) continue;
                    const QRgb q = image.pixel(x, y);
                    const int c = nearestColour(q);
                    if (c > 9) continue;
                    EXPECT_EQ(c, band) << "kind " << kind << " joint " << j << " value " << v << " pixel " << x << "," << y << " "
                                       << qRed(q) << " " << qGreen(q) << " " << qBlue(q);
                    ++shown;
                }
            if (shown == 0) continue;
            bandsSeen.insert(band);
            ++probes;
        }
        EXPECT_GE(probes, 5) << kind;
        EXPECT_GE(bandsSeen.size(), 3u) << kind;
    }
    fea::StairPictures.StairViewKind = 0;
}

// The storeys' seismic displacements the loader gives the drift chapters,
// on the demo's joints with their seismic moves set by hand.
// A joint above the base whose translations are 0 in every mode takes the
// six components of every mode from the far end of the first one-joint
// (kind 0) member that names it, in joint order, so a joint filled so serves
// a later one. Joints 1 and 2 carry c + 10m and 100 + c + 10m; joint 3
// (kind 1 to joint 2 first, then kind 0 to joint 1) takes joint 1's; joint 4
// at storey 0 keeps 0; joint 5, touched by kinds 1 and 2 only, keeps 0;
// joint 6, the second end of a kind 0 member from joint 3, takes joint 3's,
// that is joint 1's; joint 7 passes over a member without far end and takes
// joint 2's; joint 8 with a rotation only (4: 5) takes joint 1's whole
// vector; joint 9, moved 0.5 in y in mode 2, keeps its own.
TEST_F(FeaReportTest, AStillJointBorrowsTheVectorsOfItsFirstOneJointMember) {
    model::FeaModelTables& t = model::FeaModel;
    model::FeaModeVectorTable& v = model::FeaModeVectors;
    ASSERT_TRUE(v.Loaded());
    ASSERT_GE(t.FeaJointCount, 9);
    const std::int32_t n = v.ModeCount;
    ASSERT_GE(n, 2);
    const std::int16_t storeys[10] = {0, 1, 1, 1, 0, 2, 1, 1, 1, 1};
    for (std::int32_t j = 1; j <= 9; ++j) {
        t.KoorG[static_cast<std::size_t>(j)].Set(FeaJointRecord::Storey, storeys[j]);
        for (std::int32_t m = 1; m <= n; ++m)
            for (int c = 1; c <= 6; ++c) v.Ref(j, c, m) = j == 1 ? c + 10.0f * m : j == 2 ? 100 + c + 10.0f * m : 0.0f;
    }
    for (std::int32_t m = 1; m <= n; ++m) v.Ref(8, 4, m) = 5;
    v.Ref(9, 2, 2) = 0.5f;
    struct M {
        std::int16_t kind;
        std::int32_t i, j;
    };
    const std::vector<M> members = {{1, 3, 2}, {0, 3, 1}, {0, 4, 1}, {1, 5, 1}, {2, 1, 5},
                                    {0, 3, 6}, {0, 7, 0}, {0, 2, 7}, {0, 8, 1}, {0, 9, 1}};
    t.FeaMember.assign(members.size() + 1, model::FeaMemberRecord{});
    for (std::size_t k = 0; k < members.size(); ++k) {
        model::FeaMemberRecord& r = t.FeaMember[k + 1];
        r.Set(model::FeaMemberRecord::Kind, members[k].kind);
        r.Set(model::FeaMemberRecord::I, members[k].i);
        r.Set(model::FeaMemberRecord::J, members[k].j);
    }
    t.FeaMemberCount = static_cast<std::int32_t>(members.size());
    fea::BorrowModeVectors();
    const auto value = [](std::int32_t source, int c, std::int32_t m) {
        return source == 1 ? c + 10.0f * m : source == 2 ? 100 + c + 10.0f * m : 0.0f;
    };
    // The joint whose values each joint ends with (0: zeros).
    const std::int32_t from[10] = {0, 1, 2, 1, 0, 0, 1, 2, 1, 0};
    for (std::int32_t j = 1; j <= 8; ++j)
        for (std::int32_t m = 1; m <= n; ++m)
            for (int c = 1; c <= 6; ++c) EXPECT_EQ(v.At(j, c, m), value(from[j], c, m)) << j << " " << c << " " << m;
    for (std::int32_t m = 1; m <= n; ++m)
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(v.At(9, c, m), c == 2 && m == 2 ? 0.5f : 0.0f) << c << " " << m;
}

TEST_F(FeaReportTest, StoreySeismicDisplacementIsTheLargerCappedMeanOfEachDirection) {
    const std::string path = base + ".Fea3D";
    const std::string bytes = testing_support::ReadFile(path);
    std::int32_t n[6];
    std::memcpy(n, bytes.data(), sizeof n);
    const std::size_t joints = 24 + (n[0] + 1) * 40u;
    const std::size_t results = joints + (n[1] + 1) * 28u + (n[2] + 1) * 40u + (n[3] + 1) * 24u;
    // Storey 1: x 0.5 m (one joint -0.5) in case 9 is capped to 0.3, case 10
    // moves 0.2, so x = max(0.3, 0.2) = 0.3; y 0.04 in case 11 against 0.02
    // in case 12 gives 0.04. Storey 2: x 0.1 in case 9 and -0.1 in case 10,
    // equal means, give 0.1. Storey 0 joints move 0.25 and no storey takes it.
    struct Move {
        int storey;
        float x9, x10, y11, y12;
    };
    const Move moves[] = {{0, 0.25f, 0.25f, 0.25f, 0.25f}, {1, 0.5f, 0.2f, 0.04f, 0.02f}, {2, 0.1f, -0.1f, 0.01f, 0.01f}};
    std::string edited = bytes;
    int perStorey[3] = {0, 0, 0};
    for (std::int32_t j = 1; j <= n[1]; ++j) {
        model::FeaJointRecord k;
        std::memcpy(&k, bytes.data() + joints + 28u * static_cast<std::size_t>(j), 28);
        const int s = k.Get(model::FeaJointRecord::Storey);
        if (s < 0 || s > 2) continue;
        model::FeaJointResultRecord r;
        const std::size_t at = results + 1512u * static_cast<std::size_t>(j);
        std::memcpy(&r, edited.data() + at, 1512);
        const Move& m = moves[s];
        r.SetDisp(9, 1, s == 1 && perStorey[1] == 0 ? -m.x9 : m.x9);
        r.SetDisp(10, 1, m.x10);
        r.SetDisp(11, 2, m.y11);
        r.SetDisp(12, 2, m.y12);
        std::memcpy(edited.data() + at, &r, 1512);
        ++perStorey[s];
    }
    ASSERT_GT(perStorey[1], 1);
    ASSERT_GT(perStorey[2], 0);
    testing_support::WriteFile(path, edited);
    fea::ReadFeaModel();
    testing_support::WriteFile(path, bytes);
    const seismic::SeismicChapterInputs& in = seismic::ChapterInputs;
    ASSERT_TRUE(fea::FeaLoad.Loaded);
    EXPECT_FLOAT_EQ(in.StoreySeismicDisplacementX[1], 0.3f);
    EXPECT_FLOAT_EQ(in.StoreySeismicDisplacementY[1], 0.04f);
    EXPECT_FLOAT_EQ(in.StoreySeismicDisplacementX[2], 0.1f);
    EXPECT_FLOAT_EQ(in.StoreySeismicDisplacementY[2], 0.01f);
}

TEST_F(FeaReportTest, ADamagedModelFileShowsItsOneMessageAndKeepsTheTablesReadBeforeIt) {
    const std::string path = base + ".Fea3D";
    const std::string bytes = testing_support::ReadFile(path);
    std::int32_t n[6];
    std::memcpy(n, bytes.data(), sizeof n);
    const std::size_t meshes = 24, joints = meshes + (n[0] + 1) * 40u, beams = joints + (n[1] + 1) * 28u;
    const std::size_t results = beams + (n[2] + 1) * 40u + (n[3] + 1) * 24u;
    const std::size_t members = results + (n[1] + 1) * 1512u;
    ASSERT_GE(n[1], 3);
    ASSERT_GE(n[4], 2);
    ASSERT_EQ(members + (n[4] + 1) * 972u, bytes.size());
    struct Case {
        std::size_t keep;  // bytes left of the file
        const char* message;
        std::size_t results, members;  // records of FeaGdep read whole, of FeaMember
    };
    // Cut 100 bytes into FeaGdep's record 2: records 0 and 1 are whole, the
    // rest of the joints get zero records, FeaMember holds entry 0 alone.
    // Cut 100 bytes off the end: FeaMember keeps the records before its last.
    const Case cases[] = {
        {results + 2 * 1512 + 100, "FeaGdep Error reading file ...", 2, 1},
        {bytes.size() - 100, "FeaMember Error reading file ...", static_cast<std::size_t>(n[1]) + 1,
         static_cast<std::size_t>(n[4])},
    };
    for (const Case& c : cases) {
        testing_support::WriteFile(path, bytes.substr(0, c.keep));
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        fea::ReadFeaModel();
        const model::FeaModelTables& t = model::FeaModel;
        EXPECT_EQ(fea::FeaLoad.LastMessage, c.message);
        EXPECT_FALSE(fea::FeaLoad.Loaded);
        EXPECT_EQ(fea::FeaLoad.ConstraintJointCount, 0);
        // The chapter selection shows the counts read, with no joint counted.
        ASSERT_TRUE(FeaModelCounts.has_value());
        EXPECT_EQ(FeaModelCounts->Joints, n[1]);
        EXPECT_EQ(FeaModelCounts->AreaElements, n[0]);
        EXPECT_EQ(FeaModelCounts->ConstraintJoints, 0);
        // The tables before the failed one are read whole.
        EXPECT_EQ(t.FeaMeshCount, n[0]);
        EXPECT_EQ(t.FeaJointCount, n[1]);
        ASSERT_EQ(t.KoorG.size(), static_cast<std::size_t>(n[1]) + 1);
        EXPECT_EQ(std::memcmp(&t.KoorG[static_cast<std::size_t>(n[1])], bytes.data() + beams - 28, 28), 0);
        EXPECT_EQ(t.MeshG.size(), static_cast<std::size_t>(n[0]) + 1);
        EXPECT_EQ(t.FeaLink.size(), static_cast<std::size_t>(n[3]) + 1);
        // FeaGdep: the whole records, then zeros up to the joints read.
        ASSERT_EQ(t.FeaGdep.size(), static_cast<std::size_t>(n[1]) + 1);
        EXPECT_EQ(std::memcmp(&t.FeaGdep[1], bytes.data() + results + 1512, 1512), 0);
        const model::FeaJointResultRecord zero{};
        EXPECT_EQ(std::memcmp(&t.FeaGdep[2], c.results > 2 ? bytes.data() + results + 2 * 1512 : reinterpret_cast<const char*>(&zero),
                              1512),
                  0);
        ASSERT_EQ(t.FeaMember.size(), c.members);
        EXPECT_EQ(t.FeaMemberCount, static_cast<std::int32_t>(c.members) - 1);
        if (c.members > 1) {
            EXPECT_EQ(std::memcmp(&t.FeaMember[1], bytes.data() + members + 972, 972), 0);
        }
    }
    // A vector file of the whole-read size is read block by block; when it is
    // short it is damaged, and keeps the blocks before its short block and
    // the values of that block that arrived. With 1,000,000 joints and 3
    // modes a joint has 18 values; the file's 32,500,000 / 4 = 8,125,000
    // values reach joint 451,389 (451,388 x 18 = 8,124,984, and 16 more:
    // components 1 to 5 and mode 1 of component 6, which is the file's last
    // value). Value k (from 0) belongs to joint j, component c, mode m when
    // k = ((j - 1) x 6 + c - 1) x 3 + m - 1.
    testing_support::WriteFile(path, bytes);
    std::string big(static_cast<std::size_t>(model::FeaVectorWholeReadLimit), '\0');
    const auto mark = [&big](std::size_t k, float v) { std::memcpy(big.data() + 4 * k, &v, 4); };
    mark(0, 1.0f);          // joint 1, component 1, mode 1
    mark(8124983, 2.0f);    // (451,387 x 6 + 5) x 3 + 2: joint 451,388, component 6, mode 3
    mark(8124998, 4.0f);    // (451,388 x 6 + 4) x 3 + 2: joint 451,389, component 5, mode 3
    mark(8124999, 3.0f);    // (451,388 x 6 + 5) x 3: joint 451,389, component 6, mode 1
    testing_support::WriteFile(base + ".FeaVec", big);
    model::FeaModeVectorTable t;
    EXPECT_EQ(model::ReadFeaModeVectorFile(base + ".FeaVec", 1000000, 3, t), model::FeaVectorRead::Damaged);
    EXPECT_EQ(t.At(1, 1, 1), 1.0f);
    EXPECT_EQ(t.At(451388, 6, 3), 2.0f);
    EXPECT_EQ(t.At(451389, 5, 3), 4.0f);
    EXPECT_EQ(t.At(451389, 6, 1), 3.0f);
    EXPECT_EQ(t.At(451389, 6, 2), 0.0f);  // the short block's values that did not arrive
    EXPECT_EQ(t.At(451390, 1, 1), 0.0f);
    // The table holds the joints reached, 0 to 451,389, by 6 components and modes 0 to 3.
    EXPECT_EQ(t.Values.size(), 451390u * 6 * 4);
    // A short one below it reads 0 past its end.
    testing_support::WriteFile(base + ".FeaVec", std::string("\0\0\x80\x3f", 4));
    EXPECT_EQ(model::ReadFeaModeVectorFile(base + ".FeaVec", 2, 3, t), model::FeaVectorRead::Read);
    EXPECT_EQ(t.At(1, 1, 1), 1.0f);
    EXPECT_EQ(t.At(1, 1, 2), 0.0f);
    EXPECT_EQ(t.At(2, 6, 3), 0.0f);
    EXPECT_EQ(t.At(3, 1, 1), 0.0f);  // beyond the joints
}

// The demo's ".FeaMod" set to 62,500 modes, so that its 27 joints need a
// ".FeaVec" of 27 x 6 x 62,500 x 4 = 40,500,000 bytes; one of 32,500,000
// bytes is read block by block (blocks of 250,000 bytes, 1,500,000 bytes a
// joint). It holds joints 1 to 21 (31,500,000 bytes) and the blocks of
// components 1 to 4 of joint 22; the block of its component 5 gets nothing:
// the load tells "KoorG Error reading file ..." and stops, the vectors read
// stay, and the constraint joints (step after the vectors) are not counted.
TEST_F(FeaReportTest, ALargeVectorFileCutShortKeepsTheVectorsBeforeItsShortBlock) {
    const std::string fea = testing_support::ReadFile(base + ".Fea3D");
    std::int32_t joints = 0;
    std::memcpy(&joints, fea.data() + 4, 4);
    ASSERT_EQ(joints, 27);
    ASSERT_EQ(model::FeaModel.FeaModeCount, 3);
    ASSERT_GT(fea::FeaLoad.ConstraintJointCount, 0);
    // The mode count in the header, the file long enough for its periods and
    // frequencies (12 + 16 x 62,501 bytes); the rest it does not reach is 0.
    std::string mod = testing_support::ReadFile(base + ".FeaMod");
    const std::int32_t modes = 62500;
    std::memcpy(mod.data() + 4, &modes, 4);
    mod.resize(12 + 16 * (static_cast<std::size_t>(modes) + 1), '\0');
    testing_support::WriteFile(base + ".FeaMod", mod);
    // Value k (from 0) of joint j, component c, mode m: k = ((j - 1) x 6 + c - 1) x 62,500 + m - 1.
    std::string vec(static_cast<std::size_t>(model::FeaVectorWholeReadLimit), '\0');
    const auto mark = [&vec](std::size_t k, float v) { std::memcpy(vec.data() + 4 * k, &v, 4); };
    mark(0, 0.5f);         // joint 1, component 1, mode 1
    mark(7874999, 0.25f);  // 125 x 62,500 + 62,499: joint 21, component 6, mode 62,500
    mark(8124999, 0.125f); // 129 x 62,500 + 62,499: joint 22, component 4, mode 62,500, the file's last value
    testing_support::WriteFile(base + ".FeaVec", vec);
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    fea::ReadFeaModel();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt, "KoorG Error reading file ...");
    EXPECT_EQ(fea::FeaLoad.LastMessage, "KoorG Error reading file ...");
    EXPECT_FALSE(fea::FeaLoad.Loaded);
    EXPECT_EQ(fea::FeaLoad.ConstraintJointCount, 0);
    const model::FeaModeVectorTable& v = model::FeaModeVectors;
    EXPECT_EQ(model::FeaModel.FeaModeCount, modes);
    EXPECT_EQ(v.At(1, 1, 1), 0.5f);
    EXPECT_EQ(v.At(21, 6, 62500), 0.25f);
    EXPECT_EQ(v.At(22, 4, 62500), 0.125f);
    EXPECT_EQ(v.At(22, 5, 1), 0.0f);
    EXPECT_EQ(v.At(23, 1, 1), 0.0f);
    // The table holds joints 0 to 22 only: 23 x 6 x 62,501 values.
    EXPECT_EQ(v.Values.size(), 23u * 6 * 62501);
    // The modal file was read before the vectors: its periods reach the
    // seismic chapters (the demo's first period stays where the header's new
    // mode count leaves it, at the first period's place), and the chapter
    // selection shows the model's counts with no joint counted.
    const std::vector<double>& periods = seismic::ChapterInputs.FeaModePeriods;
    ASSERT_EQ(periods.size(), static_cast<std::size_t>(modes) + 1);
    EXPECT_EQ(periods, model::FeaModel.FeaModePeriod);
    double first = 0;
    std::memcpy(&first, mod.data() + 12 + 8, 8);
    EXPECT_GT(first, 0.0);
    EXPECT_EQ(periods[1], first);
    ASSERT_TRUE(FeaModelCounts.has_value());
    EXPECT_EQ(FeaModelCounts->Joints, 27);
    EXPECT_EQ(FeaModelCounts->ConstraintJoints, 0);
    EXPECT_EQ(FeaModelCounts->Modes, modes);
}

// The stair groups of the floor slabs: a flight gathers the slabs joined
// to it across edges of value 0 on its own storey, and the stair slabs that
// name a member of the group; the kind follows the second stair kind's code;
// beyond the limits the start-up stops.
class StairGroupingTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    void Clear() {
        for (std::int32_t s = 1; s <= 15001; ++s) {
            model::Model.FloorTable[s] = model::FloorEntry{};
            model::ResultFiles.FloorResults[s] = model::FloorResultCopy{};
        }
        model::Model.FloorCount = 0;
        fea::Stairs = fea::StairModelState{};
        model::FeaModel = model::FeaModelTables{};
    }
    // Slab s on a storey, of a kind (0 plain, 1 flight, 3 the second stair kind) and a code.
    static void Slab(std::int32_t s, std::int32_t storey, std::uint8_t kind, std::int32_t code = 0) {
        model::Model.SlabDivisor = 1000;
        model::Model.FloorTable[s].Number = storey * 1000 + s % 1000;
        floorfields::SlabClass(s) = kind;
        floorfields::FlightWidthFlags(s) = code;
        model::Model.FloorCount = std::max(model::Model.FloorCount, s);
    }
    // Edge k (1..4) of slab s meets slab n with the edge value v.
    static void Edge(std::int32_t s, int k, std::int16_t n, std::int32_t v) {
        model::ResultFiles.FloorResults[s].EdgeNeighbourSlab[k - 1] = n;
        model::ResultFiles.FloorResults[s].EdgeSupportMember[k - 1] = v;
    }
};

TEST_F(StairGroupingTest, FlightsGatherTheirJoinedSlabsOnTheirStorey) {
    Slab(1, 1, 1);          // a flight
    Slab(2, 1, 0);          // its landing, joined across an edge of value 0
    Slab(3, 2, 0);          // a slab of the storey above, joined across 0: not taken
    Slab(4, 1, 0);          // joined to the landing across an edge of value 5: not taken
    Slab(5, 1, 3, 1232);    // a second-kind stair slab naming the landing (own edge value 7): taken; code digit 2
    Slab(6, 1, 0);          // a plain slab alone: never a seed
    Slab(7, 2, 1);          // a flight of storey 2 alone
    Slab(8, 1, 3, 1231);    // a second-kind slab naming the landing, code digit 1
    Edge(1, 1, 2, 0);
    Edge(1, 2, 3, 0);
    Edge(2, 1, 4, 5);
    Edge(5, 3, 2, 7);
    Edge(8, 2, 2, 3);
    fea::GroupStairSlabs();
    const fea::StairModelState& st = fea::Stairs;
    EXPECT_EQ(st.StairGroupCount, 2);  // seeded by slabs 1 and 7
    const std::int16_t expected[9] = {0, 1, 1, 0, 0, 1, 0, 2, 1};
    for (std::int32_t s = 1; s <= 8; ++s) EXPECT_EQ(st.GroupOf(s), expected[s]) << s;
    EXPECT_EQ(st.StairGroupStorey[1], 1);
    EXPECT_EQ(st.StairGroupStorey[2], 2);
    // Group 1 holds a second-kind slab whose code ends in 2 (bit 2 set): kind 2.
    for (const std::int32_t s : {1, 2, 5, 8}) EXPECT_EQ(st.SlabGroupKind[static_cast<std::size_t>(s)], 2) << s;
    EXPECT_EQ(st.SlabGroupKind[7], 0);  // a flight alone: kind 0
}

TEST_F(StairGroupingTest, TheGroupKindTakesTheCodesLastDigit) {
    // Digit d with bit value 2 set (2, 3, 6, 7) gives kind 2, else the second stair kind gives 1.
    for (const auto& [code, kind] : std::vector<std::pair<std::int32_t, int>>{{12, 2}, {13, 2}, {16, 2}, {17, 2}, {11, 1}, {14, 1}, {15, 1}, {19, 1}, {0, 1}}) {
        Clear();
        Slab(1, 1, 3, code);
        fea::GroupStairSlabs();
        EXPECT_EQ(fea::Stairs.SlabGroupKind[1], kind) << code;
    }
}

// Beyond the limits the start-up stops through its error report (error 9);
// at the limit it goes on. Lone flights: n groups. A flight joined to a
// landing (slab 2) that k further flights name: the visit of the landing
// lists [1, 2] and then the k namers, 2 + k slabs; 998 namers fill the 1000
// of the work list, 999 pass it.
TEST_F(StairGroupingTest, TheLimitsStopTheStartUp) {
    const auto raised = [] {
        try {
            fea::GroupStairSlabs();
        } catch (const rt::VbError& e) {
            return e.number;
        }
        return 0;
    };
    for (const auto& [flights, error] : std::vector<std::pair<std::int32_t, int>>{{1000, 0}, {1001, rt::ErrSubscript}}) {
        Clear();
        for (std::int32_t s = 1; s <= flights; ++s) Slab(s, 1 + s / 1000, 1);
        EXPECT_EQ(raised(), error) << flights;
        if (error == 0) {
            EXPECT_EQ(fea::Stairs.StairGroupCount, 1000);
        }
    }
    for (const auto& [namers, error] : std::vector<std::pair<std::int32_t, int>>{{998, 0}, {999, rt::ErrSubscript}}) {
        Clear();
        Slab(1, 1, 1);
        Slab(2, 1, 0);
        Edge(1, 1, 2, 0);
        for (std::int32_t s = 3; s < 3 + namers; ++s) {
            Slab(s, 1, 1);
            Edge(s, 2, 2, 7);
        }
        EXPECT_EQ(raised(), error) << namers;
        if (error == 0) {
            EXPECT_EQ(fea::Stairs.StairGroupCount, 1);
            EXPECT_EQ(fea::Stairs.GroupOf(1000), 1);
        }
    }
    // The finite-element plate takes at most 2000 grouped slabs.
    for (const auto& [grouped, error] : std::vector<std::pair<std::int32_t, int>>{{2000, 0}, {2001, rt::ErrSubscript}}) {
        Clear();
        model::FeaModel = model::FeaModelTables{};
        for (std::int32_t s = 1; s <= grouped; ++s) Slab(s, 1, 0);
        fea::Stairs.SlabGroup.assign(static_cast<std::size_t>(grouped) + 1, 1);
        int number = 0;
        try {
            fea::BuildStairModelFromFea();
        } catch (const rt::VbError& e) {
            number = e.number;
        }
        EXPECT_EQ(number, error) << grouped;
    }
    // A chain of 120 joined slabs from a second-kind flight: the group follows
    // the edges of 99 slabs and keeps the 100 found, all of kind 0.
    Clear();
    Slab(1, 1, 3, 2);
    for (std::int32_t s = 2; s <= 120; ++s) Slab(s, 1, 0);
    for (std::int32_t s = 1; s < 120; ++s) Edge(s, 1, static_cast<std::int16_t>(s + 1), 0);
    fea::GroupStairSlabs();
    EXPECT_EQ(fea::Stairs.StairGroupCount, 1);
    EXPECT_EQ(fea::Stairs.GroupOf(100), 1);
    EXPECT_EQ(fea::Stairs.GroupOf(101), 0);
    EXPECT_EQ(fea::Stairs.SlabGroupKind[1], 0);
    EXPECT_EQ(fea::Stairs.SlabGroupKind[100], 0);
}

// The plate of the grouped slabs from the finite-element model, by hand:
// slabs 1 (group 1) and 2 (group 2) grouped, slab 3 not.
//   element 1: kind 3, slab 1, corners 2 3 4 6, 0.15 m, storey 1  -> mesh 1
//   element 2: kind 3, slab 2, corners 3 4 5 0 (a triangle), 0.20 m, storey 7 -> mesh 2
//   element 3: kind 2 (a wall panel) on slab 1, element 4: slab 3 -> left out
// The used joints 2 3 4 5 6 take the numbers 1 2 3 4 5 (joint 1 only in the
// left-out elements), so mesh 1's corners are 1 2 3 5 and mesh 2's 2 3 4 0.
// Joints 3 and 4 (numbers 2, 3) are shared: the last mesh, on slab 2, gives
// them group 2 and slab 2, whatever slab the joint record names. Joint 4's
// moments: M11 = row 4, M22 = row 5, M12 = row 6 of cases 1 (G) and 2 (Q).
TEST_F(StairGroupingTest, TheFiniteElementPlateRenumbersItsJointsAndTakesTheirMoments) {
    Slab(1, 1, 1);
    Slab(2, 1, 3);
    Slab(3, 1, 0);
    fea::Stairs.SlabGroup = {0, 1, 2, 0};
    model::FeaModelTables& t = model::FeaModel;
    t.FeaJointCount = 6;
    t.FeaMeshCount = 4;
    t.MeshG.assign(5, model::FeaMeshRecord{});
    t.KoorG.assign(7, model::FeaJointRecord{});
    t.FeaGdep.assign(7, model::FeaJointResultRecord{});
    const auto element = [&](int e, std::int8_t kind, std::int16_t slab, std::array<std::int32_t, 4> corners, float thickness, std::int16_t storey) {
        model::FeaMeshRecord& m = t.MeshG[static_cast<std::size_t>(e)];
        m.Set(model::FeaMeshRecord::Kind, kind);
        m.Set(model::FeaMeshRecord::Slab, slab);
        for (int k = 1; k <= 4; ++k) m.Store(4 * static_cast<std::size_t>(k), corners[static_cast<std::size_t>(k - 1)]);
        m.Set(model::FeaMeshRecord::Thickness, thickness);
        m.Set(model::FeaMeshRecord::Storey, storey);
    };
    element(1, 3, 1, {2, 3, 4, 6}, 0.15f, 1);
    element(2, 3, 2, {3, 4, 5, 0}, 0.20f, 7);
    element(3, 2, 1, {1, 2, 3, 4}, 0.25f, 1);
    element(4, 3, 3, {1, 2, 3, 4}, 0.30f, 1);
    for (std::int32_t j = 1; j <= 6; ++j) t.KoorG[static_cast<std::size_t>(j)].Set(FeaJointRecord::JointSlab, std::int16_t{1});
    FeaJointRecord& q = t.KoorG[4];
    q.Set(FeaJointRecord::X, 1.25f);
    q.Set(FeaJointRecord::Y, 2.5f);
    q.Set(FeaJointRecord::Z, 3.0f);
    q.Set(FeaJointRecord::Storey, std::int16_t{1});
    model::FeaJointResultRecord& f = t.FeaGdep[4];
    for (int row = 1; row <= 6; ++row)
        for (int c = 1; c <= 3; ++c) f.SetStress(c, row, 100.0f * c + row);  // case 3 and rows 1..3 are not taken
    fea::BuildStairModelFromFea();
    const model::StairMeshTables& p = fea::Stairs.Plate;
    ASSERT_EQ(p.StairMeshCount, 2);
    ASSERT_EQ(p.StairJointCount, 5);
    const std::int32_t corners[3][4] = {{0, 0, 0, 0}, {1, 2, 3, 5}, {2, 3, 4, 0}};
    const float thickness[3] = {0, 0.15f, 0.20f};
    const std::int16_t tag[3] = {0, 1, 7};
    for (int m = 1; m <= 2; ++m) {
        const model::StairMeshRecord& r = p.MeshMer[static_cast<std::size_t>(m)];
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.Corner(k), corners[m][k - 1]) << m << " " << k;
        EXPECT_EQ(r.Get(model::StairMeshRecord::Thickness), thickness[m]) << m;
        EXPECT_EQ(r.Get(model::StairMeshRecord::Storey), tag[m]) << m;
        EXPECT_EQ(r.Get(model::StairMeshRecord::SlabIndex), m) << m;
        EXPECT_EQ(r.Get(model::StairMeshRecord::StairGroup), m) << m;
    }
    // Group and slab of the numbered joints 1..5 (joints 2..6).
    const std::int16_t group[6] = {0, 1, 2, 2, 2, 1};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(p.KoorMer[static_cast<std::size_t>(k)].Get(model::StairJointRecord::StairGroup), group[k]) << k;
        EXPECT_EQ(p.KoorMer[static_cast<std::size_t>(k)].Get(model::StairJointRecord::SlabNumber), group[k]) << k;
    }
    const model::StairJointRecord& r = p.KoorMer[3];
    EXPECT_EQ(r.Get(model::StairJointRecord::X), 1.25f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Y), 2.5f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Z), 3.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Storey), 1);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment11G), 104.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment11Q), 204.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment22G), 105.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment22Q), 205.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment12G), 106.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Moment12Q), 206.0f);
    EXPECT_EQ(r.Get(model::StairJointRecord::Flags), 0);
    EXPECT_EQ(r.Get(model::StairJointRecord::DeflectionG), 0.0f);
}

// The stair section design on hand-worked cases (C25/S420-like values).
TEST(StairDesignTest, CoverMinimumAndZeroMomentCases) {
    fea::StairDesignInputs in;
    in.Fck = 250, in.Fyk = 4200, in.ConcreteCover = 3, in.SlabClearCover = 2, in.MinRatio = 0.002;
    in.SteelFactor = 1.15, in.ConcreteDivisor = 1.5, in.DeadLoadFactor = 1.4, in.LiveLoadFactor = 1.6;
    // A zero moment needs nothing; 1e-6 t·m the minimum: 0.002 x 100 x (15 - 2) = 2.6 cm2.
    EXPECT_EQ(fea::DesignStairSlabSection(100, 15, 0, in), 0.0);
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 15, 1e-6, in), 2.6, 1e-6);
    // The cover: h = 80 takes the concrete cover (d 77), h = 80.5 takes 5 (d 75.5).
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 80, 1e-6, in), 0.002 * 100 * 77, 1e-4);
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 80.5, 1e-6, in), 0.002 * 100 * 75.5, 1e-4);
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 20, 1e-6, in), 0.002 * 100 * 18, 1e-4);
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 20.5, 1e-6, in), 0.002 * 100 * 17.5, 1e-4);
    // d below 4: nothing.
    EXPECT_EQ(fea::DesignStairSlabSection(100, 5.9, 1, in), 0.0);
    // 2 t·m on 15 cm: m = 200000 / (166.7 x 100 x 169) = 0.0710, w = 0.85 - sqrt(0.7225 - 0.1207) = 0.0742,
    // rho = 0.0742 x 166.7 / 3652 = 0.003387 (above 12 / fyd = 0.003286), As = 0.003387 x 1300 = 4.40 cm2.
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 15, 2, in), 4.40, 0.01);
    // The remaining branches, worked by hand on 15 cm (d 13, c 2):
    // - a small need: 1 t·m gives rho 0.0016555 < 12 / fyd = 0.0032857, so
    //   As = 100 x 13 x 1.3 x rho = 2.798 (above Asmin 2.6);
    // - compression bars beyond Mlim = 100 x 13² / Klim = 5.701 t·m: 8 t·m gives
    //   omega fcd / fyd x 1300 + (800000 - 570142) / (11 x 3652.2) = 19.655, and
    //   50 t·m is capped at 0.02 x 100 x 13 = 26 (never "insufficient");
    // - the ACI rule (phi 0.9, no material factors): 2 t·m gives a = 0.831,
    //   As = 200000 / (0.9 x 4200 x (13 - 0.415)) = 4.204; 30 t·m passes amax 4.875
    //   and gives 24.666 + 48.466 = 73.131, beyond the 0.02 cap.
    struct Hand {
        int code;
        double moment, as;
    };
    for (const Hand& c : {Hand{0, 1, 2.798}, Hand{0, 8, 19.655}, Hand{0, 50, 26.0}, Hand{3, 2, 4.204}, Hand{3, 30, 73.131}}) {
        fea::StairDesignInputs aci = in;
        aci.CodeIndex = c.code;
        aci.FlexureFactor = 0.9;
        EXPECT_NEAR(fea::DesignStairSlabSection(100, 15, c.moment, aci), c.as, 0.002) << c.code << " " << c.moment;
    }
    // The joint values: factored moments signed, areas for the magnitude with the thickness memory.
    double memory = 0;
    const fea::StairJointMoments m{-1.0, -0.25, 0.5, 0.5};
    EXPECT_NEAR(fea::StairJointValue(m, 1, 15, memory, in), -1.8, 1e-9);
    EXPECT_NEAR(fea::StairJointValue(m, 2, 15, memory, in), 1.5, 1e-9);
    EXPECT_EQ(memory, 0);
    EXPECT_NEAR(fea::StairJointValue(m, 4, 15, memory, in), fea::DesignStairSlabSection(100, 15, 1.8, in), 1e-9);
    EXPECT_EQ(memory, 15);
    EXPECT_NEAR(fea::StairJointValue(m, 5, 0, memory, in), fea::DesignStairSlabSection(100, 15, 1.5, in), 1e-9);
}

// The stair design takes the slabs' own classes from the project text (the
// frame's are 3 and 2 here) and the cover of the longitudinal bars from
// option 10.1, not the columns' 12.1: a slab thicker than 20 cm shows that
// cover in its effective depth.
class StairSlabClassTest : public FeaReportTest {
protected:
    bool FeaRun() const override { return false; }
    void Adjust(demo::BuildingSpec& spec) const override {
        spec.floorConcreteClass = 4;
        spec.floorSteelClass = 3;
    }
};

TEST_F(StairSlabClassTest, TheStairDesignTakesTheSlabClassesAndTheBarCover) {
    ASSERT_EQ(model::Model.FloorConcreteClass, 4);
    ASSERT_EQ(model::Model.FloorSteelClass, 3);
    ASSERT_NE(model::Model.BeamColumnConcreteClass, 4);
    const fea::StairDesignInputs in = fea::StairDesignInputsOfProject();
    EXPECT_EQ(in.Fck, common::ConcreteStrength(4));
    EXPECT_EQ(in.Fyk, common::SteelStrength(3));
    EXPECT_NE(in.Fck, common::ConcreteStrength(model::Model.BeamColumnConcreteClass));
    ASSERT_NE(model::Options.Value[10][1], model::Options.Value[12][1]);
    EXPECT_EQ(in.ConcreteCover, model::Options.Value[10][1]);
    EXPECT_EQ(in.SlabClearCover, model::Options.Value[9][1]);
    // 1e-6 t·m on 25 cm gives the minimum on d = 25 - c.
    EXPECT_NEAR(fea::DesignStairSlabSection(100, 25, 1e-6, in), in.MinRatio * 100 * (25 - model::Options.Value[10][1]), 1e-4);
}

// Each reinforcement picture designs with the project's values as they
// stand when it is drawn, not with those of an earlier picture or project:
// larger covers (and a larger least ratio) raise the legend's classes.
TEST_F(StairSlabClassTest, EachPictureDesignsWithTheValuesItFinds) {
    ASSERT_GT(fea::Stairs.Plate.StairMeshCount, 0);
    fea::SetUpStairView(1, 1);
    const auto legend = [] {
        fea::StairPictures.StairViewKind = 4;
        fea::BuildStairPictureList(1, 1);
        return fea::StairPictures.StairPaletteValues;
    };
    const std::array<float, 11> before = legend();
    ASSERT_GT(before[10], 0.0f);
    model::Options.Value[9][1] += 1;
    model::Options.Value[10][1] += 1;
    model::Options.Value[9][2] *= 2;
    const std::array<float, 11> after = legend();
    EXPECT_GT(after[10], before[10]);
    fea::StairPictures.StairViewKind = 0;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

TEST(StairBandsTest, TenLevelsRefinementZeroLevelAndBandPolygons) {
    // All values 0: the fixed levels, no refinement, every element in band 5.
    const fea::StairLevels zero = fea::StairBandLevels({0, 0, 0}, 1);
    EXPECT_TRUE(zero.NoValues);
    const float expected[11] = {0, -0.9f, -0.7f, -0.5f, -0.3f, -0.1f, 0.1f, 0.3f, 0.5f, 0.7f, 1.0f};
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(zero.L[k], expected[k], 1e-6) << k;
    EXPECT_EQ(fea::BandOf(zero, 0), 5);
    // All 3: levels 0.6 .. 6.3 with every value on level 5. Nothing is
    // counted, the total is taken as 1 and the pass runs on shares of 0:
    // lo = hi = 1, L10 = L1 + 0.3 = 0.9, and 3 lies above it, in band 9.
    for (const int kind : {1, 4}) {
        const fea::StairLevels equal = fea::StairBandLevels({3, 3, 3}, kind);
        EXPECT_NEAR(equal.L[1], 0.6f, 1e-5) << kind;
        EXPECT_NEAR(equal.L[10], 0.9f, 1e-5) << kind;
        EXPECT_EQ(fea::BandOf(equal, 3), 9) << kind;
    }
    // Values 0..10: step 1, the first level 1, the last 10.5.
    std::vector<float> spread;
    for (int k = 0; k <= 10; ++k) spread.push_back(static_cast<float>(k));
    const fea::StairLevels one = fea::StairBandLevels(spread, 4);
    EXPECT_LT(one.L[1], one.L[10]);  // one pass over the spread values
    for (int k = 2; k <= 10; ++k) EXPECT_GT(one.L[k], one.L[k - 1]) << k;
    // Crowded moments are refined until no interval holds more than 80 %.
    std::vector<float> crowded;
    for (int k = 0; k < 90; ++k) crowded.push_back(1.0f + 0.001f * static_cast<float>(k));
    for (int k = 0; k < 10; ++k) crowded.push_back(-5.0f + static_cast<float>(k));
    const fea::StairLevels refined = fea::StairBandLevels(crowded, 1);
    int inside = 0, total = 0;
    for (int j = 1; j <= 9; ++j) {
        int n = 0;
        for (float v : crowded) n += refined.L[j] < v && v < refined.L[j + 1] ? 1 : 0;
        inside = std::max(inside, n);
        total += n;
    }
    EXPECT_LE(inside, 0.8 * std::max(total, 1) + 1e-9);
    EXPECT_GT(refined.L[1], 0.0f);  // zoomed towards the crowd near 1
    // A range spanning 0 gets one level exactly 0 (or keeps one within 0.01 of it).
    std::vector<float> across;
    for (int k = -10; k <= 13; ++k) across.push_back(0.1f * static_cast<float>(k) + 0.013f);
    const fea::StairLevels spans = fea::StairBandLevels(across, 4);
    ASSERT_LT(spans.L[1], 0.0f);
    ASSERT_GT(spans.L[10], 0.0f);
    int zeros = 0, near = 0;
    for (int k = 1; k <= 10; ++k) zeros += spans.L[k] == 0.0f ? 1 : 0, near += std::fabs(spans.L[k]) <= 0.01f ? 1 : 0;
    EXPECT_EQ(near, 1);
    EXPECT_LE(zeros, 1);
    // An element in one band is one polygon of its own corners; one across
    // two bands gives two polygons whose crossings lie on the level.
    const std::vector<fea::BandPoint> same = fea::SplitIntoBands(zero, {0, 0.01f, 0.02f, 0.03f});
    ASSERT_EQ(same.size(), 5u);
    EXPECT_EQ(same.back().Edge, -1);
    EXPECT_EQ(same.back().Value, 5);
    const std::vector<fea::BandPoint> two = fea::SplitIntoBands(zero, {0, 0.2f, 0.2f, 0});
    int polygons = 0;
    for (const fea::BandPoint& p : two) polygons += p.Edge == -1 ? 1 : 0;
    EXPECT_EQ(polygons, 2);
    for (const fea::BandPoint& p : two) {
        if (p.Edge >= 1 && p.T > 0) {
            EXPECT_NEAR(p.T, 0.5, 1e-5);
        }
    }
    // A triangle is banded with its three corners.
    EXPECT_EQ(fea::SplitIntoBands(zero, {0, 0, 0}).size(), 4u);
}

}  // namespace
}  // namespace dralip::test



namespace dralip::test {
namespace {

// The demo run of three storeys (levels 0, 3, 6 and 9 m; one bay of 5 by
// 4 m: plan nodes 1 (0, 0), 2 (5, 0), 3 (0, 4), 4 (5, 4); frame joint
// (s - 1) x 4 + n at the head of storey s over node n, 0 at the base) with
// the L-shaped polygon wall of the top storey at node 4, its foot the frame
// joint of its own node, 13, and the analysed infill walls: the garden wall
// on the ground (storey 0) and the brick walls on the back and right beams
// of storey 2, between the columns of storey 2 (no wall stands on the top
// storey's beams, nor on beams with a wall panel).
class FeaFrameLinesTest : public FeaReportTest {
protected:
    void Adjust(demo::BuildingSpec& spec) const override {
        spec.storeys = 3;
        spec.feaFrameLines = spec.polygonColumns = spec.polygonWall = true;
        spec.infillWalls = spec.infillWallAnalysis = true;
    }
    using Line = fea::FeaJointMapState::MemberLine;
    static void ExpectLine(const Line& l, const std::array<float, 8>& want, const std::string& what) {
        EXPECT_EQ(l.JointA, want[0]) << what;
        EXPECT_EQ(l.JointB, want[1]) << what;
        EXPECT_NEAR(l.XA, want[2], 1e-5) << what;
        EXPECT_NEAR(l.YA, want[3], 1e-5) << what;
        EXPECT_NEAR(l.ZA, want[4], 1e-5) << what;
        EXPECT_NEAR(l.XB, want[5], 1e-5) << what;
        EXPECT_NEAR(l.YB, want[6], 1e-5) << what;
        EXPECT_NEAR(l.ZB, want[7], 1e-5) << what;
    }
};

// The wall's outline about node 4, N = (5, 4), in cm: (12.5, 12.5),
// (12.5, -187.5), (-12.5, -187.5), (-12.5, -12.5), (-287.5, -12.5),
// (-287.5, 12.5) and the closing point: n = 7, 300 x 200 cm, so its
// corners stand up. Nearest other corners: 1-4 35.4 cm, 2-3 25, 5-6 25, all
// below 50, so corners 1 and 4 take (0, 0), 2 and 3 (0, -187.5), 5 and 6
// (-287.5, 0): V1 = V4 = (5, 4), V2 = V3 = (5, 2.125), V5 = V6 = (2.125, 4).
// For k = 1 to 5 the upright (13, 12) at Vk from 6 to 9 m, the foot line
// (13, 13) Vk to Vk+1 at 6 m and the head line (12, 12) at 9 m; no top shift
// (its node's foot offsets are 0).
TEST_F(FeaFrameLinesTest, ThePolygonWallStandsOnItsMergedCorners) {
    ASSERT_EQ(model::Model.ColumnTotal, 12);
    std::vector<const Line*> got;
    for (const Line& l : fea::FeaJoints.Lines)
        if ((l.JointA == 12 || l.JointA == 13) && (l.JointB == 12 || l.JointB == 13)) got.push_back(&l);
    const float v[7][2] = {{}, {5, 4}, {5, 2.125f}, {5, 2.125f}, {5, 4}, {2.125f, 4}, {2.125f, 4}};
    ASSERT_EQ(got.size(), 15u);
    for (int k = 1; k <= 5; ++k) {
        const std::size_t at = 3 * static_cast<std::size_t>(k - 1);
        ExpectLine(*got[at], {13, 12, v[k][0], v[k][1], 6, v[k][0], v[k][1], 9}, "upright " + std::to_string(k));
        ExpectLine(*got[at + 1], {13, 13, v[k][0], v[k][1], 6, v[k + 1][0], v[k + 1][1], 6}, "foot " + std::to_string(k));
        ExpectLine(*got[at + 2], {12, 12, v[k][0], v[k][1], 9, v[k + 1][0], v[k + 1][1], 9}, "head " + std::to_string(k));
    }
}

// The demo's two panels with their own ends, as the start-up reads them
// (levels 0, 3, 6, 9 m; the beams' end levels 0 cm above their storey; the
// panels' joints 0, as the demo's ".SWL" records carry none).
// - Storey 2, front X line: the beam 5-6 from (0, 0) to (5, 0) at 6 m over
//   columns 5 and 6 (tops 6 m); the panel names columns 1 and 2 below them
//   (tops 3 m), so zA = zB = 3 m, not 6: diagonal 1 (5, 0) from (0, 0, 6)
//   to (5, 0, 3), diagonal 2 (0, 6) from (0, 0, 3) to (5, 0, 6); a column at
//   both ends and a panel below: no post, no edge.
// - Storey 3, left Y line: the beam 9-11 from (0, 0) to (0, 4) at 9 m over
//   column 9 (top 9 m) and no column at its far end, the panel naming none:
//   zA = 9 m, zB = the level of the panel's storey 2, 6 m. Diagonal 1 (9, 0)
//   from (0, 0, 9) to (0, 4, 6), diagonal 2 (0, 11) from (0, 0, 9) to
//   (0, 4, 9), the end post (11, 0) from (0, 4, 9) to (0, 4, 6).
// - Storey 3, front X line: the beam 9-10 from (0, 0) to (5, 0) at 9 m with
//   no column at its start and column 10 (top 9 m) at its end, the panel
//   naming none: zA = the level of the panel's storey 2, 6 m, zB = Top(10)
//   = 9 m. Diagonal 1 (9, 0) from (0, 0, 9) to (5, 0, 9), diagonal 2
//   (0, 10) from (0, 0, 6) to (5, 0, 9), the start post (9, 0) from
//   (0, 0, 9) down to (0, 0, 6); no end post, and no edge (panel below).
TEST_F(FeaFrameLinesTest, TheDemoPanelsTakeTheirOwnEndColumnsAndAnOpenEnd) {
    const model::ProjectModel& m = model::Model;
    ASSERT_NEAR(m.ColumnTable[1].V22, 3.0f, 1e-5f);
    ASSERT_NEAR(m.ColumnTable[5].V22, 6.0f, 1e-5f);
    ASSERT_NEAR(m.ColumnTable[9].V22, 9.0f, 1e-5f);
    ASSERT_NEAR(m.ColumnTable[10].V22, 9.0f, 1e-5f);
    struct Case {
        std::int16_t a, b;
        std::vector<std::array<float, 8>> lines;  // the beam's, then its panel's
    };
    const std::vector<Case> cases = {
        {5, 6, {{5, 6, 0, 0, 6, 5, 0, 6}, {5, 0, 0, 0, 6, 5, 0, 3}, {0, 6, 0, 0, 3, 5, 0, 6}}},
        {9, 11, {{9, 11, 0, 0, 9, 0, 4, 9}, {9, 0, 0, 0, 9, 0, 4, 6}, {0, 11, 0, 0, 9, 0, 4, 9}, {11, 0, 0, 4, 9, 0, 4, 6}}},
        {9, 10, {{9, 10, 0, 0, 9, 5, 0, 9}, {9, 0, 0, 0, 9, 5, 0, 9}, {0, 10, 0, 0, 6, 5, 0, 9}, {9, 0, 0, 0, 9, 0, 0, 6}}},
    };
    const std::vector<Line>& lines = fea::FeaJoints.Lines;
    for (const Case& c : cases) {
        std::size_t at = 0;
        while (at < lines.size() && !(lines[at].JointA == c.a && lines[at].JointB == c.b)) ++at;
        ASSERT_LE(at + c.lines.size(), lines.size()) << c.a << "-" << c.b;
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            ExpectLine(lines[at + k], c.lines[k], std::to_string(c.a) + "-" + std::to_string(c.b) + " line " + std::to_string(k));
        // The next line is no more the panel's: its edge is not drawn.
        if (at + c.lines.size() < lines.size()) {
            const Line& next = lines[at + c.lines.size()];
            EXPECT_FALSE(next.JointA == 0 && next.JointB == 0) << c.a << "-" << c.b;
        }
    }
}

// ".Wmem" record 2, the back wall of storey 2: columns 7 (node 3) and 8
// (node 4), both from 3 to 6 m, joints 3 / 7 at side A's foot / head and
// 4 / 8 at side B's, ends (0, 4) and (5, 4): (3, 8) from (0, 4, 3) to
// (5, 4, 6) and (7, 4) from (0, 4, 6) to (5, 4, 3). Record 3, the right
// wall: columns 6 (node 2) and 8, joints 2 / 6 and 4 / 8, ends (5, 0) and
// (5, 4): (2, 8) from (5, 0, 3) to (5, 4, 6) and (6, 4) from (5, 0, 6) to
// (5, 4, 3). They follow the storey-2 pass's column lines, the last of which
// is column 8's upright (4, 8). The garden wall (storey 0) adds none; with
// the wall-effect option 0 no record adds any.
TEST_F(FeaFrameLinesTest, TheWallEffectMembersOfStoreyTwoAddTheirCrossingLines) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::ResultFiles.WallMemberRecordCount, 3);
    const std::vector<std::array<float, 8>> want = {
        {3, 8, 0, 4, 3, 5, 4, 6}, {7, 4, 0, 4, 6, 5, 4, 3}, {2, 8, 5, 0, 3, 5, 4, 6}, {6, 4, 5, 0, 6, 5, 4, 3}};
    const auto crossing = [&](const Line& l) {
        for (const auto& w : want)
            if (l.JointA == w[0] && l.JointB == w[1]) return true;
        return false;
    };
    const std::int32_t keptOption = m.Setting8_10;
    for (const std::int32_t option : {1, 0}) {
        m.Setting8_10 = option;
        fea::BuildMemberLines();
        const std::vector<Line>& lines = fea::FeaJoints.Lines;
        const auto first = std::find_if(lines.begin(), lines.end(), crossing);
        const auto count = std::count_if(lines.begin(), lines.end(), crossing);
        if (option == 0) {
            EXPECT_EQ(count, 0);
            continue;
        }
        ASSERT_EQ(count, 4);
        ASSERT_TRUE(first != lines.begin() && lines.end() - first >= 4);
        ExpectLine(*(first - 1), {4, 8, 5, 4, 3, 5, 4, 6}, "column 8");
        for (std::size_t k = 0; k < 4; ++k) ExpectLine(*(first + static_cast<long>(k)), want[k], "crossing " + std::to_string(k));
    }
    m.Setting8_10 = keptOption;
    fea::BuildMemberLines();
}

// The column pass on the polygon wall (column 12: node kind 3, wall code 3,
// foot 13 at 6 m, head 12 at 9 m, plan point (5, 4)); finite-element joint
// 9 (s) + 3 (gj) + gi + 1 at grid point (2.5 gi, 2 gj) and level 3 s.
// As written: the foot search meets joint 27 at (5, 4, 6), exact; the head
// search from its plan point meets joint 36 at (5, 4, 9), exact. The wall's
// member lines that follow do not move 13 (its uprights at (5, 2.125) and
// (2.125, 4) would take joints 24 and 26): a joint keeps its first match.
// Moved: joints 27 and 36 stand 0.3 m along X, at (5.3, 4), and a joint 37
// at (4.8, 4, 9) is added. The foot search (2 a + h, no distance test):
// joint 27 scores 0.3, no other joint of level 6 lies within 2 m (joint 24 at
// (5, 2) is 2 m off, not below), so 13 -> 27, not exact, candidate 27.
// With the wall code above 0 the head search starts from (5.3, 4, 9): the
// distance test keeps joint 27 (d 3), then joint 33 at (5, 2, 9)
// (h 2.02, d 2.02); joint 36 scores 0 and is exact: 12 -> 36. From the
// record's (5, 4, 9) instead (wall code 0, or a node that is not a polygon):
// joint 33 (h 2, not below the window; d 2), joint 36 (score 0.3), joint 37
// (score 0.2), none exact: 12 -> 37.
TEST_F(FeaFrameLinesTest, ThePolygonWallsHeadIsSoughtAboveItsFootsCandidate) {
    model::ProjectModel& m = model::Model;
    const std::vector<std::int32_t>& map = fea::FeaJoints.JointMap;
    ASSERT_GT(map.size(), 13u);
    EXPECT_EQ(map[13], 27);
    EXPECT_EQ(map[12], 36);

    model::FeaModelTables& t = model::FeaModel;
    ASSERT_EQ(t.FeaJointCount, 36);
    const model::FeaModelTables kept = t;
    for (const std::size_t k : {27u, 36u}) t.KoorG[k].Set(FeaJointRecord::X, 5.3f);
    FeaJointRecord extra = t.KoorG[36];
    extra.Set(FeaJointRecord::X, 4.8f);
    t.KoorG.push_back(extra);
    t.FeaJointCount = 37;
    const std::int32_t node = m.ColumnTable[12].Number % m.ColumnDivisor;
    const std::int16_t keptFlag = model::PreparedMembers.Columns[12].WallDirection;
    const int keptKind = m.NodeTable[node].Kind;
    struct Case {
        int kind;
        std::int16_t wallFlag;
        std::int32_t foot, head;
    };
    for (const Case& c : {Case{3, keptFlag, 27, 36}, Case{3, 0, 27, 37}, Case{1, keptFlag, 27, 37}}) {
        m.NodeTable[node].Kind = c.kind;
        model::PreparedMembers.Columns[12].WallDirection = c.wallFlag;
        fea::BuildFeaJointMap(FrameJoints());
        EXPECT_EQ(map[13], c.foot) << c.kind << "/" << c.wallFlag;
        EXPECT_EQ(map[12], c.head) << c.kind << "/" << c.wallFlag;
    }
    m.NodeTable[node].Kind = keptKind;
    model::PreparedMembers.Columns[12].WallDirection = keptFlag;
    t = kept;
    fea::BuildFeaJointMap(FrameJoints());
}

}  // namespace
}  // namespace dralip::test
