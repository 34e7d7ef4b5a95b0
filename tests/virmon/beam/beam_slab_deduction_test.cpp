// The beam dead load less the slab strip over the beam's width.

#include "virmon/beam/beam_slab_deduction.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

using model::Model;

namespace {

class SlabDeductionTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::Options = model::OptionsState{};
        model::LoadUse = model::LoadUseState{};
        Model.BeamCount = 1;
        Model.BeamTable[1].Width = 30;
        SetSolidSlab(1, 12, 0.4f);
        SetSolidSlab(2, 12, 0.4f);
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        model::BeamRecord b;
        b.Set(model::BeamRecord::LeftSlab, std::int16_t{1});
        b.Set(model::BeamRecord::RightSlab, std::int16_t{2});
        rt::Put(model::BeamFileNo, 1, b);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        rt::Close(model::LoadFileNo);
    }
    void SetSolidSlab(int s, int thickness, float load) {
        Model.FloorTable[s].V2 = static_cast<float>(thickness);
        Model.FloorTable[s].V3 = load;
    }
    // ".LOA" records (owner, source) in file order.
    void WriteLoads(std::initializer_list<std::pair<int, int>> loads) {
        rt::Close(model::LoadFileNo);
        std::filesystem::remove(dir.File("P.LOA"));
        rt::Open(model::LoadFileNo, dir.File("P.LOA"), rt::OpenMode::Random, 32);
        int k = 0;
        model::ResultFiles.LoadRefTable.assign(loads.size() + 101, 0);
        for (auto [owner, source] : loads) {
            model::MemberLoadRecord r;
            r.Set(model::MemberLoadRecord::LoadRef, owner);
            r.Set(model::MemberLoadRecord::SourceCode, static_cast<std::int16_t>(source));
            rt::Put(model::LoadFileNo, ++k, r);
            model::ResultFiles.LoadRefTable[static_cast<std::size_t>(k)] = owner;
        }
        model::ResultFiles.LoadRecordCount = k;
        // The owner table made anew, as an opening of the result files makes it.
        virmon::ForgetLoadOwners();
    }
    double Reduced(double g) {
        virmon::ReadBeamLoads(1, g);
        return g;
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabDeductionTest, TwelveCentimetreSlabsOnBothSidesTakeNineHundredthsOff) {
    // w = 0.4 is cut to 2.5 x 0.12 = 0.30; each side deducts 0.15 x 0.30 = 0.045 t/m.
    WriteLoads({{1, 0}, {1, 1}, {7, 2}, {1, 2}});
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.09, 1e-9);
    EXPECT_EQ(Reduced(0.05), 0.0);  // never below 0
}

TEST_F(SlabDeductionTest, OnlySidesWhoseSlabLoadsTheBeamCount) {
    WriteLoads({{1, 1}, {7, 2}});  // slab 2 loads another member only
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.045, 1e-9);
    WriteLoads({});
    EXPECT_EQ(Reduced(1.0), 1.0);
}

TEST_F(SlabDeductionTest, OptionExclusionAndSlabStripsLeaveTheLoad) {
    WriteLoads({{1, 1}, {1, 2}});
    model::Options.Value[2][1] = 1;  // slab overlap: no deduction
    EXPECT_EQ(Reduced(1.0), 1.0);
    model::Options.Value[2][1] = 0;
    Model.BeamTable[1].ProfileNumber = 3;
    EXPECT_EQ(Reduced(1.0), 1.0);
    Model.BeamTable[1].ProfileNumber = 0;
    double g = 1.0;
    virmon::ReadBeamLoads(2, g);  // numbered after the beams: a slab strip
    EXPECT_EQ(g, 1.0);
}

// A member's records are those the owner table of the files' opening gives
// it, in file order, and every record past the table's end; each read
// record must name the member itself.
TEST_F(SlabDeductionTest, TheRecordsTheOwnerTableGivesAndThosePastItCount) {
    // Slab 2 is 20 cm: 0.4 t/m2 stands under 2.5 x 0.20, 0.15 x 0.4 = 0.06 a side.
    SetSolidSlab(2, 20, 0.4f);
    WriteLoads({{7, 1}, {1, 1}, {7, 2}, {1, 2}});
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.045 - 0.06, 1e-9);
    // The table gives record 3 to the member, but the record names another.
    model::ResultFiles.LoadRefTable[3] = 1;
    model::ResultFiles.LoadRefTable[4] = 7;
    ++model::ResultFiles.OpenCount;
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.045, 1e-9);
    // Records 3 and 4 past a table of two entries: read for every member.
    model::ResultFiles.LoadRefTable.resize(3);
    ++model::ResultFiles.OpenCount;
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.045 - 0.06, 1e-9);
    model::ResultFiles.LoadRefTable[2] = 7;
    ++model::ResultFiles.OpenCount;
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.06, 1e-9);
}

// The records by owner are made again at every opening of the result files,
// also when the new table has the old one's size and storage.
TEST_F(SlabDeductionTest, AnOpeningsOwnerTableIsTakenAfresh) {
    SetSolidSlab(2, 20, 0.4f);
    WriteLoads({{1, 1}, {7, 2}});
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.045, 1e-9);
    // The same files opened again after the analysis gave the records other owners.
    const std::pair<int, int> now[2] = {{7, 1}, {1, 2}};
    for (int k = 1; k <= 2; ++k) {
        model::MemberLoadRecord r;
        r.Set(model::MemberLoadRecord::LoadRef, now[k - 1].first);
        r.Set(model::MemberLoadRecord::SourceCode, static_cast<std::int16_t>(now[k - 1].second));
        rt::Put(model::LoadFileNo, k, r);
        model::ResultFiles.LoadRefTable[static_cast<std::size_t>(k)] = now[k - 1].first;
    }
    ++model::ResultFiles.OpenCount;
    EXPECT_NEAR(Reduced(1.0), 1.0 - 0.06, 1e-9);
}

// With the beam's record in hand its side slabs are those of the record,
// as read from the file they are those of the file's record.
TEST_F(SlabDeductionTest, TheRecordInHandGivesTheSides) {
    SetSolidSlab(2, 20, 0.4f);
    WriteLoads({{1, 1}, {1, 2}});
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, 1, b);
    double fromFile = 1.0, inHand = 1.0;
    virmon::ReadBeamLoads(1, fromFile);
    virmon::ReadBeamLoads(1, b, inHand);
    EXPECT_NEAR(inHand, 1.0 - 0.045 - 0.06, 1e-9);
    EXPECT_EQ(inHand, fromFile);
    b.Set(model::BeamRecord::LeftSlab, std::int16_t{0});
    inHand = 1.0;
    virmon::ReadBeamLoads(1, b, inHand);
    EXPECT_NEAR(inHand, 1.0 - 0.06, 1e-9);
    // The option and the exclusions hold as for the reading form.
    model::Options.Value[2][1] = 1;
    inHand = 1.0;
    virmon::ReadBeamLoads(1, b, inHand);
    EXPECT_EQ(inHand, 1.0);
}

TEST_F(SlabDeductionTest, SlabWeightByKind) {
    // A thick slab with ribs and no filler code is a type-1 ribbed slab with 5 cm topping.
    model::FloorEntry& f = Model.FloorTable[3];
    f.V2 = 30;
    f.V3 = 2.0f;
    f.V7 = 10;
    f.V8 = 50;
    f.V5 = 1;  // ribs one way
    model::LoadUse.LoadUseValueA = 0.6f;
    const double oneWay = 2.5 * (0.05 + 0.25 * 0.1 / 0.5) + 0.6f * 0.25 * 0.4 / 0.5;
    EXPECT_NEAR(virmon::SlabWeightPerArea(3, 2.5), oneWay, 1e-6);
    f.V5 = 0;  // ribs both ways
    const double twoWay = (2.5 * (0.25 * (2 * 0.1 * 0.5 - 0.01) + 0.05 * 0.25) + 0.6f * 0.25 * 0.16) / 0.25;
    EXPECT_NEAR(virmon::SlabWeightPerArea(3, 2.5), twoWay, 1e-6);
    // A catalogue slab weighs its entry; the cap still holds.
    f.V25 = 2;
    f.V30 = 203;
    model::LoadUse.SlabSystemLibraries[2].Items[3].Weight = 350;
    EXPECT_NEAR(virmon::SlabWeightPerArea(3, 2.5), 0.35, 1e-6);
    EXPECT_EQ(model::LoadUse.SelectedLibrary, 2);
    f.V30 = 2100;  // outside the catalogues: no weight
    EXPECT_EQ(virmon::SlabWeightPerArea(3, 2.5), 0.0);
}

}  // namespace
