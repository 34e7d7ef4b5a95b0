/*
 * Checks the count of tie beams that meet a footing's column at the footing's level. The count
 * draws on global state: the column in the first foundation work buffer, the levels in the footing
 * and tie beam tables, and the links between columns in the foundation file. Each test fills these
 * before calling, and the main one repeats its calls with the records held in an index.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/punching/footing_check.h"

namespace {

using FR = model::FoundationRecord;

class FootingTieBeamsTest : public testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::ResultFiles = model::ResultFileState{};
        // Footing 1 from -1.5 m to -0.9 m under column 7.
        model::Model.SingleFootingTable[1].V6 = 60;
        // The level is in metres and the thickness above in centimetres: -1.5 + 0.60 gives the top
        // at -0.9.
        model::Model.SingleFootingTable[1].V7 = -1.5f;
        model::WorkBuffers.Foundation[0] = FR{};
        model::WorkBuffers.Foundation[0].Set(FR::ColumnA, std::int16_t{7});
    }
    // Runs before the temporary folder member is destroyed, so the file is closed by the time its
    // folder goes.
    void TearDown() override { rt::Files.CloseAll(); }
    // The entry number points into the tie beam table, and the column may stand at either end of
    // the beam.
    static FR Tie(int entry, int a, int b) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::TieBeamKind));
        r.Set(FR::FoundationNumber, static_cast<std::int16_t>(entry));
        r.Set(FR::ColumnA, static_cast<std::int16_t>(a));
        r.Set(FR::ColumnB, static_cast<std::int16_t>(b));
        return r;
    }
    void Write(const std::vector<FR>& records) {
        rt::Open(model::FoundationFileNo, dir.File("P.THE"), rt::OpenMode::Random, model::FoundationRecordLength);
        for (std::size_t i = 0; i < records.size(); ++i)
            rt::Put(model::FoundationFileNo, static_cast<long long>(i + 1), records[i]);
        model::ResultFiles.FoundationRecordCount = static_cast<std::int32_t>(records.size());
    }
};

TEST_F(FootingTieBeamsTest, DistinctTieBeamsAtTheFootingsLevel) {
    auto& t = model::Model.TieBeamTable;
    // 50 thick from -1.2, so it reaches -0.7 and overlaps the footing between -1.2 and -0.9.
    t[1].V7 = -1.2f;  // inside the footing's range
    t[1].V2 = 50;
    t[2].V7 = -2.0f;  // from -2.0 to -1.5: reaches the footing's bottom
    t[2].V2 = 50;
    t[3].V7 = 0.0f;   // above the footing
    t[3].V2 = 50;
    FR single;
    single.Set(FR::FoundationKind, static_cast<std::int16_t>(model::SingleFootingKind));
    single.Set(FR::ColumnA, std::int16_t{7});
    Write({Tie(1, 7, 8), Tie(1, 6, 7), single, Tie(2, 9, 7), Tie(3, 7, 5), Tie(1, 8, 9)});
    // Entry 1 twice counts once; entry 2 touches the footing; entry 3 lies above it.
    // The same with the records read once into the run's index.
    for (bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        std::optional<virmon::FootingTieBeamIndexScope> scope;
        // Created after the file is written, and ended with each pass of the loop.
        if (indexed) scope.emplace();
        std::int32_t footing = 1, count = -1;
        virmon::CountFootingTieBeams(footing, count);
        EXPECT_EQ(count, 2);
        // The column changes while the index is alive, so an indexed count must still follow the
        // buffer.
        model::WorkBuffers.Foundation[0].Set(FR::ColumnA, std::int16_t{9});
        virmon::CountFootingTieBeams(footing, count);
        EXPECT_EQ(count, 2);  // entries 2 and 1 (record 6)
        model::WorkBuffers.Foundation[0].Set(FR::ColumnA, std::int16_t{7});
    }
}

TEST_F(FootingTieBeamsTest, NoTieBeamAtTheColumn) {
    // The level would fit, so the zero comes from the columns alone; starting at -1 shows that the
    // count is written.
    model::Model.TieBeamTable[1].V7 = -1.2f;
    Write({Tie(1, 8, 9)});
    std::int32_t footing = 1, count = -1;
    virmon::CountFootingTieBeams(footing, count);
    EXPECT_EQ(count, 0);
}

}  // namespace
