// The existing bars of ".MED" put into the reinforcement records: beams and
// their wall panels, plain columns and the bar lines of polygon columns.

#include "virmon/design/existing_rebars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/results/med_file_bytes.h"
#include "virmon/design/design_services.h"

namespace virmon {
namespace {

using R = model::VerticalRebarRecord;
using K = model::BeamRebarRecord;
using P = model::PmxRecord;

// Beam 1 an ordinary beam, beam 2 the beam of wall panel 1; plain columns 1
// and 2 (column 2 with the project's materials), polygon column 3.
class ExistingRebarsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each test gets its own folder; the two
    // turns of the assessment loop share one.
    testing_support::TempFolder dir;

    // The model, file and design states are globals that outlive a test, so they are all reset
    // here before anything is filled. Files are closed first, which also lets a test call SetUp
    // again in its own body.
    void SetUp() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::ExistingRebar = model::ExistingRebarState{};
        model::InvalidatePmxIndex();
        // The tests read an empty PassCaption as "no joint check ran", so a caption left by an
        // earlier test would spoil them.
        DesignRuns = DesignRunState{};
        auto& m = model::Model;
        m.BeamCount = m.BeamTotal = 2;
        m.BeamTable[1].Number = 101;
        m.BeamTable[2].Number = 102;
        m.BeamTable[1].MaterialNumber = m.BeamTable[2].MaterialNumber = 1;
        m.BeamTable[2].V15 = 1;
        // Columns 1 and 2 lie within ColumnCount; column 3 lies past it but within ColumnTotal,
        // which is the place of the polygon column. The survey's number 20001 therefore lands in
        // record 3.
        m.ColumnCount = 2;
        m.ColumnTotal = 3;
        m.ColumnDivisor = 1000;
        for (int c = 1; c <= 3; ++c) m.ColumnTable[c].Number = 1000 + c;
        // Column 2 is left out on purpose: its MaterialNumber stays at the reset value, and that
        // alone keeps it out of the retrofit.
        m.ColumnTable[1].MaterialNumber = m.ColumnTable[3].MaterialNumber = 1;
        Open(model::BeamFileNo, "BEA", model::BeamRecordLength);
        Open(model::BeamRebarFileNo, "KMX", 300);
        Open(model::ColumnFileNo, "COL", model::VerticalMemberRecordLength);
        Open(model::VerticalRebarFileNo, "SMX", 300);
        Open(model::PanelRebarFileNo, "SWX", 300);
        Open(model::PmxFileNo, "PMX", P::Size);

        model::BeamRecord beam;
        beam.Set(model::BeamRecord::PanelRecord, std::int16_t{1});
        rt::Put(model::BeamFileNo, 2, beam);
        // Three hangers and no diameter: a surveyed 2 x 12 changes both fields, while an untouched
        // record still reads diameter 0.
        for (int b = 1; b <= 2; ++b) rt::Put(model::BeamRebarFileNo, b, Designed<K>({{K::TopHangerCount, 3}}));
        // Every designed value differs from the survey's, so a read-back shows whether a field was
        // replaced or kept.
        rt::Put(model::PanelRebarFileNo, 1,
                Designed<R>({{R::MainBarCount, 5}, {R::MainBarDiameter, 18}, {R::WebBarCount, 6},
                             {R::WebBarCode, 12}, {R::TieDiameter, 10}, {R::TieSpacing, 15}}));
        for (int c = 1; c <= 3; ++c)
            rt::Put(model::VerticalRebarFileNo, c,
                    Designed<R>({{R::MainBarCount, 4}, {R::MainBarDiameter, 20}, {R::CheckFlags, 0x12}}));
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The number given here is the one the code under test uses to reach the file, and the length
    // must match the record type stored in it.
    void Open(int file, const std::string& ext, int length) {
        rt::Open(file, dir.File("P." + ext), rt::OpenMode::Random, length);
    }
    template <class Rec>
    static Rec Designed(std::initializer_list<std::pair<model::I16, int>> values) {
        Rec r;
        for (const auto& [f, v] : values) r.Set(f, static_cast<std::int16_t>(v));
        return r;
    }
    // The bytes must be on disk before the file is opened and linked. Each row holds nine 16-bit
    // values, hence the record length of 18.
    void OpenMed(const std::vector<model::test::MedValues>& records) {
        dir.Write("P.MED", model::test::MedFileBytes(records));
        Open(model::ExistingRebarFileNo, "MED", 18);
        model::LinkExistingRebarFile();
    }
    // The survey: beam 1 whole; beam 2 only with its first bar group and
    // no tie diameter; columns 1 and 2; polygon column 3 with two lines.
    void OpenSurvey() {
        // Each row starts with the member's number and, for beams and polygon columns, a row
        // index; diameters come before counts, so 12, 2 is 2 x 12. A polygon line gives code,
        // diameter, count and two end points in tenths of the record's unit: 300, 250, 300, 50
        // becomes A (30, 25) and B (30, 5).
        OpenMed({
            {1, 0, 12, 2, 14, 3, 0, 0, 8},
            {1, 1, 0, 0, 0, 0, 0, 0, 20},
            {1, 2, 0, 0, 0, 0, 0, 0, 0},
            {2, 0, 12, 2, 12, 2, 0, 0, 0},
            {2, 1, 16, 4, 0, 0, 0, 0, 20},
            {2, 2, 0, 0, 0, 0, 0, 0, 0},
            {10001, 20, 12, 2, 0, 0, 0, 8, 1020},
            {10002, 0, 14, 3, 0, 0, 0, 8, 25},
            {20001, 0, 8, 15, 10, 0, 0, 0, 0},
            {20001, 1, 1, 16, 4, 300, 0, 0, 0},
            {20001, 2, 2, 12, 2, 300, 250, 300, 50},
        });
    }
    // Writes a designed line of 7 x 20, bars the survey has nowhere. The index of lines by member
    // is dropped after the write, so the next lookup sees the new record.
    void PutLine(long record, int member, int code) {
        P p;
        p.Set(P::Member, static_cast<std::int16_t>(member));
        p.Set(P::LineCode, static_cast<std::int16_t>(code));
        p.Set(P::Diameter, std::int16_t{20});
        p.Set(P::BarCount, std::int16_t{7});
        rt::Put(model::PmxFileNo, record, p);
        model::InvalidatePmxIndex();
    }
    template <class Rec>
    static Rec Get(int file, long record) {
        Rec r;
        rt::Get(file, record, r);
        return r;
    }
    // Counts by file length, so freed records are included; an unchanged count means nothing was
    // appended.
    static long PmxCount() { return static_cast<long>(rt::LOF(model::PmxFileNo) / P::Size); }
};

TEST_F(ExistingRebarsTest, OutsideTheExistingRebarModeNothingIsWritten) {
    OpenSurvey();
    PutLine(1, 3, 1);
    // Set after the survey is opened, so that nothing done while linking the file can switch the
    // mode back on.
    model::ResultFiles.ExistingRebarMode = 0;
    // The comparison reads the file from disk, so buffered writes are flushed before both
    // readings; otherwise a change still in the buffer would go unnoticed.
    rt::Files.Flush(model::VerticalRebarFileNo);
    const std::string smx = testing_support::ReadFile(dir.File("P.SMX"));
    ApplyExistingRebars();
    rt::Files.Flush(model::VerticalRebarFileNo);
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.SMX")), smx);
    EXPECT_EQ(Get<R>(model::VerticalRebarFileNo, 1).Get(R::MainBarDiameter), 20);
    EXPECT_EQ(Get<K>(model::BeamRebarFileNo, 1).Get(K::TopHangerDiameter), 0);
    EXPECT_EQ(Get<P>(model::PmxFileNo, 1).Get(P::Diameter), 20);
    EXPECT_EQ(model::ResultFiles.ThirdBuildingValue, 0);
}

TEST_F(ExistingRebarsTest, RetrofitTakesTheOwnMaterialMembersAndMarksTheBarsApplied) {
    OpenSurvey();
    ApplyExistingRebars();
    // The applied mark is checked in memory and in record 3 of ".SMX"; the assessment expects both
    // to be 0.
    EXPECT_EQ(model::ResultFiles.ThirdBuildingValue, 1);
    EXPECT_EQ(Get<R>(model::VerticalRebarFileNo, 3).Get(R::BuildingValue), 1);

    const K b1 = Get<K>(model::BeamRebarFileNo, 1);
    EXPECT_EQ(b1.Get(K::TopHangerDiameter), 12);
    EXPECT_EQ(b1.Get(K::TopHangerCount), 2);
    EXPECT_EQ(b1.Get(K::BottomStraightCount), 3);
    EXPECT_EQ(b1.Get(K::StirrupSpacing), 20);

    // The panel's web bars and ties were not surveyed: its designed ones stay.
    const R panel = Get<R>(model::PanelRebarFileNo, 1);
    // Row {2, 1, 16, 4, ...} replaces the panel's designed 5 x 18 with 4 x 16.
    EXPECT_EQ(panel.Get(R::MainBarCount), 4);
    EXPECT_EQ(panel.Get(R::MainBarDiameter), 16);
    EXPECT_EQ(panel.Get(R::WebBarCount), 6);
    EXPECT_EQ(panel.Get(R::WebBarCode), 12);
    EXPECT_EQ(panel.Get(R::TieDiameter), 10);
    EXPECT_EQ(panel.Get(R::TieSpacing), 15);

    // Column 1 takes its survey with the joint flag cleared (the project has
    // no joint check); column 2 has the project's materials and keeps its design.
    const R c1 = Get<R>(model::VerticalRebarFileNo, 1);
    EXPECT_EQ(c1.Get(R::MainBarCount), 2);
    EXPECT_EQ(c1.Get(R::MainBarDiameter), 12);
    EXPECT_EQ(c1.Get(R::TieSpacing), 20);
    // Only bit 0x02 goes: 0x12 without it is 0x10, so the other flag survives.
    EXPECT_EQ(c1.Get(R::CheckFlags), 0x10);
    const R c2 = Get<R>(model::VerticalRebarFileNo, 2);
    // The survey holds 3 x 14 for column 2, yet the designed diameter 20 remains.
    EXPECT_EQ(c2.Get(R::MainBarDiameter), 20);
    EXPECT_EQ(c2.Get(R::CheckFlags), 0x12);
    EXPECT_TRUE(DesignRuns.PassCaption.empty());
}

TEST_F(ExistingRebarsTest, APolygonColumnReusesItsLinesInFileOrderAndFreesTheRest) {
    // Column 3 owns records 1, 3 and 4, with member 9's record between them. Two surveyed lines
    // fill 1 and 3, and record 4 is left over.
    PutLine(1, 3, 1);
    PutLine(2, 9, 1);
    PutLine(3, 3, 2);
    PutLine(4, 3, 1103);
    OpenSurvey();
    ApplyExistingRebars();
    EXPECT_EQ(PmxCount(), 4);
    const P l1 = Get<P>(model::PmxFileNo, 1), l2 = Get<P>(model::PmxFileNo, 3);
    EXPECT_EQ(l1.Get(P::Member), 3);
    EXPECT_EQ(l1.Get(P::LineCode), 1);
    EXPECT_EQ(l1.Get(P::Diameter), 16);
    EXPECT_EQ(l1.Get(P::BarCount), 4);
    EXPECT_FLOAT_EQ(l1.Get(P::AX), 30);
    EXPECT_EQ(l2.Get(P::LineCode), 2);
    EXPECT_EQ(l2.Get(P::Diameter), 12);
    EXPECT_FLOAT_EQ(l2.Get(P::AX), 30);
    EXPECT_FLOAT_EQ(l2.Get(P::AY), 25);
    EXPECT_FLOAT_EQ(l2.Get(P::BX), 30);
    EXPECT_FLOAT_EQ(l2.Get(P::BY), 5);
    EXPECT_EQ(Get<P>(model::PmxFileNo, 2).Get(P::Member), 9);
    // Freeing a line sets its Member to 0 and leaves the record in place, so the record numbers of
    // other members do not shift.
    EXPECT_EQ(Get<P>(model::PmxFileNo, 4).Get(P::Member), 0);
    EXPECT_EQ(model::PmxRecordsOf(3), (std::vector<std::int32_t>{1, 3}));
    // Its ".SMX" record takes the survey's ties.
    EXPECT_EQ(Get<R>(model::VerticalRebarFileNo, 3).Get(R::TieSpacing), 15);
}

TEST_F(ExistingRebarsTest, APolygonColumnWithoutLinesGetsThemAtTheEnd) {
    // Both records belong to member 9, so there is none to reuse and the two lines become records
    // 3 and 4.
    PutLine(1, 9, 1);
    PutLine(2, 9, 2);
    OpenSurvey();
    ApplyExistingRebars();
    EXPECT_EQ(PmxCount(), 4);
    EXPECT_EQ(model::PmxRecordsOf(3), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(Get<P>(model::PmxFileNo, 4).Get(P::BarCount), 2);
    EXPECT_EQ(model::PmxRecordsOf(9), (std::vector<std::int32_t>{1, 2}));
}

// The existing data start from no bar lines: a survey without lines frees
// both designed lines (their records stay in the file, owned by no member).
TEST_F(ExistingRebarsTest, APolygonColumnWithoutSurveyedLinesHasItsLinesFreed) {
    PutLine(1, 3, 1);
    PutLine(2, 3, 2);
    // Only the tie row is present: the lines are dropped, but the spacing of 15 still reaches the
    // column's record.
    OpenMed({{20001, 0, 8, 15, 10, 0, 0, 0, 0}});
    ApplyExistingRebars();
    EXPECT_TRUE(model::PmxRecordsOf(3).empty());
    EXPECT_EQ(PmxCount(), 2);
    EXPECT_EQ(Get<P>(model::PmxFileNo, 1).Get(P::Member), 0);
    EXPECT_EQ(Get<P>(model::PmxFileNo, 2).Get(P::Member), 0);
    EXPECT_EQ(Get<R>(model::VerticalRebarFileNo, 3).Get(R::TieSpacing), 15);
}

// A performance assessment: every member is existing, nothing is marked
// applied here, and with the project's joint check the check runs after.
TEST_F(ExistingRebarsTest, AnAssessmentTakesEveryMemberAndRunsTheJointCheck) {
    struct Case {
        bool jointCheck;
        int flags;
        bool checked;
    };
    for (const Case c : {Case{false, 0x10, false}, Case{true, 0x12, true}}) {
        SCOPED_TRACE(c.jointCheck);
        // Starts each turn from the designed bars, since the previous turn has overwritten them.
        // The option and EveryMemberExisting are set afterwards because SetUp resets the states
        // that hold them.
        SetUp();
        model::Model.OptionBit16 = c.jointCheck ? 1 : 0;
        OpenSurvey();
        model::ExistingRebar.EveryMemberExisting = true;
        ApplyExistingRebars();
        EXPECT_EQ(model::ResultFiles.ThirdBuildingValue, 0);
        EXPECT_EQ(Get<R>(model::VerticalRebarFileNo, 3).Get(R::BuildingValue), 0);
        const R c2 = Get<R>(model::VerticalRebarFileNo, 2);
        // Column 2, skipped in the retrofit, now takes its surveyed 3 x 14.
        EXPECT_EQ(c2.Get(R::MainBarDiameter), 14);
        EXPECT_EQ(c2.Get(R::MainBarCount), 3);
        EXPECT_EQ(!DesignRuns.PassCaption.empty(), c.checked);
        // The flags are compared only where no joint check ran; there the cleared bit 0x02 leaves
        // 0x10.
        if (!c.checked) {
            EXPECT_EQ(c2.Get(R::CheckFlags), c.flags);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace virmon
