/*
 * Builds ground acceleration series in X and Y by superposing the time-history entries of one load
 * case. Entries are matched to records by name, and the longest one sets the length of the series.
 * Each record is then read through a sample accessor, interpolated at the shifted time, scaled,
 * and split by its angle into the two directions. Times outside a record contribute zero, so
 * entries of different lengths can be added.
 */
#include "engineering/seismic/ground_acceleration.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace engineering {

GroundSamples ProjectGroundSamples(const model::ProjectModel& m, std::int32_t record) {
    GroundSamples g;
    if (record < 1 || record > m.TimeHistoryCount) {
        g.Value = [](std::int32_t) { return 0.0; };
        return g;
    }
    const model::TimeHistoryRecord* r = &m.TimeHistoryRecords[record];
    g.Count = std::clamp<std::int32_t>(r->SampleCount, 0, static_cast<std::int32_t>(decltype(r->Samples)::Upper));
    g.Step = r->Step;
    const std::int32_t count = g.Count;
    // The accessor holds a pointer into the model and reads samples when called, so it must not
    // outlive the model or a change to its record storage.
    g.Value = [r, count](std::int32_t i) { return i < 1 || i > count ? 0.0 : static_cast<double>(r->Samples[i]); };
    // Last skips trailing zeros, so lookups past the final non-zero sample can return at once.
    g.Last = count;
    while (g.Last >= 1 && g.Value(g.Last) == 0) --g.Last;
    return g;
}

double GroundAccelerationAt(const GroundSamples& r, double t) {
    const double step = r.Step;
    if (t <= 0 || step == 0) return 0;
    const double q = t / step;
    // The nearest sample; a time too far out for a whole number has none.
    if (!(q < 2.0e9)) return 0;
    std::int32_t i = rt::CLng(q);
    double ti = i * step;
    if (ti == t) return i > r.Last ? 0 : r.Value(i);
    // Rounding may land on the sample after t, so step back to the one before. With step 0.01 and
    // t = 0.017, q = 1.7 rounds to 2, falls back to 1, and the result lies 0.7 of the way to
    // sample 2. Before sample 1 the index is 0, whose value is 0, so the record ramps up from
    // zero.
    if (ti > t) {
        --i;
        ti -= step;
    }
    if (i > r.Last) return 0;
    const double v = r.Value(i);
    return v + (r.Value(i + 1) - v) * (t - ti) / step;
}

std::int32_t FindGroundRecord(const model::ProjectModel& m, const char* name, std::int32_t maxRecords) {
    const std::int32_t n = maxRecords > 0 ? std::min(m.TimeHistoryCount, maxRecords) : m.TimeHistoryCount;
    const std::string wanted = rt::LCase(name);
    // Case is ignored and the first match wins, so a later record with the same name is not
    // reached.
    for (std::int32_t r = 1; r <= n; ++r)
        if (rt::LCase(m.TimeHistoryRecords[r].Name) == wanted) return r;
    return 0;
}

GroundAccelerationSeries CombineGroundAcceleration(const model::ProjectModel& m, double dt, std::int32_t loadCase,
                                                   const GroundCombinationRules& rules) {
    struct Selected {
        const model::TimeHistoryCase* entry;
        std::int32_t record;
    };
    std::vector<Selected> chosen;
    double duration = 0;
    const std::int32_t entries =
        rules.MaxEntries > 0 ? std::min(m.TimeHistoryCaseCount, rules.MaxEntries) : m.TimeHistoryCaseCount;
    for (std::int32_t e = 1; e <= entries; ++e) {
        const model::TimeHistoryCase& entry = m.TimeHistoryCases[e];
        if (entry.V1 != loadCase) continue;
        const std::int32_t r = FindGroundRecord(m, entry.Name.c_str(), rules.MaxRecords);
        // An entry whose record is not found counts with its V4 alone and later adds zeros.
        const double end =
            (r > 0 ? m.TimeHistoryRecords[r].SampleCount * static_cast<double>(m.TimeHistoryRecords[r].Step) : 0.0) +
            entry.V4;
        if (chosen.empty() || end > duration) duration = end;
        chosen.push_back({&entry, r});
    }
    if (chosen.empty()) duration = 0;
    GroundAccelerationSeries g;
    g.Step = dt;
    if (dt > 0 || !rules.NoPointsWithoutStep) {
        // The extra 1 includes the end point: 10 s at a step of 0.01 gives 1001 points. Without a
        // positive step there is a single point.
        const double steps = dt > 0 ? duration / dt + 1 : 1;
        // The negated test also catches a NaN, before the conversion to a whole number.
        if (!(steps < 2.0e9)) throw rt::VbError(6);
        g.Count = std::max<std::int32_t>(rt::CLng(steps), 0);
        if (rules.MaxPoints > 0) g.Count = std::min(g.Count, rules.MaxPoints);
    }
    g.X.assign(static_cast<std::size_t>(g.Count) + 1, 0.0f);
    g.Y = g.X;
    constexpr double RadPerDeg = 3.14159265358979323846 / 180;
    for (const Selected& s : chosen) {
        const model::TimeHistoryCase& entry = *s.entry;
        // Skipped for its values, though its length has already counted towards the duration.
        if (entry.V3 == 0) continue;
        const GroundSamples samples = ProjectGroundSamples(m, s.record);
        double c = std::cos(entry.V2 * RadPerDeg), sn = std::sin(entry.V2 * RadPerDeg);
        // Clears rounding residue, so an entry at 90 degrees adds nothing to X.
        if (std::fabs(c) < 0.0001) c = 0;
        if (std::fabs(sn) < 0.0001) sn = 0;
        double t = 0;
        for (std::int32_t j = 1; j <= g.Count; ++j) {
            // Time advances before use, so point 1 lies at dt and element 0 of both series stays
            // 0.
            t += dt;
            const double a = GroundAccelerationAt(samples, t - entry.V4) * entry.V3;
            float& x = g.X[static_cast<std::size_t>(j)];
            float& y = g.Y[static_cast<std::size_t>(j)];
            if (c != 0) x = static_cast<float>(x + c * a);
            if (sn != 0) y = static_cast<float>(y + sn * a);
        }
    }
    return g;
}

}  // namespace engineering
