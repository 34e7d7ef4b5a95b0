#pragma once
// Beam lines of a demo building for the coupled-wall tests of both programs:
// the single-segment beam between the same two axes on every storey, each
// framing into two columns, with no column shared between the lines found;
// the storeys above the base level; and a line's end columns made into the
// walls that the line's beams couple.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace testing_support {

struct SingleSpanBeamLine {
    std::vector<long> Beams, Starts, Ends;  // by storey 1..N (0 none)
    double Length = 0;                      // m, between the axis crossings
    double Ex = 0, Ey = 0;                  // its direction
};

// Beam row u is a beam of one segment: no neighbour row has its number.
inline bool SingleSegmentBeam(long u) {
    const model::ProjectModel& m = model::Model;
    const auto n = m.BeamTable[u].Number;
    return (u == 1 || m.BeamTable[u - 1].Number != n) && (u == m.BeamTotal || m.BeamTable[u + 1].Number != n);
}

// Up to `count` lines of a building of `storeys` storeys; `family` 1 only
// lines on axes of the first family (X), 2 of the second (Y), 0 either.
// `taken` holds the end columns of lines found already and gets those of
// the new ones.
inline std::vector<SingleSpanBeamLine> SingleSpanBeamLines(long storeys, std::size_t count = 2, int family = 0,
                                                           std::vector<long>* taken = nullptr) {
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    std::vector<SingleSpanBeamLine> found;
    std::vector<long> own;
    std::vector<long>& used = taken != nullptr ? *taken : own;
    for (long u = 1; u <= m.BeamCount && found.size() < count; ++u) {
        const model::BeamEntry& e = m.BeamTable[u];
        if (model::MemberStorey(e.Number, m.BeamDivisor) != storeys || e.V15 != 0 || !SingleSegmentBeam(u)) continue;
        if ((family == 1 && e.LineAxis >= 2001) || (family == 2 && e.LineAxis < 2001)) continue;
        SingleSpanBeamLine l;
        l.Beams.assign(static_cast<std::size_t>(storeys) + 1, 0);
        l.Starts = l.Ends = l.Beams;
        bool complete = true;
        for (long s = 1; s <= storeys && complete; ++s) {
            complete = false;
            for (long b = 1; b <= m.BeamCount; ++b) {
                const model::BeamEntry& f = m.BeamTable[b];
                if (model::MemberStorey(f.Number, m.BeamDivisor) != s || f.LineAxis != e.LineAxis ||
                    f.StartAxis != e.StartAxis || f.EndAxis != e.EndAxis || f.V15 != 0 || !SingleSegmentBeam(b))
                    continue;
                BR r;
                rt::Get(model::BeamFileNo, b, r);
                const long cs = r.Get(BR::StartColumn), ce = r.Get(BR::EndColumn);
                if (cs == 0 || ce == 0 || cs == ce) continue;
                if (std::count(used.begin(), used.end(), cs) + std::count(used.begin(), used.end(), ce) > 0) continue;
                l.Beams[static_cast<std::size_t>(s)] = b;
                l.Starts[static_cast<std::size_t>(s)] = cs;
                l.Ends[static_cast<std::size_t>(s)] = ce;
                complete = true;
                break;
            }
        }
        if (!complete) continue;
        const common::LineValue axis = common::AxisLine(e.LineAxis);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        common::CrossLines(axis, common::AxisLine(e.StartAxis), x1, y1);
        common::CrossLines(axis, common::AxisLine(e.EndAxis), x2, y2);
        l.Length = std::hypot(x2 - x1, y2 - y1);
        if (l.Length < 1) continue;
        l.Ex = (x2 - x1) / l.Length;
        l.Ey = (y2 - y1) / l.Length;
        for (long s = 1; s <= storeys; ++s) {
            used.push_back(l.Starts[static_cast<std::size_t>(s)]);
            used.push_back(l.Ends[static_cast<std::size_t>(s)]);
        }
        found.push_back(l);
    }
    return found;
}

// Storey s stands more than 0.5 m above the base level (m).
inline bool StoreyAboveBase(long s, double base) { return model::Model.StoreyTable[s].Level > base + 0.5; }

// The lowest storey above the base (its walls are the base walls), 0 none.
inline long LowestStoreyAboveBase(long storeys, double base) {
    for (long s = 1; s <= storeys; ++s)
        if (StoreyAboveBase(s, base)) return s;
    return 0;
}

inline long StoreysAboveBase(long storeys, double base) {
    long k = 0;
    for (long s = 1; s <= storeys; ++s) k += StoreyAboveBase(s, base) ? 1 : 0;
    return k;
}

// Storeys fromStorey to toStorey (0: the top one) of line l: its end columns
// become 3 m square walls standing at the beam's axis crossings, with no
// linked column; each beam gets the clear span `span` (m) and the shear v in
// both earthquake cases; the walls of storey baseStorey carry the base moment
// m in both earthquake cases.
inline void MakeCoupledWalls(const SingleSpanBeamLine& l, long storeys, long baseStorey, double span, float v, float m,
                             long fromStorey = 1, long toStorey = 0) {
    using BR = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& pm = model::Model;
    const double rigid = (l.Length - span) / 2;
    const model::BeamEntry& e = pm.BeamTable[l.Beams[1]];
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    common::CrossLines(axis, common::AxisLine(e.StartAxis), x1, y1);
    common::CrossLines(axis, common::AxisLine(e.EndAxis), x2, y2);
    for (long s = fromStorey; s <= (toStorey > 0 ? toStorey : storeys); ++s) {
        const long b = l.Beams[static_cast<std::size_t>(s)];
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        r.Set(BR::StartSupportInner, static_cast<float>(rigid));
        r.Set(BR::EndSupportInner, static_cast<float>(rigid));
        r.Set(BR::PreviousSpan, std::int16_t{0});
        r.Set(BR::NextSpan, std::int16_t{0});
        r.Set(BR::LeftShear, 9, v);
        r.Set(BR::LeftShear, 11, v);
        rt::Put(model::BeamFileNo, b, r);
        for (const auto& [c, x, y] : {std::tuple{l.Starts[static_cast<std::size_t>(s)], x1, y1},
                                      std::tuple{l.Ends[static_cast<std::size_t>(s)], x2, y2}}) {
            pm.ColumnTable[c].SizeX = pm.ColumnTable[c].SizeY = 300;
            VM w;
            rt::Get(model::ColumnFileNo, c, w);
            w.Set(VM::WallDirection, std::int16_t{3});
            w.Set(VM::LinkedMember, std::int16_t{0});
            w.Set(VM::BottomStorey, static_cast<std::int16_t>(s - 1));
            w.Set(VM::PlanX, static_cast<float>(x));
            w.Set(VM::PlanY, static_cast<float>(y));
            w.Set(VM::BottomMomentX, 9, s == baseStorey ? m : 0.0f);
            w.Set(VM::BottomMomentY, 11, s == baseStorey ? m : 0.0f);
            rt::Put(model::ColumnFileNo, c, w);
        }
    }
}

// The base moment of each of a line's two base walls that gives the ratio
// N / (2·m + N), N = storeysAbove · v · the line's length.
inline float CoupledWallMoment(const SingleSpanBeamLine& l, long storeysAbove, float v, double ratio) {
    const double n = storeysAbove * v * l.Length;
    return static_cast<float>(n * (1 - ratio) / ratio / 2);
}

// The ratio N / (2·m + N) of one coupled group against 1/3 and 2/3 under a
// structural system class (0: the building may take the coupled walls' R),
// with the row's mark, the conclusion and the R line ("" none) that both
// programs' Turkish reports give.
struct CoupledRatioCase {
    double ratio;
    int systemClass;
    const char* mark;
    const char* conclusion;
    const char* r;
};

inline const std::vector<CoupledRatioCase>& CoupledRatioCases() {
    static const std::vector<CoupledRatioCase> cases = {
        {0.5, 0, " > 1/3  ò", "Tüm boşluklu perdelerde", "boşluklu perde olarak"},
        {0.5, 2, " > 1/3  ò", "Tüm boşluklu perdelerde", ""},
        {0.8, 0, " > 2/3 !ò", "Tüm boşluklu perdelerde", "boşluklu perde olarak"},
        {0.2, 2, " < 1/3  ñ", "sağlanmamıştır", "boşluksuz perde olarak"},
        {0.2, 0, " < 1/3  ñ", "boşluksuz perde seçilmiştir", ""},
    };
    return cases;
}

}  // namespace testing_support
