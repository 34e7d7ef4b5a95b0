// The start-up's member check judges the beams, and beside them the columns,
// side by side, and works out the floors' required thicknesses side by side
// meanwhile: on demo projects with failing members, a run side by side
// finds, lists, marks and leaves behind exactly what a run of one member
// after another does.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "startup_fixture.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"

namespace virmon::test {
namespace {

struct Variant {
    const char* name;
    demo::BuildingSpec spec;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

demo::BuildingSpec Failing(demo::BuildingSpec s) {
    s.failingMembers = true;
    return s;
}

// Everything a run of the check leaves behind.
struct CheckOutcome {
    std::vector<std::int32_t> codes;
    std::vector<std::int16_t> flags;
    std::vector<std::int16_t> floors, beams, columns;
    model::BeamRecord buffer;
    std::int32_t concreteClass = 0, steelClass = 0, stirrupClass = 0;
    std::vector<float> steelStrengths;
    double maxSoilStress = 0;
    std::int32_t judgedApart = 0, columnsApart = 0, floorsApart = 0;
    std::vector<model::VerticalRebarRecord> columnDesigns;
};

CheckOutcome RunCheck(bool sideBySide, bool beside = true) {
    BuildingChecks.MemberCheckSideBySide = sideBySide;
    BuildingChecks.MemberCheckColumnsSideBySide = beside;
    BuildingChecks.MemberCheckFloorsSideBySide = beside;
    model::WorkBuffers.Beam[0].Clear();
    CheckAllMemberSections(0);
    CheckOutcome o;
    for (std::int32_t i = 1; i <= InsufficientList.InsufficientCount; ++i) {
        o.codes.push_back(InsufficientList.InsufficientCodes[i]);
        o.flags.push_back(InsufficientList.InsufficientFlags[i]);
    }
    for (std::int32_t i = 1; i <= model::Model.FloorCount; ++i) o.floors.push_back(BuildingChecks.FloorStatus[i]);
    for (std::int32_t i = 1; i <= model::Model.BeamTotal; ++i) o.beams.push_back(BuildingChecks.BeamStatus[i]);
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) o.columns.push_back(BuildingChecks.ColumnStatus[i]);
    o.buffer = model::WorkBuffers.Beam[0];
    const common::MaterialState& m = common::Materials;
    o.concreteClass = m.CurrentConcreteClass;
    o.steelClass = m.CurrentSteelClass;
    o.stirrupClass = m.CurrentStirrupClass;
    for (int k = 0; k <= 10; ++k) o.steelStrengths.push_back(m.SteelClassStrength[k]);
    o.maxSoilStress = BuildingChecks.MaxSoilStress;
    o.judgedApart = BuildingChecks.BeamsJudgedApart;
    o.columnsApart = BuildingChecks.ColumnsJudgedApart;
    o.floorsApart = BuildingChecks.FloorsJudgedApart;
    // The column design records as the pass leaves them (it corrects some).
    o.columnDesigns = RecordsOnFile<model::VerticalRebarRecord>(model::VerticalRebarFileNo, model::Model.ColumnTotal);
    BuildingChecks.MemberCheckColumnsSideBySide = true;
    BuildingChecks.MemberCheckFloorsSideBySide = true;
    return o;
}

class MemberCheckSideBySide : public StartupFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
};

TEST_P(MemberCheckSideBySide, FindsWhatTheCheckOfOneBeamAfterAnotherFinds) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // A deep cover leaves many beams over their largest steel area.
    model::Options.Value[10][1] = 40;
    // Every third floor thinner than its spans ask for.
    for (std::int32_t i = 3; i <= model::Model.FloorCount; i += 3) model::Model.FloorTable[i].V2 = 9;
    const CheckOutcome serial = RunCheck(false);
    const CheckOutcome beamsOnly = RunCheck(true, false);
    const CheckOutcome apart = RunCheck(true);
    EXPECT_EQ(serial.judgedApart, 0);
    EXPECT_EQ(serial.columnsApart, 0);
    EXPECT_EQ(serial.floorsApart, 0);
    EXPECT_EQ(beamsOnly.columnsApart, 0);
    EXPECT_EQ(beamsOnly.floorsApart, 0);
    // Every beam row that is not a wall panel is judged side by side, most
    // columns beside them and most floors' thicknesses meanwhile.
    EXPECT_GT(apart.judgedApart, model::Model.BeamTotal / 2);
    EXPECT_GT(apart.columnsApart, model::Model.ColumnTotal / 2);
    EXPECT_GT(apart.floorsApart, model::Model.FloorCount / 2);
    ASSERT_FALSE(serial.codes.empty());
    EXPECT_EQ(beamsOnly.codes, serial.codes);
    EXPECT_EQ(beamsOnly.columns, serial.columns);
    EXPECT_EQ(beamsOnly.floors, serial.floors);
    EXPECT_TRUE(apart.columnDesigns == serial.columnDesigns);
    EXPECT_EQ(apart.codes, serial.codes);
    EXPECT_EQ(apart.flags, serial.flags);
    EXPECT_EQ(apart.floors, serial.floors);
    EXPECT_EQ(apart.beams, serial.beams);
    EXPECT_EQ(apart.columns, serial.columns);
    EXPECT_TRUE(apart.buffer == serial.buffer);
    EXPECT_FALSE(serial.buffer == model::BeamRecord{});
    EXPECT_EQ(apart.concreteClass, serial.concreteClass);
    EXPECT_EQ(apart.steelClass, serial.steelClass);
    EXPECT_EQ(apart.stirrupClass, serial.stirrupClass);
    EXPECT_EQ(apart.steelStrengths, serial.steelStrengths);
    EXPECT_EQ(apart.maxSoilStress, serial.maxSoilStress);
    // The failing beams are among those listed (kind 2: a beam of the frame).
    std::int32_t beamsListed = 0;
    for (std::int32_t c : serial.codes) beamsListed += c / 1000000 == 2 ? 1 : 0;
    EXPECT_GT(beamsListed, 3);
    // And failing columns (kind 3: a column or wall).
    std::int32_t columnsListed = 0;
    for (std::int32_t c : serial.codes) columnsListed += c / 1000000 == 3 ? 1 : 0;
    EXPECT_GT(columnsListed, 0);
    // And floors too thin for their spans (kind 1, the bit of value 128).
    std::int32_t thinFloors = 0;
    for (std::size_t k = 0; k < serial.codes.size(); ++k)
        thinFloors += serial.codes[k] / 1000000 == 1 && (serial.flags[k] & 128) != 0 ? 1 : 0;
    EXPECT_GT(thinFloors, 0);
    EXPECT_LT(thinFloors, model::Model.FloorCount);
}

INSTANTIATE_TEST_SUITE_P(Demos, MemberCheckSideBySide,
                         ::testing::Values(Variant{"FailingDemo", Failing(demo::BuildingSpec{})},
                                           Variant{"FailingEightStoreys5x4",
                                                   Failing(demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0})}),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace virmon::test
