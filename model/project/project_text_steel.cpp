// Section "/Steel Construction/" of the project text file: seven counts and
// six lists (members, items, groups, frames, shells, details).

#include <string>

#include "common/helpers/csv_line.h"
#include "common/helpers/number_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "model/project/project_model.h"
#include "model/project/project_text_io.h"

namespace model::project_text {

namespace {

// The fields are shared state that the next ReadCsv replaces, so a line's values must be taken
// before another line is read.
const std::string& Field(long k) { return common::NumberText.CsvFields[k]; }

// Takes the fields of the last comma-separated line as values, from field
// `first` on, each the leading number of its field, rounded for whole numbers.
class CsvIn {
public:
    // Holds only a field index, not the fields: create it after ReadCsv and use it up before the
    // next one. Each value read moves it on by one field.
    explicit CsvIn(long first = 1) : k_(first) {}
    void operator()(int32_t& v) { v = rt::CLng(Next()); }
    void operator()(int16_t& v) { v = rt::CInt(Next()); }
    void operator()(uint8_t& v) { v = rt::CByte(Next()); }
    void operator()(float& v) { v = rt::CSng(Next()); }
    void Skip() { ++k_; }

private:
    double Next() { return rt::Val(Field(k_++)); }
    long k_;
};

void ReadCsv(TextIn& in) {
    // Needed here because the line is read by file number, past the end test of TextIn.
    in.BeforeBatch();
    common::ReadCsvLine(in.FileNumber());
}

// The first storey whose level lies within 1.5 m of `level`; 0 when none.
int16_t StoreyAtLevel(float level) {
    for (long s = 1; s <= Model.StoreyCount; ++s) {
        const float l = Model.StoreyTable[s].Level;
        // Both limits are exclusive and the lowest matching storey wins. With storeys at 3.0 and
        // 5.5, level 4.2 lies within reach of both and gives storey 1; level 4.5 gives storey 2.
        if (l - 1.5f < level && l + 1.5f > level) return static_cast<int16_t>(s);
    }
    return 0;
}

void ReadPointRows(TextIn& in, rt::Table<PointRow, 1, 50>& rows, int16_t count) {
    // Each row is a point count followed by one batch per pair, the layout WritePointRows
    // produces. A count of 0 reads nothing.
    for (long j = 1; j <= count; ++j) {
        PointRow& row = rows[j];
        in.BeforeBatch();
        in.Get(row.PointCount);
        for (long p = 1; p <= row.PointCount; ++p) {
            PointPair& pair = row.Points[p];
            in.BeforeBatch();
            in.Get(pair.A);
            in.Get(pair.B);
        }
    }
}

void ReadFrame(TextIn& in, SteelFrameEntry& e) {
    e.Name = FixedWidth(in.Line(), 15);
    e.Name2 = FixedWidth(in.Line(), 15);
    ReadCsv(in);
    CsvIn head;
    // The two counts steer the section and joint loops below, so they must be taken before those
    // run.
    head(e.SectionCount); head(e.JointCount); head(e.V3); head(e.V4); head(e.V5); head(e.V6);
    if (Field(9).empty()) {
        e.V7 = e.V6;  // the older line has no V7: the fields from 7 on are V8..V13
    } else {
        head(e.V7);
    }
    // `head` continues where the branch above left it: V8 to V13 come from fields 8 to 13 when V7
    // was read, and from fields 7 to 12 when it was not.
    head(e.V8); head(e.V9); head(e.V10); head(e.V11); head(e.V12); head(e.V13);
    ReadEntry(in, e, SteelFrameBatches);
    for (long j = 1; j <= e.SectionCount; ++j) {
        SteelFrameSection& s = e.Sections[j];
        s.TextA = FixedWidth(in.Line(), 10);
        s.TextB = FixedWidth(in.Line(), 15);
        ReadEntry(in, s, SteelSectionBatches);
    }
    for (long j = 1; j <= e.JointCount; ++j) {
        SteelFrameJoint& jt = e.Joints[j];
        ReadCsv(in);
        CsvIn values;
        // Fields sets the two row counts as well, so it has to run before the row loops.
        Fields(jt, values);
        for (long r = 1; r <= jt.RowCountA; ++r) {
            SteelJointRowA& row = jt.RowsA[r];
            ReadEntry(in, row, JointRowABatches);
        }
        for (long r = 1; r <= jt.RowCountB; ++r) {
            SteelJointRowB& row = jt.RowsB[r];
            ReadEntry(in, row, JointRowBBatches);
        }
    }
    // Storey 0 means none was given. The search uses the storey levels of section 6, which has
    // been read by then, and the index stays 0 if no storey is near enough.
    if (e.StoreyIndex == 0) e.StoreyIndex = StoreyAtLevel(e.LevelValue);
}

void ReadShell(TextIn& in, SteelShellEntry& e) {
    e.Name = FixedWidth(in.Line(), 15);
    ReadEntry(in, e, SteelShellBatches);
    // This line is read even when ValueCount is 0; the writer puts out an empty line in that case,
    // so both stay in step.
    ReadCsv(in);
    for (long k = 1; k <= e.ValueCount; ++k) {
        float& v = e.Values[k];
        v = rt::CSng(rt::Val(Field(k)));
    }
    for (long r = 1; r <= e.RowCountC; ++r) {
        SteelShellRowC& row = e.RowsC[r];
        ReadEntry(in, row, ShellRowCBatches);
    }
    ReadPointRows(in, e.RowsD, e.RowCountD);
    if (e.StoreyIndex == 0) e.StoreyIndex = StoreyAtLevel(e.LevelValue);
}

void WritePointRows(TextOut& out, rt::Table<PointRow, 1, 50>& rows, int16_t count) {
    for (long j = 1; j <= count; ++j) {
        PointRow& row = rows[j];
        out.Batch(row.PointCount);
        for (long p = 1; p <= row.PointCount; ++p) out.Batch(row.Points[p].A, row.Points[p].B);
    }
}

// Writes values as one line in the order HeadFields gives them.
class BatchOut {
public:
    explicit BatchOut(TextOut& out) : out_(out) {}
    // The line ends when the object goes out of scope, so nothing else may be written while it
    // lives.
    ~BatchOut() { out_.EndLine(); }
    template <class T>
    void operator()(T& v) { out_.Value(v); }

private:
    TextOut& out_;
};

}  // namespace

void ReadSteelConstruction(TextIn& in) {
    ProjectModel& m = Model;
    ReadCsv(in);
    CsvIn counts;
    // The counts stand in another order than the lists: frames and shells come first here, but
    // their lists follow the members, items and groups.
    counts(m.SteelFrameCount); counts(m.SteelShellCount); counts(m.SteelMemberCount);
    counts(m.SteelItemCount); counts(m.SteelGroupCount); counts(m.SteelDetailCount); counts(m.SteelCount7);

    for (long k = 1; k <= m.SteelMemberCount; ++k) {
        in.Entry = k;
        SteelMemberEntry& e = m.SteelMemberTable[k];
        e.Name = FixedWidth(in.Line(), 15);
        ReadEntry(in, e, SteelMemberBatches);
    }
    for (long k = 1; k <= m.SteelItemCount; ++k) {
        in.Entry = k;
        SteelItemEntry& e = m.SteelItemTable[k];
        // An item is read as one comma-separated line, not in batches, so the writer must keep all
        // its values on a single line.
        ReadCsv(in);
        CsvIn values;
        Fields(e, values);
    }
    for (long k = 1; k <= m.SteelGroupCount; ++k) {
        in.Entry = k;
        SteelGroupEntry& e = m.SteelGroupTable[k];
        in.BeforeBatch();
        in.Get(e.V1); in.Get(e.PartCount); in.Get(e.V3); in.Get(e.V4);
        // PartCount comes from the batch just read, and each part is a batch of its own.
        for (long j = 1; j <= e.PartCount; ++j) {
            SteelGroupPart& p = e.Parts[j];
            in.BeforeBatch();
            in.Get(p.A); in.Get(p.B); in.Get(p.C);
        }
    }
    for (long k = 1; k <= m.SteelFrameCount; ++k) {
        in.Entry = k;
        ReadFrame(in, m.SteelFrameTable[k]);
    }
    for (long k = 1; k <= m.SteelShellCount; ++k) {
        in.Entry = k;
        ReadShell(in, m.SteelShellTable[k]);
    }
    for (long k = 1; k <= m.SteelDetailCount; ++k) {
        in.Entry = k;
        SteelDetailEntry& e = m.SteelDetailTable[k];
        ReadEntry(in, e, SteelDetailBatches);
        ReadPointRows(in, e.RowsE, e.RowCountE);
    }
}

void WriteSteelConstruction(TextOut& out) {
    ProjectModel& m = Model;
    // Seven counts and five zeros make twelve values; the reader takes the first seven fields.
    out.Batch(m.SteelFrameCount, m.SteelShellCount, m.SteelMemberCount, m.SteelItemCount, m.SteelGroupCount,
              m.SteelDetailCount, m.SteelCount7, 0, 0, 0, 0, 0);

    // Line lengths for items and joints, which the reader takes from one comma-separated line
    // each. A length smaller than the number of values would break the line and leave the rest to
    // be read as the next one.
    static constexpr std::array<int, 1> twelve{12};
    static constexpr std::array<int, 1> nine{9};
    for (long k = 1; k <= m.SteelMemberCount; ++k) {
        SteelMemberEntry& e = m.SteelMemberTable[k];
        out.Line(FixedWidth(e.Name, 15));
        WriteEntry(out, e, SteelMemberBatches);
    }
    for (long k = 1; k <= m.SteelItemCount; ++k) WriteEntry(out, m.SteelItemTable[k], twelve);
    for (long k = 1; k <= m.SteelGroupCount; ++k) {
        SteelGroupEntry& e = m.SteelGroupTable[k];
        out.Batch(e.V1, e.PartCount, e.V3, e.V4);
        for (long j = 1; j <= e.PartCount; ++j) out.Batch(e.Parts[j].A, e.Parts[j].B, e.Parts[j].C);
    }
    for (long k = 1; k <= m.SteelFrameCount; ++k) {
        SteelFrameEntry& e = m.SteelFrameTable[k];
        out.Line(FixedWidth(e.Name, 15));
        out.Line(FixedWidth(e.Name2, 15));
        {
            BatchOut head(out);
            HeadFields(e, head);
        }
        WriteEntry(out, e, SteelFrameBatches);
        for (long j = 1; j <= e.SectionCount; ++j) {
            SteelFrameSection& s = e.Sections[j];
            out.Line(FixedWidth(s.TextA, 10));
            out.Line(FixedWidth(s.TextB, 15));
            WriteEntry(out, s, SteelSectionBatches);
        }
        // The order of joint, A rows and B rows must match ReadFrame, which finds the rows only by
        // the two counts in the joint's line.
        for (long j = 1; j <= e.JointCount; ++j) {
            SteelFrameJoint& jt = e.Joints[j];
            WriteEntry(out, jt, nine);
            for (long r = 1; r <= jt.RowCountA; ++r) WriteEntry(out, jt.RowsA[r], JointRowABatches);
            for (long r = 1; r <= jt.RowCountB; ++r) WriteEntry(out, jt.RowsB[r], JointRowBBatches);
        }
    }
    for (long k = 1; k <= m.SteelShellCount; ++k) {
        SteelShellEntry& e = m.SteelShellTable[k];
        out.Line(FixedWidth(e.Name, 15));
        WriteEntry(out, e, SteelShellBatches);
        std::string values;
        // The values are joined by hand with at least one and at most four decimals, so finer
        // digits are lost on saving, unlike with TextOut::Value.
        for (long j = 1; j <= e.ValueCount; ++j) {
            if (j > 1) values += ", ";
            values += common::FormatNum(e.Values[j], "##0.0###");
        }
        // Written even when there are no values, because ReadShell takes one line here in any
        // case.
        out.Line(values);
        for (long r = 1; r <= e.RowCountC; ++r) WriteEntry(out, e.RowsC[r], ShellRowCBatches);
        WritePointRows(out, e.RowsD, e.RowCountD);
    }
    for (long k = 1; k <= m.SteelDetailCount; ++k) {
        SteelDetailEntry& e = m.SteelDetailTable[k];
        WriteEntry(out, e, SteelDetailBatches);
        // The rows carry no total of their own; ReadSteelConstruction relies on RowCountE from the
        // entry written just before.
        WritePointRows(out, e.RowsE, e.RowCountE);
    }
}

}  // namespace model::project_text
