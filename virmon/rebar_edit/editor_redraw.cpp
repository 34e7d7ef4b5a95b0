/*
 * Redraws the edited column section, runs its biaxial check, and turns bar lines into single bars.
 * LinkBarLinesToSides ties lines to side records, and ExpandBarLines then uses those ties to place
 * the bars and stores the resulting end points in the lines. RebuildLineBars needs no ties, as it
 * works from the stored end points alone. The links must therefore be current before
 * ExpandBarLines runs, and the end points before RebuildLineBars does.
 */
#include "virmon/rebar_edit/editor_redraw.h"

#include <algorithm>
#include <cstdlib>

#include "model/project/project_model.h"
#include "engineering/design/member_section_state.h"
#include "model/results/records.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/columns/circle_section.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/bar_drawing.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_data.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {

// The sign of member is only a switch; its absolute value is the table index. The editor's main
// bars are saved on entry and restored at the very end for a negative member, after the drawing
// and the check.
void RedrawColumnEditor(std::int32_t member) {
    ColumnEditorState& e = ColumnEditor;
    const std::int32_t m = std::abs(member);
    const float keptCount = e.EditMainCount, keptDia = e.EditMainDia;
    if (model::Model.ColumnTable.InRange(m)) {
        const std::int32_t divisor = std::max(model::Model.ColumnDivisor, 1);
        const std::int32_t number = model::Model.ColumnTable[m].Number;
        // The remainder of the number by the divisor: 307 with divisor 100 gives 7. The lower
        // limit of 1 on the divisor prevents a division by zero.
        e.CurrentPlanPosition = number - divisor * (number / divisor);
    }
    switch (e.SectionKindNow) {
        case 1:
            ColumnSectionData(e.CurrentPlanPosition, m);
            DrawColumnBars();
            break;
        case 2: {
            const model::VerticalRebarRecord& r = model::WorkBuffers.Rebar[0];
            if (member > 0) {
                e.EditMainCount = r.Get(model::VerticalRebarRecord::MainBarCount);
                e.EditMainDia = r.Get(model::VerticalRebarRecord::MainBarDiameter);
            }
            DrawCircularColumnSection();
            break;
        }
        default: DrawColumnBars(); break;
    }
    // The section as drawn, against the member's design cases.
    if (e.CurrentMemberKind == 3 && model::Model.ColumnTable.InRange(m)) {
        using VR = model::VerticalRebarRecord;
        MemberBars.Rebar = model::WorkBuffers.Rebar[0];
        if (e.SectionKindNow == 2) {
            // The editor's bars go into a copy, so the circle is checked with what is on screen
            // while the record in work keeps its own values.
            VR r = model::WorkBuffers.Rebar[0];
            r.Set(VR::MainBarCount, EditorField(e.EditMainCount));
            r.Set(VR::MainBarDiameter, EditorField(e.EditMainDia));
            CircleSectionPoints(m, r);
            KeepBiaxialSection(engineering::MemberSection.SectionBarCount + 1, false);
        } else {
            KeepBiaxialSection(ColumnMeshBoundary(e.EditWebDia));
        }
        std::int32_t failures = 0;
        ColumnBiaxialCheck(m, failures, 1);
    }
    if (member < 0) {
        e.EditMainCount = keptCount;
        e.EditMainDia = keptDia;
    }
}

void LinkBarLinesToSides() {
    auto& S = SectionGeometry.SectionSides;
    const std::int32_t records = std::min<std::int32_t>(S[0].OppositeSide + SectionGeometry.SideCount, 100);
    // One array serves two indexes: SideOfLine is looked up by bar line and LineOfSide by side
    // record. Both are cleared first, so a line or side without a match reads 0.
    for (long j = 1; j <= 100; ++j) S[j].SideOfLine = S[j].LineOfSide = 0;
    for (std::int32_t i = 1; i <= ColumnBars.BarLineCount(); ++i) {
        const std::int32_t code = ColumnBars.BarLines[static_cast<std::size_t>(i)].Code;
        for (std::int32_t j = 1; j <= records; ++j) {
            const std::int32_t side = S[j].SideNumber;
            // Both parts must agree, so code 203 matches only side number 203. The first matching
            // record wins; if two lines carry the same code, LineOfSide keeps the later one.
            if (code / 100 == side / 100 && code % 100 == side % 100) {
                if (i <= 100) S[i].SideOfLine = static_cast<std::int16_t>(j);
                S[j].LineOfSide = static_cast<std::int16_t>(i);
                break;
            }
        }
    }
}

namespace {

// The bars of line i: from its end point (X2, Y2), one step apart.
void AppendLineBars(ColumnBarState& s, std::int32_t i, double dx, double dy) {
    const ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
    for (std::int32_t j = 1; j <= l.Bars; ++j) {
        ColumnBar bar;
        bar.X = static_cast<float>(l.X2 + (j - 1) * dx);
        bar.Y = static_cast<float>(l.Y2 + (j - 1) * dy);
        bar.Diameter = l.Diameter;
        bar.LineOfBar = i;
        bar.Group = i;
        // Only the end bars carry the edge number. A line of three bars with code 203 gets edges
        // 3, 0, 3 and end marks 1, 0, 2; a single bar gets mark 1.
        bar.Edge = (j == 1 || j == l.Bars) ? l.Code % 100 : 0;
        bar.EndMark = j == 1 ? 1 : (j == l.Bars && l.Bars >= 2 ? 2 : 0);
        s.Bars.push_back(bar);
    }
}

// Line i spread evenly between its own end and start points.
void AppendOwnLineBars(ColumnBarState& s, std::int32_t i) {
    const ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
    double dx = 1, dy = 1;
    // Five bars from X2 = 0 to X1 = 40 have four gaps, so dx is 10. A single bar keeps the step of
    // 1, which is never applied because it sits on the end point.
    if (l.Bars >= 2) dx = (l.X1 - l.X2) / (l.Bars - 1), dy = (l.Y1 - l.Y2) / (l.Bars - 1);
    AppendLineBars(s, i, dx, dy);
}

std::int32_t BarsOfLines(const ColumnBarState& s, bool skipWithoutDiameter) {
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i) {
        const ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
        if (l.Bars > 0 && !(skipWithoutDiameter && l.Diameter <= 0)) n += l.Bars;
    }
    return n;
}

}  // namespace

void ExpandBarLines() {
    ColumnBarState& s = ColumnBars;
    auto& S = SectionGeometry.SectionSides;
    // Slot 0 is a placeholder, so real bars are numbered from 1 like the bar lines.
    s.Bars.assign(1, ColumnBar{});
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i) {
        ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
        const std::int32_t b = i <= 100 ? S[i].SideOfLine : 0;
        if (l.Diameter == 0) continue;
        // An end group at an edge corner lies on no side record: it keeps
        // its own points. Other lines need their record.
        if (b <= 0) {
            if (l.Code >= 100) AppendOwnLineBars(s, i);
            continue;
        }
        const SectionSideRecord& r = S[b];
        // The number of gaps, where a skipped corner counts as a place without a bar. Four bars on
        // a side from 0 to 50 with both corners skipped give k = 5 and dx = 10, so the bars stand
        // at 10, 20, 30 and 40.
        const double k = l.Bars + r.SkipFirstBar + r.SkipSecondBar - 1;
        double dx = 1, dy = 1;
        if (k > 0) dx = (r.SecondX - r.FirstX) / k, dy = (r.SecondY - r.FirstY) / k;
        // Start and end of the line (the ".PMX" B and A points).
        l.X2 = r.FirstX + (r.SkipFirstBar == 1 ? dx : 0);
        l.Y2 = r.FirstY + (r.SkipFirstBar == 1 ? dy : 0);
        l.X1 = r.SecondX - (r.SkipSecondBar == 1 ? dx : 0);
        l.Y1 = r.SecondY - (r.SkipSecondBar == 1 ? dy : 0);
        AppendLineBars(s, i, dx, dy);
    }
}

bool RebuildLineBars(bool skipWithoutDiameter) {
    ColumnBarState& s = ColumnBars;
    // Counted before anything is cleared, so a refusal leaves the old bars in place. BarsOfLines
    // has to use the same line filter as the loop below, or the limit would be tested against a
    // different total.
    if (BarsOfLines(s, skipWithoutDiameter) > MaxEditorBars) return false;
    s.Bars.assign(1, ColumnBar{});
    for (std::int32_t i = 1; i <= s.BarLineCount(); ++i) {
        const ColumnBarLine& l = s.BarLines[static_cast<std::size_t>(i)];
        if (l.Bars > 0 && !(skipWithoutDiameter && l.Diameter <= 0)) AppendOwnLineBars(s, i);
    }
    return true;
}

}  // namespace virmon
