/*
 * Turns beam-table entries into infill walls and decides which of them count. Each beam entry is
 * decoded into a span with its length, height flag and gap; neighbouring spans of one member are
 * then summed into a run, and each run kept is evaluated as a single wall. Spans must therefore
 * arrive grouped by member and in order along the beam. The rules argument switches the
 * comparisons and guards on which the two reports differ, so a change to a shared expression
 * affects both.
 */
#include "engineering/risk/infill_wall_runs.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace engineering::risk {

InfillWallLength WallLengthOf(double dx, double dy, double startSupport, double endSupport, const InfillWallRules& rules) {
    InfillWallLength w;
    const double between = common::Hypot(std::fabs(dx), std::fabs(dy));
    // Keeps the direction shares finite when the end points coincide: 0 / 0.01 gives 0 for both.
    const double guarded = std::max(0.01, between);
    w.Cx = std::fabs(dx) / guarded;
    w.Cy = std::fabs(dy) / guarded;
    w.L = std::max(0.01, (rules.GuardLengthBeforeSupports ? guarded : between) - startSupport - endSupport);
    return w;
}

std::int32_t FullHeightFlag(std::int32_t codedFlag, double top, double storeyHeightCm, const InfillWallRules& rules) {
    // Strictly above: with a 300 cm storey a top of 241 gives 1, while 240 keeps the coded flag.
    const bool above = rules.SinglePrecisionTop ? static_cast<float>(top) > static_cast<float>(storeyHeightCm) - 60.0f
                                                : storeyHeightCm - 60 < top;
    return above ? 1 : codedFlag;
}

bool TooSlender(const InfillWallValues& v, double thickness) { return thickness > 0 && v.Rd / thickness > 40; }

bool TooOpen(const InfillWallValues& v, const InfillWallRules& rules) {
    const double share = v.Aw > 0 ? v.Ab / v.Aw : 0;
    return rules.SinglePrecisionShare ? static_cast<float>(share) > 0.05f : share > 0.05;
}

InfillWallValues EvaluateInfillWall(double length, double height, double thickness, double openingArea, bool inFrame,
                                    const InfillWallRules& rules) {
    InfillWallValues v = InfillWallAreas(length, height, thickness, openingArea, inFrame);
    // The areas must be computed first, since both tests read them from v.
    v.Effective = inFrame && thickness > 0 && !TooSlender(v, thickness) && !TooOpen(v, rules);
    return v;
}

bool FullSpan(const InfillSpan& s) { return s.Thickness > 0 && s.Flag == 1; }

double InfillCoat(std::int32_t kind, double thickness) {
    if (kind != 0 && kind != 1) return 0;
    const model::SlabTypeRecord* w = model::WallTypeWithUnitSizes(kind, thickness);
    return w ? 2.0 * w->Values[8] : 0;
}

std::string InfillWallKindText(std::int32_t kind, double thickness) {
    using common::LangText;
    switch (kind) {
        case 0: return LangText("Tugla", "Brick");
        case 1: return LangText("GazBeton", "GasConcrete");
        case 2: return thickness > 8 ? LangText("Tugla", "Brick") : LangText("Cam Bolme", "Plate Glass");
        case 3: return LangText("Panel Duvar", "Light Panel");
        case 4: return LangText("Fabrikasyon Panel", "Fabricated Panel");
        default: return "";
    }
}

bool ColumnHasColumnAbove(std::int32_t column) {
    // The range tests come before the lookup, so a beam end with column 0 gives false without
    // indexing the table.
    return column >= 1 && column <= model::Model.ColumnTotal && model::PreparedMembers.Columns.InRange(column) &&
           model::PreparedMembers.Columns[column].MemberAbove > 0;
}

InfillSpan BeamInfillSpan(const model::BeamEntry& e, const model::BeamRecord& rec, double storeyHeight, double storeyHeightCm,
                          double openings, const InfillWallRules& rules, InfillWallLength& length) {
    using BR = model::BeamRecord;
    InfillSpan s;
    s.Member = e.Number;
    // Kind and thickness share one number: 1020 is kind 1, 20 cm thick.
    s.Kind = e.V17 / 1000;
    s.Thickness = e.V17 - 1000.0 * s.Kind;
    // Flag and height are packed likewise: 10280 is flag 1, height 280 cm.
    const std::int32_t coded = e.V18 / 10000;
    s.Height = e.V18 - 10000.0 * coded;
    const double offsets = static_cast<double>(e.StartLevel) + e.EndLevel;
    s.Flag = FullHeightFlag(coded, s.Height + offsets / 2, storeyHeightCm, rules);
    s.StartColumn = rec.Get(BR::StartColumn);
    s.EndColumn = rec.Get(BR::EndColumn);
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    length = WallLengthOf(x2 - x1, y2 - y1, ColumnHasColumnAbove(s.StartColumn) ? rec.Get(BR::StartSupportInner) : 0.0,
                          ColumnHasColumnAbove(s.EndColumn) ? rec.Get(BR::EndSupportInner) : 0.0, rules);
    s.Length = length.L;
    // Metres throughout: dividing by 200 both averages the two end levels and converts from cm. A
    // 3 m storey, 50 cm beam, 200 cm wall and levels summing to 20 leave 3 - 0.5 - 2 - 0.1 = 0.4.
    s.Gap = storeyHeight - e.Depth / 100.0 - s.Height / 100 - offsets / 200;
    if (FullSpan(s)) {
        s.Coat = InfillCoat(s.Kind, s.Thickness);
        s.Openings = openings;
    }
    return s;
}

std::vector<InfillRun> InfillWallRuns(const std::vector<InfillSpan>& spans, const InfillWallRules& rules) {
    std::vector<InfillRun> walls;
    struct Totals {
        std::size_t First = 0, Count = 0;
        double Length = 0, Height = 0, Gap = 0, Present = 0, B = 0;
    } run;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const InfillSpan& s = spans[i];
        // Only adjacent spans are compared, so a member number that returns after another member
        // starts a new run.
        const bool starts = i == 0 || spans[i - 1].Member != s.Member;
        const bool ends = i + 1 == spans.size() || spans[i + 1].Member != s.Member;
        if (starts) {
            run = Totals{};
            run.First = i;
        }
        run.Count += 1;
        run.Length += s.Length;
        run.Height = std::max(run.Height, s.Height);
        const bool full = FullSpan(s);
        const bool open = s.Thickness == 0 || (rules.OpenUnlessFull ? s.Flag != 1 : s.Flag == 0);
        if (open) {
            // A negative gap is clamped so that it cannot cancel the opening area of other spans.
            run.Gap += std::max(0.0, s.Gap) * s.Length;
            if (s.Thickness > 0) run.Present += s.Length * s.Height / 100;
        }
        if (full) {
            run.Present += s.Height / 100 * s.Length;
            run.B = std::max(run.B, s.Thickness + s.Coat);
        }
        // Totals build up on every span, but a wall is made only at the run's last one.
        if (!ends || (!full && !rules.EvaluateRunEndingOpen)) continue;
        InfillRun w;
        w.First = run.First;
        w.Last = i;
        double ab = 0;
        if (run.Count == 1) {
            w.L = s.Length;
            w.H = s.Height;
            w.B = s.Thickness + (full ? s.Coat : 0);
            // A span whose wall stops short of the beam has the gap above
            // it for opening, as an open span inside a longer run has.
            ab = full ? s.Openings : run.Gap;
        } else {
            w.L = run.Length;
            w.H = run.Height;
            w.B = run.B;
            ab = run.Gap;
        }
        // B already includes the coat, so a 4 cm wall with 2 cm of coat stays in.
        if (w.B < 5) continue;
        const InfillSpan& first = spans[run.First];
        w.Framed = rules.NonZeroColumnFrames ? first.StartColumn != 0 && s.EndColumn != 0
                                             : first.StartColumn > 0 && s.EndColumn > 0;
        double aw = w.L * w.H / 100;
        if (aw == 0) {
            aw = 0.01;
            ab = 0.01;
        }
        // Wall area missing from the run's bounding rectangle counts as opening. Full spans of 4 m
        // by 280 cm and 3 m by 250 cm give aw = 7 × 2.8 = 19.6 and Present = 11.2 + 7.5 = 18.7, so
        // ab becomes 0.9 even without a gap.
        if (aw - run.Present > ab) ab = aw - run.Present;
        w.V = EvaluateInfillWall(w.L, w.H, w.B, ab, w.Framed, rules);
        walls.push_back(w);
    }
    return walls;
}

}  // namespace engineering::risk
