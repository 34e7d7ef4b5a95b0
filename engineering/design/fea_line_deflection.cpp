/*
 * Walks the elements of one beam line and sorts their node deflections into start, end and largest
 * inner value, from which FeaLineDeflectionOf forms the line's deflection. The elements come from
 * a position list or from a search of the whole table, and both feed the same step. They must
 * arrive in table order, since later elements overwrite Start and End.
 */
#include "engineering/design/fea_line_deflection.h"

#include <algorithm>
#include <cmath>

namespace engineering {

FeaLineEnds FeaLineEndDeflections(const FeaLineWalk& w, const FeaLineWalkRules& rules) {
    FeaLineEnds out;
    bool endMark = false;
    const auto take = [&](std::size_t j, const FeaLineElement& e) {
        out.Found = true;
        const double u1 = w.NodeDeflection(e.Node1), u2 = w.NodeDeflection(e.Node2);
        // Only the first span's start node counts as the start; the start of a later span is an
        // inner node.
        if (e.BeamIndex == w.FirstBeam && (e.Flags & 1) != 0) out.Start = u1;
        else out.Max = std::max(out.Max, u1);
        // The line ends where the next element of its kind belongs to another
        // beam; the table's last element is not tested.
        bool last = false;
        if (j + 1 < w.Count) {
            const FeaLineElement next = w.Element(j + 1);
            last = next.Kind == w.Kind && next.BeamNumber != w.BeamNumber;
        }
        if (rules.EndMarkStays) endMark = endMark || last;
        else endMark = last;
        if ((e.Flags & 2) != 0 || endMark) out.End = u2;
        else out.Max = std::max(out.Max, u2);
    };
    const auto ofLine = [&](const FeaLineElement& e) { return e.Kind == w.Kind && e.BeamNumber == w.BeamNumber; };
    if (w.Positions) {
        for (const std::uint32_t j : *w.Positions) {
            if (j >= w.Count) continue;
            const FeaLineElement e = w.Element(j);
            if (ofLine(e)) take(j, e);
        }
    } else {
        for (std::size_t j = 0; j < w.Count; ++j) {
            const FeaLineElement e = w.Element(j);
            if (ofLine(e)) take(j, e);
        }
    }
    return out;
}

double FeaLineDeflectionOf(const FeaLineEnds& e, int endCondition) {
    switch (endCondition) {
        case 3: return std::abs(e.Start - e.End);
        case 4: return std::abs(e.End - e.Start);
        // Max 0.012, Start 0.002 and End 0.004 give 0.012 - 0.003 = 0.009.
        default: return std::abs(e.Max) - std::abs(e.Start + e.End) / 2;
    }
}

}  // namespace engineering
