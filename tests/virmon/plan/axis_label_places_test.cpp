// Where the plan's axis labels and the level key of the performance legend
// are written, and which label places a white box already covers.

#include <string>
#include <utility>
#include <vector>

#include "common/helpers/materials_state.h"
#include "plan_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/plan/plan_marks.h"

namespace virmon {
namespace {

using namespace plantest;

class AxisLabelPlaces : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Capacity = CapacityState{};
        SetXAxis(1, 0);
        SetXAxis(2, 5);
        SetYAxis(1, 0);
        SetYAxis(2, 4);
        SetView(40, 1, 1);
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        Capacity = CapacityState{};
        common::Materials.SeismicCodeIndex = 0;
        common::Language.SpectrumCodeFlag = 0;
        PlanTest::TearDown();
    }
    // The places (pixels) where `text` was written, in drawing order.
    std::vector<std::pair<double, double>> At(const std::string& text) {
        std::vector<std::pair<double, double>> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == text && r.coords.size() >= 2) out.emplace_back(r.coords[0], r.coords[1]);
        return out;
    }
    std::vector<std::string> TextsStartingWith(const std::string& head) {
        std::vector<std::string> out;
        for (const std::string& t : rec.Texts())
            if (t.rfind(head, 0) == 0) out.push_back(t);
        return out;
    }
};

using Places = std::vector<std::pair<double, double>>;

// 40 px/m, offsets 1 m, a 395 x 295 picture, labels of size 7; a boxed label
// anchored at (x, y) writes its text at (x, y - 7).
//   top, axis 1x (x = 0): xi = xe = 40, yi = floor((15/40 - 1 + 1) 40) = 15:
//     anchor (40 - 2, 15 - 13 + 7) = (38, 9), text at (38, 2);
//     axis 2x (x = 5): xi = 240, text at (238, 2);
//   bottom: ye = floor((295/40 - 1 + 1) 40) = 295, anchor (38, 295 + 3 - 7)
//     = (38, 291), text at (38, 284), and (238, 284);
//   left, axis 1y (y = 0): xe = 0, ye = yi = 40, anchor (0 + 1, 40 + 2) =
//     (1, 42), text at (1, 35); axis 2y (y = 4): midY 200, text at (1, 195);
//   right: xi = floor((379/40 - 1 + 1) 40) = 379 (8.475 held as 8.4750004),
//     anchor (379 + 3, 40 + 2) = (382, 42), text at (382, 35), and (382, 195).
TEST_F(AxisLabelPlaces, EachBordersLabelsSitAtTheirTicks) {
    DrawPerformanceLegend();
    EXPECT_EQ(At("1x"), (Places{{38, 2}, {38, 284}})) << rec.Dump();
    EXPECT_EQ(At("2x"), (Places{{238, 2}, {238, 284}}));
    EXPECT_EQ(At("1y"), (Places{{1, 35}, {382, 35}}));
    EXPECT_EQ(At("2y"), (Places{{1, 195}, {382, 195}}));
}

// Axis 3y at y = 0.05 m: midY = floor(1.05 x 40) = 42. Its left probe
// (0 + 5, 42 - 2) = (5, 40) falls in the white box of 1y's left label,
// (1 - 1, 42 - 7) to (1 + 7 + 3, 42 + 4) = (0, 35)-(11, 46), the width being
// 7 x 0.5 x 2 letters = 7; its right probe (379 + 5, 42 - 3) = (384, 39) in
// 1y's right box (381, 35)-(392, 46). So 3y is written on neither side.
// At y = 0.5 m (midY 60) the probes (5, 58) and (384, 57) are clear of the
// boxes and 3y is written on both, at (1, 62 - 7) and (382, 55).
TEST_F(AxisLabelPlaces, ASideLabelWhoseProbeIsAlreadyWhiteIsLeftOut) {
    SetYAxis(3, 0.05);
    DrawPerformanceLegend();
    EXPECT_TRUE(At("3y").empty()) << rec.Dump();
    EXPECT_EQ(At("1y").size(), 2u);
    rec.Clear();
    plan.Cls();
    SetYAxis(3, 0.5);
    DrawPerformanceLegend();
    EXPECT_EQ(At("3y"), (Places{{1, 55}, {382, 55}}));
}

// The level key at (10, 295 - 2), written 10 pixels higher: the four level
// codes and names with seven blanks after each, then the brittle damage key.
// Level 1 is "Sınırlı Hasar" only under seismic codes 6 and 8.
TEST_F(AxisLabelPlaces, TheLevelKeyNamesLevelOneByTheSeismicCode) {
    model::Ductility.AssessmentMethod = 2;
    const std::string rest = "BH : Belirgin Hasar       IH : İleri Hasar       GB : Göçme Bölgesi       "
                             "GV : Gevrek Hasar";
    struct Row {
        std::int32_t code, spectrum;
        std::string line;
    };
    const Row rows[] = {
        {6, 1, "SH : Sınırlı Hasar       " + rest},
        {6, 0, "MH : Sınırlı Hasar       " + rest},
        {8, 1, "SH : Sınırlı Hasar       " + rest},
        {5, 0, "MH : Minimum Hasar       " + rest},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        common::Materials.SeismicCodeIndex = r.code;
        common::Language.SpectrumCodeFlag = r.spectrum;
        rec.Clear();
        DrawPerformanceLegend();
        EXPECT_EQ(At(r.line), (Places{{10, 283}})) << rec.Dump();
    }
    common::Language.EnglishFlag = 1;
    rec.Clear();
    DrawPerformanceLegend();
    EXPECT_EQ(At("IO : Immediate Occupancy       LS : Life Safety       CP : Collapse Prevention       "
                 "CC : Collaps Case       BR : Brittle Damage"),
              (Places{{10, 283}}));
}

}  // namespace
}  // namespace virmon
