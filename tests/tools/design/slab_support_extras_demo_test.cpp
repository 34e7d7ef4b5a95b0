// The support pass of the slab design on the demo project, through its
// readers: the continuous top bars of a short span whose first edge is
// covered by the neighbour's extras, the wall supports that take no extras
// (settings from the store), the edges marked for no extras, and the bar
// arrangement that follows the extras.

#include <vector>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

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

template <typename R>
R Record(int file, std::int32_t i) {
    R r;
    rt::Get(file, i, r);
    return r;
}

class SlabSupportExtrasDemo : public StartupFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    // The whole slab pass once, as the design run leaves the records.
    void DesignAll() {
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        designs = AllRecords<D>(SlabDesignFileNo);
        results = AllRecords<F>(SlabResultFileNo);
    }
    void Restore() {
        PutAll(SlabDesignFileNo, designs);
        PutAll(SlabResultFileNo, results);
    }
    static bool Solid(std::int32_t s) { return s >= 1 && model::Model.FloorTable[s].V8 == 0; }
    std::vector<D> designs;
    std::vector<F> results;
    gui::DialogResponder responder;
};

// A solid slab whose Y1 is covered by its solid neighbour's facing extras of
// 10 mm at 10 cm: E = 10·10/127.3 × 100/10 = 7.855 cm²/m, more than the
// slab's own need at Y1, so Y1 chooses no extras but keeps E as its
// remainder; Y2 chooses its own (its remainder at most AreaY2 < E). With
// SpanY 2.8 m both remainders are positive and the top-bar choice runs for
// E: S = 30 cm; s = Int(d²/1.273/7.855): 8 → 6, 10 → 10, 12 → 14; the first
// spacing of at least 2 × 7 = 14 cm is 12 mm at 14 cm. Both Y extras are
// cleared. With SpanY 3.2 m the slab keeps its Y2 extras and no top bars.
TEST_F(SlabSupportExtrasDemo, AShortSpanCoveredAtOneEdgeTakesContinuousTopBars) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignAll();
    const SlabDesignOptions& o = SlabDesign.Options;
    ASSERT_EQ(o.MinBarSpacing, 7);
    ASSERT_EQ(o.MaxSlabBarSpacing, 20);
    ASSERT_EQ(model::Settings.DOSMONMAXARA, "30");
    ASSERT_EQ(model::Settings.DOSMONCAP, 8.0f);
    ASSERT_EQ(model::Settings.PlakMonOps & 1, 0);
    ASSERT_EQ(model::Settings.DosDonAra5cm, 0);
    const double E = 100 / 127.3 * 100 / 10;
    std::int32_t slab = 0;
    const auto count = static_cast<std::int32_t>(designs.size());
    for (std::int32_t s = 1; s <= count && slab == 0; ++s) {
        const F& r = results[static_cast<std::size_t>(s - 1)];
        const std::int32_t n = r.Get(F::EdgeNeighbourSlab(3));
        if (!Solid(s) || !Solid(n) || n == s || model::Model.FloorTable[s].V5 >= 3) continue;
        D nd = designs[static_cast<std::size_t>(n - 1)];
        nd.Set(D::YRightAddCode, std::int16_t{10});
        nd.Set(D::YRightAddSpacing, std::int16_t{10});
        nd.Set(D::YMountDiameter, std::int16_t{0});
        nd.Set(D::YMountSpacing, std::int16_t{0});
        rt::Put(SlabDesignFileNo, n, nd);
        F own = r;
        own.Set(F::SpanY, 3.2f);
        rt::Put(SlabResultFileNo, s, own);
        RedesignSlab(s);
        const D long3 = Record<D>(SlabDesignFileNo, s);
        const bool fits = long3.Get(D::AsyLeft) > 0.01f && long3.Get(D::AsyLeft) < E &&
                          long3.Get(D::AsyRight) > 0.01f && long3.Get(D::AsyRight) < E &&
                          long3.Get(D::YLeftAddCode) == 0 && long3.Get(D::YRightAddCode) > 0;
        if (fits) {
            slab = s;
            EXPECT_EQ(long3.Get(D::YMountDiameter), 0);
            own.Set(F::SpanY, 2.8f);
            rt::Put(SlabResultFileNo, s, own);
            RedesignSlab(s);
            const D short2 = Record<D>(SlabDesignFileNo, s);
            EXPECT_EQ(short2.Get(D::YMountDiameter), 12);
            EXPECT_EQ(short2.Get(D::YMountSpacing), 14);
            EXPECT_EQ(short2.Get(D::YLeftAddCode), 0);
            EXPECT_EQ(short2.Get(D::YRightAddCode), 0);
            EXPECT_EQ(short2.Get(D::YRightAddSpacing), 0);
        }
        Restore();
    }
    ASSERT_GT(slab, 0);
}

// A slab's Y1 (support code 3) or Y2 (code 4) on a wall takes no extras when
// the wall factor and switch stored are both above 0; the other edge keeps
// its own. With nothing stored (both 0), or either of them 0, the edges
// keep their extras.
TEST_F(SlabSupportExtrasDemo, AWallSupportTakesNoExtrasWhenBothWallSettingsAreOn) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignAll();
    std::int32_t slab = 0;
    for (std::int32_t s = 1; s <= static_cast<std::int32_t>(designs.size()) && slab == 0; ++s) {
        const D& d = designs[static_cast<std::size_t>(s - 1)];
        if (Solid(s) && d.Get(D::YLeftAddCode) > 0 && d.Get(D::YRightAddCode) > 0) slab = s;
    }
    ASSERT_GT(slab, 0);
    struct Case {
        std::uint8_t code;
        const char *factor, *onOff;
        bool y1, y2;  // extras kept
    };
    const Case cases[] = {
        {3, nullptr, nullptr, true, true}, {3, "1", "1", false, true}, {4, "1", "1", true, false},
        {3, "1", "0", true, true},         {3, "0", "1", true, true},  {2, "1", "1", true, true},
    };
    for (const Case& c : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.factor) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabWallSupportFactor", c.factor);
        if (c.onOff) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabWallSupportSwitch", c.onOff);
        model::LoadNamedSettingsFromStore();
        LoadSlabFoundationValues();
        Restore();
        F r = results[static_cast<std::size_t>(slab - 1)];
        r.Set(F::SupportCodeY, c.code);
        rt::Put(SlabResultFileNo, slab, r);
        RedesignSlab(slab);
        const D d = Record<D>(SlabDesignFileNo, slab);
        EXPECT_EQ(d.Get(D::YLeftAddCode) > 0, c.y1) << int(c.code) << " " << (c.factor ? c.factor : "-");
        EXPECT_EQ(d.Get(D::YRightAddCode) > 0, c.y2) << int(c.code) << " " << (c.factor ? c.factor : "-");
    }
    Restore();
}

// An edge marked for no extras (the bytes at offsets 132 and 133 for Y1 and
// Y2) requires nothing: with the own bent bars counted, R - P < 0, so it
// chooses no extras while its need stays in the record; the neighbour keeps
// what it holds at that edge.
TEST_F(SlabSupportExtrasDemo, AnEdgeMarkedForNoExtrasGetsNone) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignAll();
    std::int32_t slab = 0;
    for (std::int32_t s = 1; s <= static_cast<std::int32_t>(designs.size()) && slab == 0; ++s) {
        const D& d = designs[static_cast<std::size_t>(s - 1)];
        const std::int32_t m = results[static_cast<std::size_t>(s - 1)].Get(F::EdgeNeighbourSlab(4));
        if (Solid(s) && Solid(m) && m != s && d.Get(D::YLeftAddCode) > 0 && d.Get(D::YRightAddCode) > 0) slab = s;
    }
    ASSERT_GT(slab, 0);
    const std::int32_t n = results[static_cast<std::size_t>(slab - 1)].Get(F::EdgeNeighbourSlab(4));
    ASSERT_EQ(F::EdgeNoExtras(1).offset, 132u);
    ASSERT_EQ(F::EdgeNoExtras(2).offset, 133u);
    for (int edge : {1, 2}) {
        Restore();
        const D neighbourBefore = Record<D>(SlabDesignFileNo, n);
        F r = results[static_cast<std::size_t>(slab - 1)];
        r.Set(F::EdgeNoExtras(edge), std::uint8_t{1});
        rt::Put(SlabResultFileNo, slab, r);
        RedesignSlab(slab);
        const D d = Record<D>(SlabDesignFileNo, slab);
        const auto code = edge == 1 ? D::YLeftAddCode : D::YRightAddCode;
        const auto spacing = edge == 1 ? D::YLeftAddSpacing : D::YRightAddSpacing;
        const auto other = edge == 1 ? D::YRightAddCode : D::YLeftAddCode;
        EXPECT_GT(d.Get(edge == 1 ? D::AsyLeft : D::AsyRight), 0.01f) << edge;
        EXPECT_EQ(d.Get(code), 0) << edge;
        EXPECT_EQ(d.Get(spacing), 0) << edge;
        EXPECT_GT(d.Get(other), 0) << edge;
        const D neighbour = Record<D>(SlabDesignFileNo, n);
        EXPECT_EQ(neighbour.Get(D::YLeftAddCode), neighbourBefore.Get(D::YLeftAddCode)) << edge;
        EXPECT_EQ(neighbour.Get(D::YLeftAddSpacing), neighbourBefore.Get(D::YLeftAddSpacing)) << edge;
    }
    Restore();
}

// An edge without a member whose neighbour is another part of the same slab
// (the same slab number) takes that part's member at the same edge, so it
// counts as supported: slab 1's X2 without member and moment is free (case 4,
// P then N) until slab 2 carries slab 1's number; then it takes slab 2's X2
// member (Z): case 2.
TEST_F(SlabSupportExtrasDemo, AnEdgeTakesTheMemberOfAnotherPartOfTheSameSlab) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignAll();
    F r = results[0];
    ASSERT_EQ(r.Get(F::EdgeNeighbourSlab(2)), 2);
    ASSERT_GT(r.Get(F::EdgeSupportMember(1)), 0);
    ASSERT_GT(results[1].Get(F::EdgeSupportMember(2)), 0);
    r.Set(F::EdgeSupportMember(2), std::int16_t{0});
    SlabWork& w = SlabDesign.Work;
    w.Result = r;
    w.Design = designs[0];
    w.Design.Set(D::MxLeft, 0.5f);
    w.Design.Set(D::MxRight, 0.0f);
    std::int32_t cx = -1, cy = -1;
    SlabSupportCases(1, cx, cy);
    EXPECT_EQ(cx, 4);
    auto& t = model::Model.FloorTable;
    const auto own = t[2].Number;
    t[2].Number = t[1].Number;
    SlabSupportCases(1, cx, cy);
    EXPECT_EQ(cx, 2);
    t[2].Number = own;
}

// A cylindrical shell over the demo's 5 x 4 m bay (sides 1-2 and 3-4 along
// X, 5 m; 2-3 and 1-4 along Y, 4 m), 15 cm thick, rise ratio 0 → 60 %.
// Load q = 1.4 × 10 + 1.6 × 0.2 = 14.32 t/m². fyd = 4200/1.15 = 3652.17;
// fctd = 1.106·√250/1.5 = 11.658; ρmin = 0.8·11.658/3652.17 = 0.0025537,
// floor 0.0025537·100·15 = 3.8305 cm²/m.
// SpanMode 5: r = (5 + 5)/4 = 2.5, Lc = (4 + 4)/2 = 4; R = 2.5/√(1 − 0.4²) =
// 2.72772; N2 = 14.32·16/(4·2.72772) = 20.9992 t/m; As2 = 20999.2/3652.17 = 5.7498.
// SpanMode 6: r = 2, Lc = 5; R = 2.18218; N2 = 14.32·25/(4·2.18218) =
// 41.0141; As2 = 11.2300. Both above the floor; As1 at least the floor.
TEST_F(SlabSupportExtrasDemo, ACylinderTakesItsRadiusFromTheSidesItsModeNames) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& t = model::Model.FloorTable;
    ASSERT_EQ(t[1].V2, 15);
    ASSERT_EQ(t[1].V4, 0.2f);
    ASSERT_EQ(t[1].V8, 0);
    t[1].V3 = 10;
    const struct {
        std::int16_t mode;
        double As2;
    } cases[] = {{5, 5.7498}, {6, 11.2300}};
    for (const auto& c : cases) {
        t[1].V5 = c.mode;
        t[1].V8 = 0;
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        ASSERT_EQ(common::SteelStrength(SlabDesign.Work.SteelClass), 4200);
        const D d = Record<D>(SlabDesignFileNo, 1);
        EXPECT_NEAR(d.Get(D::AsxSpan), c.As2, 0.001) << c.mode;
        EXPECT_GE(d.Get(D::AsySpan), 3.8304) << c.mode;
        EXPECT_EQ(d.Get(D::MxSpan), 0.0f);
        EXPECT_EQ(t[1].V8, 60);
    }
}

// The arrangement of a solid slab's direction after the support pass: 1
// when its bent bars or either support extra are present, 2 when none is.
// One-way slabs among the demo's give directions of distribution bars only
// (arrangement 2 from the first pass): where such a direction gets a support
// extra it turns to 1.
TEST_F(SlabSupportExtrasDemo, TheArrangementFollowsTheBentBarsAndExtras) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    auto& t = model::Model.FloorTable;
    for (int s : {1, 2, 4, 5}) t[s].V5 = 1;
    for (int s : {3, 6}) t[s].V5 = 2;
    DesignAll();
    auto present = [](const D& d, model::I16 a, model::I16 b) { return double(d.Get(a)) * d.Get(b) >= 1; };
    int turned = 0;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (!Solid(static_cast<std::int32_t>(i + 1)) || t[i + 1].V5 >= 3) continue;
        const D& d = designs[i];
        const bool x = present(d, D::XBentDiameter, D::XBentSpacing) ||
                       present(d, D::XLeftAddCode, D::XLeftAddSpacing) ||
                       present(d, D::XRightAddCode, D::XRightAddSpacing);
        const bool y = present(d, D::YBentDiameter, D::YBentSpacing) ||
                       present(d, D::YLeftAddCode, D::YLeftAddSpacing) ||
                       present(d, D::YRightAddCode, D::YRightAddSpacing);
        EXPECT_EQ(d.Get(D::XMeshIndex), x ? 1 : 2) << i + 1;
        EXPECT_EQ(d.Get(D::YMeshIndex), y ? 1 : 2) << i + 1;
        const bool yExtrasOnly = !present(d, D::YBentDiameter, D::YBentSpacing) && y;
        const bool xExtrasOnly = !present(d, D::XBentDiameter, D::XBentSpacing) && x;
        turned += xExtrasOnly + yExtrasOnly;
    }
    EXPECT_GT(turned, 0);
}

}  // namespace
}  // namespace virmon::test
