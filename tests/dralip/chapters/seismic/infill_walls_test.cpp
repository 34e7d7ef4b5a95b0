// The infill wall areas of the weak-storey table: the walls standing on
// beams count in the storey above the beam, when full height, less their
// windows.

#include <vector>

#include "dralip/chapters/seismic/seismic_report.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

class InfillWallsTest : public SeismicFixture {
protected:
    // The areas added by the beam walls: rows with and without them.
    std::vector<seismic::WeakStoreyRow> Added() {
        const seismic::ReportValues v = seismic::ReportValuesOfProject();
        const std::size_t n = static_cast<std::size_t>(v.StoreyCount);
        std::vector<seismic::WeakStoreyRow> with(n + 1), without(n + 1);
        seismic::InfillWallAreas(v, with);
        const model::BeamEntry kept = model::Model.BeamTable[1];
        model::Model.BeamTable[1].V17 = 0;
        seismic::InfillWallAreas(v, without);
        model::Model.BeamTable[1] = kept;
        for (std::size_t s = 1; s <= n; ++s) {
            with[s].Akx -= without[s].Akx;
            with[s].Aky -= without[s].Aky;
        }
        return with;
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
        if (c.window > 0) model::Model.OpeningTable[1] = {1, 1, static_cast<std::int16_t>(c.window)};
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

}  // namespace
}  // namespace dralip::test
