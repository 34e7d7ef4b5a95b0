// The beam bar limit check and the ribbed slab values on the demo project,
// read through the viewer's start-up: the options' beam cover reaches the
// largest areas, and the slab design run keeps the top plate moment that
// the demo's ribbed slab gives.

#include <cmath>
#include <vector>
#include <span>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/memberservices/beam_rebar_limits.h"
#include "virmon/memberservices/ribbed_slab_values.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;
using D = model::SlabDesignRecord;

class LimitsDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        s.optionValues = cover;
        return s;
    }
    std::string cover = "10.1=4";
};

TEST_F(LimitsDemo, TheOptionsCoverSetsTheLargestAreaOfEveryPlace) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(model::Options.Value[10][1], 4);
    // The first plain beam with bars at the bottom.
    std::int32_t beam = 0;
    K k;
    for (std::int32_t j = 1; j <= model::Model.BeamCount && beam == 0; ++j) {
        rt::Get(model::BeamRebarFileNo, j, k);
        if (k.Get(K::BottomStraightCount) > 0 && model::Model.BeamTable[j].V15 == 0) beam = j;
    }
    ASSERT_GT(beam, 0);
    const double b = model::Model.BeamTable[beam].Width, h = model::Model.BeamTable[beam].Depth;
    const double span = BarArea(k.Get(K::BottomStraightCount), k.Get(K::BottomStraightDiameter)) +
                        BarArea(k.Get(K::BentUpCount), k.Get(K::BentUpDiameter)) +
                        BarArea(k.Get(K::SecondBentUpCount), k.Get(K::SecondBentUpDiameter));
    std::int32_t problems = 0, over = 0;
    CheckBeamRebarLimits(beam, problems, over);
    EXPECT_EQ(over & LimitSpanBottom, span > 0.02 * b * (h - 4) ? LimitSpanBottom : 0);
    // A cover that leaves less depth than the span bars need: the span is
    // over its largest area.
    const double cover = h - span / (0.02 * b) + 1;
    model::Options.Value[10][1] = cover;
    CheckBeamRebarLimits(beam, problems, over);
    EXPECT_EQ(over & LimitSpanBottom, LimitSpanBottom);
    EXPECT_EQ(problems & LimitSpanBottom, LimitSpanBottom);
}

// The member check takes each beam's and its neighbours' records from the
// records it has read: for every beam of the demo the masks, the record it
// hands back and the work buffer it leaves are those of the check that reads
// the files.
TEST_F(LimitsDemo, TheHeldRecordsGiveTheChecksOfTheFiles) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using B = model::BeamRecord;
    const std::int32_t n = model::Model.BeamTotal;
    std::vector<B> beams(static_cast<std::size_t>(n) + 1);
    std::vector<K> rebars(static_cast<std::size_t>(n) + 1);
    for (std::int32_t j = 1; j <= n; ++j) {
        rt::Get(model::BeamFileNo, j, beams[static_cast<std::size_t>(j)]);
        rt::Get(model::BeamRebarFileNo, j, rebars[static_cast<std::size_t>(j)]);
    }
    const HeldBeamRecords held{beams, rebars, 0};
    // The same records as rows from entry 1 on (as the member check takes them in place).
    const HeldBeamRecords rows{std::span<const B>(beams).subspan(1), std::span<const K>(rebars).subspan(1), 1};
    // A deep cover leaves many places over their largest area.
    model::Options.Value[10][1] = 40;
    std::int32_t withNeighbours = 0, flagged = 0, bufferTaken = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        std::int32_t p1 = -1, o1 = -1, p2 = -1, o2 = -1;
        K k1, k2;
        model::WorkBuffers.Beam[0].Clear();
        CheckBeamRebarLimits(j, p1, o1, k1);
        const B buffer1 = model::WorkBuffers.Beam[0];
        model::WorkBuffers.Beam[0].Clear();
        CheckBeamRebarLimits(j, p2, o2, k2, held);
        ASSERT_EQ(p1, p2) << "beam " << j;
        ASSERT_EQ(o1, o2) << "beam " << j;
        ASSERT_TRUE(k1 == k2) << "beam " << j;
        ASSERT_TRUE(buffer1 == model::WorkBuffers.Beam[0]) << "beam " << j;
        // Made apart (side by side), from the rows: the same findings, the
        // buffer untouched, and the record the buffer would have taken named.
        std::int32_t p3 = -1, o3 = -1;
        K k3;
        bool taken = false;
        model::WorkBuffers.Beam[0].Clear();
        CheckBeamRebarLimitsApart(j, p3, o3, k3, rows, taken);
        ASSERT_EQ(p1, p3) << "beam " << j;
        ASSERT_EQ(o1, o3) << "beam " << j;
        ASSERT_TRUE(k1 == k3) << "beam " << j;
        ASSERT_TRUE(model::WorkBuffers.Beam[0] == B{}) << "beam " << j;
        ASSERT_TRUE(buffer1 == (taken ? beams[static_cast<std::size_t>(j)] : B{})) << "beam " << j;
        if (taken) ++bufferTaken;
        const B& b = beams[static_cast<std::size_t>(j)];
        if (b.Get(B::PreviousSpan) > 0 || b.Get(B::NextSpan) > 0) ++withNeighbours;
        if (p1 != 0) ++flagged;
    }
    // The demo has continuous beams, and beams the check flags.
    EXPECT_GT(withNeighbours, 10);
    EXPECT_GT(flagged, 0);
    EXPECT_GT(bufferTaken, 10);
}

TEST_F(LimitsDemo, TheRibbedSlabRunKeepsItsTopPlateMoment) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The demo's one-way ribbed slab: ribs 12 cm every 50 cm, a 7 cm plate.
    std::int32_t slab = 0;
    for (std::int32_t i = 1; i <= model::Model.FloorCount && slab == 0; ++i) {
        const model::FloorEntry& e = model::Model.FloorTable[i];
        if (e.V7 == 12 && e.V8 == 50 && e.V13 == 107 && e.V5 == 2) slab = i;
    }
    ASSERT_GT(slab, 0);
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const double gg = model::CodeTables.DesignDeadFactor, gq = model::CodeTables.DesignLiveFactor;
    const double ln = (e.V8 - e.V7) / 100.0, pp = gg * 2.5 * 7 / 100 + gq * e.V4;
    const double Mp = ln * ln * pp / 8;
    ASSERT_GT(rt::CInt(Mp * 1000), 0);
    // The slab design run's slab (not the thickness trial, which keeps the
    // stored value).
    RedesignSlab(slab);
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::TopMoment), rt::CInt(Mp * 1000));

    // The editor's call on the records as stored: the least stirrup steel
    // of the demo's classes at the least, and the option spacing or less.
    model::SlabResultRecord r;
    D d;
    rt::Get(model::SlabResultFileNo, slab, r);
    rt::Get(model::SlabDesignFileNo, slab, d);
    double shear = 0, plate = 0, spacing = 0;
    SlabDesignValues(slab, r, d, shear, plate, spacing);
    EXPECT_GT(shear, 0);
    EXPECT_DOUBLE_EQ(plate, 0.7);
    EXPECT_LE(spacing, rt::Int(SlabDesign.Options.RibStirrupMaxSpacing));
    EXPECT_GT(spacing, 0);
}

}  // namespace
}  // namespace virmon::test
