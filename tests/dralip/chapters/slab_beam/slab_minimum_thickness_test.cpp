// The least slab thickness of TS500 in the printed slab chapters, on the
// demo project started in the printing program: 5 x 4 m bays between 30 cm
// beams centred on the axes, so every clear span is 4.7 x 3.7 m.

#include <gtest/gtest.h>

#include <string>

#include "dralip/chapters/combined/compact_slabs.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_data.h"
#include "engineering/design/slab_links.h"
#include "engineering/design/slab_minimum_thickness.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "dralip/startup/project_values.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using F = model::SlabResultRecord;

class SlabMinimumThicknessTest : public SlabBeamFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        SlabBeamFixture::TearDown();
    }
    // The beamless-slab switch as the settings store gives it (nullptr: no
    // key), read again by the printing program's start-up.
    static void StoreBeamlessOption(const char* value) {
        if (value != nullptr)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabBeamlessOption", value);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SlabBeamlessOption");
        model::LoadNamedSettingsFromStore();
        LoadProjectValues();
    }
    // Slab 8 spanning one way in X between its beams on the X ends, with a
    // strip member on both Y ends; the strip's beam record ends at two
    // columns, which carry heads when `heads` is set.
    static F OneWaySlabOnTwoStrips(bool heads) {
        model::Model.FloorTable[8].V5 = 1;
        const std::int32_t strip = model::Model.BeamCount + 1;
        F r = Result(8);
        r.Set(F::EdgeSupportMember(3), strip);
        r.Set(F::EdgeSupportMember(4), strip);
        model::BeamRecord b;
        b.Set(model::BeamRecord::StartColumn, std::int16_t{1});
        b.Set(model::BeamRecord::EndColumn, std::int16_t{2});
        rt::Put(model::BeamFileNo, strip, b);
        for (int c : {1, 2}) {
            model::Model.ColumnTable[c].V5 = heads ? 1 : 0;
            model::Model.ColumnTable[c].V8 = heads ? 1 : 0;
        }
        return r;
    }
    static F Result(int slab) {
        F r;
        rt::Get(model::SlabResultFileNo, slab, r);
        return r;
    }
};

TEST_F(SlabMinimumThicknessTest, TwoWaySlabsOfTheDemoByTheirContinuousEdges) {
    model::Options.Value[22][2] = 0;  // TS500
    // The second storey's front slabs: 8 in the middle bay has neighbours
    // across both X ends and behind it, 9 at the right end only at its left
    // and behind it.
    const F middle = Result(8), right = Result(9);
    ASSERT_EQ(middle.Get(F::EdgeNeighbourSlab(1)), 7);
    ASSERT_EQ(middle.Get(F::EdgeNeighbourSlab(2)), 9);
    ASSERT_EQ(middle.Get(F::EdgeNeighbourSlab(3)), 0);
    ASSERT_EQ(middle.Get(F::EdgeNeighbourSlab(4)), 11);
    ASSERT_EQ(right.Get(F::EdgeNeighbourSlab(2)), 0);
    // ls = 3.7, m = 4.7 / 3.7; continuous 3.7 + 3.7 + 4.7 of 16.8 m:
    // 3700 / (15 + 20 / m) x (1 - 0.7202 / 4) = 98.68 mm, 9.9 cm.
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, middle), 9.9, 1e-9);
    // Continuous 3.7 + 4.7 of 16.8 m: 120.35 x (1 - 0.5 / 4) = 105.30 mm, 10.5 cm.
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(9, right), 10.5, 1e-9);
    // The combined slab block prints it.
    F r = middle;
    model::SlabDesignRecord d;
    rt::Get(model::SlabDesignFileNo, 8, d);
    EXPECT_EQ(combined::SlabBlock(8, r, d).Lines[1].Text.substr(0, 21), "Dmin=9.9cm  (TS500)  ");
    // Under another code there is no least thickness.
    model::Options.Value[22][2] = 3;
    EXPECT_EQ(slab_beam::MinimumSlabThickness(8, middle), 0);
}

TEST_F(SlabMinimumThicknessTest, TheSlabTableMarksAThinSlab) {
    model::Options.Value[22][2] = 0;
    auto& s = model::Model.FloorTable[9];
    s.V2 = 10;  // below 10.5, rounded to 10 (halves to even): passes
    std::string prn = PrintText([] { slab_beam::PrintSlabData(); });
    EXPECT_NE(prn.find("  10\xC8 10\xA1"), std::string::npos) << prn;
    s.V2 = 9;
    prn = PrintText([] { slab_beam::PrintSlabData(); });
    EXPECT_NE(prn.find("   9< 10\xA1"), std::string::npos) << prn;
}

// Where the printed chapters' rules differ from the viewer's sheet. Slab 8
// loses its beam on the first X end towards slab 7, whose own first X end
// has neither beam nor neighbour: the printed rule keeps the side as it is
// (no merge), so the clear spans are 5 - 0.15 = 4.85 and 3.7 m; continuous
// 4.85 + 3.7 + 3.7 of 2 x (4.85 + 3.7): αs = 0.7164; ls = 3.7, m = 1.3108:
// 3700 / (15 + 20 / m) x (1 - αs / 4) = 100.38 mm, 10.0 cm. The viewer's
// rule merges slab 7 and measures across both slabs.
TEST_F(SlabMinimumThicknessTest, ABeamlessSideIsMergedOnlyWhenTheNeighbourGoesOn) {
    model::Options.Value[22][2] = 0;
    F r = Result(8);
    r.Set(F::EdgeSupportMember(1), 0);
    engineering::SlabLinks.Slabs[7].Support[engineering::EdgeX1] = 0;
    engineering::SlabLinks.Slabs[7].Neighbour[engineering::EdgeX1] = 0;
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), 10.0, 1e-9);
    engineering::SlabThicknessRules viewer;
    EXPECT_NE(engineering::SlabMinimumThickness(8, r, viewer), 10.0);
}

// A joist slab spanning in X whose first X end has no beam and whose
// neighbour there spans the other way: the printed rule takes that side as
// free (ℓ/10, 4.85 m: 48.5 cm); the viewer's still sees the neighbour (ℓ/25
// over the continuous second end: 19.4 cm). Ribs 50/12 spanning neither
// way: hr = 3.8, raised to 5 and then to 8.
TEST_F(SlabMinimumThicknessTest, JoistSlabRulesOfThePrintedChapters) {
    model::Options.Value[22][2] = 0;
    auto& s = model::Model.FloorTable[8];
    s.V7 = 12, s.V8 = 50, s.V5 = 1, s.V15 = 1;
    model::Model.FloorTable[7].V5 = 2;
    F r = Result(8);
    r.Set(F::EdgeSupportMember(1), 0);
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), 48.5, 1e-9);
    engineering::SlabThicknessRules viewer;
    EXPECT_NEAR(engineering::SlabMinimumThickness(8, r, viewer), 19.4, 1e-9);
    s.V5 = 3;
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), 8, 1e-9);
    s.V7 = 10, s.V8 = 120;  // hr = 11
    EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), 11, 1e-9);
}

// A slab carried on strip members on all four sides is beamless: its rule
// counts the column heads at the ends of the strips' beam records. Worked
// out apart from the file table it gives no value there, and the value of
// every other slab unchanged.
TEST_F(SlabMinimumThicknessTest, ABeamlessSlabsHeadsAreNotWorkedOutWithoutRecordReads) {
    model::Options.Value[22][2] = 0;
    engineering::SlabThicknessRules apart;
    apart.NoRecordReads = true;
    const F plain = Result(8);
    EXPECT_NEAR(engineering::SlabMinimumThickness(8, plain, apart), 9.9, 1e-9);
    F r = plain;
    for (int k = 1; k <= 4; ++k) r.Set(F::EdgeSupportMember(k), model::Model.BeamCount + 1);
    const engineering::SlabThicknessRules viewer;
    EXPECT_GE(engineering::SlabMinimumThickness(8, r, viewer), 14);
    EXPECT_EQ(engineering::SlabMinimumThickness(8, r, apart), engineering::NotWorkedOut);
}

// A slab with two strip edges is beamless in the printed chapters, though
// the strips lie along its span. Slab 8 spans one way in X (Lx = 5 m) between
// 30 cm beams on its X ends (setbacks 0.15 m each) with strips on both Y ends
// (setbacks 0.125 m, two strip edges). Clear spans: Lx' = 5 - 0.3 = 4.7 m,
// Ly' = ((4 - 0.25) + (4 - 0.25)) / 2 = 3.75 m; the beamless rule takes the
// shorter one. No heads: whole(3750 / 30) / 10 = 12.5 cm, raised to 18 cm.
// Both strips' records end at two columns with heads, four in all (at least
// three): whole(3750 / 35) = whole(107.14), 10.7 cm, raised to 14 cm. The
// viewer's sheet counts only the strips across the span (none here), so the
// slab stays one-way: beams on both X ends, neighbours 7 and 9 there, ℓ/30:
// whole(4700 / 30) = whole(156.67), 15.7 cm; the switch at 0 in the settings
// store gives the printed chapters that rule too.
TEST_F(SlabMinimumThicknessTest, TwoStripEdgesMakeABeamlessSlab) {
    model::Options.Value[22][2] = 0;
    const struct {
        const char* stored;  // nullptr: nothing stored, the table's 1
        bool heads;
        double printed, viewer;
    } cases[] = {
        {nullptr, false, 18, 15.7},
        {nullptr, true, 14, 15.7},
        {"1", false, 18, 15.7},
        {"0", false, 15.7, 15.7},
        {"0", true, 15.7, 15.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored != nullptr ? c.stored : "none") + (c.heads ? " heads" : ""));
        StoreBeamlessOption(c.stored);
        const F r = OneWaySlabOnTwoStrips(c.heads);
        ASSERT_NEAR(r.Get(F::SpanX), 5, 1e-6);
        EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), c.printed, 1e-9);
        EXPECT_NEAR(engineering::SlabMinimumThickness(8, r, engineering::SlabThicknessRules{}), c.viewer, 1e-9);
    }
}

// The one-way rules of the printed chapters on slab 8 spanning in X (Lx = 5 m,
// 30 cm beams: Lx' = 4.7 m). A first X end with neither beam nor neighbour
// (setback 0 there, Lx' = 4.85 m): ℓ/12, whole(404.17) = 40.4 cm; the same
// slab special (shape code 1): ℓ/25, 19.4 cm. Beams on both ends with a
// neighbour at an end: ℓ/30, 15.7 cm; with no neighbour at either: ℓ/25,
// 18.8 cm. Spanning in Y instead (Ly = 4 m, Ly' = 3.7 m) with neighbour 11
// behind: ℓ/30, whole(123.33) = 12.3 cm.
TEST_F(SlabMinimumThicknessTest, OneWayDivisorsOfThePrintedChapters) {
    model::Options.Value[22][2] = 0;
    const struct {
        const char* name;
        int direction, shape;
        bool openFirstEnd, noNeighbours;
        double h;
    } cases[] = {
        {"open end", 1, 0, true, false, 40.4},      {"open end, special", 1, 1, true, false, 19.4},
        {"neighbour", 1, 0, false, false, 15.7},    {"no neighbour", 1, 0, false, true, 18.8},
        {"in Y, neighbour", 2, 0, false, false, 12.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::FloorEntry& e = model::Model.FloorTable[8];
        e.V5 = c.direction, e.V15 = c.shape;
        F r = Result(8);
        if (c.openFirstEnd) r.Set(F::EdgeSupportMember(1), 0), r.Set(F::EdgeNeighbourSlab(1), 0);
        if (c.noNeighbours) r.Set(F::EdgeNeighbourSlab(1), 0), r.Set(F::EdgeNeighbourSlab(2), 0);
        EXPECT_NEAR(slab_beam::MinimumSlabThickness(8, r), c.h, 1e-9);
    }
}

// The demo's back-row slabs of the top storey resting on flat-slab strips at
// both Y ends, read from its own files.
class TwoStripSlabDemoTest : public SlabMinimumThicknessTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabStrips = s.twoStripSlabs = true;
        return s;
    }
};

// Each back-row slab, 5 x 4 m, two-way, has 30 cm beams on its X ends
// (setbacks 0.15 m) and strips on its Y ends (0.125 m, two strip edges):
// beamless in the printed chapters. Clear spans 5 - 0.3 = 4.7 and 4 - 0.25 =
// 3.75 m; the strips' end columns carry no heads (their fifth and eighth
// column values are 0), so whole(3750 / 30) / 10 = 12.5 cm, raised to 18 cm.
TEST_F(TwoStripSlabDemoTest, TheBackRowSlabsAreBeamless) {
    model::Options.Value[22][2] = 0;
    const model::ProjectModel& m = model::Model;
    for (int slab : {16, 17, 18}) {
        SCOPED_TRACE(slab);
        F r = Result(slab);
        ASSERT_EQ(m.FloorTable[slab].V5, 0);
        ASSERT_NEAR(r.Get(F::SpanX), 5, 1e-6);
        ASSERT_NEAR(r.Get(F::SpanY), 4, 1e-6);
        for (int k = 1; k <= 2; ++k) {
            const std::int32_t beam = r.Get(F::EdgeSupportMember(k));
            ASSERT_TRUE(beam >= 1 && beam <= m.BeamCount);
            ASSERT_EQ(m.BeamTable[beam].Width, 30);
            ASSERT_EQ(m.BeamTable[beam].FaceOffset, 0);
        }
        for (int k = 3; k <= 4; ++k) {
            const std::int32_t strip = r.Get(F::EdgeSupportMember(k));
            ASSERT_TRUE(strip > m.BeamCount && strip <= m.BeamTotal);
            model::BeamRecord b;
            rt::Get(model::BeamFileNo, strip, b);
            for (const std::int32_t c : {static_cast<std::int32_t>(b.Get(model::BeamRecord::StartColumn)),
                                         static_cast<std::int32_t>(b.Get(model::BeamRecord::EndColumn))})
                ASSERT_TRUE(c < 1 || m.ColumnTable[c].V5 == 0 || m.ColumnTable[c].V8 == 0);
        }
        EXPECT_NEAR(slab_beam::MinimumSlabThickness(slab, r), 18, 1e-9);
    }
}

}  // namespace
}  // namespace dralip::test
