// The slab pass keeps the records it reads again (the result records, and
// in its second pass the design records as it writes them): on the demo
// project, with solid, one-way, ribbed, precast panel and shell slabs among
// its neighbours, it writes the same records and marks as the pass that
// reads every record from the files.

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/slab_design.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

template <typename R>
std::vector<R> AllRecords(int file) {
    std::vector<R> out(static_cast<std::size_t>(rt::LOF(file) / static_cast<long long>(R::Size)));
    for (std::size_t i = 0; i < out.size(); ++i) rt::Get(file, static_cast<long long>(i + 1), out[i]);
    return out;
}

template <typename R>
void PutAll(int file, const std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) rt::Put(file, static_cast<long long>(i + 1), records[i]);
}

bool SameBytes(const D& a, const D& b) { return std::memcmp(a.data(), b.data(), D::Size) == 0; }

class SlabPassKeptRecords : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.baysX = 4;
        s.baysY = 3;
        return s;
    }
    gui::DialogResponder responder;

    // The slab records and marks of one slab run from the same start.
    struct Outcome {
        std::vector<D> designs;
        std::vector<F> results;
        std::vector<std::uint8_t> marks;
    };

    Outcome Run(bool keep) {
        SlabDesign.KeepRecords = keep;
        DesignRuns.RedesignMask = 1;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        Outcome o{AllRecords<D>(SlabDesignFileNo), AllRecords<F>(SlabResultFileNo), {}};
        for (std::size_t i = 1; i <= o.designs.size(); ++i) o.marks.push_back(SlabDesign.InsufficientMark[i]);
        SlabDesign.KeepRecords = true;
        return o;
    }

    // The pass run from the same start reading every record from the files,
    // then keeping them; the records and marks of both.
    std::pair<Outcome, Outcome> BothWays() {
        const auto table = model::Model.FloorTable;
        const auto slabState = SlabDesign;
        const auto section = engineering::SectionDesign;
        const auto materials = common::Materials;
        const std::vector<D> designs = AllRecords<D>(SlabDesignFileNo);
        const std::vector<F> results = AllRecords<F>(SlabResultFileNo);
        Outcome fromFiles = Run(false);
        model::Model.FloorTable = table;
        SlabDesign = slabState;
        engineering::SectionDesign = section;
        common::Materials = materials;
        PutAll(SlabDesignFileNo, designs);
        PutAll(SlabResultFileNo, results);
        return {std::move(fromFiles), Run(true)};
    }

    static void ExpectSame(const Outcome& kept, const Outcome& fromFiles) {
        ASSERT_EQ(kept.designs.size(), fromFiles.designs.size());
        for (std::size_t i = 0; i < kept.designs.size(); ++i)
            EXPECT_TRUE(SameBytes(kept.designs[i], fromFiles.designs[i])) << "slab " << i + 1;
        EXPECT_EQ(kept.marks, fromFiles.marks);
        ASSERT_EQ(kept.results.size(), fromFiles.results.size());
        for (std::size_t i = 0; i < kept.results.size(); ++i)
            EXPECT_EQ(std::memcmp(kept.results[i].data(), fromFiles.results[i].data(), F::Size), 0) << i + 1;
    }
};

TEST_F(SlabPassKeptRecords, WriteWhatThePassReadingEveryRecordWrites) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& t = model::Model.FloorTable;
    // A joist slab beside solid ones, a precast panel, a one-way slab and a
    // dome among the demo's slabs.
    t[5].V2 = 32;
    t[5].V7 = 12;
    t[5].V8 = 50;
    t[5].V13 = 107;
    t[6].V2 = 25;
    t[6].V7 = 15;
    t[6].V8 = 60;
    t[6].V13 = 505;
    t[2].V5 = 1;
    t[1].V5 = 3;
    t[1].V8 = 80;
    ASSERT_GT(rt::LOF(SlabDesignFileNo) / 250, 20);
    const auto [fromFiles, kept] = BothWays();
    ExpectSame(kept, fromFiles);
    // The second pass shares support extras between neighbours: a slab
    // reads the extras its neighbours chose earlier in the same pass.
    int withExtras = 0;
    for (const D& d : kept.designs)
        if (d.Get(D::XLeftAddCode) + d.Get(D::XRightAddCode) + d.Get(D::YLeftAddCode) + d.Get(D::YRightAddCode) > 0)
            ++withExtras;
    EXPECT_GT(withExtras, 0);
}

// A slab whose extras at X2 and at Y2 two later neighbours take over, one
// after the other: the second reads the record the first rewrote.
TEST_F(SlabPassKeptRecords, TheSecondTakeOverOfANeighbourReadsTheFirstOnesRecord) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t count = static_cast<std::int32_t>(rt::LOF(SlabResultFileNo) / 200);
    std::int32_t n = 0, x = 0, y = 0;
    for (std::int32_t s = 1; s <= count && n == 0; ++s) {
        F r, rx, ry;
        rt::Get(SlabResultFileNo, s, r);
        const std::int32_t a = r.Get(F::EdgeNeighbourSlab(2)), b = r.Get(F::EdgeNeighbourSlab(4));
        if (a <= s || b <= s || a > count || b > count) continue;
        rt::Get(SlabResultFileNo, a, rx);
        rt::Get(SlabResultFileNo, b, ry);
        if (rx.Get(F::EdgeNeighbourSlab(1)) != s || ry.Get(F::EdgeNeighbourSlab(3)) != s) continue;
        if (r.Get(F::EdgeSupportMember(2)) < 1 || r.Get(F::EdgeSupportMember(4)) < 1) continue;
        n = s, x = a, y = b;
    }
    ASSERT_GT(n, 0);
    // Equal moments across both shared edges; the slab thicker than its two
    // neighbours, so that each of them needs more steel at the shared edge.
    auto& t = model::Model.FloorTable;
    t[n].V2 = static_cast<float>(std::max(t[x].V2, t[y].V2) + 8);
    D dn, dx, dy;
    rt::Get(SlabDesignFileNo, n, dn);
    rt::Get(SlabDesignFileNo, x, dx);
    rt::Get(SlabDesignFileNo, y, dy);
    dn.Set(D::MxRight, 3.0f);
    dx.Set(D::MxLeft, 3.0f);
    dn.Set(D::MyRight, 2.5f);
    dy.Set(D::MyLeft, 2.5f);
    rt::Put(SlabDesignFileNo, n, dn);
    rt::Put(SlabDesignFileNo, x, dx);
    rt::Put(SlabDesignFileNo, y, dy);
    const auto [fromFiles, kept] = BothWays();
    ExpectSame(kept, fromFiles);
    const D& after = kept.designs[static_cast<std::size_t>(n - 1)];
    // Both neighbours carry the shared extras; the slab keeps neither.
    EXPECT_EQ(after.Get(D::XRightAddCode), 0);
    EXPECT_EQ(after.Get(D::YRightAddCode), 0);
    EXPECT_GT(kept.designs[static_cast<std::size_t>(x - 1)].Get(D::XLeftAddCode), 0);
    EXPECT_GT(kept.designs[static_cast<std::size_t>(y - 1)].Get(D::YLeftAddCode), 0);
}

}  // namespace
}  // namespace virmon::test
