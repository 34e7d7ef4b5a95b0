// The coupled shear-wall check on the demo building: the columns at the two
// ends of one or two beam lines made into wide walls, the beams given a
// clear span by their rigid ends, and the wall base moments and beam shears
// set so that the ratio Nv.C / (Mde + Nv.C) is known by hand.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/coupled_walls.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "seismic_fixture.h"
#include "support/single_span_beam_lines.h"

namespace dralip::test {
namespace {

using model::Model;
using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;

using BeamLine = testing_support::SingleSpanBeamLine;

class CoupledWallTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        SetCode(6, 1, 1);
        Model.Setting10_7 = 0;  // no coupled system
        seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = 0;
        storeys = Model.StoreyCount;
        lb = std::min(Model.SeismicLoadLevel, Model.Setting7_6);
        ASSERT_GE(storeys, 3);
        lines = testing_support::SingleSpanBeamLines(storeys);
        ASSERT_GE(lines.size(), 2U) << "two single-span beam lines on every storey";
    }

    long BaseStorey() const { return testing_support::LowestStoreyAboveBase(storeys, lb); }
    long StoreysAbove() const { return testing_support::StoreysAboveBase(storeys, lb); }

    void MakeWalls(const BeamLine& l, double span, float v, float m, long fromStorey = 1, long toStorey = 0) {
        testing_support::MakeCoupledWalls(l, storeys, BaseStorey(), span, v, m, fromStorey, toStorey);
    }
    float MomentFor(const BeamLine& l, float v, double ratio) const {
        return testing_support::CoupledWallMoment(l, StoreysAbove(), v, ratio);
    }

    std::vector<std::string> Run() { return Lines(PrintText(seismic::CoupledWallBaseMomentCheck)); }

    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    long storeys = 0;
    double lb = 0;
    std::vector<BeamLine> lines;
};

TEST_F(CoupledWallTest, OnlyTheNewCodesPrintIt) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    for (const int code : {5, 3, 7}) {
        model::Options.Value[22][3] = code;
        EXPECT_EQ(PrintText(seismic::CoupledWallBaseMomentCheck), "") << code;
    }
    model::Options.Value[22][3] = 8;
    EXPECT_TRUE(Has(Run(), "PERDE TABAN MOMENT KONTROLU")) << "IBC 2015 prints the check";
}

// The ratio N / (Mde + N) of one group against 1/3 and 2/3, with its mark
// and conclusion; the direction is the beam's.
TEST_F(CoupledWallTest, RatioMarksAndConclusions) {
    const BeamLine& l = lines[0];
    for (const testing_support::CoupledRatioCase& c : testing_support::CoupledRatioCases()) {
        Model.Setting10_7 = c.systemClass;
        MakeWalls(l, 2.0, 1.5f, MomentFor(l, 1.5f, c.ratio));
        const std::vector<std::string> out = Run();
        const bool x = std::fabs(l.Ex) > std::fabs(l.Ey);
        const double n = StoreysAbove() * 1.5 * l.Length * std::fabs(x ? l.Ex : l.Ey);
        const double w = 2.0 * MomentFor(l, 1.5f, c.ratio);
        std::string row;
        for (const std::string& s : out)
            if (s.rfind("   ¡     1     ", 0) == 0) row = s;
        ASSERT_FALSE(row.empty()) << c.ratio;
        EXPECT_EQ(row.substr(15, 1), x ? "X" : "Y");
        EXPECT_NE(row.find(FieldNum(w, 10, 2) + " ¡" + FieldNum(n, 10, 2) + " ¡" + FieldNum(c.ratio, 5, 3) + c.mark), std::string::npos) << row;
        EXPECT_TRUE(Has(out, c.conclusion)) << c.ratio;
        if (*c.r) EXPECT_TRUE(Has(out, c.r)) << c.ratio << " " << c.systemClass;
        else EXPECT_FALSE(Has(out, "R davranış")) << c.ratio << " " << c.systemClass;
        EXPECT_EQ(seismic::CoupledWalls.Groups, 1);
    }
}

// A clear span of 3.99 m couples; 3.991 m does not.
TEST_F(CoupledWallTest, ClearSpanLimit) {
    MakeWalls(lines[0], 3.99, 1, MomentFor(lines[0], 1, 0.5));
    EXPECT_EQ((Run(), seismic::CoupledWalls.Groups), 1);
    MakeWalls(lines[0], 3.991, 1, MomentFor(lines[0], 1, 0.5));
    const std::vector<std::string> out = Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 0);
    EXPECT_TRUE(Has(out, "Boşluklu perde bulunmamıştır"));
}

// A group coupled on fewer than 0.6 of the storeys is dropped; on 0.6 of
// them it stays.
TEST_F(CoupledWallTest, ThinGroupsAreDropped) {
    const long enough = static_cast<long>(std::ceil(0.6 * storeys)), first = BaseStorey();
    ASSERT_LE(first + enough - 1, storeys);
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5), first, first + enough - 2);
    Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 0);
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5), first, first + enough - 1);
    Run();
    EXPECT_EQ(seismic::CoupledWalls.Groups, 1);
}

// Some groups satisfied: the share of the satisfied groups' W + N is taken
// against the base overturning moment Mo of the structural-system checks;
// when Mo of either direction is 0, both are taken as 100000.
TEST_F(CoupledWallTest, ShareAgainstTheBaseOverturningMoment) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    Model.Setting10_7 = 2;  // a coupled system: a small share asks for solid walls
    std::vector<std::string> out = Run();
    ASSERT_EQ(seismic::CoupledWalls.Groups, 2);
    EXPECT_EQ(seismic::CoupledWalls.Satisfied, 1);
    EXPECT_TRUE(Has(out, "Bazı boşluklu perdelerde"));
    // Group 1 alone passes: V = 1 t in every storey above the base, so
    // N = n·1·L and, at the ratio 0.5, W = N: W + N = 2·n·L in one direction.
    const double groupOne = 2.0 * static_cast<double>(StoreysAbove()) * lines[0].Length;
    EXPECT_NEAR(seismic::CoupledWalls.CoupledMomentX + seismic::CoupledWalls.CoupledMomentY, groupOne, 1e-3);
    // Against 100000 the share is at most 2·n·L / 100000, far below 0.3:
    // the coupled system is told to take the solid walls' R.
    const double share = seismic::CoupledWalls.Share;
    EXPECT_TRUE(std::fabs(share - groupOne / 100000) < 1e-9 || share == 0) << share;
    EXPECT_TRUE(Has(out, "boşluksuz perde olarak"));
    // Mo of one direction alone does not count: both are 100000.
    seismic::SystemTables.BaseMomentX = 1e9;
    out = Run();
    EXPECT_DOUBLE_EQ(seismic::CoupledWalls.Share, share);
    EXPECT_TRUE(Has(out, "boşluksuz perde olarak"));
    Model.Setting10_7 = 0;  // not a coupled system: a share within 0.3 prints no R line
    out = Run();
    EXPECT_FALSE(Has(out, "R davranış"));

    const double coupled = seismic::CoupledWalls.CoupledMomentX + seismic::CoupledWalls.CoupledMomentY;
    ASSERT_GT(coupled, 0);
    struct Case {
        double share;
        int systemClass;
        const char* r;
    };
    for (const Case c : {Case{0.25, 2, "boşluksuz perde olarak"}, Case{0.5, 0, "boşluklu perde olarak"}, Case{0.25, 0, ""}, Case{0.5, 2, ""}}) {
        Model.Setting10_7 = c.systemClass;
        seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = coupled / c.share;
        out = Run();
        EXPECT_NEAR(seismic::CoupledWalls.Share, c.share, 1e-9);
        if (*c.r) EXPECT_TRUE(Has(out, c.r)) << c.share << " " << c.systemClass;
        else EXPECT_FALSE(Has(out, "R davranış")) << c.share << " " << c.systemClass;
    }
}

// Two groups, one coupled enough and one not, against Mo: the table and its
// conclusion as reviewed, in the text file and on the graphic page.
TEST_F(CoupledWallTest, TableMatchesTheReviewedFiles) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    Model.Setting10_7 = 2;
    seismic::SystemTables.BaseMomentX = seismic::SystemTables.BaseMomentY = 1000;
    ExpectGolden(PrintText(seismic::CoupledWallBaseMomentCheck), "coupled_walls_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintGraphic(seismic::CoupledWallBaseMomentCheck), "coupled_walls_en.GPR");
    common::Language.EnglishFlag = 0;
}

// The check in the printed seismic report: the job reaches it after the
// structural-system checks, whose Mo it measures the share against.
TEST_F(CoupledWallTest, PrintedInTheSeismicReport) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    const std::string pdf = dir.File("COUPLED.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("PERDE TABAN MOMENT KONTROLU"), std::string::npos);
    EXPECT_NE(text.find("0.500 > 1/3"), std::string::npos);
    EXPECT_NE(text.find("0.200 < 1/3"), std::string::npos);
    EXPECT_GT(seismic::SystemTables.BaseMomentX + seismic::SystemTables.BaseMomentY, 0);
    EXPECT_GE(seismic::CoupledWalls.Share, 0);
}

}  // namespace
}  // namespace dralip::test
