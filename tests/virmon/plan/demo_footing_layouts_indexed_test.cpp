// The foundation plan and the soil-stress plan lay out every single footing
// with the footing layouts' index held for the drawing: the pictures are
// pixel for pixel those drawn with every layout walking the tables, on the
// demo variants with single footings, as they stand and grown over their
// neighbouring columns.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "engineering/foundation/footing_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/foundation/soil_plan.h"
#include "virmon/plan/foundation_plan.h"

namespace virmon {
namespace {

namespace ff = model::foundationfields;

class DemoFootingLayoutsIndexed : public plantest::PlanTest, public testing::WithParamInterface<std::vector<std::string>> {
protected:
    void TearDown() override {
        engineering::FootingOutlinesIndexed = true;
        ForgetFootingLayouts();
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    // The foundation plan, then the soil-stress plan, each from no layout known.
    std::vector<QImage> Pictures(bool indexed) {
        engineering::FootingOutlinesIndexed = indexed;
        const auto footings = model::Model.SingleFootingTable;
        std::vector<QImage> out;
        for (void (*draw)() : {&DrawFoundationPlan, &DrawSoilStressPlan}) {
            model::Model.SingleFootingTable = footings;
            ForgetFootingLayouts();
            model::Model.CurrentStorey = -1;
            plantest::SetView(20, 2, 2);
            plan.Cls();
            draw();
            out.push_back(plan.Image().copy());
        }
        model::Model.SingleFootingTable = footings;
        ForgetFootingLayouts();
        return out;
    }
    void ExpectTheSamePictures(const std::string& what) {
        const std::vector<QImage> walked = Pictures(false), indexed = Pictures(true);
        const char* names[] = {"foundation plan", "soil-stress plan"};
        for (std::size_t i = 0; i < walked.size(); ++i) {
            QImage blank = walked[i];
            blank.fill(0);
            // The soil-stress plan draws nothing without foundation records.
            if (i == 0 || model::ResultFiles.FoundationRecordCount > 0) {
                EXPECT_NE(walked[i], blank) << what << ", " << names[i] << ": something is drawn";
            }
            EXPECT_TRUE(walked[i] == indexed[i]) << what << ", " << names[i] << ": the pictures differ";
        }
    }
    testing_support::TempFolder folder;
};

TEST_P(DemoFootingLayoutsIndexed, ThePlansDrawTheWalkedLayouts) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, GetParam()));
    // The foundation records the soil-stress plan colours.
    model::ResultFiles = model::ResultFileState{};
    model::OpenFoundationFiles(model::Paths.ProjectBasePath);
    model::OpenSoilFile(model::Paths.ProjectBasePath);
    model::OpenSecondFoundationFile(model::Paths.ProjectBasePath);
    std::int32_t footings = 0;
    while (footings < 1000 && ff::FootingColumn(model::Model.SingleFootingTable[footings + 1]) != 0) ++footings;
    ASSERT_GT(footings, 0) << "the demo has single footings";
    if (GetParam().front() == "--soil-stress-plan") {
        ASSERT_GT(model::ResultFiles.FoundationRecordCount, 0);
    }
    ExpectTheSamePictures(GetParam().front() + ", as they stand");
    for (std::int32_t f = 1; f <= footings; ++f) {
        ff::FootingSizeX(model::Model.SingleFootingTable[f]) = 990;
        ff::FootingSizeY(model::Model.SingleFootingTable[f]) = 990;
    }
    ExpectTheSamePictures(GetParam().front() + ", grown");
}

// The piles' levels: those of the footings they stand under, the same with
// the index held for the assignment.
TEST_P(DemoFootingLayoutsIndexed, ThePilesTakeTheWalkedLayoutsLevels) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, GetParam()));
    ComputeBuildingExtents();
    // Piles on a grid over the building, a pile every 0.5 m.
    const PlanViewState& pv = PlanView;
    std::int32_t k = 0;
    for (double x = pv.BuildingExtentMinX; x <= pv.BuildingExtentMaxX && k < 5000; x += 0.5)
        for (double y = pv.BuildingExtentMinY; y <= pv.BuildingExtentMaxY && k < 5000; y += 0.5) {
            model::PileEntry& p = model::Model.PileTable[++k];
            p.PileValue = 40;
            p.V4 = static_cast<float>(x);
            p.V5 = static_cast<float>(y);
        }
    ASSERT_GT(k, 10);
    const auto levels = [&](bool indexed) {
        engineering::FootingOutlinesIndexed = indexed;
        ForgetFootingLayouts();
        AssignPilesToFoundations();
        std::vector<float> out;
        for (std::int32_t h = 1; h <= k; ++h) {
            out.push_back(model::Model.PileTable[h].TopLevel);
            out.push_back(model::Model.PileTable[h].HeadLevel);
        }
        return out;
    };
    const std::vector<float> walked = levels(false);
    EXPECT_TRUE(std::any_of(walked.begin(), walked.end(), [](float v) { return v != 100; })) << "a pile under a footing";
    EXPECT_EQ(walked, levels(true));
}

INSTANTIATE_TEST_SUITE_P(Variants, DemoFootingLayoutsIndexed,
                         testing::Values(std::vector<std::string>{"--soil-stress-plan", "--geotechnical"},
                                         std::vector<std::string>{"--foundation-layout", "--variety"},
                                         std::vector<std::string>{"--steel-columns"},
                                         std::vector<std::string>{"--footing-punching"},
                                         std::vector<std::string>{"--turned-footing"},
                                         std::vector<std::string>{"--polygon-columns"}));

}  // namespace
}  // namespace virmon
