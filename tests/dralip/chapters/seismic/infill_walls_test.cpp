// The infill wall areas of the weak-storey table: the walls of the wall
// table count in the storey above their storey value, the walls standing on
// beams in the storey above the beam, when full height, less their windows.

#include <vector>

#include "dralip/chapters/seismic/seismic_report.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

// The infill areas that one table entry adds: the rows computed with the
// entry as it is, less the rows with `without` in its place.
template <class Entry>
std::vector<seismic::WeakStoreyRow> AreasAddedBy(Entry& entry, const Entry& without) {
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    const std::size_t n = static_cast<std::size_t>(v.StoreyCount);
    std::vector<seismic::WeakStoreyRow> with(n + 1), less(n + 1);
    seismic::InfillWallAreas(v, with);
    const Entry kept = entry;
    entry = without;
    seismic::InfillWallAreas(v, less);
    entry = kept;
    for (std::size_t s = 1; s <= n; ++s) {
        with[s].Akx -= less[s].Akx;
        with[s].Aky -= less[s].Aky;
    }
    return with;
}

class InfillWallsTest : public SeismicFixture {
protected:
    // The areas added by the wall on beam 1.
    static std::vector<seismic::WeakStoreyRow> Added() {
        model::BeamEntry without = model::Model.BeamTable[1];
        without.V17 = 0;
        return AreasAddedBy(model::Model.BeamTable[1], without);
    }
};

TEST_F(InfillWallsTest, AWallOnABeamCountsInTheStoreyAbove) {
    // Beam 1: storey 1, along X over the first 5 m bay; storeys of 3 m.
    model::BeamEntry& e = model::Model.BeamTable[1];
    ASSERT_EQ(e.Number / model::Model.BeamDivisor, 1);
    struct Case {
        int wallCode, heightCode;
        float startLevel, endLevel;
        int window;
        double akx;  // m2 in storey 2
    };
    // t = 20 cm over L = 5 m: 1.0 m2; 250 cm fills 300 - 60 = 240 cm; a
    // 100 cm window takes 0.2 m2; the kind in the thousands is dropped; a
    // window wider than the wall leaves 0; the mean level of the beam ends
    // (20 cm) raises a 230 cm wall to full height.
    for (const Case& c : {Case{20, 10270, 0, 0, 0, 1.0}, Case{20, 250, 0, 0, 0, 1.0}, Case{20, 230, 0, 0, 0, 0.0},
                          Case{20, 230, 40, 0, 0, 1.0}, Case{1020, 10270, 0, 0, 100, 0.8}, Case{20, 10270, 0, 0, 600, 0.0},
                          Case{0, 10270, 0, 0, 0, 0.0}}) {
        e.V17 = static_cast<std::int16_t>(c.wallCode);
        e.V18 = static_cast<std::int16_t>(c.heightCode);
        e.StartLevel = c.startLevel;
        e.EndLevel = c.endLevel;
        model::Model.OpeningTable[1] = {};
        // The window starts 30 cm along the wall; its width is the next value.
        if (c.window > 0) model::Model.OpeningTable[1] = {1, 1, 30, static_cast<std::int16_t>(c.window)};
        const std::vector<seismic::WeakStoreyRow> added = Added();
        EXPECT_NEAR(added[2].Akx, c.akx, 1e-9) << c.wallCode << " " << c.heightCode << " " << c.window;
        EXPECT_NEAR(added[2].Aky, 0, 1e-9);
        EXPECT_NEAR(added[1].Akx, 0, 1e-9);
    }
    model::Model.OpeningTable[1] = {};
}

TEST_F(InfillWallsTest, AWallOnATopStoreyBeamHasNoStorey) {
    const long top = model::Model.StoreyCount;
    long beam = 1;
    while (beam <= model::Model.BeamTotal && model::Model.BeamTable[beam].Number / model::Model.BeamDivisor != top) ++beam;
    ASSERT_LE(beam, model::Model.BeamTotal);
    std::swap(model::Model.BeamTable[1], model::Model.BeamTable[beam]);
    model::Model.BeamTable[1].V17 = 20;
    model::Model.BeamTable[1].V18 = 10270;
    for (const seismic::WeakStoreyRow& r : Added()) EXPECT_EQ(r.Akx + r.Aky, 0);
}

// The demo whose window piers put two walls of the wall table at full
// height (the height of the beam walls they replace, with the 10000 mark):
// a 20 cm wall on storey value 0 along the front X line's first bay and one
// on storey value 2 along the back X line's first bay, each with a window
// (kind 0) starting 55 cm along it, 100 cm wide; the storeys are 3 m high.
class WallTableInfillTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.windowPiers = true;
        return s;
    }
    // The areas of the wall table alone: an axis of 0 in its first row ends it.
    static std::vector<seismic::WeakStoreyRow> WallTableAreas() {
        model::WallEntry without = model::Model.WallTable[1];
        without.V6 = 0;
        return AreasAddedBy(model::Model.WallTable[1], without);
    }
    // The wall table's full-height row on `storey` along `axis` (the garden
    // wall stands on the same line), 0 when none.
    static int WallRow(int storey, int axis) {
        for (int w = 1; w <= decltype(model::Model.WallTable)::Upper && model::Model.WallTable[w].V6 != 0; ++w) {
            const model::WallEntry& e = model::Model.WallTable[w];
            if (e.V1 == storey && e.V6 == axis && e.V5 >= 10000) return w;
        }
        return 0;
    }
};

// Each wall: L = 5 m along X, A = 20·5/100 = 1.0 m², less its window
// 100·0.0001·20 = 0.2 m²: Akx = 0.8 in storey 0 + 1 = 1 and in storey
// 2 + 1 = 3, Aky = 0; storey 2 takes nothing from the wall table (the
// garden wall of 240 cm on storey value 0 does not reach 300 − 60 = 240).
TEST_F(WallTableInfillTest, FullHeightWallsLessTheirWindowsByHand) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.StoreyCount, 3);
    const int front = WallRow(0, m.BeamTable[1].LineAxis);
    ASSERT_GT(front, 0);
    const model::WallEntry& g = m.WallTable[front];
    ASSERT_EQ(g.V4, 20);
    ASSERT_GE(g.V5, 10000);
    int window = 0;
    for (int k = 1; k <= decltype(m.OpeningTable)::Upper && m.OpeningTable[k].V1 != 0; ++k)
        if (m.OpeningTable[k].V2 == 0 && m.OpeningTable[k].V1 == front) window = k;
    ASSERT_GT(window, 0);
    ASSERT_EQ(m.OpeningTable[window].V3, 55);
    ASSERT_EQ(m.OpeningTable[window].V4, 100);
    const std::vector<seismic::WeakStoreyRow> a = WallTableAreas();
    const double akx[] = {0, 0.8, 0, 0.8};
    for (std::size_t s = 1; s <= 3; ++s) {
        EXPECT_NEAR(a[s].Akx, akx[s], 1e-6) << s;
        EXPECT_NEAR(a[s].Aky, 0, 1e-6) << s;
    }
}

// The height rule on the front wall (storeys of 3 m: it must reach beyond
// 300 − 60 = 240 cm with its height and its second height value, or carry
// the 10000 mark), and its storey value; its window leaves 0.8 m².
TEST_F(WallTableInfillTest, HeightRuleAndStoreyOfAWallRow) {
    model::ProjectModel& m = model::Model;
    const int front = WallRow(0, m.BeamTable[1].LineAxis);
    ASSERT_GT(front, 0);
    model::WallEntry& g = m.WallTable[front];
    const struct {
        int storey, height, second;
        double akx1, akx2;  // m2 in storeys 1 and 2
    } cases[] = {
        {0, 10000, 0, 0.8, 0}, {0, 200, 50, 0.8, 0}, {0, 200, 40, 0, 0}, {0, 240, 0, 0, 0},
        {0, 241, 0, 0.8, 0},   {1, 10000, 0, 0, 0.8},
    };
    for (const auto& c : cases) {
        g.V1 = static_cast<std::uint8_t>(c.storey);
        g.V5 = static_cast<std::int16_t>(c.height);
        g.V10 = static_cast<std::int16_t>(c.second);
        const std::vector<seismic::WeakStoreyRow> a = WallTableAreas();
        // The garden wall never counts; the back wall of storey value 2
        // gives its 0.8 to storey 3.
        EXPECT_NEAR(a[1].Akx, c.akx1, 1e-6) << c.storey << " " << c.height << " " << c.second;
        EXPECT_NEAR(a[2].Akx, c.akx2, 1e-6) << c.storey << " " << c.height << " " << c.second;
        EXPECT_NEAR(a[3].Akx, 0.8, 1e-6) << c.storey << " " << c.height << " " << c.second;
    }
}

}  // namespace
}  // namespace dralip::test
