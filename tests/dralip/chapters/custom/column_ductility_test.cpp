// The column ductility area control: hand-worked ratios against the
// dialog's limits, walls against their own limits, the short table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/custom/column_ductility.h"
#include "dralip/chapters/general/analysis_options.h"
#include "model/settings/options_file.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using model::Model;

class ColumnDuctilityTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        Engine.MemberPrintOrder = 0;
        // Two members: a 30 x 50 column and a wall; the list ends after them.
        Model.ColumnTable[3] = {};
        Model.ColumnCount = Model.ColumnTotal = 2;
        for (int i = 1; i <= 2; ++i) {
            Model.ColumnTable[i].SizeX = 30;
            Model.ColumnTable[i].SizeY = 50;
            Model.ColumnTable[i].MaterialNumber = 0;
            Model.NodeTable[Model.ColumnTable[i].Number % Model.ColumnDivisor].Kind = 1;
        }
        Column(1, 60, 20, {5, -12, 3, 7}, 500, 0);
        Column(2, 165.5f, 20, {5, -12, 3, 7}, 500, 2);
    }
    void Column(int i, float ng, float nq, std::vector<float> seismic, int permille, int wall) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        for (int c = 1; c <= 22; ++c) r.Set(VM::AxialForce, c, 0.0f);
        r.Set(VM::AxialForce, 1, ng);
        r.Set(VM::AxialForce, 2, nq);
        for (int s = 0; s < 4; ++s) r.Set(VM::AxialForce, 9 + s, seismic[static_cast<std::size_t>(s)]);
        r.Set(VM::LiveLoadPermille, static_cast<std::int16_t>(permille));
        r.Set(VM::WallDirection, static_cast<std::int16_t>(wall));
        rt::Put(model::ColumnFileNo, i, r);
    }
    std::string Print(const DuctilityLimits& l) {
        const std::string path = dir.File("D.PRN");
        Engine.OutputMode = OutputTextFile;
        BeginNewOutputFile(path);
        PrintColumnDuctilityAreaControl(l);
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t p = 0, e; p < text.size(); p = e + 2) {
            e = text.find("\r\n", p);
            if (e == std::string::npos) e = text.size();
            out.push_back(text.substr(p, e - p));
        }
        return out;
    }
};

// Column 1: A = 1500 cm2, fck = 250; Nq = 0.5 x 20 = 10, Ne = 12:
// r1 = 1000 (1.4 x 60 + 1.6 x 10) / 1500 / 250 = 0.27, r2 = 82 / 375 = 0.22,
// r3 = 70 / 375 = 0.19. The wall: Ng + Nq + Ne = 187.5 gives 0.50, equal to
// its limit, which passes; r1 = 247.7 / 375 = 0.66 fails 0.60.
TEST_F(ColumnDuctilityTest, HandWorkedRatiosAgainstTheLimits) {
    DuctilityLimits l;
    l.EarthquakeFree = true;
    l.SeismicWall = 0.5;
    l.SeismicColumn = 0.4;
    const std::string prn = Print(l);
    const std::string column = "\xA1     0.27 < 0.60 \xF2  \xA1     0.22 < 0.40 \xF2  \xA1" "Column:0.19 < 0.35 \xF2\xA1";
    EXPECT_NE(prn.find("\xA1   60.00\xA1   10.00\xA1   12.00" + column), std::string::npos) << prn;
    const std::string wall = "\xA1     0.66 > 0.60 \xF1  \xA1     0.50 < 0.50 \xF2  \xA1" "Swall: 0.47 > 0.25 \xF1\xA1";
    EXPECT_NE(prn.find(wall), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1" "C101  \xA1" "30\xD7" "50      \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("Ng + Nq + Ne / (Ac\xB7" "fck) < 0.4 TDY2007"), std::string::npos) << prn;
    for (const std::string& line : Lines(prn))
        if (!line.empty() && (line[0] == '\xA1' || line[0] == '\xDA' || line[0] == '\xC0')) {
            EXPECT_EQ(line.size(), 110u) << line;
        }
}

// The vertical seismic options on column 1 (Ng 60, Nq 10, Ned 12, A 1500,
// fck 250), SDS 1.0, N20 10: none keeps Ne = 12 (r2 = 82 / 375 = 0.22);
// option 1 adds 0.30 x 2/3 x 1.0 x 60 = 12, Ne = 24 and r2 = 94 / 375 = 0.25;
// option 2 adds 0.30 x 10 = 3, Ne = 15 and r2 = 85 / 375 = 0.23. The code
// names the check in the limits line; TBDY2018 adds the Ne line.
TEST_F(ColumnDuctilityTest, TheVerticalSeismicOptionsAndTheCodesLines) {
    VM r;
    rt::Get(model::ColumnFileNo, 1, r);
    r.Set(VM::AxialForce, 20, 10.0f);
    rt::Put(model::ColumnFileNo, 1, r);
    Model.SpectralAccelerationS = 1.0f;
    struct Case {
        int option, code;
        const char* row;
        const char* name;
        bool neLine;
    };
    const Case cases[] = {
        {0, 4, "\xA1   60.00\xA1   10.00\xA1   12.00\xA1     0.27 < 0.60 \xF2  \xA1     0.22 < 0.50 \xF2  \xA1", "TDY2007", false},
        {1, 6, "\xA1   60.00\xA1   10.00\xA1   24.00\xA1     0.27 < 0.60 \xF2  \xA1     0.25 < 0.50 \xF2  \xA1", "TBDY2018", true},
        {2, 8, "\xA1   60.00\xA1   10.00\xA1   15.00\xA1     0.27 < 0.60 \xF2  \xA1     0.23 < 0.50 \xF2  \xA1", "IBC2015", false},
    };
    for (const Case& c : cases) {
        AnalysisInputs.VerticalSeismicOption = c.option;
        model::Options.Value[22][3] = c.code;
        const std::string prn = Print(DuctilityLimits{});
        EXPECT_NE(prn.find(c.row), std::string::npos) << c.option << "\n" << prn;
        EXPECT_NE(prn.find(std::string("Ng + Nq + Ne / (Ac\xB7" "fck) < 0.5 ") + c.name + ","), std::string::npos) << c.code << "\n" << prn;
        EXPECT_EQ(prn.find("  Ne = Ned + 0.30\xB7" "2/3\xB7Sds\xB7Ng   TBDY2018 - 4.4.4") != std::string::npos, c.neLine) << c.code;
    }
    AnalysisInputs.VerticalSeismicOption = 0;
}

// A circular section of D = 30: A = 30 x 3.14 x 30 / 4 = 706.5 cm2, r1 =
// 1000 x 100 / 706.5 / 250 = 0.566, printed 0.57, and the size " D=30" in the
// 11-character cell.
TEST_F(ColumnDuctilityTest, ACircularSectionTakesItsAreaAndItsDiameter) {
    Model.NodeTable[Model.ColumnTable[1].Number % Model.ColumnDivisor].Kind = 2;
    const std::string prn = Print(DuctilityLimits{});
    EXPECT_NE(prn.find("\xA1 D=30      \xA1   60.00\xA1   10.00\xA1   12.00\xA1     0.57 < 0.60 \xF2  \xA1"), std::string::npos) << prn;
}

// The demo's L-shaped polygon column, its outline read from the project:
// 60 x 60 cm less the 30 x 30 corner, A = 3600 - 900 = 2700 cm2. Column 1
// (Ng 60, Nq 10, Ned 12, fck 250) given its member number takes that area:
// r1 = 1000 (1.4 x 60 + 1.6 x 10) / 2700 / 250 = 0.148, r2 = 82000 / 675000
// = 0.121, r3 = 70000 / 675000 = 0.104.
class PolygonColumnDuctilityTest : public ColumnDuctilityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(PolygonColumnDuctilityTest, APolygonSectionTakesTheAreaOfItsOutline) {
    ASSERT_GE(Model.PolygonColumnCount, 1);
    const std::int32_t number = Model.PolygonColumnTable[1].Number;
    ASSERT_EQ(Model.NodeTable[number % Model.ColumnDivisor].Kind, 3);
    Model.ColumnTable[1].Number = number;
    const std::string prn = Print(DuctilityLimits{});
    EXPECT_NE(prn.find("\xA1Polygon    \xA1   60.00\xA1   10.00\xA1   12.00\xA1     0.15 < 0.60 \xF2  \xA1     0.12 < 0.50 \xF2  \xA1"),
              std::string::npos)
        << prn;
}

TEST_F(ColumnDuctilityTest, WithoutTheEarthquakeFreeCheckTheGravityColumnGoes) {
    const std::string prn = Print(DuctilityLimits{});
    int rows = 0;
    for (const std::string& line : Lines(prn)) {
        if (line.empty() || !(line[0] == '\xA1' || line[0] == '\xDA' || line[0] == '\xC3' || line[0] == '\xC0')) continue;
        EXPECT_EQ(line.size(), 89u) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(prn.find("Column:"), std::string::npos);
    EXPECT_EQ(prn.find("\xD9"), prn.rfind("\xD9"));
}

// The member's live-load participation (500 per mille) counts only under the
// live-load reduction bit of columns and walls: Nq = 0.5 x 20 with it, the
// whole 20 without it (the foundations' bit alone does not do).
TEST_F(ColumnDuctilityTest, TheParticipationCountsOnlyUnderItsReductionBit) {
    DuctilityLimits l;
    l.EarthquakeFree = true;
    struct Case {
        int options;
        const char* nq;
    };
    for (const Case& c : {Case{0, "   20.00"}, Case{1, "   10.00"}, Case{2, "   20.00"}, Case{3, "   10.00"}}) {
        column_wall::ColumnWallSettings.LiveLoadReductionOptions = c.options;
        EXPECT_NE(Print(l).find("\xA1   60.00\xA1" + std::string(c.nq) + "\xA1   12.00\xA1"), std::string::npos) << c.options;
    }
}

// A wall marker below 0: the seismic sum meets the columns' limit, the
// gravity sum the walls' limit with the wall label. Member 2: 187.5 / 375 =
// 0.50 against 0.40, 175.5 / 375 = 0.47 against 0.25.
TEST_F(ColumnDuctilityTest, ANegativeWallMarkerTakesTheColumnsSeismicLimit) {
    column_wall::ColumnWallSettings.LiveLoadReductionOptions = 1;
    Column(2, 165.5f, 20, {5, -12, 3, 7}, 500, -1);
    DuctilityLimits l;
    l.EarthquakeFree = true;
    l.SeismicColumn = 0.4;
    l.SeismicWall = 0.6;
    const std::string prn = Print(l);
    EXPECT_NE(prn.find("\xA1     0.50 > 0.40 \xF1  \xA1" "Swall: 0.47 > 0.25 \xF1\xA1"), std::string::npos) << prn;
}

// A zero concrete strength gives no ratio; a shape without a rule no size
// and no ratio; no reinforced-concrete column no table at all.
TEST_F(ColumnDuctilityTest, MissingStrengthOrShapeGivesNoRatioAndSteelNoTable) {
    Model.NodeTable[Model.ColumnTable[2].Number % Model.ColumnDivisor].Kind = 7;
    common::Materials.ConcreteClassStrength[Model.BeamColumnConcreteClass] = 0;
    common::Materials.MaterialTable[0].MaterialConcreteStrength = 0;
    DuctilityLimits l;
    l.EarthquakeFree = true;
    const std::string prn = Print(l);
    EXPECT_NE(prn.find("\xA1     -              \xA1     -              \xA1" "Column:-            \xA1"), std::string::npos) << prn;
    EXPECT_NE(prn.find("\xA1" "C102  \xA1           \xA1"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("inf"), std::string::npos);

    for (int i = 0; i <= 10; ++i) common::Materials.MaterialTable[i].SteelClass = 7;
    Model.BeamColumnSteelClass = 7;
    common::Materials.BeamColumnSteelClass = 7;
    EXPECT_EQ(Print(l), "");
}

}  // namespace
}  // namespace dralip::test
