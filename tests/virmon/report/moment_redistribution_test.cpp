// End codes of the moment redistribution panel: counts, the codes written,
// their removal and the storey files of the re-analysis.

#include "virmon/report/moment_redistribution.h"
#include "virmon/report/redistribution_count_beside.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

using model::Model;
using K = model::BeamRebarRecord;

namespace {

class RedistributionTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        Model.BeamDivisor = 100;
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    }
    void TearDown() override { rt::Close(model::BeamRebarFileNo); }
    // Beam b of storey `storey` with its two end codes and the left end's class and flags.
    void Beam(int b, int storey, std::int16_t left, std::int16_t right, std::uint8_t cls, std::uint8_t flags,
              std::int16_t warnings = 0, std::int16_t stirrup = 8, std::int16_t spacing = 10) {
        Model.BeamCount = std::max(Model.BeamCount, b);
        Model.BeamTotal = Model.BeamCount;
        model::BeamEntry& e = Model.BeamTable[b];
        e.Number = storey * 100 + b;
        e.V10 = left;
        e.V11 = right;
        K r;
        r.Set(K::RedistributionClassLeft, cls);
        r.Set(K::RedistributionFlagsLeft, flags);
        r.Set(K::DesignWarnings, warnings);
        r.Set(K::StirrupDiameter, stirrup);
        r.Set(K::StirrupSpacing, spacing);
        rt::Put(model::BeamRebarFileNo, b, r);
    }
    testing_support::TempFolder dir;
    virmon::StirrupLimit limit;
};

TEST_F(RedistributionTest, EndCodesByClassAndPreviousCode) {
    struct Case {
        std::uint8_t cls;
        std::int16_t before, after;
        bool changed;
    };
    // 10 % and 15 % on a free end; a second press keeps -1090 and turns -1085 into -2; -1 with 15 % becomes -2;
    // -2 with 15 % is negative, so it is set to -2 again and the run counts as changed.
    for (const Case c : {Case{1, 0, -1090, true}, Case{2, 0, -1085, true}, Case{1, -1090, -1090, false},
                         Case{2, -1085, -2, true}, Case{2, -1, -2, true}, Case{2, -2, -2, true}, Case{0, 0, 0, false},
                         Case{1, -1, -1, false}}) {
        Beam(1, 1, c.before, 0, c.cls, 2);
        const virmon::RedistributionRun run = virmon::ApplyRedistribution({true, false, false, false}, limit);
        EXPECT_EQ(Model.BeamTable[1].V10, c.after) << int(c.cls) << " " << c.before;
        EXPECT_EQ(run.Changed, c.changed) << int(c.cls) << " " << c.before;
    }
    // A flag whose box is not ticked changes nothing.
    Beam(1, 1, 0, 0, 2, 4);
    EXPECT_FALSE(virmon::ApplyRedistribution({true, false, true, false}, limit).Changed);
}

TEST_F(RedistributionTest, CrackedSectionByShearFlagOrStirrup) {
    Beam(1, 1, 0, 0, 0, 0, 1);               // shear check failed
    Beam(2, 1, 0, 0, 0, 0, 0, 14, 20);       // a larger stirrup
    Beam(3, 1, 0, 0, 0, 0, 0, 12, 10);       // the limit's diameter, closer than its spacing
    Beam(4, 1, 0, 0, 0, 0, 0, 12, 15);       // exactly the limit: not counted
    Beam(5, 2, -2, -1, 0, 0, 1);             // already settled at both ends
    const virmon::RedistributionCounts c = virmon::CountRedistributionBeams(limit);
    EXPECT_EQ(c.Boxes[3], 3);
    EXPECT_EQ(c.ChangedBeams, 1);
    const virmon::RedistributionRun run = virmon::ApplyRedistribution({false, false, false, true}, limit);
    EXPECT_TRUE(run.Changed);
    for (int b : {1, 2, 3}) EXPECT_EQ(Model.BeamTable[b].V10, -2) << b;
    EXPECT_EQ(Model.BeamTable[4].V10, 0);
    EXPECT_EQ(Model.BeamTable[5].V11, -1);
    EXPECT_EQ(run.Storeys, (std::set<std::int32_t>{1, 2}));
}

TEST_F(RedistributionTest, CountsSkipPanelsAndTheFirstBoxClosesAboveAQuarter) {
    Beam(1, 1, 0, 0, 1, 2 | 4 | 8);
    Beam(2, 1, -1085, 0, 2, 2);   // -1085 still counts
    Beam(3, 1, -1090, 0, 1, 2);   // already redistributed: not counted
    Beam(4, 1, 0, 0, 1, 2);
    Model.BeamTable[4].V15 = 1;   // a wall panel
    const virmon::RedistributionCounts c = virmon::CountRedistributionBeams(limit);
    EXPECT_EQ(c.Boxes, (std::array<std::int32_t, 4>{2, 1, 1, 0}));
    EXPECT_EQ(c.ChangedBeams, 2);
    EXPECT_FALSE(virmon::EndMomentBoxEnabled(c, 4, 6));  // 2 of 4 beams
    EXPECT_TRUE(virmon::EndMomentBoxEnabled(c, 8, 6));
    EXPECT_FALSE(virmon::EndMomentBoxEnabled(c, 8, 8));
    // A panel is never changed.
    virmon::ApplyRedistribution({true, true, true, true}, limit);
    EXPECT_EQ(Model.BeamTable[4].V10, 0);
}

// The counts take the records where the held copy of the file keeps them;
// a beam past the file's end counts as a blank record, its codes still count.
TEST_F(RedistributionTest, CountsOfBeamsPastTheFileEnd) {
    Beam(1, 1, 0, 0, 1, 2 | 8, 1);
    Beam(2, 1, 0, 0, 2, 4, 0, 14, 20);
    Model.BeamCount = Model.BeamTotal = 4;  // beams 3 and 4 have no record
    Model.BeamTable[3].V10 = -1090;
    Model.BeamTable[4].V11 = -2;
    const virmon::RedistributionCounts c = virmon::CountRedistributionBeams(limit);
    EXPECT_EQ(c.Boxes, (std::array<std::int32_t, 4>{1, 1, 1, 2}));
    EXPECT_EQ(c.ChangedBeams, 2);
}

// The tally made beside the report window's making gives the counts made
// at its load, under every stirrup limit, whether every beam has its record
// or the last ones lie past the file's end.
TEST_F(RedistributionTest, CountsTalliedBesideAreTheCountsMadeAtLoad) {
    struct Limit {
        std::int32_t diameter, spacing, cracked;
    };
    for (const bool pastTheEnd : {false, true}) {
        Beam(1, 1, 0, 0, 1, 4, 0, 10, 5);
        Model.BeamTable[1].V15 = 1;               // a wall panel
        Beam(2, 1, -2, -1, 0, 0, 0, 16, 5);       // settled
        Beam(3, 1, 0, 0, 2, 8, 0, 14, 20);
        Beam(4, 2, -1085, 0, 2, 2, 0, 12, 10);
        Beam(5, 2, 0, -2, 0, 0, 0, 12, 15);
        Beam(6, 2, 0, 0, 1, 2 | 4, 1);            // the file's last record: shear check failed
        if (pastTheEnd) {
            Model.BeamCount = Model.BeamTotal = 8;  // beams 7 and 8 have no record
            Model.BeamTable[7] = model::BeamEntry{};
            Model.BeamTable[8] = model::BeamEntry{};
            Model.BeamTable[8].V10 = -1090;
        }
        for (const Limit c : {Limit{10, 5, 4}, Limit{12, 15, 3}, Limit{12, 11, 3}, Limit{14, 20, 1}, Limit{16, 5, 1}}) {
            SCOPED_TRACE(std::to_string(pastTheEnd) + " " + std::to_string(c.diameter) + "/" + std::to_string(c.spacing));
            const virmon::StirrupLimit l{c.diameter, c.spacing};
            const virmon::RedistributionCounts here = virmon::CountRedistributionBeams(l);
            EXPECT_EQ(here.Boxes[3], c.cracked);
            virmon::RedistributionCountBeside beside;
            const virmon::RedistributionCounts taken = beside.Take(l);
            EXPECT_EQ(taken.Boxes, here.Boxes);
            EXPECT_EQ(taken.ChangedBeams, here.ChangedBeams);
        }
        EXPECT_EQ(virmon::CountRedistributionBeams(limit).Boxes, (std::array<std::int32_t, 4>{2, 1, 1, 3}));
        EXPECT_EQ(virmon::CountRedistributionBeams(limit).ChangedBeams, pastTheEnd ? 4 : 3);
    }
}

TEST_F(RedistributionTest, UndoClearsEveryEntryAndCrackedPairs) {
    Beam(1, 1, -2, -1, 0, 0);
    Beam(2, 1, -1090, -1085, 0, 0);
    Beam(3, 1, -1, 5, 0, 0);
    Model.BeamTable[2].V15 = 2;  // panels too
    EXPECT_EQ(virmon::UndoRedistribution(), 3);
    EXPECT_EQ(Model.BeamTable[1].V10, 0);
    EXPECT_EQ(Model.BeamTable[1].V11, 0);
    EXPECT_EQ(Model.BeamTable[2].V10, 0);
    EXPECT_EQ(Model.BeamTable[3].V10, -1);
    EXPECT_EQ(virmon::UndoRedistribution(), 0);
}

TEST_F(RedistributionTest, StoreyFilesGoOncePerStoreyAndLimitsHoldTheirBounds) {
    const std::string base = dir.File("P");
    for (const char* f : {"P.MAT1", "P-K1.FEA", "P.MAT2", "P.MAT3"}) testing_support::WriteFile(dir.File(f), "x");
    virmon::DeleteStoreyAnalysisFiles(base, {1, 2, 7});
    EXPECT_FALSE(std::filesystem::exists(dir.File("P.MAT1")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("P-K1.FEA")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("P.MAT2")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("P.MAT3")));
    virmon::StirrupLimit l;
    EXPECT_FALSE(virmon::SetStirrupDiameter(l, 8));
    EXPECT_EQ(l.Diameter, 10);
    EXPECT_TRUE(virmon::SetStirrupDiameter(l, 14.4));
    EXPECT_EQ(l.Diameter, 14);
    EXPECT_FALSE(virmon::SetStirrupSpacing(l, 25));
    EXPECT_EQ(l.Spacing, 20);
    EXPECT_FALSE(virmon::SetStirrupSpacing(l, 3));
    EXPECT_EQ(l.Spacing, 5);
}

}  // namespace
