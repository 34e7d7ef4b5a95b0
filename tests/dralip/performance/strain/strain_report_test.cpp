// The strain performance report's opening on the demo existing building
// under TBDY2018: title, building-data block, mass participation and the
// behaviour factor note, then the shear ductility and concrete damage
// checks, golden text in both languages through the real readers; the
// displacement file is only read; a masonry building prints no title and
// the wall type line; the behaviour factor note by building kind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/stand_ins.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class StrainReportOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;
        s.damageLimitShears = true;
        return s;
    }
};

TEST_F(StrainReportOnDemo, OpeningAndChecksInBothLanguages) {
    PerformanceOptions.DamageLimitOptions = 7;
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        common::StandInCalls.clear();
        const std::string text = PrintText([] { PrintStrainPerformanceReport(0); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "strain_report_opening_en.PRN" : "strain_report_opening_tr.PRN");
        EXPECT_NE(text.find(english ? "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT" : "LINEER ANALIZ-PLAST"),
                  std::string::npos);
        EXPECT_NE(text.find(english ? "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1" : "R=1 ALINARAK"), std::string::npos);
        EXPECT_NE(text.find(english ? "SHEAR STRENGTH" : "KESME DAYANIM"), std::string::npos);
        EXPECT_EQ(seismic::PushoverInputs.PerformanceMethod, 3);
        // What is not built yet is told as the report's stand-in.
        EXPECT_TRUE(common::StandInCalled("PrintStrainPerformanceReport"));
    }
}

TEST_F(StrainReportOnDemo, MissingDisplacementFileIsReadAsZerosAndNotCreated) {
    const std::string dis = ProjectBasePath() + ".DIS";
    std::filesystem::remove(dis);
    PrintText([] { OpenStrainReport(); });
    ASSERT_TRUE(StrainReport.Displacements);
    EXPECT_FALSE(StrainReport.Displacements->Open());
    EXPECT_EQ(StrainReport.Displacements->Record(1), 0.0f);
    EXPECT_FALSE(std::filesystem::exists(dis));
}

TEST_F(StrainReportOnDemo, OpeningClearsTheWorkTables) {
    StrainReport.BrittleMemberCount = 5;
    StrainReport.ZurColumnCount = 2;
    PrintText([] { OpenStrainReport(); });
    EXPECT_EQ(StrainReport.BrittleMemberCount, 0);
    EXPECT_EQ(StrainReport.ZurColumnCount, 0);
    ASSERT_EQ(StrainReport.StoreyBeamCount.size(), static_cast<std::size_t>(StrainStoreyRows));
    EXPECT_EQ(StrainReport.StoreyBeamCount[1][0], 0);
    EXPECT_TRUE(StrainReport.Displacements && StrainReport.Displacements->Open());
}

TEST_F(StrainReportOnDemo, WithoutAssessmentOnlyTheNoteFollowsTheTitle) {
    model::Model.OptionBit1 = 0;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        OpenStrainReport();
        PrintStrainReportBuildingData();
    });
    EXPECT_EQ(text.find("BUILDING DATA LEVEL FACTOR"), std::string::npos);
    EXPECT_NE(text.find("PERFORMANCE REPORT"), std::string::npos);
}

TEST_F(StrainReportOnDemo, MasonryBuildingPrintsTheWallTypeAndNoTitle) {
    model::BuildingClass.MasonryClass = 2;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        OpenStrainReport();
        PrintStrainReportBuildingData();
    });
    EXPECT_EQ(text.find("PERFORMANCE REPORT"), std::string::npos);
    EXPECT_EQ(text.find("REBAR LAN LENGTH"), std::string::npos);
    EXPECT_EQ(text.find("STIRRUP HOOKS"), std::string::npos);
    EXPECT_NE(text.find("SOIL CLASS"), std::string::npos);
}

TEST(StrainReportNote, BehaviourFactorByBuildingKind) {
    common::Language.EnglishFlag = 1;
    struct Case {
        int kind, newCode;
        float r;
        const char* text;
    } cases[] = {
        {0, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
        {1, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
        {2, 1, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=2.5"},
        {3, 1, 3.0f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=3"},
        {2, 0, 2.5f, "BUILDING LINEAR CAPACITY ANALYSIS CALCULATED R=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(BehaviourNoteText(c.kind, c.newCode, c.r), c.text) << c.kind << " " << c.newCode;
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(BehaviourNoteText(2, 1, 2.5f), "YAPI LINEER KAPASİTE HESABINDA R=2.5 ALINARAK ÇÖZÜM YAPILMIŞTIR.");
}

}  // namespace
}  // namespace dralip::test
