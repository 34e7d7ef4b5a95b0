/*
 * Fetches values from the numbered records of the open result files for the plan. PlanBeamRecord
 * and the two panel functions read a record at its first request and then answer from one shared
 * set of copies, which is dropped when ResultFiles.OpenCount changes. The Mark functions keep no
 * copies: they walk the member tables and store flags in PlanMembers, and MarkColumnWalls also
 * needs PreparedMembers filled beforehand.
 */
#include "virmon/plan/plan_records.h"

#include <cmath>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/plan/plan_member_values.h"

using namespace model;

namespace virmon {

namespace {

// The vectors are indexed by record number, so slot 0 stays unused. beamRead is kept apart from
// the values because a record full of zeros is a valid one and must not be read again each time.
struct RecordCopies {
    std::vector<PlanBeamRecordValues> beams;
    std::vector<bool> beamRead;
    std::vector<std::int32_t> panelStorey;  // -2 not read yet
    std::vector<std::int32_t> panelState;   // the record's member above, read with the storey
    std::int64_t openCount = -1;            // the result files' opening the copies were read from
};

// The copies of the files as last opened: a reopening (after an outside
// program wrote them again) drops them.
RecordCopies& Copies() {
    static RecordCopies c;
    const std::int64_t opened = ResultFiles.OpenCount;
    // A fresh set carries -1, so the first call and the first one after ForgetPlanRecords start
    // with empty vectors too.
    if (c.openCount != opened) {
        c = RecordCopies{};
        c.openCount = opened;
    }
    return c;
}

// Lets PlanBeamRecord return a reference when there is no record to show.
const PlanBeamRecordValues NoRecord{};

}  // namespace

// The reference points into the shared copies. Reading other beams does not move it, since the
// vector gets its full size at once, but a reopening of the files or ForgetPlanRecords ends its
// life, so take the values out before either.
const PlanBeamRecordValues& PlanBeamRecord(std::int32_t beam) {
    if (beam < 1 || beam > 30001 || !rt::Files.IsOpen(BeamFileNo)) return NoRecord;
    RecordCopies& c = Copies();
    // True only while the vector is empty: after the resize its size is 30002, above the highest
    // accepted number 30001.
    if (c.beams.size() <= static_cast<std::size_t>(beam)) {
        c.beams.resize(30002);
        c.beamRead.resize(30002, false);
    }
    if (!c.beamRead[beam]) {
        BeamRecord r;
        rt::Get(BeamFileNo, beam, r);
        PlanBeamRecordValues& v = c.beams[beam];
        v.StartColumn = r.Get(BeamRecord::StartColumn);
        v.EndColumn = r.Get(BeamRecord::EndColumn);
        v.PreviousBeam = r.Get(BeamRecord::PreviousSpan);
        v.NextBeam = r.Get(BeamRecord::NextSpan);
        v.PanelRecord = r.Get(BeamRecord::PanelRecord);
        // The line member's own-height mark (the masonry report reads it as
        // the wall's height choice) also moves its label along it; the
        // performance code two fields on is not this mark.
        v.LabelPush = r.Get(masonry_fields::OwnHeightFlag);
        v.MasonryStart = r.Get(BeamRecord::StartSupportOuter);
        v.MasonryEnd = r.Get(BeamRecord::EndSupportOuter);
        v.FaceStart = r.Get(BeamRecord::StartSupportInner);
        v.FaceEnd = r.Get(BeamRecord::EndSupportInner);
        v.CornerX[0] = r.Get(BeamRecord::OutlineStoredX1);
        v.CornerY[0] = r.Get(BeamRecord::OutlineStoredY1);
        v.CornerX[1] = r.Get(BeamRecord::OutlineStoredX2);
        v.CornerY[1] = r.Get(BeamRecord::OutlineStoredY2);
        v.CornerX[2] = r.Get(BeamRecord::OutlineStoredX3);
        v.CornerY[2] = r.Get(BeamRecord::OutlineStoredY3);
        v.CornerX[3] = r.Get(BeamRecord::OutlineStoredX4);
        v.CornerY[3] = r.Get(BeamRecord::OutlineStoredY4);
        c.beamRead[beam] = true;
    }
    return c.beams[beam];
}

std::int32_t PanelRecordStorey(std::int32_t record) {
    if (record < 1 || record > 30001 || !rt::Files.IsOpen(PanelFileNo)) return -1;
    RecordCopies& c = Copies();
    if (c.panelStorey.empty()) {
        c.panelStorey.assign(30002, -2);
        c.panelState.assign(30002, 0);
    }
    // One mark covers both vectors, since state and storey are stored from the same read. The -2
    // here means unread and differs from the -1 that callers get when there is no record.
    if (c.panelStorey[record] == -2) {
        VerticalMemberRecord r;
        rt::Get(PanelFileNo, record, r);
        c.panelState[record] = r.Get(VerticalMemberRecord::MemberAbove);
        // The record's storey: the one whose level the panel's foot stands on.
        c.panelStorey[record] = r.Get(VerticalMemberRecord::BottomStorey);
    }
    return c.panelStorey[record];
}

std::int32_t PanelRecordState(std::int32_t record) {
    if (record < 1 || record > 30001 || !rt::Files.IsOpen(PanelFileNo)) return -1;
    PanelRecordStorey(record);  // reads the record once for both
    // PanelRecordStorey has just filled this entry, and the vectors with it, so the index is
    // valid.
    return Copies().panelState[record];
}

void ForgetPlanRecords() { Copies() = RecordCopies{}; }

void MarkBeamsWithResults() {
    // Whole-number division: a file holding ten and a half records counts as 10, and a closed file
    // as 0, which clears every flag.
    const std::int64_t records = rt::Files.IsOpen(BeamFileNo) ? rt::LOF(BeamFileNo) / BeamRecordLength : 0;
    // Walks the full range rather than stopping at BeamCount, so flags left by a larger project
    // are cleared as well.
    for (std::int32_t i = 1; i <= 30001; ++i)
        PlanMembers.Beams[i].ResultFlag = i <= Model.BeamCount && i <= records ? 1 : 0;
}

void MarkWrappedColumns() {
    const bool open = rt::Files.IsOpen(VerticalRebarFileNo);
    const std::int64_t records = open ? rt::LOF(VerticalRebarFileNo) / VerticalRebarRecordLength : 0;
    VerticalRebarRecord r;
    for (std::int32_t i = 1; i <= 15001; ++i) {
        std::uint8_t wrapped = 0;
        if (i <= Model.ColumnTotal && i <= records) {
            rt::Get(VerticalRebarFileNo, i, r);
            // Both values must be non-zero: a product with 0 layers leaves the column unmarked.
            wrapped = r.Get(VerticalRebarRecord::ZurProduct) != 0 && r.Get(VerticalRebarRecord::ZurLayers) != 0 ? 1 : 0;
        }
        PlanMembers.Columns[i].Wrapped = wrapped;
    }
}

void MarkColumnWalls() {
    const bool open = rt::Files.IsOpen(ColumnFileNo);
    const std::int64_t records = open ? rt::LOF(ColumnFileNo) / VerticalMemberRecordLength : 0;
    VerticalMemberRecord r;
    for (std::int32_t i = 1; i <= 15001; ++i) {
        PlanColumnValues& v = PlanMembers.Columns[i];
        // Cleared before the test below, so columns without a record do not keep the values of an
        // earlier run.
        v.WallKind = 0;
        v.WallMark = 0;
        if (i > Model.ColumnTotal || i > records) continue;
        rt::Get(ColumnFileNo, i, r);
        // The kind comes from the prepared member table and only the mark from the record just
        // read, yet a column beyond the end of the file gets neither.
        v.WallKind = PreparedMembers.Columns[i].WallDirection;
        v.WallMark = r.Get(VerticalMemberRecord::ReachesWallHeight);
    }
}

}  // namespace virmon
