// The block of a shear-wall panel on the demo project: the class texts of a
// panel that names no class, the openings of the panel from the opening
// index, and the guards of a panel or footing without size.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/panel_footing_block.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/engine/page_header.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using model::Model;

class PanelBlockTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        combined::LoadProjectInputs();
        ASSERT_GE(model::ResultFiles.PanelRecordCount, 2);
    }
    static std::int32_t BeamOf(std::int32_t record) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, record, r);
        return r.Get(model::VerticalMemberRecord::PanelLink);
    }
    // The first panel record with no member below it and a column at both
    // ends of its beam, in `record` (left 0 with none), its block in `b`.
    static void FindLowestPanelWithEndColumns(const combined::PanelOpeningIndex& openings, std::int32_t& record,
                                              combined::PanelBlock& b) {
        record = 0;
        for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && record == 0; ++r) {
            ASSERT_TRUE(combined::BuildPanelBlock(r, openings, b));
            if (b.Member.Get(model::VerticalMemberRecord::MemberBelow) < 1 && b.Beam.Get(model::BeamRecord::StartColumn) > 0 &&
                b.Beam.Get(model::BeamRecord::EndColumn) > 0)
                record = r;
        }
    }
};

// A panel whose material names no concrete or steel class (an unreinforced
// concrete wall) shows empty class texts, never those of the panel before.
TEST_F(PanelBlockTest, ClassTextsAreClearedForAPanelThatSetsNone) {
    const combined::PanelOpeningIndex openings;
    combined::PanelBlock first, second;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, first));
    EXPECT_EQ(first.ConcreteClassText, " C25");
    EXPECT_EQ(first.SteelClassText, " S420");
    Model.BeamTable[BeamOf(2)].MaterialNumber = 2;
    common::Materials.MaterialTable[2].SteelClass = 8;
    common::Materials.MaterialTable[2].V5 = 0;
    ASSERT_TRUE(combined::BuildPanelBlock(2, openings, second));
    EXPECT_EQ(common::Materials.CurrentSteelClass, 8);
    EXPECT_EQ(second.ConcreteClassText, "");
    EXPECT_EQ(second.SteelClassText, "");
    EXPECT_EQ(second.MaterialText, "Material:E3");
}

// The live-load ratio of the panel's record: shown beside the height and
// applied to the live load of the axial check, 1 while the reduction of the
// column and wall chapters is off.
TEST_F(PanelBlockTest, LiveLoadRatioOfThePanelRecord) {
    using VM = model::VerticalMemberRecord;
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    r.Set(VM::LiveLoadPermille, std::int16_t{600});
    rt::Put(model::PanelFileNo, 1, r);
    const combined::PanelOpeningIndex openings;
    combined::Inputs.DesignOptionFlags = 1;
    combined::Inputs.ReferenceStrengthOption = 0.3;
    combined::PanelBlock b;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
    EXPECT_DOUBLE_EQ(b.Cqa, 0.6);
    EXPECT_EQ(b.CqaText, "   Cqa=0.600");
    EXPECT_NE(b.Lines[1].find(" m   Cqa=0.600"), std::string::npos);
    // Without the project's reduction factor the ratio holds, unshown.
    combined::Inputs.ReferenceStrengthOption = 0;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
    EXPECT_DOUBLE_EQ(b.Cqa, 0.6);
    EXPECT_EQ(b.CqaText, "");
    // The reduction off: 1.
    combined::Inputs.DesignOptionFlags = 2;
    column_wall::ColumnWallSettings.LiveLoadReductionOptions = 2;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
    EXPECT_DOUBLE_EQ(b.Cqa, 1);
}

// The lowest panel's bottom level between the foot levels of its end
// columns: outside them it becomes their mean.
TEST_F(PanelBlockTest, LowestPanelBottomBetweenItsColumnFeet) {
    const combined::PanelOpeningIndex openings;
    std::int32_t record = 0;
    combined::PanelBlock b;
    ASSERT_NO_FATAL_FAILURE(FindLowestPanelWithEndColumns(openings, record, b));
    ASSERT_GT(record, 0);
    const double top = b.Height + Model.ColumnTable[b.Beam.Get(model::BeamRecord::StartColumn)].V23;
    // Feet 10 and 8 m below the top (either order): the bottom is their mean.
    Model.ColumnTable[b.Beam.Get(model::BeamRecord::StartColumn)].V23 = static_cast<float>(top - 8);
    Model.ColumnTable[b.Beam.Get(model::BeamRecord::EndColumn)].V23 = static_cast<float>(top - 10);
    ASSERT_TRUE(combined::BuildPanelBlock(record, openings, b));
    EXPECT_NEAR(b.Height, 9, 0.002);
}

// The height of the lowest panel: both column feet at top - h put the bottom
// there (top - depth / 100 lies outside them), so H = h, raised to 0.5 m and
// then cut to three decimals: 2.87659 gives 2.876 (rounding would give
// 2.877), 0.3 gives 0.5, 1.2345 gives 1.234 (not 1.235). "Hk :" prints it
// by "###.0##" (0.5 as ".5").
TEST_F(PanelBlockTest, PanelHeightIsAtLeastHalfAMetreAndCutToThreeDecimals) {
    const combined::PanelOpeningIndex openings;
    std::int32_t record = 0;
    combined::PanelBlock b;
    ASSERT_NO_FATAL_FAILURE(FindLowestPanelWithEndColumns(openings, record, b));
    ASSERT_GT(record, 0);
    const std::int32_t beam = BeamOf(record);
    const double top = combined::BeamTopLevel(beam);
    // The panel beam's depth (50 cm) puts top - depth / 100 at neither foot.
    ASSERT_DOUBLE_EQ(Model.BeamTable[beam].Depth, 50);
    struct Case {
        double h, height;
        const char* text;
    };
    for (const Case& c : {Case{2.87659, 2.876, "Hk :2.876 m"}, Case{0.3, 0.5, "Hk :.5 m"}, Case{1.2345, 1.234, "Hk :1.234 m"}}) {
        const auto foot = static_cast<float>(top - c.h);
        Model.ColumnTable[b.Beam.Get(model::BeamRecord::StartColumn)].V23 = foot;
        Model.ColumnTable[b.Beam.Get(model::BeamRecord::EndColumn)].V23 = foot;
        ASSERT_TRUE(combined::BuildPanelBlock(record, openings, b));
        EXPECT_DOUBLE_EQ(b.Height, c.height) << c.h;
        EXPECT_NE(b.Lines[1].find(c.text), std::string::npos) << b.Lines[1];
    }
}

// The vertical modal row shows slot 22 when the walls take part in the
// analysis, else slot 20.
TEST_F(PanelBlockTest, VerticalModalRowFollowsTheWallAnalysis) {
    using VM = model::VerticalMemberRecord;
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    r.Set(VM::AxialForce, 20, 11.0f);
    r.Set(VM::AxialForce, 22, 22.0f);
    rt::Put(model::PanelFileNo, 1, r);
    const combined::PanelOpeningIndex openings;
    for (const auto& [walls, expected] : {std::pair{0, "Z-Modal         11.00"}, std::pair{1, "Z-Modal         22.00"}}) {
        SCOPED_TRACE(walls);
        Model.Setting8_10 = walls;
        combined::LoadProjectInputs();
        combined::Inputs.VerticalSeismicMode = 2;
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        bool found = false;
        for (const std::string& line : b.Lines)
            if (line.rfind("Z-Modal", 0) == 0) {
                found = true;
                EXPECT_EQ(line.substr(0, 21), expected);
            }
        EXPECT_TRUE(found);
    }
}

// The vertical seismic row under TBDY 2018 (seismic code 6): 2/3 x SDS
// times every value of load case 1. With SDS 0.9 the factor is 0.6; case 1
// of panel 1 given N 30, Mx 3 / -1.5, My 6 / 0, Tx 1.2, Ty -0.6 (t and tm,
// factors 1) gives 18.00, 1.80, -0.90, 3.60, 0.00, 0.72, -0.36, each in nine
// places after the 11-character label. Under code 5 there is no such row.
TEST_F(PanelBlockTest, VerticalSeismicRowIsTwoThirdsSdsOfTheDeadLoad) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    model::VerticalMemberRecord r;
    rt::Get(model::PanelFileNo, 1, r);
    r.Set(VM::AxialForce, 1, 30.0f);
    r.Set(VM::TopMomentX, 1, 3.0f);
    r.Set(VM::BottomMomentX, 1, -1.5f);
    r.Set(VM::TopMomentY, 1, 6.0f);
    r.Set(VM::BottomMomentY, 1, 0.0f);
    r.Set(VM::ShearX, 1, 1.2f);
    r.Set(VM::ShearY, 1, -0.6f);
    rt::Put(model::PanelFileNo, 1, r);
    Model.SpectralAccelerationS = 0.9f;
    const double code = model::Options.Value[22][3];
    const combined::PanelOpeningIndex openings;
    for (const auto& [seismicCode, expected] :
         {std::pair{6, "Z-Seismic      18.00     1.80    -0.90     3.60     0.00     0.72    -0.36"}, std::pair{5, ""}}) {
        SCOPED_TRACE(seismicCode);
        model::Options.Value[22][3] = seismicCode;
        combined::LoadProjectInputs();
        ASSERT_EQ(combined::Inputs.SeismicCode, seismicCode);
        ASSERT_EQ(combined::Inputs.ForceFactor, 1);
        ASSERT_EQ(combined::Inputs.MomentFactor, 1);
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        std::string row;
        for (const std::string& line : b.Lines)
            if (line.rfind("Z-Seismic", 0) == 0) row = line;
        EXPECT_EQ(row, expected);
    }
    model::Options.Value[22][3] = code;
}

// The axial-load check of a reinforced wall whose stresses pass. With C =
// Ac x class strength / 1000 of panel 1 and the G and Q factors 1.4 and 1.6
// (Cqa 1), case 1 N = 0.42 C and case 2 N = Q:
//   no seismic code: R = N1 / 0.6; Q = 0: 0.588 C / 0.6 = 0.98 C, no
//   warning; Q = 0.01 C: 0.604 C / 0.6 = 1.0067 C, the warning; a seismic
//   force of C in case 9 changes nothing without a seismic code;
//   code 5 (alpha 0.5): N2 = |E| + G; E = 0.07 C: 0.49 C / 0.5 = 0.98 C, no
//   warning; E = -0.09 C in case 11: 0.51 C / 0.5 = 1.02 C, the warning;
//   code 6 (alpha 0.35): E = 0.07 C: 0.49 C / 0.35 = 1.4 C, the warning;
//   code 5, vertical mode 1, SDS 0.5, E = 0.04 C: N2 = 0.46 C + 0.3 x 2/3
//   x 0.5 x 0.42 C = 0.502 C, / 0.5 = 1.004 C, the warning;
//   code 5, vertical mode 2, E = 0.04 C: case 20 of 0.2 C adds 0.06 C, so
//   0.52 C / 0.5 = 1.04 C, the warning, with the walls in the analysis too;
//   case 22 of 0.2 C with case 20 at 0 adds nothing: 0.92 C, no warning.
TEST_F(PanelBlockTest, AxialLoadCheckRaisesTheSizeWarning) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    const combined::PanelOpeningIndex openings;
    combined::PanelBlock plain;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, plain));
    ASSERT_EQ(plain.Insufficient, 0);
    ASSERT_DOUBLE_EQ(plain.Cqa, 1);
    ASSERT_FLOAT_EQ(static_cast<float>(combined::Inputs.DeadLoadFactor), 1.4f);
    ASSERT_FLOAT_EQ(static_cast<float>(combined::Inputs.LiveLoadFactor), 1.6f);
    const double C = plain.Area * plain.ClassStrength / 1000;
    ASSERT_GT(C, 0);
    model::VerticalMemberRecord stored;
    rt::Get(model::PanelFileNo, 1, stored);
    const double code = model::Options.Value[22][3];
    const struct Case {
        int seismicCode, verticalMode, walls;
        double q, e, caseOfE, sds, n20, n22;
        bool warning;
    } cases[] = {
        {0, 0, 0, 0, 0, 9, 1, 0, 0, false},       {0, 0, 0, 0.01, 0, 9, 1, 0, 0, true},   {0, 0, 0, 0, 1, 9, 1, 0, 0, false},
        {5, 0, 0, 0, 0.07, 9, 1, 0, 0, false},    {5, 0, 0, 0, -0.09, 11, 1, 0, 0, true}, {6, 0, 0, 0, 0.07, 9, 1, 0, 0, true},
        {5, 1, 0, 0, 0.04, 10, 0.5, 0, 0, true},  {5, 2, 0, 0, 0.04, 12, 1, 0.2, 0, true}, {5, 2, 1, 0, 0.04, 12, 1, 0.2, 0, true},
        {5, 2, 1, 0, 0.04, 12, 1, 0, 0.2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.seismicCode << " mode " << c.verticalMode << " q " << c.q << " e " << c.e << " n20 " << c.n20);
        model::VerticalMemberRecord r = stored;
        for (int k = 9; k <= 12; ++k) r.Set(VM::AxialForce, k, 0.0f);
        r.Set(VM::AxialForce, 1, static_cast<float>(0.42 * C));
        r.Set(VM::AxialForce, 2, static_cast<float>(c.q * C));
        r.Set(VM::AxialForce, static_cast<int>(c.caseOfE), static_cast<float>(c.e * C));
        r.Set(VM::AxialForce, 20, static_cast<float>(c.n20 * C));
        r.Set(VM::AxialForce, 22, static_cast<float>(c.n22 * C));
        rt::Put(model::PanelFileNo, 1, r);
        model::Options.Value[22][3] = c.seismicCode;
        Model.SpectralAccelerationS = static_cast<float>(c.sds);
        Model.Setting8_10 = c.walls;
        combined::LoadProjectInputs();
        combined::Inputs.VerticalSeismicMode = c.verticalMode;
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        EXPECT_EQ(b.Lines.back(), c.warning ? "          !!!! INCREASE SIZE  !!!!   " : "        ");
    }
    rt::Put(model::PanelFileNo, 1, stored);
    model::Options.Value[22][3] = code;
}

// The stresses of panel 1's rebar record against its class strength (the
// demo's C25: 250 kg/cm2). The first stress of each array counts by its
// size, the second by its sign, the third not at all: -250 first, +250
// second, X or Y, raise the size warning; -249.9 first, -250 second or 250
// third do not.
TEST_F(PanelBlockTest, StressesAgainstTheClassStrength) {
    using VR = model::VerticalRebarRecord;
    common::Language.EnglishFlag = 1;
    const combined::PanelOpeningIndex openings;
    combined::PanelBlock plain;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, plain));
    ASSERT_EQ(plain.ConcreteClassText, " C25");
    ASSERT_DOUBLE_EQ(plain.ClassStrength, 250);
    ASSERT_EQ(plain.Insufficient, 0);
    VR stored;
    rt::Get(model::PanelRebarFileNo, 1, stored);
    const struct {
        bool x;
        int k;
        float stress;
        int insufficient;
    } cases[] = {{true, 1, -250, 1}, {true, 1, -249.9f, 0}, {true, 2, 250, 1}, {true, 2, -250, 0}, {true, 3, 250, 0},
                 {false, 1, -250, 1}, {false, 2, 250, 1}, {false, 2, -250, 0}, {false, 3, 250, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.x ? "X(" : "Y(") << c.k << ") = " << c.stress);
        VR r = stored;
        for (int k = 1; k <= 3; ++k) r.Set(VR::CaseConcreteValueX(k), 10.0f), r.Set(VR::CaseConcreteValueY(k), 10.0f);
        r.Set(c.x ? VR::CaseConcreteValueX(c.k) : VR::CaseConcreteValueY(c.k), c.stress);
        rt::Put(model::PanelRebarFileNo, 1, r);
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        EXPECT_EQ(b.Insufficient, c.insufficient);
        EXPECT_EQ(b.Lines.back(), c.insufficient ? "          !!!! INCREASE SIZE  !!!!   " : "        ");
    }
    rt::Put(model::PanelRebarFileNo, 1, stored);
}

// Under ACI 318 (the project's design code set to 3, the inputs read again)
// a reinforced panel prints the class strength 250 in the four stress
// columns, FieldNum(250, 10, 3) = "   250.000" each after "fc' (kg/cm²):",
// and in the soil-thrust column that follows them (the beam's span stress,
// StressFactor 1), five times in all; the
// warning still follows the stored stresses (10 everywhere: none; +250 as
// X(2): the warning). The record on disk keeps its stresses.
TEST_F(PanelBlockTest, AciPrintsTheClassStrengthButWarnsFromTheStoredStresses) {
    using VR = model::VerticalRebarRecord;
    common::Language.EnglishFlag = 1;
    const combined::PanelOpeningIndex openings;
    VR stored;
    rt::Get(model::PanelRebarFileNo, 1, stored);
    const int code = common::Materials.DesignCodeIndex;
    common::Materials.DesignCodeIndex = 3;
    combined::LoadProjectInputs();
    ASSERT_EQ(combined::Inputs.RcCode, 3);
    ASSERT_EQ(combined::Inputs.StressFactor, 1);
    const std::string row = "fc' (kg/cm\xB2):   250.000   250.000   250.000   250.000   250.000";
    for (const auto& [x2, warning] : {std::pair{10.0f, false}, std::pair{250.0f, true}}) {
        SCOPED_TRACE(x2);
        VR r = stored;
        for (int k = 1; k <= 3; ++k) r.Set(VR::CaseConcreteValueX(k), 10.0f), r.Set(VR::CaseConcreteValueY(k), 10.0f);
        r.Set(VR::CaseConcreteValueX(2), x2);
        rt::Put(model::PanelRebarFileNo, 1, r);
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        VR after;
        rt::Get(model::PanelRebarFileNo, 1, after);
        EXPECT_FLOAT_EQ(after.Get(VR::CaseConcreteValueX(1)), 10.0f);
        std::string stress;
        for (const std::string& l : b.Lines)
            if (l.rfind("fc' ", 0) == 0) stress = l;
        EXPECT_EQ(stress, row);
        EXPECT_FLOAT_EQ(b.BeamBars.Get(model::BeamRebarRecord::ConcreteStressSpan), 250.0f);
        EXPECT_EQ(b.Lines.back(), warning ? "          !!!! INCREASE SIZE  !!!!   " : "        ");
    }
    rt::Put(model::PanelRebarFileNo, 1, stored);
    common::Materials.DesignCodeIndex = code;
    combined::LoadProjectInputs();
}

// A wood wall: its material name in place of the bars when its class is
// not a reinforced one; with a reinforced class the rows of a reinforced
// wall and its bars, without a label.
TEST_F(PanelBlockTest, WoodWallReinforcementLine) {
    common::Language.EnglishFlag = 1;
    const std::int32_t beam = BeamOf(1);
    Model.BeamTable[beam].MaterialNumber = 2;
    common::Materials.MaterialTable[2].V5 = 5;
    const combined::PanelOpeningIndex openings;
    struct Case {
        float steelClass;
        bool bars;
    } cases[] = {{6, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steelClass);
        common::Materials.MaterialTable[2].SteelClass = c.steelClass;
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
        const std::string& line = b.Lines[static_cast<std::size_t>(b.DesignHeader) + (c.bars ? 6 : 5)];
        if (c.bars) {
            EXPECT_NE(line.find(" (horizontal)"), std::string::npos) << line;
            EXPECT_EQ(line.find("REINF"), std::string::npos);
            EXPECT_EQ(b.Lines[static_cast<std::size_t>(b.DesignHeader) + 4].substr(0, 13), "ï           :");
        } else {
            EXPECT_EQ(line, "Wood wall");
        }
    }
}

// Openings in a wall (kind 2) of the panel's beam take t x width off the
// section area; the list ends at the first entry without a host.
TEST_F(PanelBlockTest, OpeningsOfThePanelComeFromTheIndex) {
    const std::int32_t beam = BeamOf(1);
    combined::PanelBlock plain;
    ASSERT_TRUE(combined::BuildPanelBlock(1, combined::PanelOpeningIndex{}, plain));
    for (long i = 1; i <= 10; ++i) Model.OpeningTable[i] = {};
    const auto host = static_cast<std::int16_t>(beam);
    Model.OpeningTable[1] = {host, 2, 100, 120, 0, 210, 0};
    Model.OpeningTable[2] = {host, 1, 300, 80, 90, 120, 0};   // a window of another kind
    Model.OpeningTable[3] = {static_cast<std::int16_t>(beam + 1), 2, 50, 90, 0, 210, 0};
    Model.OpeningTable[4] = {0, 2, 0, 0, 0, 0, 0};             // ends the list
    Model.OpeningTable[5] = {host, 2, 300, 60, 0, 100, 0};
    const combined::PanelOpeningIndex openings;
    combined::PanelBlock b;
    ASSERT_TRUE(combined::BuildPanelBlock(1, openings, b));
    ASSERT_EQ(b.Openings.size(), 1u);
    EXPECT_EQ(b.Openings[0].Width, 120);
    EXPECT_NEAR(plain.Area - b.Area, Model.BeamTable[beam].Width * 120.0, 1e-6);
}

// A panel without length or height draws no picture.
TEST_F(PanelBlockTest, PanelWithoutSizeDrawsNoPicture) {
    combined::PanelBlock b;
    b.Length = 0;
    b.Height = 0.5;
    const std::string gpr = PrintGraphic([&] {
        PrintPageHeader(0);
        combined::DrawPanelPicture(b, 30);
    });
    EXPECT_EQ(gpr.find(",1,-2,"), std::string::npos);
    EXPECT_EQ(gpr.find("nan"), std::string::npos);
}

// A footing member whose ends coincide draws no elevation and no section,
// and divides by nothing.
TEST_F(PanelBlockTest, FootingWithoutLengthDrawsNoElevation) {
    const std::string path = base + ".THE";
    model::FoundationRecord r;
    r.Set(model::FoundationRecord::FoundationKind, std::int16_t{1});
    r.Set(model::FoundationRecord::FoundationNumber, std::int16_t{1});
    r.Set(model::FoundationRecord::X1, 2.0f);
    r.Set(model::FoundationRecord::X2, 2.0f);
    rt::Close(model::FoundationFileNo);
    testing_support::WriteFile(path, std::string(reinterpret_cast<const char*>(r.data()), model::FoundationRecord::Size));
    rt::Open(model::FoundationFileNo, path, rt::OpenMode::Random, 700);
    const std::string gpr = PrintGraphic([] { combined::PrintFoundationDesign(); });
    EXPECT_NE(gpr.find("MUTEMADI"), std::string::npos);
    for (const std::string& line : Lines(gpr)) {
        // x1,y1,x2,y2,colour,kind,...: the elevation and the section are drawn in colour 1.
        int fields[6];
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d", &fields[0], &fields[1], &fields[2], &fields[3], &fields[4], &fields[5]) == 6) {
            EXPECT_NE(fields[4], 1) << line;
        }
    }
    EXPECT_EQ(gpr.find("nan"), std::string::npos);
    EXPECT_EQ(gpr.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The reinforcement line of a panel from its rebar record: without end-zone
// and web bars only the horizontal part follows " + "; end-zone bars alone
// keep their closing "+"; a wall with its mesh in the middle (steel class 9)
// has no "2×" anywhere.
TEST_F(PanelBlockTest, ReinforcementLineOfTheRebarRecord) {
    using VR = model::VerticalRebarRecord;
    const std::string phi(1, static_cast<char>(248));
    const auto reinforcement = [&](int endCount, int webCount, int material) {
        VR r;
        rt::Get(model::PanelRebarFileNo, 1, r);
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(endCount));
        r.Set(VR::MainBarDiameter, std::int16_t{12});
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(webCount));
        r.Set(VR::WebBarCode, std::int16_t{14});
        r.Set(VR::TieDiameter, std::int16_t{10});
        r.Set(VR::TieSpacing, std::int16_t{20});
        rt::Put(model::PanelRebarFileNo, 1, r);
        Model.BeamTable[BeamOf(1)].MaterialNumber = static_cast<std::uint8_t>(material);
        combined::PanelBlock b;
        EXPECT_TRUE(combined::BuildPanelBlock(1, combined::PanelOpeningIndex{}, b));
        for (std::size_t i = 1; i < b.Lines.size(); ++i)
            if (b.Lines[i].rfind("REINF  :", 0) == 0) return b.Lines[i];
        return std::string("none");
    };
    common::Language.EnglishFlag = 1;
    common::Materials.MaterialTable[3].SteelClass = 5;
    common::Materials.MaterialTable[3].V5 = 4;  // mesh in the middle of the wall: steel class 9
    EXPECT_EQ(reinforcement(0, 0, 0), "REINF  : + " + phi + "10/20 (horizontal)");
    EXPECT_EQ(reinforcement(4, 0, 0), "REINF  :2×4" + phi + "12+ + " + phi + "10/20 (horizontal)");
    EXPECT_EQ(reinforcement(4, 8, 0), "REINF  :2×4" + phi + "12+2×8" + phi + "14 (vertical) + " + phi + "10/20 (horizontal)");
    EXPECT_EQ(reinforcement(4, 8, 3), "REINF  :4" + phi + "12+8" + phi + "14 (vertical) + " + phi + "10/20 (horizontal)");
}

}  // namespace
}  // namespace dralip::test
