// Stirrups of a beam-like foundation member (the web of a continuous
// footing) for the areas its two halves need, with denser zones at the ends
// where they help; members that only a diameter beyond the bar group's can
// serve are noted for the rebar arrangement report.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/foundation_design.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// Row indexes the bar table of the group searched last. End1 and End2 are the end zone spacings,
// and 0 means that end has no zone of its own.
struct StirrupResult {
    std::int32_t Row = 0;
    double Spacing = 0, End1 = 0, End2 = 0;
};

// The member's fixed inputs and the end zones the search narrows.
struct StirrupSearch {
    // Per half of the member: A1 and A2 are the stirrup areas needed, L1 and L2 the lengths they
    // are spread over.
    double h = 0, bw = 0, A1 = 0, A2 = 0, L1 = 0, L2 = 0;
    // sh is the ordinary dense spacing and sd the tightest one the search may use; e1 and e2 are
    // the end zone lengths, 0 for none.
    double sh = 0, sd = 0, e1 = 0, e2 = 0;
    // Set when the zones would leave too little middle span. It takes effect only while dense is
    // not 0.
    bool denseAll = false;
    std::int32_t dense = 0;
    double fctd = 0, fywd = 0, minPerLength = 0, Vd = 0;
    std::int32_t group = 4;
};

double Row(std::int32_t g, std::int32_t i) { return model::BarLibraries.BarTable[g][i]; }
// Capped at 13, so a damaged or oversized count cannot lead the loops past row 13.
std::int32_t LastRow(std::int32_t g) { return std::clamp<std::int32_t>(model::BarLibraries.BarGroupCount[g], 0, 13); }

// Rows 1 .. lastRow; true with the result, else `tried` is the last row tried.
bool Search(StirrupSearch& m, std::int32_t lastRow, std::int32_t& sets, StirrupResult& r, std::int32_t& tried) {
    // Tries thin bars first and, for each bar, wide spacings first, so the first arrangement that
    // passes is returned. The search also writes to m: a zone cleared here stays cleared for later
    // rows and for a second search with the same m.
    const auto& o = FoundationDesign.Options;
    const auto& mat = common::Materials;
    tried = 0;
    for (std::int32_t row = 1; row <= lastRow; ++row) {
        tried = row;
        const double d = Row(m.group, row);
        if (d < o.MinStirrupDiameter || d <= 0) continue;
        if ((d < 12 || m.bw <= 45) && m.bw < o.MaxStirrupWidth) {
            sets = 1;
        } else {
            // Wide webs take more sets to keep the legs close: bw 105 with a leg spacing of 25
            // gives 100 / 25 = 4, less 1 = 3 sets.
            sets = 2;
            if (m.bw >= o.MaxStirrupWidth && o.MaxStirrupLegSpacing > 0)
                sets = std::max(2, common::RoundUp((m.bw - 5) / o.MaxStirrupLegSpacing) - 1);
        }
        // Area in cm2 of all legs of one stirrup position, two per set, from a diameter in mm: one
        // set of 10 mm gives 200 / 127.3 = 1.57.
        const double Av = 2 * sets * d * d / 127.3;
        double smax = rt::Int(std::min(m.h / 2, o.MaxStirrupSpacing));
        // The minimum stirrup ratio also limits the spacing: Av 1.57 with 0.05 cm2 needed per cm
        // allows 31 cm.
        if (engineering::SectionDesign.Ts500Rules != 0 && m.minPerLength > 0)
            smax = std::min(smax, rt::Int(Av / m.minPerLength));
        smax = common::RoundSpacing(smax);
        // A bar whose widest spacing is barely above sd leaves no useful range, so the next
        // diameter is tried.
        if (smax < m.sd + 4) continue;
        const double step = !m.denseAll && m.dense != 0 ? 5 : 1;
        for (double s = smax; s >= m.sd; s -= step) {
            // With the middle already at sd, end zones at sd would add nothing.
            if ((m.e1 > 0 || m.e2 > 0) && s == m.sd) break;
            // Stirrups in each half at a uniform spacing: a length of 150 at 20 gives 7 + 1 = 8.
            const double c1 = rt::Int(m.L1 / s) + 1, c2 = rt::Int(m.L2 / s) + 1;
            // A half that is satisfied without a zone loses it, which also shortens the zoned
            // counts below.
            if (c1 * Av >= m.A1) m.e1 = 0;
            if (c2 * Av >= m.A2) m.e2 = 0;
            const bool met1 = c1 * Av >= m.A1, met2 = c2 * Av >= m.A2;
            if (met1 && met2) {
                if (m.dense == 0) {
                    r = {row, s, 0, 0};
                    return true;
                }
                // The whole span is to be dense, so the spacing returned is sh, at or below the s
                // that has just passed.
                if (m.denseAll && s >= m.sh) {
                    r = {row, m.sh, 0, 0};
                    return true;
                }
            }
            // Stirrups in one half with a zone of length e at endSpacing and the rest at s. With e
            // at 0 it equals the uniform count.
            auto zoned = [&](double L, double e, double endSpacing) {
                return rt::Int((L - e) / s) + rt::Int(e / endSpacing) + 1;
            };
            // With dense zones switched off, one end alone may still be tightened to sh, provided
            // the other half passes at the uniform spacing.
            if (m.dense == 0 && s >= m.sh && m.sh > 0) {
                if (zoned(m.L1, m.e1, m.sh) * Av >= m.A1 && met2) {
                    r = {row, s, m.sh, 0};
                    return true;
                }
                if (met1 && zoned(m.L2, m.e2, m.sh) * Av >= m.A2) {
                    r = {row, s, 0, m.sh};
                    return true;
                }
            }
            // Both ends at sd, accepted only while the middle spacing is no tighter than sh.
            if (zoned(m.L1, m.e1, m.sd) * Av >= m.A1 && zoned(m.L2, m.e2, m.sd) * Av >= m.A2 && s >= m.sh) {
                r = {row, s, m.sd, m.sd};
                return true;
            }
            // Last resort for this spacing: the halves are no longer checked one by one. The shear
            // capacity, with stirrups at sd, must exceed Vd, and all stirrups together must exceed
            // the summed area.
            const double Vc = 0.65 * m.fctd * m.h * m.bw / 1000;
            const double Vw = m.h * Av * m.fywd / m.sd / 1000;
            double Vr = Vc + Vw;
            if (mat.DesignCodeIndex == 3) {
                const float phi = mat.PhiFactors[std::clamp<std::int32_t>(o.ShearFactorIndex, 0, 10)];
                if (phi > 0) Vr *= phi;
            }
            const double count = 2 * common::RoundUp(m.e2 / m.sd) + common::RoundUp((m.L1 + m.L2 - 2 * m.e2) / s) + 1;
            if (Vr > m.Vd && count * Av > m.A1 + m.A2) {
                r = {row, s, m.sd, m.sd};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Reads the member's record and design from the first shared buffers, which must be loaded
// beforehand. sets is written only by the search, so the two early returns leave the caller's
// value in place.
void DesignFoundationStirrups(std::int32_t member, double area1, double area2, double length1, double length2,
                              double& diameter, double& spacing, double& endSpacing1, double& endSpacing2,
                              std::int32_t& sets, std::int32_t group) {
    const auto& o = FoundationDesign.Options;
    const auto& b = BeamDesign.Options;
    const auto& mat = common::Materials;
    const FR& rec = model::WorkBuffers.Foundation[0];
    const TD& design = FoundationDesign.Design[0];
    StirrupSearch m;
    m.group = std::clamp<std::int32_t>(group, 0, 4);
    const std::int32_t last = LastRow(m.group);
    const bool known = member >= 1 && member <= 1001;
    const model::ContinuousFootingEntry none;
    const model::ContinuousFootingEntry& e = known ? model::Model.ContinuousFootingTable[member] : none;
    m.h = e.V2;
    m.bw = e.V3;
    m.A1 = area1;
    m.A2 = area2;
    m.L1 = length1;
    m.L2 = length2;
    // The thinner of the two longitudinal bars governs the zone spacing, but counts as at least 12
    // mm.
    const double phiL = std::max<double>(12, std::min(design.Get(TD::MontageDiameter), design.Get(TD::StraightDiameter)));
    // The bar diameter goes from mm to cm here. With h 60, factor 8 and a 14 mm bar the limits are
    // 15, 11 and 15, so sh is 11.
    m.sh = std::min({rt::Int(m.h / 4), rt::Int(b.ZoneBarFactor * phiL / 10), 15.0});
    m.sd = m.sh;
    if (rt::Int(o.MinStirrupSpacing) < m.sd) m.sd = rt::Int(o.MinStirrupSpacing);
    // The floor of 7 is applied last, so sd can exceed sh in a shallow member: h 20 gives sh 5 and
    // sd 7.
    m.sd = std::max(m.sd, 7.0);
    endSpacing1 = endSpacing2 = 0;
    if (last < 1) {
        diameter = 0;
        spacing = 0;
        return;
    }
    // No area is needed: the group's first bar is used, passing over 6 mm when a second row
    // exists, at the beam options' widest spacing.
    if (area1 + area2 == 0) {
        const std::int32_t start = Row(m.group, 1) == 6 && last >= 2 ? 2 : 1;
        diameter = Row(m.group, start);
        spacing = rt::Int(b.MaxStirrupSpacing);
        return;
    }
    m.dense = o.DenseStirrups;
    m.e1 = m.e2 = m.h + o.MinBendSetBack;
    const std::int32_t type = rec.Get(FR::SpanType);
    // Cantilever spans and wall panels get no end zones, and dense at 0 makes the search step by 1
    // and accept a uniform spacing.
    if (type == 3 || type == 4 || rec.Get(FR::WallPanel) > 0) {
        m.e1 = m.e2 = 0;
        m.dense = 0;
    }
    const double total = length1 + length2;
    double Lm = total - m.e1 - m.e2;
    // The two zones would overlap, so the whole span is treated as one.
    if (total < m.e1 + m.e2) {
        m.e1 = m.e2 = 0;
        Lm = total;
        m.denseAll = true;
    }
    // The middle is too short to be worth its own spacing: total 300 with zones of 100 leaves 100,
    // under 150 and, at a ratio of 2, under 300 / 2.
    if (1.5 * m.e1 > Lm && o.BentSpanRatio > 0 && Lm < total / o.BentSpanRatio) {
        m.e1 = m.e2 = 0;
        m.denseAll = true;
    }
    const double fck = common::ConcreteStrength(mat.CurrentFoundationConcreteClass);
    const double gc = common::MaterialFactor(5);
    m.fctd = 1.106 * std::sqrt(std::max(fck, 0.0)) / (gc > 0 ? gc : 1);
    const std::int32_t stirrupClass =
        mat.CurrentFoundationStirrupClass > 0 ? mat.CurrentFoundationStirrupClass : mat.CurrentFoundationSteelClass;
    m.fywd = common::SteelStrength(stirrupClass) / (mat.CurrentSteelFactor > 0 ? mat.CurrentSteelFactor : 1);
    // Minimum stirrup area per cm of length, in cm2; 0 switches the limit off in the search.
    m.minPerLength = m.fywd > 0 ? 0.3 * m.fctd * m.bw / m.fywd : 0;
    m.Vd = design.Get(TD::DesignShear);

    // The ordinary rows: up to the first of at least 14 mm (12 mm when none).
    std::int32_t end = 0, from14 = 0;
    for (std::int32_t i = 1; i <= last && from14 == 0; ++i)
        if (Row(m.group, i) >= 14) from14 = i;
    end = from14 > 0 ? from14
                     : std::clamp<std::int32_t>(static_cast<std::int32_t>(model::BarLibraries.BarGroupFrom12[m.group]),
                                                1, last);
    // r.Row always refers to m.group, so the two must change together before the diameter is read.
    StirrupResult r;
    std::int32_t tried = 0;
    bool found = Search(m, end, sets, r, tried);
    if (!found) {
        const std::int32_t rl = tried;
        // The group's first row of at least 14 mm is its first of at least
        // 12 mm when it has no 14 mm bar: that row too opens the wider search.
        if (rl < end || rl >= 13) {
            r = {std::max(rl, 1), m.sd, 0, 0};
        } else {
            auto& bars = model::BarLibraries;
            std::int32_t lastOf4 = LastRow(4);
            if (rl == lastOf4 && lastOf4 < 13 && lastOf4 >= 1) {
                // Adds a bar 2 mm thicker to the shared table, for example 16 after 14. The row
                // stays there for later members too.
                bars.BarTable[4][lastOf4 + 1] = bars.BarTable[4][lastOf4] + 2;
                bars.BarGroupCount[4] = ++lastOf4;
            }
            m.group = 4;
            // Starts again from row 1 of group 4, with any zones the first search cleared still
            // cleared.
            found = Search(m, lastOf4, sets, r, tried);
            // Nothing passes: the thickest bar at the tightest spacing is returned, without proof
            // that it is enough.
            if (!found) r = {std::max(lastOf4, 1), m.sd, 0, 0};
            // The note is made whether or not the wider search succeeded, and carries the diameter
            // finally chosen.
            if (o.NoArrangementReport == 0 && lastOf4 >= 1) {
                FoundationDesign.ArrangementNotes.push_back(
                    {rt::RTrim(e.Label), static_cast<std::int32_t>(Row(4, r.Row))});
                ShowRebarArrangementLine(FoundationDesign.ArrangementNotes.back());
            }
        }
    }
    diameter = Row(m.group, r.Row);
    spacing = r.Spacing;
    // An end spacing equal to the middle one is reported as 0, since it is no separate zone.
    endSpacing1 = r.End1 == r.Spacing ? 0 : r.End1;
    endSpacing2 = r.End2 == r.Spacing ? 0 : r.End2;
}

std::string ArrangementReportLine(const ArrangementNote& note) {
    return note.Member +
           common::LangText(" TEMELINDE KESMEDEN DOLAYI, ETRIYE DONATI CAPI \xED",
                            " FOUNDATION SHEAR FORCE IS TOO LARGE. WHEREFOR STIRRUPT DIAMETER ACCEPT \xED") +
           std::to_string(note.Diameter) + common::LangText(" ALINMISTIR", " IN FOUNDATION");
}

}  // namespace virmon
