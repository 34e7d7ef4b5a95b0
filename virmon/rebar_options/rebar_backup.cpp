/*
 * Saves the reinforcement held in the project's design records to a text backup and later writes
 * it back to the records of the same members. Backing up walks the model tables and record files
 * and turns chosen fields into lines of numbers. Restoring parses the text, cuts it at the first
 * entry that does not fit its record, finds members by number and axes rather than by record
 * position, writes the fields in place and then runs the sufficiency rechecks. Collecting and
 * applying share the field lists and the packed values, so a change on one side needs the same
 * change on the other. RebarBackups carries the dialog's choices and the list of raised members
 * between the steps.
 */
#include "virmon/rebar_options/rebar_backup.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/ui/ductility_run.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/mat_foundation_file.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/whole_text_file.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/building/report_list.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/rebar_options/sufficiency_passes.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// Holds the choices of the last backup or restore together with the raised members; a new restore
// overwrites the choices and empties the list.
RebarBackupState RebarBackups;

namespace {

using model::BackupEntry;
using model::Model;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using PR = model::PmxRecord;
using FR = model::FoundationRecord;
using FD = model::FoundationDesignRecord;


// The 16-bit fields of each kind's value lines, in file order.
std::vector<model::I16> RunOfFields(std::size_t first, std::size_t count) {
    // Fields follow each other at two-byte steps: first 96 and count 26 give the offsets 96, 98
    // and so on up to 146, the last one covering bytes 146 and 147.
    std::vector<model::I16> f;
    for (std::size_t k = 0; k < count; ++k) f.push_back(model::I16{first + 2 * k});
    return f;
}
const std::vector<model::I16>& SlabFields() {
    // The list is built on the first call and then kept. Its order is the order of the numbers in
    // the backup text, so reordering it would put the values of existing backups into the wrong
    // fields.
    static const std::vector<model::I16> f = RunOfFields(96, 26);  // bytes 96..147
    return f;
}
const std::vector<model::I16>& BeamFields() {
    // The 22 fields go out as a line of 10 and a line of 12. The two continuation bytes lie apart
    // from this run and travel in the entry value instead.
    static const std::vector<model::I16> f = RunOfFields(108, 22);  // bytes 108..151
    return f;
}
const std::vector<model::I16>& FoundationFields() {
    // Sixteen adjoining fields and six more picked by offset, because bytes 140 to 149 are left
    // out of the backup. A restore therefore leaves those bytes as the design record has them.
    static const std::vector<model::I16> f = [] {
        std::vector<model::I16> v = RunOfFields(100, 16);  // bytes 100..131
        for (std::size_t o : {132, 134, 136, 138, 150, 152}) v.push_back(model::I16{o});
        return v;
    }();
    return f;
}
// The seven values that columns and panels have in common. VerticalValues reads them and
// SetVertical writes them in this order, and both the fit check and the eighth column value count
// on there being seven.
const model::I16 VerticalFields[7] = {VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined, VR::MainBarCount,
                                      VR::MainBarDiameter, VR::WebBarCount, VR::WebBarCode};

// Joins the lines of an entry end to end, so that number k of the result belongs to field k of the
// kind's field list, wherever the line breaks fell.
std::vector<double> Flatten(const BackupEntry& e) {
    std::vector<double> v;
    for (const auto& line : e.Lines) v.insert(v.end(), line.begin(), line.end());
    return v;
}

// Rounding down rather than toward zero keeps the remainder v - by * FloorDiv(v, by) from going
// negative when a packed value is split: 203 by 100 gives 2 and 3, -1 by 10 gives -1 and 9.
double FloorDiv(double v, double by) { return std::floor(v / by); }

bool FitsShort(double v) {
    const double r = std::nearbyint(v);
    return std::isfinite(v) && r >= -32768 && r <= 32767;
}
bool FitsByte(double v) { return std::isfinite(v) && std::nearbyint(v) >= 0 && std::nearbyint(v) <= 255; }
// The value must have passed FitsShort, because converting a double outside the 16-bit range has
// no defined result.
std::int16_t Short(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

// Accepts a key that is a whole number and at most 2e9 in size, which is inside the 32-bit range,
// so the conversion is exact. On false, out keeps its former value.
bool WholeKey(double v, std::int32_t& out) {
    if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) > 2e9) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// Packs three numbers into one map key: a takes the upper 32 bits, b and c the low 16 bits each,
// so 1, 2, 3 gives 0x0000000100020003. The unsigned casts stop a negative b or c from spreading
// its sign bits over the other parts.
std::uint64_t Key3(std::int32_t a, std::int32_t b, std::int32_t c) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) ^
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(b)) << 16) ^ static_cast<std::uint16_t>(c);
}

// The choice is a pair of bits: 1 takes members of material set 0, 2 takes those of sets 1 and up,
// and 3 takes both. With choice 2 a member of set 0 is left out and one of set 4 is restored.
bool MaterialTaken(int materialSet, int choice) {
    return (materialSet == 0 && (choice & 1) != 0) || (materialSet >= 1 && (choice & 2) != 0);
}

// A number outside the node table gives 0, which matches none of the column kinds tested here, so
// such a column is passed over.
int NodeKindOf(std::int32_t local) {
    using Nodes = decltype(Model.NodeTable);
    return Nodes::InRange(local) ? Model.NodeTable[local].Kind : 0;
}

// Splits the member number into storey and number within the storey. The restore puts it together
// again as StoreyNo * divisor + LocalNo, so both sides have to use the divisor of the same member
// type.
BackupEntry Header(int kind, std::int32_t number, std::int32_t divisor, double keyA, double keyB, int value) {
    BackupEntry e;
    e.Kind = kind;
    e.StoreyNo = model::MemberStorey(number, divisor);
    e.LocalNo = model::MemberInStorey(number, divisor);
    e.KeyA = keyA;
    e.KeyB = keyB;
    e.EntryValue = value;
    return e;
}

// Reads count fields starting at position from in the list; the range must lie inside the list.
// The callers cut one field list into several text lines this way.
template <typename R>
std::vector<double> FieldValues(const R& r, const std::vector<model::I16>& fields, std::size_t from, std::size_t count) {
    std::vector<double> v;
    for (std::size_t k = from; k < from + count; ++k) v.push_back(r.Get(fields[k]));
    return v;
}

// Occurrence numbers of the ".THE" records: 1 for the first record and for
// a record whose kind or index differs from the one before it, else one more.
struct FoundationKey {
    // The four numbers come from the foundation record itself. KeyA and KeyB are its two column
    // numbers, and Occurrence tells apart neighbouring records that share kind and index.
    std::int16_t Kind = 0, Index = 0, KeyA = 0, KeyB = 0;
    int Occurrence = 0;
};
std::vector<FoundationKey> FoundationKeys() {
    // Position 0 is a placeholder, so that a position in the vector equals the record number,
    // which starts at 1. When either file is closed just the placeholder comes back, and the loops
    // that start at 1 do nothing.
    std::vector<FoundationKey> keys(1);
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return keys;
    const std::int32_t n = model::ResultFiles.FoundationRecordCount;
    FR r;
    for (std::int32_t i = 1; i <= n; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        FoundationKey k{r.Get(FR::FoundationKind), r.Get(FR::FoundationNumber), r.Get(FR::ColumnA), r.Get(FR::ColumnB), 1};
        const FoundationKey& before = keys.back();
        // Records with kind and index (1,5), (1,5), (1,6) get the occurrences 1, 2, 1. The test on
        // i keeps the first record from being compared with the placeholder.
        if (i > 1 && before.Kind == k.Kind && before.Index == k.Index) k.Occurrence = before.Occurrence + 1;
        keys.push_back(k);
    }
    return keys;
}

// The column code (1000 x storey + number within it) of the column a
// single footing carries.
int FootingColumnCode(std::int32_t footing) {
    using Footings = decltype(Model.SingleFootingTable);
    // The factor 1000 is fixed, whatever divisor the column numbers use: the column with number 15
    // in storey 2 gives 2015. A footing outside the table gives 0.
    if (!Footings::InRange(footing)) return 0;
    const std::int32_t column = Model.SingleFootingTable[footing].V1;
    return 1000 * model::MemberStorey(column, Model.ColumnDivisor) + model::MemberInStorey(column, Model.ColumnDivisor);
}

// Looks in the table that belongs to the foundation kind. An index outside that table, or a kind
// without a table, counts as material set 0 and is therefore restored when bit 1 of the material
// choice is set.
int FoundationMaterial(int kind, std::int32_t index) {
    switch (kind) {
    case 1: return decltype(Model.ContinuousFootingTable)::InRange(index) ? Model.ContinuousFootingTable[index].V20 : 0;
    case 2: return decltype(Model.SingleFootingTable)::InRange(index) ? Model.SingleFootingTable[index].V12 : 0;
    case 4: return decltype(Model.SlabFoundationTable)::InRange(index) ? Model.SlabFoundationTable[index].V16 : 0;
    default: return 0;  // tie beams have no material of their own
    }
}

// Panels have no number of their own in the backup; they are named by the beam their record links
// to. The link is read from the file on each call, and callers check it against the beam table
// before using it.
std::int32_t PanelBeamOf(std::int32_t panel) {
    VM m;
    rt::Get(model::PanelFileNo, panel, m);
    return m.Get(VM::PanelLink);
}

using Beams = decltype(Model.BeamTable);

// ---- Backup ----

void CollectSlabs(model::RebarBackup& b) {
    D d;
    for (std::int32_t i = 1; i <= SlabTableEnd; ++i) {
        const model::FloorEntry& f = Model.FloorTable[i];
        // The first entry with number 0 ends the table. Entry i of the table belongs to design
        // record i, which is why the loop counter also serves as the record number.
        if (f.Number == 0) break;
        rt::Get(model::SlabDesignFileNo, i, d);
        // V9 and V11 serve as the two axis keys here and in BuildIndexes; both places must use the
        // same pair or no slab is found again.
        BackupEntry e = Header(model::SlabEntry, f.Number, Model.SlabDivisor, f.V9, f.V11, 0);
        e.Lines = {FieldValues(d, SlabFields(), 0, 9), FieldValues(d, SlabFields(), 9, 9), FieldValues(d, SlabFields(), 18, 8)};
        b.Entries.push_back(std::move(e));
    }
}

void CollectBeams(model::RebarBackup& b) {
    K k;
    for (std::int32_t i = 1; i <= BeamTableEnd; ++i) {
        const model::BeamEntry& t = Model.BeamTable[i];
        if (t.Number == 0) break;
        rt::Get(model::BeamRebarFileNo, i, k);
        // The two continuation codes share the entry value as tens and units: top 1 and bottom 2
        // are saved as 12. The restore can separate them as long as the bottom code is a single
        // digit.
        BackupEntry e = Header(model::BeamEntryKind, t.Number, Model.BeamDivisor, t.LineAxis, t.StartAxis,
                               10 * k.Get(K::TopContinuation) + k.Get(K::BottomContinuation));
        e.Lines = {FieldValues(k, BeamFields(), 0, 10), FieldValues(k, BeamFields(), 10, 12)};
        b.Entries.push_back(std::move(e));
    }
}

std::vector<double> VerticalValues(const VR& r) {
    std::vector<double> v;
    for (model::I16 f : VerticalFields) v.push_back(r.Get(f));
    return v;
}

// Ordinary and polygon columns are collected in one pass, so their entries stand in table order.
// The kind of the column's node, not a value of the column itself, decides which of the two mask
// bits applies.
void CollectColumns(model::RebarBackup& b, int mask) {
    VR r;
    for (std::int32_t i = 1; i <= ColumnTableEnd; ++i) {
        const model::ColumnEntry& c = Model.ColumnTable[i];
        if (c.Number == 0) break;
        const std::int32_t local = model::MemberInStorey(c.Number, Model.ColumnDivisor);
        const int code = NodeKindOf(local);
        if (!((code == 3 && (mask & model::BackupPolygonColumns) != 0) ||
              ((code == 1 || code == 2) && (mask & model::BackupColumns) != 0)))
            continue;
        rt::Get(model::VerticalRebarFileNo, i, r);
        const model::NodeEntry node = decltype(Model.NodeTable)::InRange(local) ? Model.NodeTable[local] : model::NodeEntry{};
        if (code == 3) {
            // A polygon column keeps its bars in separate line records, as many as it needs. Their
            // count becomes the entry value; the first text line carries the three tie values and
            // each further line one bar line with its code, diameter, bar count and two end
            // points.
            const std::vector<std::int32_t> lines = model::PmxRecordsOf(i);
            BackupEntry e = Header(model::PolygonColumnEntryKind, c.Number, Model.ColumnDivisor, node.XAxisId, node.YAxisId,
                                   static_cast<int>(lines.size()));
            e.Lines.push_back({static_cast<double>(r.Get(VR::TieDiameter)), static_cast<double>(r.Get(VR::TieSpacing)),
                               static_cast<double>(r.Get(VR::TieSpacingConfined))});
            PR p;
            for (std::int32_t n : lines) {
                rt::Get(model::PmxFileNo, n, p);
                e.Lines.push_back({static_cast<double>(p.Get(PR::LineCode)), static_cast<double>(p.Get(PR::Diameter)),
                                   static_cast<double>(p.Get(PR::BarCount)), p.Get(PR::AX), p.Get(PR::AY), p.Get(PR::BX),
                                   p.Get(PR::BY)});
            }
            b.Entries.push_back(std::move(e));
        } else {
            // Tie pattern and leg code share the entry value: pattern 2 with leg code 11 is saved
            // as 2011. The restore splits it at 1000, so the leg code has to stay below that.
            BackupEntry e = Header(model::ColumnEntryKind, c.Number, Model.ColumnDivisor, node.XAxisId, node.YAxisId,
                                   1000 * r.Get(VR::TiePattern) + r.Get(VR::TieLegCode));
            std::vector<double> v = VerticalValues(r);
            // The extra legs become the eighth value of the line, packed by hundreds: 2 in Y and 3
            // in X give 203. A value of 0 means no extra legs were saved, which the restore treats
            // as a case of its own.
            v.push_back(100.0 * r.Get(VR::ExtraLegsY) + r.Get(VR::ExtraLegsX));
            e.Lines.push_back(std::move(v));
            b.Entries.push_back(std::move(e));
        }
    }
}

void CollectPanels(model::RebarBackup& b) {
    VR r;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        const std::int32_t beam = PanelBeamOf(p);
        rt::Get(model::PanelRebarFileNo, p, r);
        // A link outside the beam table falls back to a default beam entry, so the panel record
        // still yields an entry in the backup.
        const model::BeamEntry t = Beams::InRange(beam) ? Model.BeamTable[beam] : model::BeamEntry{};
        BackupEntry e = Header(model::PanelEntry, t.Number, Model.BeamDivisor, t.LineAxis, t.StartAxis, 0);
        e.Lines.push_back(VerticalValues(r));
        b.Entries.push_back(std::move(e));
    }
}

void CollectFoundations(model::RebarBackup& b, BackupNotes& notes) {
    // The keys come from the foundation file and the values from the design file; record i of one
    // belongs to record i of the other.
    const std::vector<FoundationKey> keys = FoundationKeys();
    FD d;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const FoundationKey& k = keys[i];
        rt::Get(model::FoundationDesignFileNo, static_cast<long long>(i), d);
        BackupEntry e;
        e.Kind = model::FoundationEntry;
        e.StoreyNo = k.Kind;
        e.LocalNo = k.Index;
        e.KeyA = k.KeyA;
        e.KeyB = k.KeyB;
        // A single footing is identified by the column it carries, other kinds by their occurrence
        // among records of the same kind and index. FindFoundation reads the value with the same
        // distinction.
        e.EntryValue = k.Kind == model::SingleFootingKind ? FootingColumnCode(k.Index) : k.Occurrence;
        e.Lines = {FieldValues(d, FoundationFields(), 0, 8), FieldValues(d, FoundationFields(), 8, 8),
                   FieldValues(d, FoundationFields(), 16, 6)};
        b.Entries.push_back(std::move(e));
    }
    // The mat foundation values live in a file of their own beside the project. No file, or a file
    // that yields no values, leaves the other entries as they are; the reader's note goes back
    // through notes.
    const std::string mat = model::FindMatFoundationFile(model::Paths.ProjectBasePath);
    if (mat.empty()) return;
    model::MatFoundationValues values;
    const model::MatFoundationRead read = model::ReadMatFoundationValues(mat, values, notes.MatFoundation);
    if (read != model::MatFoundationRead::Values) return;
    BackupEntry e;
    e.Kind = model::MatFoundationEntry;
    // For this kind the storey field carries the number of value records, not a storey. Two
    // records give nine lines: the head and four lines for each record.
    e.StoreyNo = static_cast<int>(values.Records.size());
    e.Lines.push_back({values.Head.begin(), values.Head.end()});
    for (const auto& v : values.Records) {
        // The sixteen values of a record go out in fours. The 0 at the end of the first line is a
        // fifth number that belongs to no value, and MatValuesOf reads past it.
        e.Lines.push_back({v[0], v[1], v[2], v[3], 0});
        e.Lines.push_back({v[4], v[5], v[6], v[7]});
        e.Lines.push_back({v[8], v[9], v[10], v[11]});
        e.Lines.push_back({v[12], v[13], v[14], v[15]});
    }
    b.Entries.push_back(std::move(e));
}

// ---- Restore: the indexes of one restore ----

struct MemberIndexes {
    // The maps lead from what a backup entry says about a member to its present record number, so
    // members are found again even when their records have moved to other positions.
    std::unordered_map<std::uint64_t, std::int32_t> Slabs;     // (number, first axis, third axis)
    std::unordered_map<std::uint64_t, std::int32_t> Beams;     // (number, own axis, start axis)
    std::unordered_map<std::int32_t, std::int32_t> Columns;    // number
    std::unordered_map<std::uint64_t, std::int32_t> Panels;    // (beam number, beam axis, start axis)
    std::vector<FoundationKey> Foundations;                    // by ".THE" record
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> FoundationsByKey;  // (kind, index, keys)
};

// Kind and index share the upper half of the key with 16 bits each: kind 2 with index 5 gives
// 0x00020005 there. The two column numbers fill the lower half.
std::uint64_t FoundationKeyOf(std::int32_t kind, std::int32_t index, std::int32_t a, std::int32_t b) {
    return Key3((kind & 0xffff) << 16 | (index & 0xffff), a, b);
}

// Builds just the maps the mask asks for, once for the whole restore. The restore changes none of
// the numbers or axes used as keys, so the maps stay valid while records are written.
MemberIndexes BuildIndexes(int mask) {
    MemberIndexes x;
    if ((mask & model::BackupSlabs) != 0)
        for (std::int32_t i = 1; i <= SlabTableEnd; ++i) {
            const model::FloorEntry& f = Model.FloorTable[i];
            if (f.Number == 0) break;
            // try_emplace keeps the record already in the map, so among members with equal number
            // and axes the one with the lowest record number is found. Beams and panels follow the
            // same rule.
            x.Slabs.try_emplace(Key3(f.Number, f.V9, f.V11), i);
        }
    if ((mask & model::BackupBeams) != 0)
        for (std::int32_t i = 1; i <= BeamTableEnd; ++i) {
            const model::BeamEntry& t = Model.BeamTable[i];
            if (t.Number == 0) break;
            x.Beams.try_emplace(Key3(t.Number, t.LineAxis, t.StartAxis), i);
        }
    if ((mask & (model::BackupColumns | model::BackupPolygonColumns | model::BackupPanels)) != 0)
        for (std::int32_t i = 1; i <= ColumnTableEnd; ++i) {
            const std::int32_t n = Model.ColumnTable[i].Number;
            if (n == 0) break;
            x.Columns.try_emplace(n, i);
        }
    if ((mask & model::BackupPanels) != 0)
        for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
            const std::int32_t beam = PanelBeamOf(p);
            // A panel without a beam in the table has nothing to be matched by and gets no place
            // in the map.
            if (!Beams::InRange(beam)) continue;
            const model::BeamEntry& t = Model.BeamTable[beam];
            x.Panels.try_emplace(Key3(t.Number, t.LineAxis, t.StartAxis), p);
        }
    if ((mask & model::BackupFoundations) != 0) {
        x.Foundations = FoundationKeys();
        for (std::size_t i = 1; i < x.Foundations.size(); ++i) {
            const FoundationKey& k = x.Foundations[i];
            // Several records may share a key, so the map holds a list. It is filled in rising
            // record order, and FindFoundation relies on that when it takes the first one that
            // suits.
            x.FoundationsByKey[FoundationKeyOf(k.Kind, k.Index, k.KeyA, k.KeyB)].push_back(static_cast<std::int32_t>(i));
        }
    }
    return x;
}

// Record numbers start at 1, so 0 can stand for a member that was not found.
template <typename M>
std::int32_t Find(const M& map, std::uint64_t key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// The column of a kind 3 or 4 entry: its number, and the axes of the saved
// column line equal to the keys.
std::int32_t FindColumn(const MemberIndexes& x, const BackupEntry& e, std::int32_t keyA, std::int32_t keyB) {
    // The number alone is not enough: when the node now has other axes than the entry, the same
    // number belongs to a column elsewhere, and 0 is returned rather than giving it the saved
    // bars.
    const auto it = x.Columns.find(e.StoreyNo * Model.ColumnDivisor + e.LocalNo);
    if (it == x.Columns.end()) return 0;
    using Nodes = decltype(Model.NodeTable);
    if (!Nodes::InRange(e.LocalNo)) return 0;
    const model::NodeEntry& node = Model.NodeTable[e.LocalNo];
    return node.XAxisId == keyA && node.YAxisId == keyB ? it->second : 0;
}

// Goes through the records with equal kind, index and keys. A single footing that carries the
// saved column is taken at once. When both keys are 0 the occurrence decides: with occurrences 1,
// 2, 3 on file and 2 saved, the first record is skipped and the second is taken. With other keys
// the record reached is accepted as it is.
std::int32_t FindFoundation(const MemberIndexes& x, const BackupEntry& e, std::int32_t keyA, std::int32_t keyB) {
    const auto it = x.FoundationsByKey.find(FoundationKeyOf(e.StoreyNo, e.LocalNo, keyA, keyB));
    if (it == x.FoundationsByKey.end()) return 0;
    for (std::int32_t i : it->second) {
        const FoundationKey& k = x.Foundations[static_cast<std::size_t>(i)];
        if (k.Kind == model::SingleFootingKind && FootingColumnCode(k.Index) == e.EntryValue) return i;
        if (e.KeyA == 0 && e.KeyB == 0 && e.EntryValue > 0 && k.Occurrence < e.EntryValue) continue;
        return i;
    }
    return 0;
}

// values needs at least as many numbers as there are fields, in the same order, and they must have
// passed the fit check. Bytes outside the listed fields keep what was read into the record.
template <typename R>
void SetFields(R& r, const std::vector<model::I16>& fields, const std::vector<double>& values) {
    for (std::size_t k = 0; k < fields.size(); ++k) r.Set(fields[k], Short(values[k]));
}

// Uses the first seven numbers; the eighth one of a column line is packed and is unpacked by the
// caller.
void SetVertical(VR& r, const std::vector<double>& values) {
    for (std::size_t k = 0; k < 7; ++k) r.Set(VerticalFields[k], Short(values[k]));
}

// Fits the saved bar lines onto the line records the column has now. With 5 saved and 3 listed,
// three are overwritten and two are appended; with 2 saved and 3 listed, the third is detached.
// The first line of the entry holds the tie values and must be there, since the count is the
// number of lines less 1.
void RestorePolygonLines(std::int32_t column, const BackupEntry& e, const std::vector<std::int32_t>& listed) {
    long long records = rt::LOF(model::PmxFileNo) / PR::Size;
    const std::size_t n = e.Lines.size() - 1;
    PR p;
    for (std::size_t j = 1; j <= n; ++j) {
        const auto& v = e.Lines[j];
        long long target = 0;
        if (j <= listed.size()) {
            target = listed[j - 1];
            // A record in use is read first, so that fields not set below keep their contents; an
            // appended one starts from an empty record.
            rt::Get(model::PmxFileNo, target, p);
        } else {
            // The file length divided by the record size gives the last record in use, and
            // counting up from there places new lines directly behind it.
            target = ++records;
            p = PR{};
        }
        p.Set(PR::Member, static_cast<std::int16_t>(column));
        p.Set(PR::LineCode, Short(v[0]));
        p.Set(PR::Diameter, Short(v[1]));
        p.Set(PR::BarCount, Short(v[2]));
        p.Set(PR::AX, static_cast<float>(v[3]));
        p.Set(PR::AY, static_cast<float>(v[4]));
        p.Set(PR::BX, static_cast<float>(v[5]));
        p.Set(PR::BY, static_cast<float>(v[6]));
        rt::Put(model::PmxFileNo, target, p);
    }
    for (std::size_t j = n + 1; j <= listed.size(); ++j) {
        rt::Get(model::PmxFileNo, listed[j - 1], p);
        // Member 0 releases a surplus line from the column without removing the record, so the
        // numbers of the records behind it do not shift.
        p.Set(PR::Member, std::int16_t{0});
        rt::Put(model::PmxFileNo, listed[j - 1], p);
    }
}

model::MatFoundationValues MatValuesOf(const BackupEntry& e) {
    model::MatFoundationValues m;
    for (std::size_t k = 0; k < 4; ++k) m.Head[k] = static_cast<float>(e.Lines[0][k]);
    for (std::size_t j = 1; j + 3 < e.Lines.size(); j += 4) {
        std::array<float, 16> v{};
        for (std::size_t k = 0; k < 4; ++k) {
            v[k] = static_cast<float>(e.Lines[j][k]);
            v[4 + k] = static_cast<float>(e.Lines[j + 1][k]);
            v[8 + k] = static_cast<float>(e.Lines[j + 2][k]);
            v[12 + k] = static_cast<float>(e.Lines[j + 3][k]);
        }
        m.Records.push_back(v);
    }
    return m;
}

// The pointer is set for the whole screen, so a call with true needs a later call with false
// before a report or message is shown.
void ShowBusy(bool on) { gui::SetScreenMousePointer(on ? gui::vbHourglass : gui::vbDefault); }

std::string BackupPath() { return model::Paths.ProjectBasePath + ".OLD"; }

}  // namespace

// Past the limit the member is just counted, so the list stays bounded while the number of those
// left out is still known.
void AppendRaisedMember(int kind, int member, int how) {
    if (RebarBackups.RaisedMemberList.size() >= RaisedMemberLimit) {
        ++RebarBackups.RaisedMembersDropped;
        return;
    }
    RebarBackups.RaisedMemberList.push_back({kind, member, how});
}

model::RebarBackup CollectRebarBackup(int kindMask, BackupNotes& notes) {
    notes = BackupNotes{};
    model::RebarBackup b;
    // Keeps the six kind bits in the stored mask; the choices below test the mask as it was given.
    b.KindMask = kindMask & 63;
    if ((kindMask & model::BackupSlabs) != 0) CollectSlabs(b);
    if ((kindMask & model::BackupBeams) != 0) CollectBeams(b);
    // One call serves both column kinds, because two calls would list the columns of one table in
    // separate passes.
    if ((kindMask & (model::BackupColumns | model::BackupPolygonColumns)) != 0) CollectColumns(b, kindMask);
    if ((kindMask & model::BackupPanels) != 0) CollectPanels(b);
    if ((kindMask & model::BackupFoundations) != 0) CollectFoundations(b, notes);
    return b;
}

bool BackupReinforcement(int kindMask) {
    RebarBackups.BackupKindMask = kindMask;
    ShowBusy(true);
    bool ok = true;
    std::string message;
    // A file error while collecting or writing ends up as a message and a false result. The text
    // is put together inside the handler, where the error's description is available, and shown
    // after the pointer is back to normal.
    try {
        BackupNotes notes;
        const model::RebarBackup b = CollectRebarBackup(kindMask, notes);
        model::WriteRebarBackupFile(BackupPath(), b);
    } catch (const rt::VbError& e) {
        ok = false;
        message = common::LangText("Donati yedegi yazilamadi: ", "The rebar backup could not be written: ") + e.description;
    }
    ShowBusy(false);
    if (!ok) gui::MsgBox(message, gui::vbCritical);
    return ok;
}

// Checks the numbers against the fields they will be stored in, before a record is touched, since
// Short and the byte casts do no checking. It stops at the first misfit and names that entry
// counting from 1; an empty backup fits.
bool BackupFitsRecords(const model::RebarBackup& backup, std::string& message) {
    message.clear();
    for (std::size_t n = 0; n < backup.Entries.size(); ++n) {
        const BackupEntry& e = backup.Entries[n];
        bool fits = true;
        const std::vector<double> v = Flatten(e);
        switch (e.Kind) {
        case model::SlabEntry:
        case model::FoundationEntry:
            for (double x : v) fits = fits && FitsShort(x);
            break;
        case model::BeamEntryKind:
            for (double x : v) fits = fits && FitsShort(x);
            // The packed value is split exactly as in the restore, and both parts must fit a byte:
            // 12 gives 1 and 2, whereas 2575 gives 257 and fails.
            fits = fits && FitsByte(FloorDiv(e.EntryValue, 10)) && FitsByte(e.EntryValue - 10 * FloorDiv(e.EntryValue, 10));
            break;
        case model::ColumnEntryKind:
        case model::PanelEntry:
            // Panels have just these seven values. A column also has the packed extra legs as its
            // eighth value, and the parts of both packed numbers are checked one by one, because
            // those parts are what the record receives.
            for (std::size_t k = 0; k < 7; ++k) fits = fits && FitsShort(v[k]);
            if (e.Kind == model::ColumnEntryKind) {
                fits = fits && FitsShort(FloorDiv(v[7], 100)) && FitsShort(v[7] - 100 * FloorDiv(v[7], 100)) &&
                       FitsShort(FloorDiv(e.EntryValue, 1000)) && FitsShort(e.EntryValue - 1000 * FloorDiv(e.EntryValue, 1000));
            }
            break;
        case model::PolygonColumnEntryKind:
            for (double x : e.Lines[0]) fits = fits && FitsShort(x);
            // Code, diameter and bar count go into 16-bit fields and are checked; the four
            // coordinates behind them are stored as reals and are not.
            for (std::size_t j = 1; j < e.Lines.size(); ++j)
                for (std::size_t k = 0; k < 3; ++k) fits = fits && FitsShort(e.Lines[j][k]);
            break;
        default: break;  // the mat-foundation values are reals
        }
        if (!fits) {
            message = "Entry " + std::to_string(n + 1) + " (kind " + std::to_string(e.Kind) +
                      "): a value does not fit its record field";
            return false;
        }
    }
    return true;
}

// Works on its own copy and keeps the entries before the first misfit: if the fourth of ten does
// not fit, three remain. The later ones are dropped even when they would fit, in line with reading
// the text up to a break.
model::RebarBackup EntriesThatFitRecords(model::RebarBackup backup) {
    std::string message;
    for (std::size_t n = 0; n < backup.Entries.size(); ++n) {
        model::RebarBackup one;
        one.Entries.push_back(backup.Entries[n]);
        if (!BackupFitsRecords(one, message)) {
            backup.Entries.resize(n);
            break;
        }
    }
    return backup;
}

// Handles the entries in file order. In the switch, continue means the entry is finished or its
// kind was not asked for, while break leads to the counting at the end of the loop: no member
// found, or a member left out by the material choice. Every break has to leave found set
// accordingly.
RestoreCounts ApplyRebarBackup(const model::RebarBackup& backup, int kindMask, int materialChoice) {
    RestoreCounts counts;
    counts.Entries = static_cast<int>(backup.Entries.size());
    const MemberIndexes x = BuildIndexes(kindMask);
    const bool anyColumn = (kindMask & (model::BackupColumns | model::BackupPolygonColumns | model::BackupPanels)) != 0;
    // The bar lines of every polygon column as they stand before the first write.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> polygonLines;
    bool pmxChanged = false;
    for (const BackupEntry& e : backup.Entries) {
        std::int32_t keyA = 0, keyB = 0;
        // Axis keys are whole numbers in the maps, so an entry with a fractional key matches none
        // of them and counts as not found. Foundations round their keys instead.
        const bool wholeKeys = WholeKey(e.KeyA, keyA) && WholeKey(e.KeyB, keyB);
        std::int32_t found = 0;
        int material = 0;
        switch (e.Kind) {
        case model::SlabEntry: {
            if ((kindMask & model::BackupSlabs) == 0) continue;
            if (wholeKeys) found = Find(x.Slabs, Key3(e.StoreyNo * Model.SlabDivisor + e.LocalNo, keyA, keyB));
            if (found == 0) break;
            material = Model.FloorTable[found].V24;
            if (!MaterialTaken(material, materialChoice)) break;
            D d;
            // The record is read before the fields are set, because the backup holds just part of
            // it; writing a fresh record would wipe the other design values. The other kinds do
            // the same.
            rt::Get(model::SlabDesignFileNo, found, d);
            SetFields(d, SlabFields(), Flatten(e));
            rt::Put(model::SlabDesignFileNo, found, d);
            ++counts.Restored;
            continue;
        }
        case model::BeamEntryKind: {
            if ((kindMask & model::BackupBeams) == 0) continue;
            if (wholeKeys) found = Find(x.Beams, Key3(e.StoreyNo * Model.BeamDivisor + e.LocalNo, keyA, keyB));
            if (found == 0) break;
            material = Model.BeamTable[found].MaterialNumber;
            if (!MaterialTaken(material, materialChoice)) break;
            K k;
            rt::Get(model::BeamRebarFileNo, found, k);
            // The inverse of the packing in CollectBeams: 12 gives top 1 and bottom 2. The casts
            // to a byte rely on the fit check made before.
            const double top = FloorDiv(e.EntryValue, 10);
            k.Set(K::TopContinuation, static_cast<std::uint8_t>(top));
            k.Set(K::BottomContinuation, static_cast<std::uint8_t>(e.EntryValue - 10 * top));
            SetFields(k, BeamFields(), Flatten(e));
            rt::Put(model::BeamRebarFileNo, found, k);
            ++counts.Restored;
            continue;
        }
        case model::ColumnEntryKind: {
            if (!anyColumn) continue;
            // The kind the node has now decides, not the one it had at the backup: an ordinary
            // entry whose column has since become a polygon is restored under the polygon bit.
            const int code = NodeKindOf(e.LocalNo);
            if (!(((code == 1 || code == 2) && (kindMask & model::BackupColumns) != 0) ||
                  (code == 3 && (kindMask & model::BackupPolygonColumns) != 0)))
                continue;
            if (wholeKeys) found = FindColumn(x, e, keyA, keyB);
            if (found == 0) break;
            material = Model.ColumnTable[found].MaterialNumber;
            if (!MaterialTaken(material, materialChoice)) break;
            const std::vector<double>& v = e.Lines[0];
            VR r;
            rt::Get(model::VerticalRebarFileNo, found, r);
            SetVertical(r, v);
            const double w = v[7];
            // The inverse of the packing in CollectColumns: 203 puts 2 into Y and 3 into X.
            r.Set(VR::ExtraLegsY, Short(FloorDiv(w, 100)));
            r.Set(VR::ExtraLegsX, Short(w - 100 * FloorDiv(w, 100)));
            const double pattern = FloorDiv(e.EntryValue, 1000);
            r.Set(VR::TiePattern, Short(pattern));
            r.Set(VR::TieLegCode, Short(e.EntryValue - 1000 * pattern));
            VM member;
            rt::Get(model::ColumnFileNo, found, member);
            // A rectangular column saved without cross ties gets those its
            // confinement asks for; a wall-like column keeps the saved counts.
            if (code == 1 && WallDirectionCode(member) == 0 && w == 0) {
                // The requirement is worked out from the values just restored, so this has to
                // follow the setting of the tie fields. The call gets a copy, and r takes over
                // nothing but the two cross-tie counts.
                VR work = r;
                const TieRequirement t = ColumnTieRequirement(found, member.Get(VM::TieAreaDemand), member, work, 0);
                r.Set(VR::ExtraLegsX, static_cast<std::int16_t>(t.CrossTiesFirst));
                r.Set(VR::ExtraLegsY, static_cast<std::int16_t>(t.CrossTiesSecond));
            }
            rt::Put(model::VerticalRebarFileNo, found, r);
            ++counts.Restored;
            continue;
        }
        case model::PolygonColumnEntryKind: {
            if ((kindMask & model::BackupPolygonColumns) == 0) continue;
            if (wholeKeys) found = FindColumn(x, e, keyA, keyB);
            if (found == 0) break;
            // The tie values go back as soon as the column is found; the
            // material choice decides only over its section lines.
            VR r;
            rt::Get(model::VerticalRebarFileNo, found, r);
            r.Set(VR::TieDiameter, Short(e.Lines[0][0]));
            r.Set(VR::TieSpacing, Short(e.Lines[0][1]));
            r.Set(VR::TieSpacingConfined, Short(e.Lines[0][2]));
            rt::Put(model::VerticalRebarFileNo, found, r);
            material = Model.ColumnTable[found].MaterialNumber;
            if (!MaterialTaken(material, materialChoice)) break;
            auto lines = polygonLines.find(found);
            // The list is fetched when a column first comes up and then kept, so that lines
            // written during this restore do not change which records it is matched against.
            if (lines == polygonLines.end()) lines = polygonLines.emplace(found, model::PmxRecordsOf(found)).first;
            RestorePolygonLines(found, e, lines->second);
            // A second entry of the same column finds the lines this one wrote.
            lines->second.clear();
            pmxChanged = true;
            ++counts.Restored;
            continue;
        }
        case model::PanelEntry: {
            if ((kindMask & model::BackupPanels) == 0 || model::ResultFiles.PanelRecordCount <= 0) continue;
            if (wholeKeys) found = Find(x.Panels, Key3(e.StoreyNo * Model.BeamDivisor + e.LocalNo, keyA, keyB));
            if (found == 0) break;
            const std::int32_t beam = PanelBeamOf(found);
            // A panel has no material of its own here; that of its beam decides, and 0 stands in
            // when the link leads outside the table.
            material = Beams::InRange(beam) ? Model.BeamTable[beam].MaterialNumber : 0;
            if (!MaterialTaken(material, materialChoice)) break;
            VR r;
            rt::Get(model::PanelRebarFileNo, found, r);
            SetVertical(r, e.Lines[0]);
            rt::Put(model::PanelRebarFileNo, found, r);
            ++counts.Restored;
            continue;
        }
        case model::FoundationEntry: {
            if ((kindMask & model::BackupFoundations) == 0) continue;
            std::int32_t a = 0, b = 0;
            // The saved keys are rounded before they are compared with the 16-bit column numbers
            // of the foundation records: 4.8 is looked up as 5.
            if (WholeKey(std::nearbyint(e.KeyA), a) && WholeKey(std::nearbyint(e.KeyB), b)) found = FindFoundation(x, e, a, b);
            if (found == 0) break;
            material = FoundationMaterial(e.StoreyNo, e.LocalNo);
            if (!MaterialTaken(material, materialChoice)) break;
            FD d;
            rt::Get(model::FoundationDesignFileNo, found, d);
            SetFields(d, FoundationFields(), Flatten(e));
            rt::Put(model::FoundationDesignFileNo, found, d);
            ++counts.Restored;
            continue;
        }
        case model::MatFoundationEntry: {
            const std::string mat = model::FindMatFoundationFile(model::Paths.ProjectBasePath);
            if (mat.empty()) continue;
            // The outcome goes into fields of its own, with the message and the failure flag, so
            // this entry adds nothing to the restored, missing or excluded members.
            counts.MatValues = model::WriteMatFoundationValues(mat, MatValuesOf(e), counts.MatMessage, &counts.MatWriteFailed);
            continue;
        }
        default: continue;
        }
        // Reached by break alone. A found record means the material choice held the entry back, so
        // each such entry adds to exactly one of the two counts.
        if (found == 0)
            ++counts.NotFound;
        else
            ++counts.Excluded;
    }
    // Lines were appended or released, so the stored assignment of lines to columns no longer
    // holds. Dropping it once after the loop is enough, as the loop works from its own lists.
    if (pmxChanged) model::InvalidatePmxIndex();
    return counts;
}

// Writes the raised members as comma-separated labels, at most ten to a line, with a new line
// where the kind changes. Twelve beams followed by three columns give lines of 10, 2 and 3 labels.
// For kinds 1 to 3 the member is a position in its table and must be valid.
std::vector<std::string> RaisedMemberReportLines() {
    std::vector<std::string> out;
    std::string line;
    int labels = 0, kindBefore = 0;
    auto flush = [&] {
        // Nothing is added when no label is waiting, so neither the first kind change nor a full
        // tenth label just before the end produces an empty line.
        if (labels > 0) out.push_back(line);
        line.clear();
        labels = 0;
    };
    for (const RaisedMember& r : RebarBackups.RaisedMemberList) {
        if (r.Kind != kindBefore) flush();
        kindBefore = r.Kind;
        std::string label;
        switch (r.Kind) {
        case 1: label = common::ElementLetter("D") + common::ElementName(Model.FloorTable[r.Member].Number, Model.SlabDivisor); break;
        case 2: label = common::ElementLetter("K") + common::ElementName(Model.BeamTable[r.Member].Number, Model.BeamDivisor); break;
        case 3: label = common::ElementLetter("S") + common::ElementName(Model.ColumnTable[r.Member].Number, Model.ColumnDivisor); break;
        default: label = common::LangText("T", "F") + std::to_string(r.Member); break;  // a foundation record
        }
        line += (labels > 0 ? "," : "") + label;
        if (++labels == 10) flush();
    }
    flush();
    return out;
}

void ShowRaisedMemberReport() {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    ReportLineList report;
    report.SetCaption(common::LangText("YEDEKTEN DONATI OKUMA DUZENLEMESI", "EXIST REBAR REPORT"));
    report.AddItem(common::LangText("AŞAĞIDAKİ ELEMANLARIN DONATISI ARTIRILARAK YETERLİLİK SAĞLANMIŞTIR",
                                    "COMPETENCY HAS BEEN ACHIEVED BY INCREASING THE REBAR OF THE FOLLOWING ELEMENTS"));
    report.AddItem("");
    for (const std::string& l : RaisedMemberReportLines()) report.AddItem(l);
    // 700 pixels until the start-up has laid out the plan beside the 3D view, then the plan's share.
    ShowReportBesideView(*w, report);
}

bool RestoreReinforcement(int kindMask, int materialChoice, int raiseInsufficient) {
    RebarBackups.BackupKindMask = kindMask;
    RebarBackups.BackupMaterialChoice = materialChoice;
    RebarBackups.RaiseInsufficient = raiseInsufficient;
    // Emptied before the restore begins, so that the report names members raised in this run and
    // not in an earlier one.
    RebarBackups.RaisedMemberList.clear();
    RebarBackups.RaisedMembersDropped = 0;
    const int mask = RebarBackups.BackupKindMask;
    // Without a backup file the result is false and no record is touched, though the choices above
    // have been stored and the list is already empty.
    const std::string path = BackupPath();
    // The dialog offers the restore only when the file exists.
    if (!rt::FileExists(path)) return false;
    ShowBusy(true);
    // Line 1's mask decides nothing: the kinds are those of the dialog. The
    // entries are written back as far as they can be read.
    std::string text;
    // A file that cannot be read counts as empty text; the rechecks below still run and the result
    // is still true.
    if (!model::ReadWholeTextFile(path, text)) text.clear();
    const model::RebarBackup backup = EntriesThatFitRecords(model::ReadRebarBackupUpToBreak(text));
    const RestoreCounts counts = ApplyRebarBackup(backup, mask, RebarBackups.BackupMaterialChoice);
    // The rechecks follow once all entries are written, so that they work on the restored bars of
    // the whole model. The mask limits them by kind except for the columns, which are rechecked in
    // every case.
    if ((mask & model::BackupSlabs) != 0) RecheckSlabBars();
    if ((mask & model::BackupBeams) != 0) RecheckBeamBars();
    RecheckColumnBars(0);
    if ((mask & model::BackupPanels) != 0) RecheckPanelBars();
    if ((mask & model::BackupFoundations) != 0) RecheckFootingBars();
    const int code = common::Materials.SeismicCodeIndex;
    // The ductility check runs just when all conditions hold together; code indexes 0 and 4 leave
    // it out even with high ductility and a zone coefficient above 0.01.
    if (Model.HighDuctility == 1.0f && Model.ZoneCoefficient > 0.01f && code != 0 && code != 4) common::DuctilityCheck(0);
    DrawMemberMarks(Model.CurrentStorey);
    // The pointer goes back to normal here because a report or a message box may follow and wait
    // for the user.
    ShowBusy(false);
    if (RebarBackups.RaiseInsufficient == 1 && !RebarBackups.RaisedMemberList.empty()) ShowRaisedMemberReport();
    CheckAllMemberSections(0);
    // A failure with the mat foundation file is reported last and does not change the result,
    // since the bars of the other members have been written by then.
    if (counts.MatWriteFailed)
        gui::MsgBox(common::LangText("Radye temel degerleri yazilmadi: ", "The mat foundation values were not written: ") +
                        counts.MatMessage,
                    gui::vbExclamation);
    return true;
}

}  // namespace virmon
