// The support bars of the printed slab rebar table follow the two detailing
// options an engineer may give in the settings store (section
// "NamedSettings"): "QuantitySymmetricAdditionalBars" (1: both legs of a bar
// that reaches into the neighbour the longer one) and
// "QuantityAdditionalBarEndAllowance" (above 0: h + 0.2 m more at each end
// over a supported edge). At their table values 0 neither applies.

#include <cmath>
#include <string>
#include <vector>

#include "quantity_demo_fixture.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

constexpr const char* SymmetricRow = "QuantitySymmetricAdditionalBars";
constexpr const char* EndRow = "QuantityAdditionalBarEndAllowance";

// One support bar of the slab table: its slab, its edge, its length (cm).
struct SupportBar {
    std::int32_t Slab = 0;
    int Edge = 0;
    int Length = 0;
};

class SlabSupportBarSettings : public QuantityDemoFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        QuantityDemoFixture::TearDown();
    }
    // The named settings given these stored values (nullptr: no key), then
    // the chapter printed; its slab support bars in the order of the table.
    std::vector<SupportBar> Print(const char* symmetric, const char* end) {
        const auto put = [](const char* row, const char* value) {
            if (value)
                rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, row, value);
            else
                rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, row);
        };
        put(SymmetricRow, symmetric);
        put(EndRow, end);
        model::LoadNamedSettingsFromStore();
        PrintText([] { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); });
        std::vector<SupportBar> bars;
        for (std::int32_t i = 1; i <= Quantity.RebarItemCount; ++i) {
            const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(i)];
            // Slots 7 and 8 the X bars over edges 1 and 2, 9 and 10 the Y bars over edges 3 and 4.
            if (r.Kind == 1 && r.BarType >= 7 && r.BarType <= 10) bars.push_back({r.Member, r.BarType - 6, r.Length});
        }
        return bars;
    }
    static bool Supported(const SupportBar& b) {
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, b.Slab, r);
        return r.Get(model::SlabResultRecord::EdgeSupportMember(b.Edge)) != 0;
    }
    static bool HasNeighbour(const SupportBar& b) {
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, b.Slab, r);
        return r.Get(model::SlabResultRecord::EdgeNeighbourSlab(b.Edge)) > 0;
    }
    // The slab's thickness, cm.
    static double Thickness(const SupportBar& b) { return model::Model.FloorTable[b.Slab].V2; }
};

// The end allowance: over a supported edge a bar gets h + 0.2 m once where it
// does not reach into a neighbour (e = 0) and twice where it does; a bar over
// a free edge is left as it was. A 12 cm slab: 100 x (0.12 + 0.2) = 32 cm or
// 64 cm (lengths kept to the whole cm, so 1 cm either way).
TEST_F(SlabSupportBarSettings, TheStoredEndAllowanceLengthensTheBarsOverSupportedEdges) {
    const std::vector<SupportBar> plain = Print(nullptr, nullptr);
    const std::vector<SupportBar> longer = Print(nullptr, "1");
    ASSERT_EQ(plain.size(), longer.size());
    ASSERT_FALSE(plain.empty());
    int once = 0, twice = 0, free = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const SupportBar& b = plain[i];
        ASSERT_EQ(longer[i].Slab, b.Slab);
        ASSERT_EQ(longer[i].Edge, b.Edge);
        const int delta = longer[i].Length - b.Length;
        const std::string what = "slab " + std::to_string(b.Slab) + " edge " + std::to_string(b.Edge);
        if (!Supported(b)) {
            EXPECT_EQ(delta, 0) << what;
            ++free;
            continue;
        }
        const double end = Thickness(b) + 20;  // cm
        if (std::abs(delta - end) <= 1) {
            ++once;
        } else {
            EXPECT_NEAR(delta, 2 * end, 1) << what;
            // Only a bar that reaches into a neighbour takes it at both ends.
            EXPECT_TRUE(HasNeighbour(b)) << what;
            ++twice;
        }
    }
    EXPECT_GT(once + twice, 0) << free;
    // The default again once the key is gone.
    const std::vector<SupportBar> again = Print(nullptr, nullptr);
    ASSERT_EQ(again.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(again[i].Length, plain[i].Length);
}

// The symmetric legs: a bar over a supported edge that reaches into the
// neighbour (e > 0) takes 2 x max(own, e) for own + e; bars over free edges
// and bars without a neighbour are left as they were. In the demo's even
// bays own = e, so the bar stays as it is: P = S = 2e. With the neighbour's
// span raised by 1 m its reach grows by some d > 0 (a quarter of it over a
// supported far edge): the plain bar becomes P' = own + e + d = P + d and
// the symmetric one S' = 2 (e + d) = P' + d, so S' - P' = P' - P > 0.
TEST_F(SlabSupportBarSettings, TheStoredSymmetricLegsTakeTheLongerLeg) {
    const std::vector<SupportBar> plain = Print(nullptr, nullptr);
    const std::vector<SupportBar> symmetric = Print("1", nullptr);
    ASSERT_EQ(plain.size(), symmetric.size());
    std::size_t into = plain.size();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const SupportBar& b = plain[i];
        const std::string what = "slab " + std::to_string(b.Slab) + " edge " + std::to_string(b.Edge);
        EXPECT_EQ(symmetric[i].Length, b.Length) << what;
        if (Supported(b) && HasNeighbour(b)) into = i;
    }
    ASSERT_LT(into, plain.size()) << "no support bar reaches into a neighbour";
    const SupportBar bar = plain[into];
    model::SlabResultRecord own, neighbour;
    rt::Get(model::SlabResultFileNo, bar.Slab, own);
    const std::int32_t n = own.Get(model::SlabResultRecord::EdgeNeighbourSlab(bar.Edge));
    rt::Get(model::SlabResultFileNo, n, neighbour);
    const model::R32 span = bar.Edge <= 2 ? model::SlabResultRecord::SpanX : model::SlabResultRecord::SpanY;
    neighbour.Set(span, neighbour.Get(span) + 1.0f);
    rt::Put(model::SlabResultFileNo, n, neighbour);

    const int before = bar.Length;
    const int plainAfter = Print(nullptr, nullptr)[into].Length;
    const int symmetricAfter = Print("1", nullptr)[into].Length;
    const int d = plainAfter - before;
    EXPECT_GT(d, 0);
    EXPECT_NEAR(symmetricAfter - plainAfter, d, 1);
    // Both options: the bar reaches into its neighbour, so the end allowance
    // adds h + 0.2 m at both of its ends to the symmetric length.
    const int both = Print("1", "0.5")[into].Length;
    EXPECT_NEAR(both - symmetricAfter, 2 * (Thickness(bar) + 20), 1);
}

}  // namespace
}  // namespace dralip::test
