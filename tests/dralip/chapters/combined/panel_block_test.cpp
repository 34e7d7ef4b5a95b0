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
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/engine/page_header.h"
#include "model/project/project_model.h"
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
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && record == 0; ++r) {
        ASSERT_TRUE(combined::BuildPanelBlock(r, openings, b));
        if (b.Member.Get(model::VerticalMemberRecord::MemberBelow) < 1 && b.Beam.Get(model::BeamRecord::StartColumn) > 0 &&
            b.Beam.Get(model::BeamRecord::EndColumn) > 0)
            record = r;
    }
    ASSERT_GT(record, 0);
    const double top = b.Height + Model.ColumnTable[b.Beam.Get(model::BeamRecord::StartColumn)].V23;
    // Feet 10 and 8 m below the top (either order): the bottom is their mean.
    Model.ColumnTable[b.Beam.Get(model::BeamRecord::StartColumn)].V23 = static_cast<float>(top - 8);
    Model.ColumnTable[b.Beam.Get(model::BeamRecord::EndColumn)].V23 = static_cast<float>(top - 10);
    ASSERT_TRUE(combined::BuildPanelBlock(record, openings, b));
    EXPECT_NEAR(b.Height, 9, 0.002);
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
