// The project values behind the storey plan's member details, from demo
// projects read through the real readers: the beams' end codes give the
// release symbols (-2 a circle with a cross, -1000 a circle, below -1000
// "@"), the flags word's bit 0 greys a beam's edges and a column's label,
// and the ZUR wraps of ".SMX" outline the wrapped columns, whose project
// ZUR codes add " @ZUR" to their labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"
#include "virmon/plan/plan_view.h"
#include "common/helpers/member_labels_state.h"

namespace virmon {
namespace {

class DemoPlanMemberCodes : public plantest::PlanTest {
protected:
    void TearDown() override {
        ForgetPlanRecords();
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    // Reads the demo, opens its result files and prepares the members as the
    // start-up does.
    void Open(std::vector<std::string> args) {
        rt::CloseAll();
        ForgetPlanRecords();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, std::move(args)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        MarkBeamsWithResults();
    }
    // The storey-1 beams drawn at `scale` px/m with the start of `beam` in view.
    void DrawBeams(double scale, std::int32_t beam) {
        const float* px = model::PreparedMembers.Beams[beam].OutlineX;
        const float* py = model::PreparedMembers.Beams[beam].OutlineY;
        plantest::SetView(scale, 1 - px[8], 1 - py[8]);
        plan.Cls();
        rec.Clear();
        BuildBeamList(1);
        DrawPlanBeams();
    }
    std::size_t LinesOf(gui::Color c) const {
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) n += r.colour == c ? 1 : 0;
        return n;
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoPlanMemberCodes, EndCodesAndStiffnessFlagsComeFromTheProject) {
    struct Case {
        bool details;
        std::size_t circles, partialSymbols;
        bool greyEdges, greyLabel;
    };
    // The plain demo has fixed ends and no flags; --plan-details gives a
    // cracked start (circle and cross) and a partial-fixity end ("@") to the
    // first front beam, a pinned start (circle) to the second, and the
    // stiffness-reduced bit to the first Y beam and the first column.
    for (const Case& c : {Case{false, 0, 0, false, false}, Case{true, 2, 1, true, true}}) {
        SCOPED_TRACE(c.details ? "--plan-details" : "plain");
        Open(c.details ? std::vector<std::string>{"--plain", "--plan-details"} : std::vector<std::string>{"--plain"});
        const model::ProjectModel& m = model::Model;
        // The storey's first plain beam and first column.
        std::int32_t beam = 0, column = 0;
        for (std::int32_t i = m.BeamCount; i >= 1; --i)
            if (m.BeamTable[i].Number / m.BeamDivisor == 1 && m.BeamTable[i].V15 == 0 && m.BeamTable[i].V16 == 0 &&
                m.BeamTable[i].ProfileNumber == 0)
                beam = i;
        for (std::int32_t i = m.ColumnCount; i >= 1; --i)
            if (m.ColumnTable[i].Number / m.ColumnDivisor == 1) column = i;
        ASSERT_GT(beam, 0);
        ASSERT_GT(column, 0);
        if (c.details) {
            EXPECT_EQ(m.BeamTable[beam].V10, demo::PlanDetailCrackedEnd);
            EXPECT_EQ(m.BeamTable[beam].V11, demo::PlanDetailPartialEnd);
        }
        plan.AttachRecorder(&rec);
        DrawBeams(40, beam);
        const auto circles = rec.OfKind(gui::DrawKind::Circle);
        std::size_t released = 0;
        for (const gui::DrawRecord& r : circles) released += r.coords.size() >= 3 && r.coords[2] == 2 ? 1 : 0;
        EXPECT_EQ(released, c.circles) << rec.Dump();
        const auto texts = rec.Texts();
        EXPECT_EQ(static_cast<std::size_t>(std::count(texts.begin(), texts.end(), std::string("@"))), c.partialSymbols);
        EXPECT_EQ(LinesOf(gui::RGB(176, 176, 176)) > 0, c.greyEdges);

        if (const char* grab = std::getenv("ZOV_PLAN_GRAB"); grab && c.details) plan.SavePicture(grab);
        // No symbol at all at 5 px/m.
        DrawBeams(5, beam);
        EXPECT_EQ(rec.Count(gui::DrawKind::Circle), 0u);

        // The first column's label is grey (palette 7) when its flag is set.
        plantest::SetView(40, 1, 1);
        rec.Clear();
        DrawMemberMarks(1);
        const std::string label = "S" + std::to_string(m.ColumnTable[column].Number);
        bool found = false, grey = false;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == label) {
                found = true;
                grey = r.colour == gui::QBColor(7);
            }
        EXPECT_TRUE(found) << label;
        EXPECT_EQ(grey, c.greyLabel);
    }
}

TEST_F(DemoPlanMemberCodes, AJacketedMasonryPanelShowsItsCoatsAsSideStrips) {
    // The demo's masonry panel on the top storey has coats of 3 and 5 cm.
    Open({});
    const model::ProjectModel& m = model::Model;
    std::int32_t panel = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && panel == 0; ++i)
        if (m.BeamTable[i].V25 == 305) panel = i;
    ASSERT_GT(panel, 0);
    // The demo writes no wall record for this panel, so the record preparation
    // made it a plain beam; it is a panel again for the plan here.
    model::Model.BeamTable[panel].V15 = 1;
    const std::int32_t storey = m.BeamTable[panel].Number / m.BeamDivisor;
    plan.AttachRecorder(&rec);
    auto strips = [&]() {
        const float* px = model::PreparedMembers.Beams[panel].OutlineX;
        const float* py = model::PreparedMembers.Beams[panel].OutlineY;
        plantest::SetView(100, 1 - px[8], 1 - py[8]);
        rec.Clear();
        BuildBeamList(storey);
        DrawPlanBeams();
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) n += r.colour == gui::RGB(240, 240, 240);
        return n;
    };
    EXPECT_EQ(strips(), 2u);
    // The coat code shares its value with the flags word of other members:
    // an odd code does not grey the panel.
    EXPECT_EQ(LinesOf(gui::RGB(176, 176, 176)), 0u);
    model::Model.BeamTable[panel].V25 = 5;  // one coat only
    EXPECT_EQ(strips(), 1u);
    model::Model.BeamTable[panel].V25 = 0;
    EXPECT_EQ(strips(), 0u);
}

TEST_F(DemoPlanMemberCodes, AShearWallOfTheColumnTableIsOfferedForEdgeWallEditing) {
    // The demo's L-shaped polygon wall stands within the critical wall height.
    Open({"--polygon-wall"});
    const model::ProjectModel& m = model::Model;
    const std::int32_t wall = m.ColumnTotal;  // the polygon column, appended last
    const std::int32_t storey = m.ColumnTable[wall].Number / m.ColumnDivisor;
    const std::string label = "S" + std::to_string(m.ColumnTable[wall].Number);
    common::MemberLabels.EdgeWallMode = 1;
    common::MemberLabels.EdgeWallStorey = storey;
    plan.AttachRecorder(&rec);
    auto shown = [&](const std::string& text) {
        rec.Clear();
        DrawMemberMarks(storey);
        const auto texts = rec.Texts();
        return std::count(texts.begin(), texts.end(), text) > 0;
    };
    // The wall's node 100 pixels in from the top left corner.
    const std::int32_t node = m.ColumnTable[wall].Number - storey * m.ColumnDivisor;
    const double nx = common::AxisCrossX(m.NodeTable[node].XAxisId, m.NodeTable[node].YAxisId);
    const double ny = common::AxisCrossY(m.NodeTable[node].XAxisId, m.NodeTable[node].YAxisId);
    plantest::SetView(40, 2.5 - nx, 2.5 - ny);
    EXPECT_TRUE(shown(label)) << rec.Dump();  // not marked yet: an ordinary column label
    MarkColumnWalls();
    EXPECT_GT(PlanMembers.Columns[wall].WallKind, 0);
    EXPECT_GT(PlanMembers.Columns[wall].WallMark, 0);
    for (std::int32_t c = 1; c < wall; ++c) {
        if (m.ColumnTable[c].Number / m.ColumnDivisor != storey) continue;
        EXPECT_EQ(PlanMembers.Columns[c].WallMark, 0) << c;
    }
    // Offered: its edge-wall group follows, the diaphragm block the edge
    // search takes it in: the demo's building is one block a storey, so the
    // wall's is the analysis row of its storey, the storey's own number.
    EXPECT_EQ(m.ColumnTable[wall].DiaphragmCopy, storey);
    EXPECT_TRUE(shown(label + "-" + std::to_string(storey))) << rec.Dump();
    common::MemberLabels.EdgeWallMode = 0;
    EXPECT_TRUE(shown(label));
}

TEST_F(DemoPlanMemberCodes, WrappedColumnsGetTheWrapOutline) {
    // The existing building wraps its first-storey columns with ZUR.
    Open({"--existing"});
    const model::ProjectModel& m = model::Model;
    std::int32_t wrapped = 0;
    MarkWrappedColumns();
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) wrapped += PlanMembers.Columns[i].Wrapped;
    ASSERT_GT(wrapped, 0);
    EXPECT_EQ(PlanMembers.Columns[1].Wrapped, m.ColumnTable[1].Number / m.ColumnDivisor == 1 ? 1 : 0);
    plan.AttachRecorder(&rec);
    auto outlines = [&](double scale, int width) {
        plantest::SetView(scale, 1, 1);
        plan.Cls();
        rec.Clear();
        DrawPlanColumns(1);
        std::size_t n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            n += r.colour == 0 && r.width == width ? 1 : 0;
        return n;
    };
    // Above 70 px/m a 1-pixel black outline; above 200 a 3-pixel one under it.
    const std::size_t thinAt80 = outlines(80, 1);
    EXPECT_GT(thinAt80, 0u);
    EXPECT_EQ(outlines(70, 1), 0u);
    EXPECT_GT(outlines(250, 3), 0u);
    // The project text keeps the wraps as the members' ZUR codes: their labels say so.
    plantest::SetView(40, 1, 1);
    rec.Clear();
    DrawMemberMarks(1);
    const auto texts = rec.Texts();
    const std::string column = "S" + std::to_string(m.ColumnTable[1].Number);
    EXPECT_GE(std::count(texts.begin(), texts.end(), column + " @ZUR"), 1) << column;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), column), 0);
    std::int32_t wrappedBeams = 0;
    for (const std::string& t : texts) wrappedBeams += t.rfind("K", 0) == 0 && t.find(" @ZUR") != std::string::npos;
    EXPECT_GT(wrappedBeams, 0);
    // Marks cleared (no ".SMX"): no outline.
    rt::CloseAll();
    MarkWrappedColumns();
    EXPECT_EQ(PlanMembers.Columns[1].Wrapped, 0);
    EXPECT_EQ(outlines(80, 1), 0u);
}

// A beam's two-part code, value 24 after its profile number, above 100
// greys its edges: a beam with the demo's steel beam's code (end kind 1 at
// both ends, 101) has them, with 100 it has not, and a panel beam's
// behaviour factor (value 22) is no such code. A panel beam numbered on another
// storey shows on its wall's storey only when the wall ends with its panel
// (no member above in ".SWL") and its value 26 is 0.
TEST_F(DemoPlanMemberCodes, ABeamsCodeGreysItsEdgesAndAPanelsWallStateListsItOnItsWallsStorey) {
    Open({});
    model::ProjectModel& m = model::Model;
    std::int32_t steel = 0;
    for (std::int32_t i = 1; i <= m.BeamCount && steel == 0; ++i)
        if (m.BeamTable[i].ProfileNumber > 0) steel = i;
    ASSERT_GT(steel, 0);
    ASSERT_EQ(m.BeamTable[steel].V24, 101);
    std::int32_t top = 0, lower = 0;
    for (std::int32_t i = 1; i <= m.BeamCount; ++i) {
        if (m.BeamTable[i].V15 == 0 || m.BeamTable[i].Number / m.BeamDivisor != 1) continue;
        const std::int32_t r = PlanBeamRecord(i).PanelRecord;
        if (r < 1) continue;
        if (PanelRecordState(r) == 0 && top == 0) top = i;
        if (PanelRecordState(r) > 0 && lower == 0) lower = i;
    }
    ASSERT_GT(top + lower, 0);
    const std::int32_t panel = top > 0 ? top : lower;
    plan.AttachRecorder(&rec);
    const gui::Color grey = gui::QBColor(8);
    // The panel of storey 1 with the steel beam's code, read from the
    // project text, then with 100; its behaviour factor leaves the edges.
    DrawBeams(40, panel);
    const std::size_t plain = LinesOf(grey);
    m.BeamTable[panel].BehaviourFactor = 100.5f;
    DrawBeams(40, panel);
    EXPECT_EQ(LinesOf(grey), plain);
    m.BeamTable[panel].V24 = m.BeamTable[steel].V24;
    DrawBeams(40, panel);
    EXPECT_EQ(LinesOf(grey), plain + 2);
    m.BeamTable[panel].V24 = 100;
    DrawBeams(40, panel);
    EXPECT_EQ(LinesOf(grey), plain);

    auto listed = [](std::int32_t beam) {
        for (int k = 1; k <= PlanBeamList.Count; ++k)
            if (PlanBeamList.Beam[k] == beam) return true;
        return false;
    };
    for (const std::int32_t b : {top, lower}) {
        if (b == 0) continue;
        SCOPED_TRACE(b == top ? "the wall ends with the panel" : "a panel above");
        const std::int32_t wallStorey = PanelRecordStorey(PlanBeamRecord(b).PanelRecord);
        ASSERT_GE(wallStorey, 0);
        // Numbered two storeys away, far from the wall's level.
        const std::int32_t away = wallStorey + 2 <= m.StoreyCount ? wallStorey + 2 : wallStorey - 2;
        ASSERT_GE(away, 0);
        m.BeamTable[b].Number = away * m.BeamDivisor + m.BeamTable[b].Number % m.BeamDivisor;
        m.BeamTable[b].V26 = 0;
        BuildBeamList(wallStorey);
        EXPECT_EQ(listed(b), b == top);
        m.BeamTable[b].V26 = 1;
        BuildBeamList(wallStorey);
        EXPECT_FALSE(listed(b));
    }
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(DemoPlanMemberCodes, AReleasedStartsCircleStandsOffTheSupportFaceOfTheBeamsRecord) {
    // The first plain beam of storey 1 has a cracked start (-2, a circle).
    Open({"--plain", "--plan-details"});
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t i = m.BeamCount; i >= 1; --i)
        if (m.BeamTable[i].Number / m.BeamDivisor == 1 && m.BeamTable[i].V15 == 0 && m.BeamTable[i].V16 == 0 &&
            m.BeamTable[i].ProfileNumber == 0)
            beam = i;
    ASSERT_GT(beam, 0);
    ASSERT_EQ(m.BeamTable[beam].V10, demo::PlanDetailCrackedEnd);
    ASSERT_EQ(m.BeamTable[beam].FaceOffset, 0);  // centred on its axis: no sideways move
    ASSERT_NEAR(model::PreparedMembers.Beams[beam].AxisAngle, 0, 1e-6);  // along +x
    plan.AttachRecorder(&rec);
    auto startCircleOffset = [&]() {
        DrawBeams(40, beam);
        const double x1 = std::floor(ToPixelX(model::PreparedMembers.Beams[beam].OutlineX[8]));
        double nearest = 1e9;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
            if (r.coords.size() >= 3 && r.coords[2] == 2 && std::fabs(r.coords[0] - x1) < std::fabs(nearest))
                nearest = r.coords[0] - x1;
        return nearest;
    };
    // The demo's record puts the start face at the face of the 30 cm
    // column, 0.15 m from the axis crossing: (0.15 + 0.2) x 40 = 14 pixels.
    EXPECT_FLOAT_EQ(PlanBeamRecord(beam).FaceStart, 0.15f);
    EXPECT_EQ(startCircleOffset(), 14);
    // With the record's start face at 0.25 m: (0.25 + 0.2) x 40 = 18 pixels.
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(model::BeamRecord::StartSupportInner, 0.25f);
    rt::Put(model::BeamFileNo, beam, r);
    ForgetPlanRecords();
    EXPECT_EQ(startCircleOffset(), 18);
}

}  // namespace
}  // namespace virmon
