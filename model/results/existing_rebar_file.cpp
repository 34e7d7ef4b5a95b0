/*
 * Links the file of existing member bars to the model and moves bars between its records and the
 * shared work buffers. LinkExistingRebarFile has to run first: it counts the records, sizes the
 * link tables and builds the key index that reading and writing rely on. UseExistingRebar then
 * unpacks a member's records into the buffers chosen by target, with wall groups and corrosion
 * going to ExistingRebar, and UpdateExistingRebarRecord packs them back from the same places.
 * Neither touches the file unless InMode holds. ClearMissingExistingRebar deals with existing
 * members that have no records.
 */
#include "model/results/existing_rebar_file.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

ExistingRebarState ExistingRebar;

namespace {

// Record r starts at byte 18 x (r - 1), and its first two bytes are the member key, which
// BlankRecordsInFile relies on.
constexpr int RecordLength = 18;

// Division and remainder rounded down, so that packed values also unpack
// when they are negative.
int FloorDiv(int a, int b) {
    // C++ division cuts towards zero: -7 / 10 gives 0, which is lowered to -1 here because a
    // remainder is left and the signs differ. FloorMod(-7, 10) is then 3, and it is never negative
    // for a positive divisor.
    int q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}
int FloorMod(int a, int b) { return a - b * FloorDiv(a, b); }

int BeamTableCount() { return std::max(Model.BeamTotal, Model.BeamCount); }
// The plain columns: the polygon columns after them carry their bars in
// groups as walls do, so the records of vertical entries above this count
// are wall records.
int ColumnEntryCount() { return Model.ColumnCount; }
// Vertical entries run through the plain columns, the polygon columns and then the wall panels.
// With ColumnCount 20, ColumnTotal 23 and 4 panels, entries 1 to 20 are columns and 21 to 27 are
// walls, so wall 1 is entry 21.
int VerticalEntryCount() { return Model.ColumnTotal + std::max(ResultFiles.PanelRecordCount, 0); }

bool BeamIsExisting(int i) {
    return ExistingRebar.EveryMemberExisting || Model.BeamTable[i].MaterialNumber > 0;
}
// The wall panels after the column table carry no material choice of their own.
bool VerticalIsExisting(int v) {
    if (ExistingRebar.EveryMemberExisting) return true;
    return v >= 1 && v <= Model.ColumnTotal && Model.ColumnTable[v].MaterialNumber > 0;
}
// Part 2 of such a beam holds web bars where other beams hold their continuation codes, so reading
// and writing must both ask this.
bool PanelBeam(int i) { return Model.BeamTable[i].V15 != 0; }

// Gives a reference into the link table without a range check, so the index must be known to lie
// in the table. The entry is the record where the member's data starts, 0 for none.
std::int32_t& BeamLink(int i) { return ExistingRebar.BeamLink[static_cast<std::size_t>(i)]; }
std::int32_t& VerticalLink(int v) { return ExistingRebar.VerticalLink[static_cast<std::size_t>(v)]; }
bool BeamInTable(int i) { return i >= 1 && static_cast<std::size_t>(i) < ExistingRebar.BeamLink.size(); }
bool VerticalInTable(int v) { return v >= 1 && static_cast<std::size_t>(v) < ExistingRebar.VerticalLink.size(); }

BeamRebarRecord& BeamBuffer(int target) { return WorkBuffers.BeamRebar[target == 0 ? 0 : 1]; }
VerticalRebarRecord& VerticalBuffer(int target) { return WorkBuffers.Rebar[target == 0 ? 0 : 1]; }

MedRecord ReadRecord(int r) {
    MedRecord rec;
    rt::Get(ExistingRebarFileNo, r, rec);
    return rec;
}
// Notes record `r` under its key in the key index.
void IndexRecord(int r, int key) {
    if (key <= 0 || static_cast<std::size_t>(key) >= ExistingRebar.FirstRecordOfKey.size()) return;
    std::int32_t& first = ExistingRebar.FirstRecordOfKey[static_cast<std::size_t>(key)];
    std::int32_t& last = ExistingRebar.LastRecordOfKey[static_cast<std::size_t>(key)];
    // The range only widens: records 5, 6 and 12 give 5 to 12. Other members' records and blanked
    // ones can lie inside it, which is why UseExistingRebar still compares the key of each record.
    if (first == 0 || r < first) first = r;
    if (r > last) last = r;
}

void WriteRecord(int r, const MedRecord& rec) {
    rt::Put(ExistingRebarFileNo, r, rec);
    IndexRecord(r, rec.Get(MedRecord::MemberKey));
}

int Value(const MedRecord& rec, int k) { return rec.Get(MedRecord::Data(k)); }
void SetValue(MedRecord& rec, int k, int v) { rec.Set(MedRecord::Data(k), v); }

// Key of a member, 0 when it cannot be packed into a record.
int MemberKey(int kind, int index) {
    // Kind 0 is a beam, 1 a column and 2 a wall: beam 57 has key 57, column 57 has 10057 and wall
    // 3 has 20003. The upper limit is that of a signed 16-bit field.
    const long key = 10000L * kind + index;
    return key >= 1 && key <= 32767 ? static_cast<int>(key) : 0;
}

bool InMode() {
    // SurveyFlagSwitches decides which of the two flags counts. A file without records is treated
    // as switched off, for reading and updating alike.
    const bool on = ExistingRebar.SurveyFlagSwitches ? Model.AnalysisVariantFlag != 0 : ResultFiles.ExistingRebarMode != 0;
    return on && ExistingRebar.RecordCount != 0;
}

// ---- Beam parts ----

void ReadBeamPart0(const MedRecord& rec, int target) {
    BeamRebarRecord& b = BeamBuffer(target);
    b.Set(BeamRebarRecord::TopHangerDiameter, Value(rec, 1));
    b.Set(BeamRebarRecord::TopHangerCount, Value(rec, 2));
    b.Set(BeamRebarRecord::BottomStraightDiameter, Value(rec, 3));
    b.Set(BeamRebarRecord::BottomStraightCount, Value(rec, 4));
    b.Set(BeamRebarRecord::BentUpDiameter, Value(rec, 5));
    b.Set(BeamRebarRecord::BentUpCount, Value(rec, 6));
    // Value 7 is 100 x (sets - 1) + diameter: 208 means diameter 8 with StirrupSets 3, and a plain
    // 8 means one set.
    const int sets = FloorDiv(Value(rec, 7), 100);
    const int diameter = Value(rec, 7) - 100 * sets;
    b.Set(BeamRebarRecord::StirrupSets, sets + 1);
    b.Set(BeamRebarRecord::StirrupDiameter, diameter);
    VerticalBuffer(target).Set(VerticalRebarRecord::TieDiameter, diameter);
}

void ReadBeamPart1(const MedRecord& rec, int target) {
    BeamRebarRecord& b = BeamBuffer(target);
    VerticalRebarRecord& v = VerticalBuffer(target);
    v.Set(VerticalRebarRecord::MainBarDiameter, Value(rec, 1));
    v.Set(VerticalRebarRecord::MainBarCount, Value(rec, 2));
    b.Set(BeamRebarRecord::StartExtraTopDiameter, Value(rec, 3));
    b.Set(BeamRebarRecord::StartExtraTopCount, Value(rec, 4));
    b.Set(BeamRebarRecord::StartExtraBottomDiameter, Value(rec, 5));
    b.Set(BeamRebarRecord::StartExtraBottomCount, Value(rec, 6));
    b.Set(BeamRebarRecord::StirrupSpacing, Value(rec, 7));
    v.Set(VerticalRebarRecord::TieSpacing, Value(rec, 7));
    // None of a beam's three parts stores second bent-up bars, so they are zeroed here rather than
    // left as the buffer held them before.
    b.Set(BeamRebarRecord::SecondBentUpCount, 0);
    b.Set(BeamRebarRecord::SecondBentUpDiameter, 0);
}

void ReadBeamPart2(const MedRecord& rec, int index, int target) {
    BeamRebarRecord& b = BeamBuffer(target);
    VerticalRebarRecord& v = VerticalBuffer(target);
    // Value 5 is 100 x corrosion percent + rest. 1523 gives 15 percent and rest 23, which is
    // bottom continuation 2 and top continuation 3, or web bar code 23 for a panel beam.
    ExistingRebar.CorrosionPercent = FloorDiv(Value(rec, 5), 100);
    const int rest = Value(rec, 5) - 100 * ExistingRebar.CorrosionPercent;
    b.Set(BeamRebarRecord::EndExtraTopDiameter, Value(rec, 1));
    b.Set(BeamRebarRecord::EndExtraTopCount, Value(rec, 2));
    b.Set(BeamRebarRecord::EndExtraBottomDiameter, Value(rec, 3));
    b.Set(BeamRebarRecord::EndExtraBottomCount, Value(rec, 4));
    if (PanelBeam(index)) {
        v.Set(VerticalRebarRecord::WebBarCode, rest);
        v.Set(VerticalRebarRecord::WebBarCount, Value(rec, 6));
    } else {
        b.Set(BeamRebarRecord::BottomContinuation, FloorDiv(rest, 10));
        b.Set(BeamRebarRecord::TopContinuation, rest - 10 * FloorDiv(rest, 10));
    }
    b.Set(BeamRebarRecord::StirrupSpacing2, Value(rec, 7));
    v.Set(VerticalRebarRecord::TieSpacingConfined, Value(rec, 7));
}

void ReadColumn(const MedRecord& rec, int target) {
    VerticalRebarRecord& v = VerticalBuffer(target);
    // Value 7 is 100 x corrosion percent + tie spacing, so 1020 gives 10 percent and spacing 20;
    // the spacing has to stay below 100 to unpack again.
    ExistingRebar.CorrosionPercent = FloorDiv(Value(rec, 7), 100);
    v.Set(VerticalRebarRecord::MainBarDiameter, Value(rec, 1));
    v.Set(VerticalRebarRecord::MainBarCount, Value(rec, 2));
    v.Set(VerticalRebarRecord::WebBarCode, Value(rec, 3));
    v.Set(VerticalRebarRecord::WebBarCount, Value(rec, 4));
    v.Set(VerticalRebarRecord::TieLegCode, FloorDiv(Value(rec, 5), 10));
    // The units digit is the bar layout's side byte, not the tie arrangement
    // (which the survey does not hold and keeps its designed value).
    v.Set(VerticalRebarRecord::LayoutSide, static_cast<std::uint8_t>(FloorMod(Value(rec, 5), 10)));
    v.Set(VerticalRebarRecord::TieDiameter, Value(rec, 6));
    v.Set(VerticalRebarRecord::TieSpacing, Value(rec, 7) - 100 * ExistingRebar.CorrosionPercent);
    // A column has one record, so its PartNo field is no part number but carries 100 x (X legs +
    // 20 x Y legs) + confined spacing. 2210 gives spacing 10 and p 22, hence 1 extra leg in Y and
    // 2 in X. To unpack again, the X legs must stay below 20 and the spacing below 100.
    const int part = rec.Get(MedRecord::PartNo);
    const int p = FloorDiv(part, 100);
    v.Set(VerticalRebarRecord::TieSpacingConfined, part - 100 * p);
    v.Set(VerticalRebarRecord::ExtraLegsY, FloorDiv(p, 20));
    v.Set(VerticalRebarRecord::ExtraLegsX, FloorMod(p, 20));
}

void ReadWallHeader(const MedRecord& rec, int target) {
    VerticalRebarRecord& v = VerticalBuffer(target);
    v.Set(VerticalRebarRecord::TieDiameter, Value(rec, 1));
    v.Set(VerticalRebarRecord::TieSpacing, Value(rec, 2));
    v.Set(VerticalRebarRecord::TieSpacingConfined, Value(rec, 3));
    // WriteWall stores whole hundreds, 15 percent as 1500; a value such as 1520 is not taken as a
    // corrosion percent and gives 0.
    ExistingRebar.CorrosionPercent = FloorMod(Value(rec, 7), 100) == 0 ? Value(rec, 7) / 100 : 0;
}

void ReadWallGroup(const MedRecord& rec, int group, int r) {
    WallBarGroup& g = ExistingRebar.WallGroups[group];
    g.Code = Value(rec, 1);
    g.Diameter = Value(rec, 2);
    g.BarCount = Value(rec, 3);
    g.EndX = Value(rec, 4) / 10.0;
    g.EndY = Value(rec, 5) / 10.0;
    g.StartX = Value(rec, 6) / 10.0;
    g.StartY = Value(rec, 7) / 10.0;
    g.Record = r;
    // The number of the group read last becomes the count, so a wall's group records have to lie
    // in rising order in the file. The caller has checked that the number is within 1 to
    // MaxWallBarGroups.
    ExistingRebar.WallGroupCount = group;
}

// The bars of the wall section, spread evenly along each group.
void BuildSectionBars() {
    auto& bars = ExistingRebar.SectionBars;
    bars.clear();
    for (int k = 1; k <= ExistingRebar.WallGroupCount; ++k) {
        const WallBarGroup& g = ExistingRebar.WallGroups[k];
        if (g.Diameter <= 0) continue;
        const int n = g.BarCount;
        // n bars leave n - 1 gaps: from 10 to 50 with 5 bars the step is 10. A single bar lies at
        // the start point; its step of 1 has no effect and only avoids a division by zero.
        const double stepX = n >= 2 ? (g.EndX - g.StartX) / (n - 1) : 1.0;
        const double stepY = n >= 2 ? (g.EndY - g.StartY) / (n - 1) : 1.0;
        for (int i = 1; i <= n && static_cast<int>(bars.size()) < MaxSectionBars; ++i)
            bars.push_back({g.StartX + (i - 1) * stepX, g.StartY + (i - 1) * stepY, g.Diameter, k});
    }
}

// ---- Writing ----

MedRecord KeyedRecord(int key, int part) {
    MedRecord rec;
    rec.Set(MedRecord::MemberKey, key);
    rec.Set(MedRecord::PartNo, part);
    return rec;
}

void WriteBeam(int key, int index, int target) {
    BeamRebarRecord& b = BeamBuffer(target);
    const VerticalRebarRecord& v = VerticalBuffer(target);
    int first = BeamLink(index);
    // A segment that reads the records of the segment before it (a carried
    // link) writes records of its own, never over that segment's.
    if (first > 0 && ReadRecord(first).Get(MedRecord::MemberKey) != key) first = 0;
    if (first == 0) {
        first = ExistingRebar.RecordCount + 1;
        ExistingRebar.RecordCount += 3;
    }
    MedRecord p0 = KeyedRecord(key, 0);
    SetValue(p0, 1, b.Get(BeamRebarRecord::TopHangerDiameter));
    SetValue(p0, 2, b.Get(BeamRebarRecord::TopHangerCount));
    SetValue(p0, 3, b.Get(BeamRebarRecord::BottomStraightDiameter));
    SetValue(p0, 4, b.Get(BeamRebarRecord::BottomStraightCount));
    SetValue(p0, 5, b.Get(BeamRebarRecord::BentUpDiameter));
    SetValue(p0, 6, b.Get(BeamRebarRecord::BentUpCount));
    // This corrects the caller's buffer too. Without it, 0 sets and diameter 8 would be stored as
    // -92, since the sets are stored less one.
    if (b.Get(BeamRebarRecord::StirrupSets) < 1) b.Set(BeamRebarRecord::StirrupSets, 1);
    SetValue(p0, 7, rt::CInt((b.Get(BeamRebarRecord::StirrupSets) - 1) * 100.0 + b.Get(BeamRebarRecord::StirrupDiameter)));
    WriteRecord(first, p0);
    BeamLink(index) = first;

    MedRecord p1 = KeyedRecord(key, 1);
    SetValue(p1, 1, v.Get(VerticalRebarRecord::MainBarDiameter));
    SetValue(p1, 2, v.Get(VerticalRebarRecord::MainBarCount));
    SetValue(p1, 3, b.Get(BeamRebarRecord::StartExtraTopDiameter));
    SetValue(p1, 4, b.Get(BeamRebarRecord::StartExtraTopCount));
    SetValue(p1, 5, b.Get(BeamRebarRecord::StartExtraBottomDiameter));
    SetValue(p1, 6, b.Get(BeamRebarRecord::StartExtraBottomCount));
    SetValue(p1, 7, b.Get(BeamRebarRecord::StirrupSpacing));
    WriteRecord(first + 1, p1);

    MedRecord p2 = KeyedRecord(key, 2);
    SetValue(p2, 1, b.Get(BeamRebarRecord::EndExtraTopDiameter));
    SetValue(p2, 2, b.Get(BeamRebarRecord::EndExtraTopCount));
    SetValue(p2, 3, b.Get(BeamRebarRecord::EndExtraBottomDiameter));
    SetValue(p2, 4, b.Get(BeamRebarRecord::EndExtraBottomCount));
    const bool panel = PanelBeam(index);
    const double rest = panel ? v.Get(VerticalRebarRecord::WebBarCode)
                              : 10.0 * b.Get(BeamRebarRecord::BottomContinuation) + b.Get(BeamRebarRecord::TopContinuation);
    SetValue(p2, 5, rt::CInt(100.0 * ExistingRebar.CorrosionPercent + rest));
    SetValue(p2, 6, panel ? v.Get(VerticalRebarRecord::WebBarCount) : 0);
    SetValue(p2, 7, b.Get(BeamRebarRecord::StirrupSpacing2));
    // Part 2 has to be the last of the three, because UseExistingRebar stops reading at it.
    WriteRecord(first + 2, p2);
}

void WriteColumn(int key, int index, int target) {
    const VerticalRebarRecord& v = VerticalBuffer(target);
    int rec = VerticalLink(index);
    if (rec == 0) {
        rec = ExistingRebar.RecordCount + 1;
        ExistingRebar.RecordCount = rec;
    }
    const double crossTies = v.Get(VerticalRebarRecord::ExtraLegsX) + 20.0 * v.Get(VerticalRebarRecord::ExtraLegsY);
    MedRecord m = KeyedRecord(key, rt::CInt(100.0 * crossTies + v.Get(VerticalRebarRecord::TieSpacingConfined)));
    SetValue(m, 1, v.Get(VerticalRebarRecord::MainBarDiameter));
    SetValue(m, 2, v.Get(VerticalRebarRecord::MainBarCount));
    SetValue(m, 3, v.Get(VerticalRebarRecord::WebBarCode));
    SetValue(m, 4, v.Get(VerticalRebarRecord::WebBarCount));
    SetValue(m, 5, rt::CInt(10.0 * v.Get(VerticalRebarRecord::TieLegCode) + v.Get(VerticalRebarRecord::LayoutSide)));
    SetValue(m, 6, v.Get(VerticalRebarRecord::TieDiameter));
    SetValue(m, 7, rt::CInt(100.0 * ExistingRebar.CorrosionPercent + v.Get(VerticalRebarRecord::TieSpacing)));
    WriteRecord(rec, m);
    VerticalLink(index) = rec;
}

void WriteWall(int key, int v, int target) {
    const VerticalRebarRecord& buf = VerticalBuffer(target);
    const bool existed = VerticalLink(v) != 0;
    const int header = existed ? VerticalLink(v) : ExistingRebar.RecordCount + 1;
    MedRecord h;
    // The header is read before it is changed so that values 4 to 6, which are not set here,
    // survive. A new wall's header lies past the last record, so there is nothing to read.
    if (header <= ExistingRebar.RecordCount) h = ReadRecord(header);
    h.Set(MedRecord::MemberKey, key);
    h.Set(MedRecord::PartNo, 0);
    SetValue(h, 1, buf.Get(VerticalRebarRecord::TieDiameter));
    SetValue(h, 2, buf.Get(VerticalRebarRecord::TieSpacing));
    SetValue(h, 3, buf.Get(VerticalRebarRecord::TieSpacingConfined));
    SetValue(h, 7, rt::CInt(100.0 * ExistingRebar.CorrosionPercent));
    WriteRecord(header, h);
    ExistingRebar.RecordCount = std::max(ExistingRebar.RecordCount, header);

    const int groups = std::clamp(ExistingRebar.WallGroupCount, 0, MaxWallBarGroups);
    bool appending = !existed;
    int slot = header;
    for (int g = 1; g <= groups; ++g) {
        // A new wall's groups follow its header directly. An existing wall overwrites the records
        // behind its header while they carry its key; from the first that does not, the remaining
        // groups go to the end of the file. With the header at 10, another member at 13 and 40
        // records, groups 1 and 2 take 11 and 12, and group 3 takes 41.
        slot = header + g;
        if (!appending && (slot > ExistingRebar.RecordCount || ReadRecord(slot).Get(MedRecord::MemberKey) != key))
            appending = true;
        if (appending && existed) slot = ExistingRebar.RecordCount + 1;
        const WallBarGroup& w = ExistingRebar.WallGroups[g];
        MedRecord m = KeyedRecord(key, g);
        SetValue(m, 1, rt::CInt(w.Code));
        SetValue(m, 2, rt::CInt(w.Diameter));
        SetValue(m, 3, w.BarCount);
        SetValue(m, 4, rt::CInt(w.EndX * 10));
        SetValue(m, 5, rt::CInt(w.EndY * 10));
        SetValue(m, 6, rt::CInt(w.StartX * 10));
        SetValue(m, 7, rt::CInt(w.StartY * 10));
        WriteRecord(slot, m);
        ExistingRebar.RecordCount = std::max(ExistingRebar.RecordCount, slot);
    }
    // Group records the wall no longer has would be read back as groups:
    // the ones that follow the header in place are blanked.
    if (existed) {
        // A wall with its header at 10 that goes from 5 groups to 3 has records 14 and 15 blanked.
        // The loop stops at another member's record or at a part the wall still has.
        for (int r = header + groups + 1; r <= ExistingRebar.RecordCount; ++r) {
            MedRecord m = ReadRecord(r);
            if (m.Get(MedRecord::MemberKey) != key || m.Get(MedRecord::PartNo) <= groups) break;
            m.Set(MedRecord::MemberKey, 0);
            WriteRecord(r, m);
        }
    }
    VerticalLink(v) = header;
}

}  // namespace

// Writes the open ".MED" again whole, with the key of every record in
// `blanked` set to 0 (the other bytes, a part of a record at the end
// included, as they were): a new file beside it renamed over it, then
// opened again on its number. When the write fails the file stays as it
// was, open as before.
void BlankRecordsInFile(const std::vector<int>& blanked) {
    const std::string path = rt::Files.Path(ExistingRebarFileNo);
    const long long length = rt::LOF(ExistingRebarFileNo);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<long long>(length, 0)));
    rt::Close(ExistingRebarFileNo);
    try {
        const int scratch = rt::FreeFile();
        rt::Open(scratch, path, rt::OpenMode::Binary);
        if (!bytes.empty()) rt::Files.Get(scratch, 1, std::span<std::uint8_t>(bytes));
        rt::Close(scratch);
        for (int r : blanked) {
            // Record 3 has its key in bytes 36 and 37, counted from 0; a record cut off before its
            // key ends is left alone.
            const std::size_t at = static_cast<std::size_t>(r - 1) * RecordLength;
            if (at + 2 <= bytes.size()) bytes[at] = bytes[at + 1] = 0;
        }
        rt::ReplaceFileWith(path, scratch, [&](const std::string& fresh) {
            rt::Open(scratch, fresh, rt::OpenMode::Binary);
            if (!bytes.empty()) rt::Files.Put(scratch, 1, std::span<const std::uint8_t>(bytes));
        });
    } catch (const rt::VbError&) {
        // The records stay in the file; they are never linked.
    }
    rt::Open(ExistingRebarFileNo, path, rt::OpenMode::Random, RecordLength);
}

void LinkExistingRebarFile() {
    ExistingRebar.RecordCount = static_cast<std::int32_t>(
        std::min<long long>(rt::LOF(ExistingRebarFileNo) / RecordLength, 0x7fffffff));
    const int beams = BeamTableCount();
    const int verticals = VerticalEntryCount();
    const int columns = ColumnEntryCount();
    // The tables have one entry more than the count, as members are numbered from 1 and entry 0
    // stays unused. The key tables have 32768 entries so that a positive 16-bit key can index them
    // directly.
    ExistingRebar.BeamLink.assign(static_cast<std::size_t>(beams) + 1, 0);
    ExistingRebar.VerticalLink.assign(static_cast<std::size_t>(verticals) + 1, 0);
    ExistingRebar.FirstRecordOfKey.assign(32768, 0);
    ExistingRebar.LastRecordOfKey.assign(32768, 0);
    // The records of a member the tables do not hold are removed: its key is
    // cleared in the record that names it (a beam's or a wall's first record,
    // any column record) and in every later record of that key.
    std::vector<MedRecord> records(static_cast<std::size_t>(ExistingRebar.RecordCount) + 1);
    std::vector<bool> orphanKey(32768, false);
    std::vector<int> blanked;
    for (int r = 1; r <= ExistingRebar.RecordCount; ++r) {
        MedRecord& rec = records[static_cast<std::size_t>(r)];
        rec = ReadRecord(r);
        const int key = rec.Get(MedRecord::MemberKey);
        if (key <= 0) continue;
        const int kind = key / 10000, index = key - 10000 * kind, part = rec.Get(MedRecord::PartNo);
        // For beams and walls only part 0 decides, while a column's PartNo is packed data and is
        // not looked at. orphanKey then catches the other parts, which needs them to follow the
        // first record in the file.
        const bool orphan = orphanKey[static_cast<std::size_t>(key)] ||
                            (index >= 1 && ((kind == 0 && part == 0 && index > beams) || (kind == 1 && index > verticals) ||
                                            (kind == 2 && part == 0 && columns + index > verticals)));
        if (!orphan) continue;
        orphanKey[static_cast<std::size_t>(key)] = true;
        rec.Set(MedRecord::MemberKey, 0);
        blanked.push_back(r);
    }
    if (!blanked.empty()) BlankRecordsInFile(blanked);
    // Uses the copies in memory, where orphan keys are already 0, so these records stay unlinked
    // even if rewriting the file failed.
    for (int r = 1; r <= ExistingRebar.RecordCount; ++r) {
        const MedRecord& rec = records[static_cast<std::size_t>(r)];
        const int key = rec.Get(MedRecord::MemberKey);
        if (key <= 0) continue;
        IndexRecord(r, key);
        const int kind = key / 10000;
        const int index = key - 10000 * kind;
        const int part = rec.Get(MedRecord::PartNo);
        if (index < 1) continue;
        // When a key has more than one first record, the later one takes the link, and
        // UseExistingRebar starts its scan there.
        if (kind == 0 && part == 0 && index <= beams) BeamLink(index) = r;
        else if (kind == 1 && index <= verticals) VerticalLink(index) = r;
        else if (kind == 2 && part == 0 && columns + index <= verticals) VerticalLink(columns + index) = r;
    }
    // Segments of one beam without records of their own take the records of
    // the nearest linked segment before them.
    std::int32_t carried = 0;
    for (int i = 1; i <= beams; ++i) {
        const std::int32_t number = Model.BeamTable[i].Number;
        // Only neighbours in the table with the same number above 0 count as one beam. If segments
        // 4, 5 and 6 share a number and only 4 has records, from record 31, then 5 and 6 are
        // linked to 31 as well.
        const bool sameBeam = i > 1 && number > 0 && number == Model.BeamTable[i - 1].Number;
        if (!sameBeam) carried = 0;
        if (BeamLink(i) == 0) BeamLink(i) = carried;
        else carried = BeamLink(i);
    }
    ResultFiles.ExistingRebarMode = 1;
}

// The kind is the caller's variable and changes to 2 when a column index turns out to be a wall,
// while the caller's index keeps its value. Buffer fields that the member's records do not give
// stay as they were.
void UseExistingRebar(int& kind, int index, int target) {
    const int columns = ColumnEntryCount();
    // A wall's groups and section bars are this wall's alone, empty when its
    // bars are not read: never the wall's read before.
    if (kind == 2 || (kind == 1 && index > columns)) {
        ExistingRebar.WallGroupCount = 0;
        ExistingRebar.SectionBars.clear();
    }
    if (!InMode()) return;
    ExistingRebar.WallGroupCount = 0;
    // The corrosion loss is the member's own: none when it has no records,
    // never that of the member read before.
    ExistingRebar.CorrosionPercent = 0;
    // v is the entry in the vertical link table, index the number within the kind that goes into
    // the key. With 20 plain columns, kind 1 index 23 and kind 2 index 3 both end as v 23 and key
    // 20003.
    int v = index;
    if (kind == 1 && index > columns) {
        kind = 2;
        index -= columns;
    } else if (kind == 2) {
        v = index + columns;
    }
    int key = MemberKey(kind, index);
    if (key == 0) return;
    // A segment without records of its own is linked to those of the segment
    // of its beam before it, and reads them under that segment's key.
    if (kind == 0 && BeamInTable(index) && BeamLink(index) > 0 && BeamLink(index) <= ExistingRebar.RecordCount) {
        // A beam's key equals its index, so the linked record's key can be compared with the index
        // and used to look up the beam table. The key is changed only if that segment lies before
        // this one and has the same number.
        const int linked = ReadRecord(BeamLink(index)).Get(MedRecord::MemberKey);
        const std::int32_t number = Model.BeamTable[index].Number;
        if (linked >= 1 && linked < index && number > 0 && Model.BeamTable[linked].Number == number) key = linked;
    }
    // The scan runs from the member's link (else its key's first record) to
    // its key's last record: records outside carry other keys.
    const int first = ExistingRebar.FirstRecordOfKey[static_cast<std::size_t>(key)];
    const int end = std::min(ExistingRebar.LastRecordOfKey[static_cast<std::size_t>(key)], ExistingRebar.RecordCount);
    int start = first;
    if (kind == 0) {
        if (!BeamInTable(index)) return;
        if (BeamLink(index) > 0) start = BeamLink(index);
    } else if (kind == 1 || kind == 2) {
        if (!VerticalInTable(v)) return;
        if (VerticalLink(v) > 0) start = VerticalLink(v);
    } else {
        return;
    }
    for (int r = std::max(start, 1); first > 0 && r <= end; ++r) {
        const MedRecord rec = ReadRecord(r);
        if (rec.Get(MedRecord::MemberKey) != key) continue;
        const int part = rec.Get(MedRecord::PartNo);
        if (kind == 0) {
            if (part == 0) {
                BeamLink(index) = r;
                ReadBeamPart0(rec, target);
            } else if (part == 1) {
                ReadBeamPart1(rec, target);
            } else if (part == 2) {
                ReadBeamPart2(rec, index, target);
                return;
            }
        } else if (kind == 1) {
            VerticalLink(v) = r;
            ReadColumn(rec, target);
            return;
        } else {
            // A wall is scanned to its key's last record, with no early return, since WriteWall
            // may have put groups far behind the header.
            if (VerticalLink(v) == 0) VerticalLink(v) = r;
            if (part == 0) {
                ExistingRebar.WallGroupCount = 0;
                ReadWallHeader(rec, target);
            } else if (part >= 1 && part <= MaxWallBarGroups) {
                ReadWallGroup(rec, part, r);
            }
        }
    }
    if (kind == 2) BuildSectionBars();
}

int ExistingMemberKey(int kind, int index) {
    if (!InMode()) return 0;
    if (kind == 1 && index > ColumnEntryCount()) {
        kind = 2;
        index -= ColumnEntryCount();
    }
    const int key = MemberKey(kind, index);
    if (key == 0 || static_cast<std::size_t>(key) >= ExistingRebar.FirstRecordOfKey.size()) return 0;
    // Asks the key index and not the link, so a beam segment that merely borrows the records of
    // the one before it gives 0.
    return ExistingRebar.FirstRecordOfKey[static_cast<std::size_t>(key)] > 0 ? key : 0;
}

std::int32_t ExistingColumnArrangement(int vertical) {
    if (!rt::Files.IsOpen(ExistingRebarFileNo) || !VerticalInTable(vertical)) return 0;
    const int record = VerticalLink(vertical);
    if (record < 1) return 0;
    // Returned as stored, with the leg code still packed above the side digit. It does not depend
    // on InMode, only on an open file and a link.
    return Value(ReadRecord(record), 5);
}

void SetOrientationWeights(VerticalRebarRecord& bars, std::int32_t arrangement) {
    // Only the value 1 puts the weight on Y; any other value, 0 included, puts it on X, so one
    // weight is always 1 and the other 0.
    const bool second = arrangement == 1;
    bars.Set(VerticalRebarRecord::CaseSteelAreaX(1), second ? 0.0f : 1.0f);
    bars.Set(VerticalRebarRecord::CaseSteelAreaY(1), second ? 1.0f : 0.0f);
}

void UpdateExistingRebarRecord(int kind, int index, int target) {
    if (!InMode()) return;
    // The kind is taken as given: a wall has to come as kind 2 with its index counted from the
    // first wall, as a column index is not converted here the way UseExistingRebar does it.
    const int key = MemberKey(kind, index);
    if (key == 0) return;
    if (kind == 0 && BeamInTable(index)) WriteBeam(key, index, target);
    else if (kind == 1 && VerticalInTable(index)) WriteColumn(key, index, target);
    else if (kind == 2 && VerticalInTable(index + ColumnEntryCount())) WriteWall(key, index + ColumnEntryCount(), target);
}

namespace {

// Every bar count and diameter of a beam buffer 0, the stirrups one set
// without diameter or spacings.
void ClearBeamBars(BeamRebarRecord& b) {
    for (auto f : {BeamRebarRecord::TopHangerCount, BeamRebarRecord::TopHangerDiameter,
                   BeamRebarRecord::BottomStraightCount, BeamRebarRecord::BottomStraightDiameter,
                   BeamRebarRecord::BentUpCount, BeamRebarRecord::BentUpDiameter,
                   BeamRebarRecord::SecondBentUpCount, BeamRebarRecord::SecondBentUpDiameter,
                   BeamRebarRecord::StartExtraTopCount, BeamRebarRecord::StartExtraTopDiameter,
                   BeamRebarRecord::StartExtraBottomCount, BeamRebarRecord::StartExtraBottomDiameter,
                   BeamRebarRecord::EndExtraTopCount, BeamRebarRecord::EndExtraTopDiameter,
                   BeamRebarRecord::EndExtraBottomCount, BeamRebarRecord::EndExtraBottomDiameter,
                   BeamRebarRecord::StirrupDiameter, BeamRebarRecord::StirrupSpacing,
                   BeamRebarRecord::StirrupSpacing2})
        b.Set(f, 0);
    // One set is the neutral value, since the file stores the sets less one.
    b.Set(BeamRebarRecord::StirrupSets, 1);
}

}  // namespace

void ClearMissingExistingRebar(int kind, int index, int target) {
    // A member whose records give no corrosion has none: never the member's before.
    ExistingRebar.CorrosionPercent = 0;
    auto clearVertical = [&] {
        VerticalRebarRecord& v = VerticalBuffer(target);
        for (auto f : {VerticalRebarRecord::MainBarCount, VerticalRebarRecord::MainBarDiameter,
                       VerticalRebarRecord::WebBarCount, VerticalRebarRecord::WebBarCode,
                       VerticalRebarRecord::TieDiameter, VerticalRebarRecord::TieSpacing,
                       VerticalRebarRecord::TieSpacingConfined})
            v.Set(f, 0);
    };
    // Without a linked file (none opened, or a member beyond it) no member has records.
    const auto beamLink = [](int i) { return BeamInTable(i) ? BeamLink(i) : 0; };
    const auto verticalLink = [](int v) { return VerticalInTable(v) ? VerticalLink(v) : 0; };
    const auto vertical = [](int v) { return v >= 1 && v <= VerticalEntryCount(); };
    if (kind == 0) {
        if (index < 1 || index > BeamTableCount() || !Model.BeamTable.InRange(index)) return;
        // Members that are not existing keep their bars, and linked ones, carried links included,
        // keep what was read.
        if (!BeamIsExisting(index) || beamLink(index) > 0) return;
        ClearBeamBars(BeamBuffer(target));
        // A beam's main bars, ties and panel web bars lie in the vertical buffer, so it is cleared
        // along with the beam buffer.
        clearVertical();
    } else if (kind == 1) {
        if (!vertical(index) || !VerticalIsExisting(index) || verticalLink(index) > 0) return;
        clearVertical();
    } else if (kind == 2) {
        const int v = index + ColumnEntryCount();
        if (vertical(v) && verticalLink(v) == 0 && VerticalIsExisting(v)) ExistingRebar.WallGroupCount = 0;
    }
}

}  // namespace model
