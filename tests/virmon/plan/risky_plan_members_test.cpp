// The risky-building plan's circular columns, openings and wall panels
// drawn from their stored outline. The plan fits the building to the
// picture; the expected pixels follow from the fitted scale s and offsets.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <string>

#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_fields.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_records.h"

namespace virmon {
namespace {

using namespace plantest;

class RiskyPlanMembersTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        plan.AttachRecorder(&rec);
        common::Materials.SeismicCodeIndex = 3;
    }
    void TearDown() override {
        ForgetPlanRecords();
        rt::CloseAll();
        PlanTest::TearDown();
    }
    static double Near(double v) { return std::nearbyint(v); }
    // Whether a polygon with these pixel corners was drawn.
    bool HasPolygon(const std::vector<double>& corners) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.coords.size() >= corners.size() && std::equal(corners.begin(), corners.end(), r.coords.begin())) return true;
        return false;
    }
    const DeferredLabel* Label(const std::string& text) {
        for (int k = 1; k <= PlanView.DeferredLabelCount; ++k)
            if (PlanView.DeferredLabels[k].Text == text) return &PlanView.DeferredLabels[k];
        return nullptr;
    }
    testing_support::TempFolder dir;
};

TEST_F(RiskyPlanMembersTest, AHollowCircularColumnShowsItsCoreAndItsLabelBesideIt) {
    SetNode(1, 2, 1);  // (5, 0)
    Model.NodeTable[1].Kind = 2;
    SetColumn(1, 1, 1, 50);
    Model.ColumnTable[1].SizeY = 30;  // the core: depth below width
    PlanMembers.Columns[1].CircleMark = 2;
    DrawRiskyBuildingPlan(1);
    const double s = PlanScale(), R = std::clamp(s / 5, 11.0, 72.0);
    ASSERT_GT(s, 8);
    // Centre floor((5 + ox) s), floor((0 + oy) s); radius nearest(50 s / 200),
    // core nearest(30 s / 200) filled in palette 4 (circle mark 2).
    const double px = std::floor((5 + PlanOffsetX()) * s), py = std::floor(PlanOffsetY() * s);
    const double r = Near(s * 50 / 200), ri = Near(s * 30 / 200);
    std::vector<std::pair<double, gui::Color>> circles;
    for (const gui::DrawRecord& c : rec.OfKind(gui::DrawKind::Circle)) {
        EXPECT_EQ(c.coords[0], px);
        EXPECT_EQ(c.coords[1], py);
        circles.push_back({c.coords[2], c.colour});
    }
    const std::vector<std::pair<double, gui::Color>> expected = {
        {r, gui::RGB(240, 208, 208)}, {ri, gui::QBColor(4)}, {ri, gui::RGB(255, 144, 144)}, {r, gui::RGB(255, 144, 144)}};
    EXPECT_EQ(circles, expected);
    const DeferredLabel* l = Label("S" + common::ElementName(101, 100));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->X, Near(px + r + 0.5 * R));
    EXPECT_EQ(l->Y, Near(py + r + R));
}

TEST_F(RiskyPlanMembersTest, OpeningsOfABeamAndOfAFurtherLineMember) {
    // Beam 1 on y = 0 from x = 0 to 5, 30 cm wide: half widths 0.15 + 0.02.
    // Its opening from 1 m to 2.5 m: corners (1, 0.17), (2.5, 0.17),
    // (2.5, -0.17), (1, -0.17). Entry 2 is a further line member (above the
    // beam count) on y = 4: its host number is 2 - 1 + 27000.
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    SetBeam(2, 1, 2002, 1001, 1002, 30, 50);
    Model.BeamCount = 1;
    const int openings[3][4] = {{1, 1, 100, 150}, {27001, 1, 200, 100}, {1, 2, 300, 50}};
    for (int k = 0; k < 3; ++k) {
        Model.OpeningTable[k + 1].V1 = static_cast<int16_t>(openings[k][0]);
        Model.OpeningTable[k + 1].V2 = static_cast<uint8_t>(openings[k][1]);
        Model.OpeningTable[k + 1].V3 = static_cast<int16_t>(openings[k][2]);
        Model.OpeningTable[k + 1].V4 = static_cast<int16_t>(openings[k][3]);
    }
    DrawRiskyBuildingPlan(1);
    const double s = PlanScale();
    // The corners S + h (cos(a + 1.5708), sin(a + 1.5708)) and S + h (cos(a +
    // 4.712), sin(a + 4.712)) with a = 0: the constants are not exact
    // quarter turns, so x moves by a few millionths of h.
    const auto px = [&](double x) { return Near((x + PlanOffsetX()) * s); };
    const auto py = [&](double y) { return Near((y + PlanOffsetY()) * s); };
    const auto band = [&](double x1, double x2, double y) {
        const double h = 0.17;
        return std::vector<double>{px(x1 + h * std::cos(1.5708)), py(y + h * std::sin(1.5708)),
                                   px(x2 + h * std::cos(1.5708)), py(y + h * std::sin(1.5708)),
                                   px(x2 + h * std::cos(4.712)),  py(y + h * std::sin(4.712)),
                                   px(x1 + h * std::cos(4.712)),  py(y + h * std::sin(4.712))};
    };
    EXPECT_TRUE(HasPolygon(band(1, 2.5, 0))) << rec.Dump();
    EXPECT_TRUE(HasPolygon(band(2, 3, 4))) << rec.Dump();
    // An opening of a masonry panel (kind 2) is not drawn in a beam.
    EXPECT_FALSE(HasPolygon(band(3, 3.5, 0)));
    // From index 6 on, only masonry panels show openings.
    rec.Clear();
    common::Materials.SeismicCodeIndex = 6;
    DrawRiskyBuildingPlan(1);
    EXPECT_FALSE(HasPolygon(band(1, 2.5, 0)));
}

TEST_F(RiskyPlanMembersTest, APanelIsFilledFromItsStoredOutlineInTheOrderOneThreeFourTwo) {
    SetBeam(1, 1, 2001, 1001, 1002, 30, 50);
    Model.BeamTable[1].V15 = 1;  // a wall panel
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    model::BeamRecord r;
    using BR = model::BeamRecord;
    r.Set(BR::OutlineStoredX1, 0.0f), r.Set(BR::OutlineStoredY1, 0.25f);
    r.Set(BR::OutlineStoredX2, 0.0f), r.Set(BR::OutlineStoredY2, -0.25f);
    r.Set(BR::OutlineStoredX3, 5.0f), r.Set(BR::OutlineStoredY3, 0.25f);
    r.Set(BR::OutlineStoredX4, 5.0f), r.Set(BR::OutlineStoredY4, -0.25f);
    rt::Put(model::BeamFileNo, 1, r);
    DrawRiskyBuildingPlan(1);
    const double s = PlanScale();
    const auto px = [&](double x) { return std::floor((x + PlanOffsetX()) * s); };
    const auto fy = [&](float y) { return std::floor((y + PlanOffsetY()) * s); };
    EXPECT_TRUE(HasPolygon({px(0), fy(0.25f), px(5), fy(0.25f), px(5), fy(-0.25f), px(0), fy(-0.25f)})) << rec.Dump();
}

}  // namespace
}  // namespace virmon
