// The punching check takes the beam and bar records of the members at a
// column in place from the held copies of their files while the files are
// held (the design run): every column comes out as from records read one by
// one, a beam record written into the held copy between two checks is seen
// by the next one, and the bar file stands as the last file used, as after reading.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "punching_demo.h"
#include "support/temp_folder.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/slab_lookup.h"

namespace {

using BR = model::BeamRecord;

struct Outcome {
    std::int32_t mode = 0;
    bool note = false, noteShown = false, checked = false;
    double h = 0, d = 0, up = 0, vdx = 0, vpx = 0;
    std::string lastUsed;
    bool operator==(const Outcome&) const = default;
};

class HeldRecordsPunching : public testing::TestWithParam<bool> {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenPunchingDemo(
            dir, GetParam() ? std::vector<std::string>{"--flat-slab-punching"} : std::vector<std::string>{}));
        for (std::int32_t i = 1; i <= 15000 && model::Model.ColumnTable[i].Number != 0; ++i) columns = i;
        ASSERT_GT(columns, 12);
    }
    void TearDown() override { rt::Files.CloseAll(); }

    std::int32_t columns = 0;

    // Every column's check, the column file used last before each, so that
    // the last file used afterwards is the check's own.
    std::vector<Outcome> CheckAll() {
        std::vector<Outcome> out;
        model::VerticalMemberRecord col;
        for (std::int32_t i = 1; i <= columns; ++i) {
            rt::Get(model::ColumnFileNo, i, col);
            Outcome o;
            o.mode = 1;
            virmon::ColumnPunchingCheck(i, o.mode);
            const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
            o.note = st.Note, o.noteShown = st.NoteShown, o.checked = st.Checked;
            o.h = st.h, o.d = st.d, o.up = st.Section.Up, o.vdx = st.Verdict.Vdx, o.vpx = st.Verdict.Vpx;
            o.lastUsed = rt::WithLastFileUsed("x");
            out.push_back(o);
        }
        return out;
    }
    // Every beam record's slabs on both sides set to `slab` (0: none).
    static void SetSlabs(std::int32_t slab, const std::vector<model::BeamRecord>& kept) {
        for (std::size_t b = 1; b < kept.size(); ++b) {
            model::BeamRecord r = kept[b];
            if (slab >= 0) {
                r.Set(BR::LeftSlab, static_cast<decltype(r.Get(BR::LeftSlab))>(slab));
                r.Set(BR::RightSlab, static_cast<decltype(r.Get(BR::RightSlab))>(slab));
            }
            rt::Put(model::BeamFileNo, static_cast<std::int32_t>(b), r);
        }
    }
    static std::vector<model::BeamRecord> BeamRecords() {
        std::vector<model::BeamRecord> out(static_cast<std::size_t>(model::Model.BeamTotal) + 1);
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) rt::Get(model::BeamFileNo, b, out[static_cast<std::size_t>(b)]);
        return out;
    }
};

TEST_P(HeldRecordsPunching, HeldFilesGiveTheChecksOfRecordsReadOneByOne) {
    const std::vector<Outcome> read = CheckAll();
    std::vector<Outcome> held;
    {
        const rt::HeldReads hold = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
        const virmon::PunchingRunIndexScope run;
        held = CheckAll();
    }
    ASSERT_EQ(held.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(held[i] == read[i]) << "column " << i + 1;
    // The bar file is named as the last one used after a column with beams.
    bool named = false;
    for (const Outcome& o : held) named |= o.lastUsed.find(rt::Files.Path(model::BeamRebarFileNo)) != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_P(HeldRecordsPunching, ABeamRecordWrittenIntoTheHeldCopyIsSeenByTheNextCheck) {
    // With the flat-slab flag the beams' slabs give the slab thickness.
    virmon::PunchingOptions.FlatSlabFlag = 1;
    const std::vector<model::BeamRecord> kept = BeamRecords();
    const std::vector<Outcome> asRead = CheckAll();
    SetSlabs(0, kept);
    const std::vector<Outcome> withoutSlabs = CheckAll();
    SetSlabs(-1, kept);
    ASSERT_FALSE(withoutSlabs == asRead);  // the slabs beside the beams decide some column
    {
        const rt::HeldReads hold = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
        const virmon::PunchingRunIndexScope run;
        EXPECT_TRUE(CheckAll() == asRead);
        SetSlabs(0, kept);
        EXPECT_TRUE(CheckAll() == withoutSlabs);
        SetSlabs(-1, kept);
        EXPECT_TRUE(CheckAll() == asRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, HeldRecordsPunching, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "FlatSlabTop" : "Beams"; });

}  // namespace
