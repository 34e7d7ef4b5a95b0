/*
 * Reads and rewrites stored bar records so that members at one plan position can share
 * reinforcement. A column copy checks position and section first, then writes either the grouped
 * bars of a vertical rebar record or the separate bar lines of a polygon column, and finishes with
 * the follow-up checks in the stack copy services. The grouped path writes the copied bars
 * provisionally, runs the biaxial check and may put the target's own record back. The two
 * arrangement passes walk a stack from the top and rewrite weaker members below. Bar checks pass
 * their data through the shared MemberBars buffer, so its contents change during these calls.
 */
#include "virmon/rebar_edit/stack_copy.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/quantity/wall_bars.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/columns/column_line.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/rebar_edit/stack_copy_services.h"
#include "virmon/rebar_edit/wall_base_level.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using PR = model::PmxRecord;

// A divisor of zero or below falls back to 100, which also keeps the remainder in PositionOf from
// dividing by zero.
long Divisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100; }

// The remainder of the column number identifies the plan position: with divisor 100, columns 105
// and 205 both give 5 and so belong to one stack.
std::int32_t PositionOf(std::int32_t column) {
    return static_cast<std::int32_t>(model::Model.ColumnTable[column].Number % Divisor());
}

// A position outside 1 to 10001 gives type 0, which matches none of the section branches in this
// code, so no bars are copied for it.
std::int32_t SectionTypeOf(std::int32_t column) {
    const std::int32_t p = PositionOf(column);
    return p >= 1 && p <= 10001 ? model::Model.NodeTable[p].Kind : 0;
}

// An index outside the prepared table counts as a column without beams instead of being looked up.
bool HasBeamEnds(std::int32_t column) {
    return column >= 1 && column <= 15001 && model::PreparedMembers.Columns[column].MaxBeamDepth > 0;
}

// The file number selects the vertical or the panel rebar file, as both hold the same record type.
// A read error is not caught here and reaches the caller.
VR ReadRebar(int file, std::int32_t record) {
    VR r;
    rt::Get(file, record, r);
    return r;
}

// Main and web groups and the tie fields of a vertical member's bars.
void TakeGroups(VR& to, const VR& from) {
    for (model::I16 f : {VR::MainBarCount, VR::MainBarDiameter, VR::WebBarCount, VR::WebBarCode}) to.Set(f, from.Get(f));
}
void TakeTies(VR& to, const VR& from) {
    for (model::I16 f : {VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined, VR::TieLegCode, VR::TiePattern,
                         VR::ExtraLegsX, VR::ExtraLegsY})
        to.Set(f, from.Get(f));
    to.Set(VR::LayoutSide, from.Get(VR::LayoutSide));
}
// The shorter tie set used for panels: the target keeps its own tie pattern, extra legs and layout
// side.
void TakeFirstTies(VR& to, const VR& from) {
    for (model::I16 f : {VR::TieDiameter, VR::TieSpacing, VR::TieSpacingConfined, VR::TieLegCode}) to.Set(f, from.Get(f));
}

// The web group counts a welded mesh's wires over the column's web length,
// as the window's row texts show it.
double WebArea(std::int32_t column, const VR& r, const VM& member) {
    const ColumnWebGroup web = ColumnWebGroupOf(column, r, member);
    return BarArea(web.Count, web.Diameter);
}

// Main and web steel together, the figure CopyColumnRebar compares before and after a copy.
double GroupsArea(std::int32_t column, const VR& r, const VM& member) {
    return BarArea(r.Get(VR::MainBarCount), r.Get(VR::MainBarDiameter)) + WebArea(column, r, member);
}

// A failed read yields a blank member rather than an error, so one unreadable record does not stop
// a whole vertical arrangement.
VM ReadMemberOrBlank(std::int32_t column) {
    VM r;
    try {
        rt::Get(model::ColumnFileNo, column, r);
    } catch (const rt::VbError&) {
        // Drops whatever the failed read may have left in the record.
        r = VM{};
    }
    return r;
}

}  // namespace

std::string StackCopyMessage(StackCopyOutcome outcome) {
    switch (outcome) {
        case StackCopyOutcome::SizeDifferent: return common::LangText("Boyutlar farkli", "Size different ");
        case StackCopyOutcome::AreaSmall: return common::LangText("Donati alani kucuk", "Rebar area is small");
        default: return "";
    }
}

// Source lines are all loaded before the first write, then target record numbers are collected
// until there is one for each line. An empty source frees all of the target's lines and gives area
// 0.
PolygonCopyResult CopyPolygonBarLines(std::int32_t from, std::int32_t to) {
    PolygonCopyResult result;
    const std::vector<std::int32_t> source = model::PmxRecordsOf(from);
    std::vector<std::int32_t> target = model::PmxRecordsOf(to);
    const long long records = rt::LOF(model::PmxFileNo) / PR::Size;
    std::vector<PR> lines(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        rt::Get(model::PmxFileNo, source[i], lines[i]);
        result.Area += BarArea(lines[i].Get(PR::BarCount), lines[i].Get(PR::Diameter));
    }
    // Room for every line: free records after the target's last line (from
    // the first record when it has none), then new records at the end.
    if (target.size() < source.size()) {
        // For example, with target records 4 and 5, four source lines and ten records in the file,
        // the scan starts at 6. If only 7 is free, the list becomes 4, 5, 7, and record 11 is then
        // appended.
        const std::int32_t start = target.empty() ? 1 : target.back() + 1;
        PR r;
        for (long long k = start; k <= records && target.size() < source.size(); ++k) {
            rt::Get(model::PmxFileNo, k, r);
            if (r.Get(PR::Member) == 0) target.push_back(static_cast<std::int32_t>(k));
        }
        for (long long k = records + 1; target.size() < source.size(); ++k) {
            target.push_back(static_cast<std::int32_t>(k));
            ++result.Appended;
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The line still carries the source column's number; without this change the copy would be
        // stored as another line of the source.
        lines[i].Set(PR::Member, static_cast<std::int16_t>(to));
        rt::Put(model::PmxFileNo, target[i], lines[i]);
    }
    // Surplus target lines are released by setting the member to 0, the mark the search above
    // looks for, so a later copy can reuse them.
    for (std::size_t i = source.size(); i < target.size(); ++i) {
        PR r;
        rt::Get(model::PmxFileNo, target[i], r);
        r.Set(PR::Member, std::int16_t{0});
        rt::Put(model::PmxFileNo, target[i], r);
        ++result.Freed;
    }
    result.Lines = static_cast<std::int32_t>(source.size());
    // Records have changed owner, so an index built before the writes would no longer match the
    // file.
    model::InvalidatePmxIndex();
    return result;
}

float EndZoneLength(std::int32_t column, std::int32_t position, std::int32_t storeyLink) {
    const VerticalDesignOptions& o = MemberBars.Options;
    const model::ColumnEntry& c = model::Model.ColumnTable[column];
    engineering::WallEndZoneOptions rules;
    rules.Least = o.EndZoneMinLength;
    rules.ThicknessFactor = o.EndZoneThicknessFactor;
    rules.LengthFactor = o.EndZoneLengthFactor;
    rules.ThicknessFactorHcr = o.CriticalZoneThicknessFactor;
    rules.LengthFactorHcr = o.CriticalZoneLengthFactor;
    bool inside = false;
    // The critical-height factors come into play only with the option on, a valid position and a
    // critical-height file present; otherwise the wall is treated as above the critical height.
    if (o.UseCriticalHeight == 1 && position > 0 && model::ResultFiles.HcrPresent != 0) {
        // The wall's level: its storey link's, else its plan position's base
        // level. A ".HCR" record that cannot be read leaves the rules above
        // the critical height.
        model::WallCriticalHeightRecord h;
        try {
            rt::Get(model::WallCriticalHeightFileNo, position, h);
            const double level = storeyLink > 0 && storeyLink <= 99
                                     ? static_cast<double>(model::Model.StoreyTable[storeyLink].Level)
                                     : static_cast<double>(WallBaseLevel(position));
            // Height is measured from the upper basement level: level 6 over a basement level of 3
            // gives 3, which is inside a critical height of 4 but not inside one of exactly 3.
            inside = level - model::UpperBasementLevel() < h.Get(model::WallCriticalHeightRecord::CriticalHeight);
        } catch (const rt::VbError&) {
            inside = false;
        }
    }
    return static_cast<float>(engineering::WallEndZoneLength(c.SizeX, c.SizeY, rules, inside));
}

// Returns inside the branches happen before anything is written, and they skip the follow-up at
// the end. Types 1 and 2 copy bar groups with a strength check and possible restoration; type 3
// copies bar lines without that check.
StackCopyOutcome CopyColumnRebar(std::int32_t current, std::int32_t target, bool targetBelow) {
    const model::ProjectModel& m = model::Model;
    if (target == current || target < 1 || current < 1 || target > 15001 || current > 15001) return StackCopyOutcome::Nothing;
    if (PositionOf(target) != PositionOf(current)) return StackCopyOutcome::Nothing;
    const std::int32_t type = SectionTypeOf(current);
    StackCopyOutcome outcome = StackCopyOutcome::Nothing;
    if (type == 1 || type == 2) {
        const model::ColumnEntry &cc = m.ColumnTable[current], &tc = m.ColumnTable[target];
        // A difference of exactly 5 still passes: 40 against 45 is accepted, 40 against 46 is not.
        if (std::abs(cc.SizeX - tc.SizeX) > 5 || std::abs(cc.SizeY - tc.SizeY) > 5) return StackCopyOutcome::SizeDifferent;
        VM cm, tm;
        rt::Get(model::ColumnFileNo, current, cm);
        rt::Get(model::ColumnFileNo, target, tm);
        const bool wallLike = cm.Get(VM::WallDirection) >= 1;
        if (wallLike) {
            // Wall-like columns must also agree in end-zone length, because sections of similar
            // size can still have different end zones when only one lies within the critical
            // height.
            const float a = EndZoneLength(current, PositionOf(current), cm.Get(VM::BottomStorey));
            const float b = EndZoneLength(target, PositionOf(target), tm.Get(VM::BottomStorey));
            if (std::fabs(a - b) > 5) return StackCopyOutcome::Nothing;
        }
        const VR cr = ReadRebar(model::VerticalRebarFileNo, current);
        // The untouched target record is held until the end, since it is what gets written back
        // when the copied bars are rejected.
        const VR kept = ReadRebar(model::VerticalRebarFileNo, target);
        const double areaCurrent = GroupsArea(current, cr, cm), areaOld = GroupsArea(target, kept, tm);
        VR tr = kept;
        TakeGroups(tr, cr);
        // Ties are left alone when just one of the two columns has beams framing in, unless the
        // current column is wall-like; main and web groups are copied in either case.
        if (!(HasBeamEnds(current) != HasBeamEnds(target) && !wallLike)) TakeTies(tr, cr);
        // Stored before the check, because ColumnBiaxialCheck is given only the column number and
        // not the new bars.
        rt::Put(model::VerticalRebarFileNo, target, tr);
        std::int32_t mask = 0;
        ColumnBiaxialCheck(target, mask, 0);
        // All three conditions are needed. Copying 20.0 over 24.0 onto a lower column that fails
        // the check restores the old record, as 20.2 is below 24.0; with 23.9 the area test does
        // not apply and the next branch decides.
        if (areaCurrent + 0.2 < areaOld && targetBelow && mask != 0) {
            rt::Put(model::VerticalRebarFileNo, target, kept);
            outcome = StackCopyOutcome::AreaSmall;
        } else {
            outcome = StackCopyOutcome::Copied;
            if (BiaxialCheck.LeastRatio < 1.0 || mask != 0) {
                tr = kept;
                outcome = StackCopyOutcome::Undone;
            }
            // ColumnBarCheck works on MemberBars and may adjust the bars there, so the result is
            // taken back before storing. The target's own bars go through it too when the copy was
            // undone.
            if (type == 1) {
                MemberBars.Column = tm;
                MemberBars.Rebar = tr;
                ColumnBarCheck(target);
                tr = MemberBars.Rebar;
            }
            // This write also removes the provisional bars when tr was reset to the kept record.
            rt::Put(model::VerticalRebarFileNo, target, tr);
            StackCopyCapacityUpdate(target);
        }
    } else if (type == 3) {
        // Polygon columns are numbered after the ordinary ones, so with a ColumnCount of 200,
        // column 203 is entry 3 of the polygon table.
        const std::int32_t pc = current - m.ColumnCount, pt = target - m.ColumnCount;
        if (!m.PolygonColumnTable.InRange(pc) || !m.PolygonColumnTable.InRange(pt)) return StackCopyOutcome::Nothing;
        if (m.PolygonColumnTable[pc].OutlineTag != m.PolygonColumnTable[pt].OutlineTag)
            return StackCopyOutcome::SizeDifferent;
        const PolygonCopyResult copy = CopyPolygonBarLines(current, target);
        const VR cr = ReadRebar(model::VerticalRebarFileNo, current);
        VR tr = ReadRebar(model::VerticalRebarFileNo, target);
        if (HasBeamEnds(current) == HasBeamEnds(target)) TakeTies(tr, cr);
        const float area = static_cast<float>(copy.Area);
        // Each of the three cases gets the total area of the copied lines in both directions,
        // keeping the rebar record in step with the bar lines.
        for (int k = 1; k <= 3; ++k) {
            tr.Set(VR::CaseSteelAreaX(k), area);
            tr.Set(VR::CaseSteelAreaY(k), area);
        }
        rt::Put(model::VerticalRebarFileNo, target, tr);
        StackCopyCapacityUpdate(target);
        outcome = StackCopyOutcome::Copied;
    }
    // Also reached after a rejected or undone copy, so the checks and the work buffer follow the
    // bars that are finally stored.
    StackCopyAfterCopy(target, current);
    return outcome;
}

// Equal areas are allowed; only a current panel with less area than the target is refused.
bool CopyPanelRebar(std::int32_t currentPanel, double currentArea, std::int32_t targetPanel, double targetArea) {
    if (targetPanel < 1 || targetPanel == currentPanel || currentArea < targetArea) return false;
    const VR cr = ReadRebar(model::PanelRebarFileNo, currentPanel);
    VR tr = ReadRebar(model::PanelRebarFileNo, targetPanel);
    TakeGroups(tr, cr);
    TakeFirstTies(tr, cr);
    rt::Put(model::PanelRebarFileNo, targetPanel, tr);
    return true;
}

// With equal sections and webs, main areas 20, 15, 25, 18 become 20, 20, 25, 25 if the bar check
// changes nothing: the first column stops at 25, and the third then supplies the fourth.
void ArrangeColumnBarsVertically(const std::vector<std::int32_t>& stack) {
    if (stack.empty() || SectionTypeOf(stack.front()) == 3) return;
    const model::ProjectModel& m = model::Model;
    struct Measure {
        double S = 0, M = 0, W = 0;
    };
    // Web area is measured only for type 1 and stays 0 otherwise, so between two circular columns
    // the main bars alone decide.
    auto measure = [&](std::int32_t c, const VR& r) {
        Measure v;
        const std::int32_t type = SectionTypeOf(c);
        const model::ColumnEntry& e = m.ColumnTable[c];
        v.S = type == 2 ? 3.14 * e.SizeX * e.SizeX : static_cast<double>(e.SizeX) * e.SizeY;
        v.M = BarArea(r.Get(VR::MainBarCount), r.Get(VR::MainBarDiameter));
        if (type == 1) v.W = WebArea(c, r, ReadMemberOrBlank(c));
        return v;
    };
    for (std::size_t f = 0; f + 1 < stack.size(); ++f) {
        // Read again on each pass, since an earlier pass may have given this column stronger bars
        // to hand down.
        const VR rf = ReadRebar(model::VerticalRebarFileNo, stack[f]);
        const Measure a = measure(stack[f], rf);
        for (std::size_t i = f + 1; i < stack.size(); ++i) {
            const std::int32_t c = stack[i];
            // A polygon column is stepped over, and the columns below it are still considered.
            if (SectionTypeOf(c) == 3) continue;
            VR ri = ReadRebar(model::VerticalRebarFileNo, c);
            const Measure b = measure(c, ri);
            if (b.S - a.S > 10) break;
            if (!(b.M < a.M) && !(b.W < a.W)) break;
            // The groups are judged separately, so a column can take the main bars from above and
            // keep its own larger web group. Count and diameter move as a pair.
            if (a.M > b.M) {
                ri.Set(VR::MainBarCount, rf.Get(VR::MainBarCount));
                ri.Set(VR::MainBarDiameter, rf.Get(VR::MainBarDiameter));
            }
            if (b.W < a.W) {
                ri.Set(VR::WebBarCount, rf.Get(VR::WebBarCount));
                ri.Set(VR::WebBarCode, rf.Get(VR::WebBarCode));
            }
            if (SectionTypeOf(c) == 1) {
                rt::Get(model::ColumnFileNo, c, MemberBars.Column);
                MemberBars.Rebar = ri;
                ColumnBarCheck(c);
                ri = MemberBars.Rebar;
            }
            rt::Put(model::VerticalRebarFileNo, c, ri);
            StackCopyCapacityUpdate(c);
        }
    }
    StackCopyCapacitiesChanged();
}

// Missing areas count as 0. No panel ends the walk early, unlike in the column pass: 12, 15, 10
// becomes 12, 15, 12 and then 12, 15, 15.
void ArrangePanelBarsVertically(const std::vector<std::int32_t>& panels, std::vector<double>& areas) {
    areas.resize(panels.size(), 0.0);
    for (std::size_t i = 0; i + 1 < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            // The margin of 0.001 keeps rounding differences from causing a rewrite.
            if (!(areas[j] + 0.001 < areas[i])) continue;
            const VR from = ReadRebar(model::PanelRebarFileNo, panels[i]);
            VR to = ReadRebar(model::PanelRebarFileNo, panels[j]);
            TakeGroups(to, from);
            TakeFirstTies(to, from);
            rt::Put(model::PanelRebarFileNo, panels[j], to);
            // Later passes compare against this value, so it must match the bars just stored.
            areas[j] = areas[i];
        }
}

std::string PanelRatioText(double area, double width, double lengthM) {
    // A panel without width or length has no ratio to show.
    if (!(width > 0) || !(lengthM > 0)) return "";
    // Area 10, width 25 and length 4 give 20 / 10000, shown as "=0.0020"; the factor 100 turns the
    // length from metres into centimetres.
    return "=" + common::FormatNum(2 * area / (width * 100 * lengthM), "#0.0000");
}

}  // namespace virmon
