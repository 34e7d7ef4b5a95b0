// The base capacities kept in the reinforcement record of a wall-like column
// at the foot of its stack, and the design run's gate of them.

#include "virmon/columns/wall_base_capacities.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Column 1 an ordinary column, 2 a wall-like column standing on column 3,
// 3 a wall-like column at the foot of the stack, without bars or forces:
// its four section capacities are 0.
class WallBaseCapacitiesTest : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnCount = model::Model.ColumnTotal = 3;
        const std::int32_t numbers[] = {101, 201, 102};
        std::string col, smx;
        for (std::int32_t c = 1; c <= 3; ++c) {
            model::Model.ColumnTable[c].Number = numbers[c - 1];
            model::Model.ColumnTable[c].SizeX = 25;
            model::Model.ColumnTable[c].SizeY = 200;
            VM m;
            m.Set(VM::WallDirection, static_cast<std::int16_t>(c == 1 ? 0 : 1));
            m.Set(VM::MemberBelow, static_cast<std::int16_t>(c == 2 ? 3 : 0));
            col.append(reinterpret_cast<const char*>(m.data()), VM::Size);
            VR r;
            r.Set(VR::WallCapacityX, 777.0f);
            r.Set(VR::WallCapacityY, 777.0f);
            smx.append(reinterpret_cast<const char*>(r.data()), VR::Size);
        }
        model::Model.NodeTable[1].Kind = model::Model.NodeTable[2].Kind = 1;
        testing_support::WriteFile(dir.File("P.COL"), col);
        testing_support::WriteFile(dir.File("P.SMX"), smx);
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, VM::Size);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, VR::Size);
    }
    void TearDown() override { rt::Files.CloseAll(); }
    static float Stored(std::int32_t c, bool second) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r.Get(second ? VR::WallCapacityY : VR::WallCapacityX);
    }
    testing_support::TempFolder dir;
};

TEST_F(WallBaseCapacitiesTest, OnlyTheFootOfAWallLikeStackKeepsItsCapacities) {
    struct Case {
        std::int32_t column;
        bool written;
        float stored;  // both fields after the call
    };
    // 1: not wall-like, 2: a column below it; both keep 777. 3: the larger of
    // two zero capacities in each direction is 0.
    for (const Case c : {Case{1, false, 777.0f}, Case{2, false, 777.0f}, Case{3, true, 0.0f}}) {
        model::WorkBuffers.Rebar[0] = VR{};
        model::WorkBuffers.Rebar[0].Set(VR::MainBarCount, std::int16_t{99});
        EXPECT_EQ(StoreWallBaseCapacities(c.column), c.written) << c.column;
        EXPECT_EQ(Stored(c.column, false), c.stored) << c.column;
        EXPECT_EQ(Stored(c.column, true), c.stored) << c.column;
        // The current vertical-member record is the column's ".COL" record.
        EXPECT_EQ(model::WorkBuffers.Vertical[0].Get(VM::MemberBelow), c.column == 2 ? 3 : 0) << c.column;
        EXPECT_EQ(model::WorkBuffers.Vertical[0].Get(VM::WallDirection), c.column == 1 ? 0 : 1) << c.column;
        // The current reinforcement record: the record as written, else untouched.
        EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), c.written ? 0 : 99) << c.column;
        if (c.written) {
            EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::WallCapacityX), 0.0f);
        }
    }
}

// The design run stores them (with its diaphragm step) under the seismic
// codes TBDY2018, IBC2015 and ASCE7 of the project, as the editors do.
TEST(WallBaseCapacitiesGate, TheDesignRunTakesTheProjectsSeismicCode) {
    for (const auto& [code, gated] : {std::pair{"TBDY2018", 1}, std::pair{"TDY2007", 0}}) {
        rt::Files.CloseAll();
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--code", code}));
        model::ApplyDuctilityClassRule();
        DesignSettings.ShearGatedCode = -1;
        LoadColumnDesignValues();
        EXPECT_EQ(DesignSettings.ShearGatedCode, gated) << code;
    }
    rt::Files.CloseAll();
    model::Options = model::OptionsState{};
    model::ResetProjectModel();
    common::Materials = common::MaterialState{};
}

// The options program may change the seismic code in a session: the
// options read again and the project values loaded again (as the viewer
// does on its return) give the design run the gate of the new code.
TEST(WallBaseCapacitiesGate, FollowsTheSeismicCodeOfTheReloadedOptions) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--code", "TBDY2018"}));
    model::ApplyDuctilityClassRule();
    LoadColumnDesignValues();
    ASSERT_EQ(DesignSettings.ShearGatedCode, 1);
    // Code index 5 TDY2007, 8 IBC2015, 7 IRAN2018, 9 ASCE7: the gate is on
    // for 6, 8 and 9 only.
    for (const auto& [code, gated] : {std::pair{5, 0}, std::pair{8, 1}, std::pair{7, 0}, std::pair{9, 1}}) {
        model::Options.Value[22][3] = code;
        model::WriteOptionsFile();
        model::Options.Value[22][3] = -1;
        ASSERT_TRUE(model::ReadOptions());
        ASSERT_EQ(model::Options.SeismicCodeIndex(), code);
        DesignSettings.ShearGatedCode = -1;
        LoadProjectValues();
        EXPECT_EQ(DesignSettings.ShearGatedCode, gated) << code;
    }
    rt::Files.CloseAll();
    model::Options = model::OptionsState{};
    model::ResetProjectModel();
    common::Materials = common::MaterialState{};
}

}  // namespace
}  // namespace virmon
