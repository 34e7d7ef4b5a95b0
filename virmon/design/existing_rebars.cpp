/*
 * Replaces designed reinforcement in the result files with the bars found in existing members,
 * beams first, then columns. Each pass loads the designed record into the shared
 * model::WorkBuffers, lets UseExistingRebar work on those buffers, and writes the result back if
 * it holds usable bars. The buffers therefore have to be filled before that call and saved before
 * the next member reuses them. Polygon columns also have their bar lines rewritten, from a list of
 * their records taken before the column loop starts. The joint shear check comes last, when both
 * passes have written their records.
 */
#include "virmon/design/existing_rebars.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/check_passes.h"

namespace virmon {

namespace {

using R = model::VerticalRebarRecord;
using K = model::BeamRebarRecord;

constexpr std::int16_t JointShearFlag = 2;
constexpr std::size_t MaxColumnLines = 500;

// A performance assessment: every member of the building is existing.
bool EveryMemberExisting() { return model::ExistingRebar.EveryMemberExisting; }
// The beam-column joint shear check belongs to the project.
bool JointCheckOn() { return model::JointShearCheck(model::Model) == 1; }

bool Open(int file) { return rt::Files.IsOpen(file); }

// Member numbers start at 1. Number 0 and numbers past the end of the list read as 0, which the
// callers take as no existing data.
std::int32_t LinkOf(const std::vector<std::int32_t>& links, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < links.size() ? links[static_cast<std::size_t>(i)] : 0;
}

bool BothAbove0(const R& r, model::I16 count, model::I16 diameter) { return r.Get(count) > 0 && r.Get(diameter) > 0; }

// A pair the existing data leave empty (either value 0) takes the designed pair.
void KeepDesignedPair(R& r, const R& designed, model::I16 a, model::I16 b) {
    // A count without its diameter is of no use, so the two are replaced together: existing 0 and
    // 12 against designed 4 and 16 gives 4 and 16, not 4 and 12.
    if (r.Get(a) == 0 || r.Get(b) == 0) {
        r.Set(a, designed.Get(a));
        r.Set(b, designed.Get(b));
    }
}

// The building-wide value lives in record 3 of the column file, which is also column 3's own
// record. It is read before it is written so that the column's bars survive, and a building of 2
// columns or fewer has no such record.
void MarkApplied() {
    model::ResultFiles.ThirdBuildingValue = 1;
    if (model::Model.ColumnTotal <= 2 || !Open(model::VerticalRebarFileNo)) return;
    R r;
    rt::Get(model::VerticalRebarFileNo, 3, r);
    r.Set(R::BuildingValue, model::ResultFiles.ThirdBuildingValue);
    rt::Put(model::VerticalRebarFileNo, 3, r);
}

void ApplyToBeams() {
    if (!Open(model::BeamRebarFileNo)) return;
    const auto& links = model::ExistingRebar.BeamLink;
    // Entry 0 of the list is unused. An empty list gives -1, and the loop does not run.
    const int beams = static_cast<int>(links.size()) - 1;
    K& kmx = model::WorkBuffers.BeamRebar[0];
    R& swx = model::WorkBuffers.Rebar[0];
    for (int b = 1; b <= beams; ++b) {
        const model::BeamEntry& e = model::Model.BeamTable[b];
        // A beam needs both a link to existing data and its own material set; an assessment of the
        // whole building waives the second.
        if (LinkOf(links, b) <= 0 || (e.MaterialNumber == 0 && !EveryMemberExisting())) continue;
        std::int32_t w = 0;
        if (e.V15 != 0 && Open(model::BeamFileNo)) {
            model::BeamRecord beam;
            rt::Get(model::BeamFileNo, b, beam);
            w = beam.Get(model::BeamRecord::PanelRecord);
        }
        rt::Get(model::BeamRebarFileNo, b, kmx);
        // Without a readable panel record w drops to 0, which keeps the panel steps below from
        // writing a stale buffer.
        if (w > 0 && Open(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, w, swx);
        else w = 0;
        // The copy has to be taken before UseExistingRebar works on the buffer, since it is the
        // source for the pairs the existing data leave empty. With w at 0 it is not used.
        const R designed = swx;
        int kind = 0;
        model::UseExistingRebar(kind, b, 0);
        // Both faces need a count and a diameter above 0; otherwise the file keeps the designed
        // record.
        if (kmx.Get(K::TopHangerCount) * kmx.Get(K::TopHangerDiameter) > 0 &&
            kmx.Get(K::BottomStraightCount) * kmx.Get(K::BottomStraightDiameter) > 0)
            rt::Put(model::BeamRebarFileNo, b, kmx);
        // A panel designed without web bars keeps its record as it is.
        if (w > 0 && BothAbove0(designed, R::WebBarCount, R::WebBarCode)) {
            KeepDesignedPair(swx, designed, R::WebBarCount, R::WebBarCode);
            KeepDesignedPair(swx, designed, R::MainBarCount, R::MainBarDiameter);
            KeepDesignedPair(swx, designed, R::TieDiameter, R::TieSpacing);
            rt::Put(model::PanelRebarFileNo, w, swx);
        }
    }
}

// Column numbers above ColumnCount, up to ColumnTotal, count as polygon columns. For the others
// the number is reduced to the position in its storey, whose node must be of kind 3; the range
// test guards the node table.
bool PolygonColumn(int c) {
    const model::ProjectModel& m = model::Model;
    if (c > m.ColumnCount) return true;
    const std::int32_t number = m.ColumnTable[c].Number;
    const std::int32_t position = model::MemberInStorey(number, m.ColumnDivisor);
    return position >= 1 && position <= 10001 && m.NodeTable[position].Kind == 3;
}

// The ".PMX" lines of the polygon columns as the run found them, and the
// file's end, which the appended lines move on: one pass over the file for
// the whole run.
struct PmxLines {
    std::vector<std::vector<std::int32_t>> Of;  // by column, at most MaxColumnLines each
    long long End = 0;
};

PmxLines PolygonColumnLines() {
    PmxLines lines;
    if (!Open(model::PmxFileNo)) return lines;
    lines.Of.resize(static_cast<std::size_t>(std::max(model::Model.ColumnTotal, 0)) + 1);
    for (int c = 1; c <= model::Model.ColumnTotal; ++c) {
        if (!PolygonColumn(c)) continue;
        const std::vector<std::int32_t>& own = model::PmxRecordsOf(c);
        lines.Of[static_cast<std::size_t>(c)].assign(
            own.begin(), own.begin() + static_cast<std::ptrdiff_t>(std::min(own.size(), MaxColumnLines)));
    }
    // The number of whole records now in the file. With 40 of them, the first appended line
    // becomes record 41.
    lines.End = rt::LOF(model::PmxFileNo) / model::PmxRecord::Size;
    return lines;
}

// The existing bar groups of polygon column c as its ".PMX" lines: its own
// records in file order first, then new ones after the end of the file;
// its records beyond the groups are freed.
void WriteExistingBarLines(int c, PmxLines& lines) {
    if (!Open(model::PmxFileNo) || static_cast<std::size_t>(c) >= lines.Of.size()) return;
    const model::ExistingRebarState& x = model::ExistingRebar;
    const int count = std::clamp(x.WallGroupCount, 0, model::MaxWallBarGroups);
    const std::vector<std::int32_t>& list = lines.Of[static_cast<std::size_t>(c)];
    for (int k = 1; k <= count; ++k) {
        const model::WallBarGroup& g = x.WallGroups[k];
        // With own records 5 and 9, three groups and 40 records in the file, the lines go to
        // records 5, 9 and 41. With one group only record 5 is used and record 9 is freed below.
        const long long record =
            static_cast<std::size_t>(k) <= list.size() ? list[static_cast<std::size_t>(k - 1)] : ++lines.End;
        model::PmxRecord p;
        // The record is read first so that fields not set below keep their contents in a reused
        // line.
        rt::Get(model::PmxFileNo, record, p);
        p.Set(model::PmxRecord::Member, static_cast<std::int16_t>(c));
        p.Set(model::PmxRecord::LineCode, static_cast<std::int16_t>(rt::Int(g.Code)));
        p.Set(model::PmxRecord::Diameter, static_cast<std::int16_t>(rt::Int(g.Diameter)));
        p.Set(model::PmxRecord::BarCount, static_cast<std::int16_t>(g.BarCount));
        p.Set(model::PmxRecord::AX, static_cast<float>(g.EndX));
        p.Set(model::PmxRecord::AY, static_cast<float>(g.EndY));
        p.Set(model::PmxRecord::BX, static_cast<float>(g.StartX));
        p.Set(model::PmxRecord::BY, static_cast<float>(g.StartY));
        rt::Put(model::PmxFileNo, record, p);
    }
    // Groups count from 1 but the list from 0, so index count is the first record left over.
    for (std::size_t k = static_cast<std::size_t>(count); k < list.size(); ++k) {
        model::PmxRecord p;
        rt::Get(model::PmxFileNo, list[k], p);
        // Member 0 matches no column, as columns count from 1.
        p.Set(model::PmxRecord::Member, std::int16_t{0});
        rt::Put(model::PmxFileNo, list[k], p);
    }
}

void ApplyToColumns() {
    if (!Open(model::VerticalRebarFileNo)) return;
    const auto& links = model::ExistingRebar.VerticalLink;
    R& smx = model::WorkBuffers.Rebar[0];
    PmxLines lines = PolygonColumnLines();
    for (int c = 1; c <= model::Model.ColumnTotal; ++c) {
        if (LinkOf(links, c) <= 0 ||
            (model::Model.ColumnTable[c].MaterialNumber == 0 && !EveryMemberExisting()))
            continue;
        if (Open(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
        rt::Get(model::VerticalRebarFileNo, c, smx);
        int kind = 1;
        model::UseExistingRebar(kind, c, 0);
        if (!JointCheckOn())
            smx.Set(R::CheckFlags, static_cast<std::int16_t>(smx.Get(R::CheckFlags) & ~JointShearFlag));
        if (!PolygonColumn(c)) {
            // Without main bars in the result, the designed record stays in the file.
            if (smx.Get(R::MainBarCount) * smx.Get(R::MainBarDiameter) > 0) rt::Put(model::VerticalRebarFileNo, c, smx);
            continue;
        }
        // The existing lines replace the designed ones: a polygon column
        // whose existing data hold no bar lines has all its lines freed.
        WriteExistingBarLines(c, lines);
        rt::Put(model::VerticalRebarFileNo, c, smx);
    }
    // Lines were appended and freed, so record lists cached from the earlier state of the file no
    // longer hold.
    model::InvalidatePmxIndex();
}

}  // namespace

// Mode 0 leaves all designed bars in place. The building mark is set in mode 1 alone, and not in
// an assessment.
void ApplyExistingRebars() {
    if (model::ResultFiles.ExistingRebarMode == 0) return;
    if (!EveryMemberExisting() && model::ResultFiles.ExistingRebarMode == 1) MarkApplied();
    ApplyToBeams();
    ApplyToColumns();
    if (JointCheckOn() && EveryMemberExisting()) CheckJointShear();
}

}  // namespace virmon
