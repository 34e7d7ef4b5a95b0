// The printed chapters that lay out every single footing (the foundation
// lay-out plan, the overturning check's building base, the combined
// foundation design and the foundation punching chapter) hold the footing
// layouts' index for the whole chapter: their pages are byte for byte those
// printed with every layout walking the tables, on the demo variants with
// single footings, as they stand and grown over their neighbouring columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/layout/foundation_layout_plan.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "dralip/chapters/shear_punching/shear_punching_chapters.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/plan/footing_outline.h"
#include "tests/support/foundation_variants.h"
#include "engineering/foundation/footing_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

namespace ff = model::foundationfields;

using testing_support::DemoVariant;

class FootingLayoutsIndexed : public SlabBeamFixture, public testing::WithParamInterface<DemoVariant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        if (Pages.Lines.size() < MaxLineRecords) Pages.Lines.resize(MaxLineRecords);
        if (Pages.Texts.size() < MaxTextRecords) Pages.Texts.resize(MaxTextRecords);
        ClearChapterRegistry();
        shear_punching::RegisterShearPunchingChapters();
        ClearChapterRegistry();
        combined::LoadProjectInputs();
    }
    void TearDown() override {
        engineering::FootingOutlinesIndexed = true;
        combined::PrintFootingPunching = nullptr;
        Pages.LineRecordCount = Pages.TextRecordCount = 0;
        layout::PlanPage = layout::PlanPageTransform{};
        SlabBeamFixture::TearDown();
    }
    // Every chapter, to the text and the graphic page file, from the same footing table.
    std::vector<std::string> Chapters(bool indexed) {
        engineering::FootingOutlinesIndexed = indexed;
        std::vector<std::string> out;
        // Each print from the same footing table and page state (page numbers go on from print to print).
        const auto footings = model::Model.SingleFootingTable;
        const auto engine = Engine;
        const auto pages = Pages;
        const auto fresh = [&] {
            model::Model.SingleFootingTable = footings;
            Engine = engine;
            Pages = pages;
        };
        const auto each = [&](const std::function<void()>& chapter) {
            fresh();
            out.push_back(PrintText(chapter));
            fresh();
            out.push_back(PrintGraphic(chapter));
        };
        each([] {
            layout::PlanPage = layout::PlanPageTransform{10, 0, 0, 0};
            layout::PrintFoundationLayoutPlan();
        });
        each([] { member_checks::PrintOverturningCheck(); });
        each([] { combined::PrintFoundationDesign(); });
        each([] { combined::PrintFoundationPunching(); });
        fresh();
        return out;
    }
    void ExpectTheSamePages(const std::string& what) {
        const std::vector<std::string> walked = Chapters(false), indexed = Chapters(true);
        ASSERT_EQ(walked.size(), indexed.size());
        const char* names[] = {"lay-out plan", "overturning", "foundation design", "foundation punching"};
        for (std::size_t i = 0; i < walked.size(); ++i) {
            const std::string at = what + ", " + names[i / 2] + (i % 2 == 0 ? " text" : " graphic");
            EXPECT_FALSE(walked[i].empty()) << at;
            std::size_t k = 0;
            while (k < walked[i].size() && k < indexed[i].size() && walked[i][k] == indexed[i][k]) ++k;
            EXPECT_TRUE(walked[i] == indexed[i]) << at << ": the pages differ from byte " << k;
        }
    }
};

TEST_P(FootingLayoutsIndexed, TheChaptersPrintTheWalkedLayouts) {
    std::int32_t footings = 0;
    while (footings < 1000 && ff::FootingColumn(model::Model.SingleFootingTable[footings + 1]) != 0) ++footings;
    ASSERT_GT(footings, 0) << "the demo has single footings";
    ExpectTheSamePages("as they stand");
    // Footings grown over their neighbouring columns take them into their groups.
    for (std::int32_t f = 1; f <= footings; ++f) {
        ff::FootingSizeX(model::Model.SingleFootingTable[f]) = 990;
        ff::FootingSizeY(model::Model.SingleFootingTable[f]) = 990;
    }
    ExpectTheSamePages("grown");
}

INSTANTIATE_TEST_SUITE_P(Demo, FootingLayoutsIndexed,
                         testing::Values(testing_support::FootingLayoutDemo(true), testing_support::FootingPunchingDemo(),
                                         testing_support::TurnedFootingDemo(), testing_support::SteelColumnFootingDemo()),
                         testing_support::DemoVariantName);

}  // namespace
}  // namespace dralip::test
