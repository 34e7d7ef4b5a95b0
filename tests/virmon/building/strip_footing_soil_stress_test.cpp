// The soil stress of a continuous foundation span in the whole-building
// check, worked by hand from the ".ZEM" values of its two end joints: the
// plate lever (the full width at a plate edge, else half of it), the
// rotation record of the span's own direction, both ends, and the
// earthquake or wind pair with its raised allowable stress.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using model::Model;
using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using ZR = model::SoilRecord;

class StripFootingSoilStress : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
        InsufficientList = InsufficientListState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        BuildingChecks = BuildingCheckState{};
    }
    static int FlagsOf(std::int32_t code) {
        for (long i = 1; i <= InsufficientList.InsufficientCount; ++i)
            if (InsufficientList.InsufficientCodes[i] == code) return InsufficientList.InsufficientFlags[i];
        return -1;
    }
};

// One span along X (direction 1), 60 cm wide, subgrade factor 2, raised
// allowable stress 1.25 under earthquake and 1.1 under wind. The loaded
// end joint's settlement record: case 1 10, 2 4, 8 1, 9 3, 10 -5, 13 2,
// 14 1; its X rotation record: 1 2, 2 1, 8 0.5, 9 1, 13 6; its Y rotation
// record 50 in every case (never read for this span). The other end is 0.
//  half width, e = 0.3: p = (10 + 4 + 1 + 0.6 + 0.3 + 0.15) x 2 = 32.1;
//    earthquake max(3 + 0.3, 5 + 0) = 5 > wind max(2 + 1.8, 1) = 3.8:
//    (32.1 + 5 x 2) / 1.25 = 33.68.
//  at a plate edge, e = 0.6: p = (10 + 4 + 1 + 1.2 + 0.6 + 0.3) x 2 = 34.2;
//    wind 2 + 3.6 = 5.6 >= earthquake 5: (34.2 + 5.6 x 2) / 1.1 = 41.2727.
TEST_F(StripFootingSoilStress, TheSpansSoilStressComesFromBothEndJoints) {
    // The first continuous span with two end joints; every other record is
    // left out of the pass and every footing stress is 0.
    std::int32_t j = 0, r = 0, a = 0, b = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount; ++k) {
        FR f;
        rt::Get(model::FoundationFileNo, k, f);
        if (j == 0 && f.Get(FR::FoundationKind) == model::ContinuousFootingKind && f.Get(FR::StartJoint) > 0 &&
            f.Get(FR::EndJoint) > 0 && f.Get(FR::StartJoint) != f.Get(FR::EndJoint) && f.Get(FR::FoundationNumber) >= 1) {
            j = k, r = f.Get(FR::FoundationNumber), a = f.Get(FR::StartJoint), b = f.Get(FR::EndJoint);
        } else {
            f.Set(FR::FoundationKind, std::int16_t{0});
        }
        f.Set(FR::X1, 0.0f), f.Set(FR::Y1, 0.0f), f.Set(FR::X2, 5.0f), f.Set(FR::Y2, 0.0f);
        rt::Put(model::FoundationFileNo, k, f);
        TD d;
        rt::Get(model::FoundationDesignFileNo, k, d);
        for (int c = 1; c <= 5; ++c) d.Set(TD::Concrete(c), 0.0f);
        rt::Put(model::FoundationDesignFileNo, k, d);
    }
    ASSERT_GT(j, 0) << "the demo has no continuous foundation span";
    const long long soilRecords = rt::LOF(model::SoilFileNo) / static_cast<long long>(ZR::Size);
    const auto load = [&](std::int32_t loaded) {
        bool vertical = false, alongX = false;
        for (long long p = 1; p <= soilRecords; ++p) {
            ZR z;
            rt::Get(model::SoilFileNo, p, z);
            const std::int32_t joint = z.Get(ZR::Joint), dir = z.Get(ZR::Direction);
            if (joint != a && joint != b) continue;
            for (int k = 1; k <= 22; ++k) z.Set(ZR::Values, k, 0.0f);
            if (joint == loaded && dir == 3) {
                z.Set(ZR::Values, 1, 10.0f), z.Set(ZR::Values, 2, 4.0f), z.Set(ZR::Values, 8, 1.0f);
                z.Set(ZR::Values, 9, 3.0f), z.Set(ZR::Values, 10, -5.0f), z.Set(ZR::Values, 13, 2.0f);
                z.Set(ZR::Values, 14, 1.0f);
                vertical = true;
            } else if (joint == loaded && dir == 1) {
                z.Set(ZR::Values, 1, 2.0f), z.Set(ZR::Values, 2, 1.0f), z.Set(ZR::Values, 8, 0.5f);
                z.Set(ZR::Values, 9, 1.0f), z.Set(ZR::Values, 13, 6.0f);
                alongX = true;
            } else if (joint == loaded && dir == 2) {
                for (int k = 1; k <= 22; ++k) z.Set(ZR::Values, k, 50.0f);
            }
            rt::Put(model::SoilFileNo, p, z);
        }
        return vertical && alongX;
    };
    model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[r];
    e.V4 = 60;
    MemberCheckValues v = MemberCheckValuesOfProject();
    v.Soil.SoilStressFactor = 2;
    v.Soil.UseLoadCombinationTable = 0;
    v.Soil.AnalysisCaseMode = 0;
    v.Soil.SeismicStressIncrease = 0.25;
    v.Soil.WindStressIncrease = 0.1;
    const struct {
        std::int16_t edge;
        bool atEnd;  // the loaded joint is the span's end joint
        double pmax;
    } cases[] = {{0, false, 33.68}, {0, true, 33.68}, {1, false, 41.2727}, {1, true, 41.2727}};
    for (const auto& c : cases) {
        ASSERT_TRUE(load(c.atEnd ? b : a)) << "the loaded joint has its settlement and X rotation records";
        e.V1 = c.edge;
        for (const double allowable : {c.pmax - 0.01, c.pmax + 0.01}) {
            v.Soil.AllowableSoilStress = allowable;
            InsufficientList = InsufficientListState{};
            CheckFoundationSections(v);
            const bool fails = allowable < c.pmax;
            EXPECT_NEAR(BuildingChecks.MaxSoilStress, c.pmax, 1e-3) << c.edge << ' ' << c.atEnd;
            EXPECT_EQ(FlagsOf(1000 + r), fails ? 16 : -1) << c.edge << ' ' << c.atEnd << ' ' << allowable;
            EXPECT_EQ(e.V16, fails ? 1 : 0) << c.edge << ' ' << c.atEnd << ' ' << allowable;
        }
    }
}

}  // namespace
}  // namespace virmon
