/*
 * Measures the concrete, formwork and plaster of a beam run from values its caller has gathered.
 * Two of those values can come from here: BeamWindowDepths gives the extra depth over openings,
 * and BeamFramingIndex gives the sections framing into a range of beams. The index must be Reset,
 * then filled through Add, before Sections is asked. BeamRunRules decides whether either value
 * counts.
 */
#include "engineering/quantity/beam_formwork.h"

#include <algorithm>

namespace engineering {

const BeamRunRules& ScreenBeamRunRules() {
    static const BeamRunRules rules{false, false};
    return rules;
}

const BeamRunRules& PrintedBeamRunRules() {
    static const BeamRunRules rules{true, true};
    return rules;
}

BeamRunMeasure BeamRunQuantities(const BeamRunInput& in, const BeamRunRules& rules) {
    BeamRunMeasure m;
    const double window = rules.WindowDepth ? in.WindowDepth : 0.0;
    // A slab thicker than the beam leaves no side face, not a negative one.
    m.Side1 = std::max(0.0, in.Depth - in.Slab1);
    m.Side2 = std::max(0.0, in.Depth - in.Slab2);
    const double bottom = in.FormBottom ? in.Width : 0.0;
    m.Concrete = in.Length * in.Width * (in.Depth + window);
    m.Plaster = in.Length * (m.Side1 + m.Side2 + bottom);
    if (window > 0) m.Plaster += window * 2 * in.Length;
    // Copied before the end faces and framing sections come in, so those change the formwork and
    // never the plaster.
    m.Formwork = m.Plaster;
    for (int e = 0; e < 2; ++e) {
        // Only reported; neither formwork nor plaster is reduced by it here.
        if (in.ColumnFace[e]) m.ColumnFaces += in.Width * in.Depth;
        if (in.FreeEnd[e]) m.Formwork += in.Width * in.Depth;
    }
    if (rules.FramingBeams) m.Formwork -= in.FramingSections;
    return m;
}

// The two extra slots are part of the contract: Add and Sections recover the highest beam number
// as size - 2. Before the first Reset that is negative, so Add stores nothing and Sections returns
// 0.
void BeamFramingIndex::Reset(std::int32_t count) { bySupport_.assign(static_cast<std::size_t>(std::max(0, count)) + 2, {}); }

void BeamFramingIndex::Add(const model::BeamRecord& r, double section) {
    using B = model::BeamRecord;
    const auto n = static_cast<std::int32_t>(bySupport_.size()) - 2;
    const auto end = [&](std::int16_t column, std::int16_t s1, std::int16_t s2) {
        // An end on a column rests on no beam.
        if (column != 0) return;
        if (s1 > 0 && s1 <= n) bySupport_[static_cast<std::size_t>(s1)].push_back({s2, section});
        // When both supports name the same beam, the end is stored only once.
        if (s2 > 0 && s2 <= n && s2 != s1) bySupport_[static_cast<std::size_t>(s2)].push_back({s1, section});
    };
    end(r.Get(B::StartColumn), r.Get(B::StartCrossBeam1), r.Get(B::StartCrossBeam2));
    end(r.Get(B::EndColumn), r.Get(B::EndCrossBeam1), r.Get(B::EndCrossBeam2));
}

double BeamFramingIndex::Sections(std::int32_t first, std::int32_t last) const {
    const auto n = static_cast<std::int32_t>(bySupport_.size()) - 2;
    double sum = 0;
    for (std::int32_t s = std::max(1, first); s <= std::min(last, n); ++s)
        for (const Entry& e : bySupport_[static_cast<std::size_t>(s)]) {
            // An end resting on two beams of the range counts once, at the lower.
            if (e.Other >= first && e.Other <= last && e.Other < s) continue;
            // For an end on beams 2 and 3 and a range of 1..4, the entry under 2 is added and the
            // one under 3 skipped.
            sum += e.Section;
        }
    return sum;
}

std::vector<float> BeamWindowDepths(const decltype(model::ProjectModel::OpeningTable)& openings, std::int32_t count) {
    std::vector<float> largest(static_cast<std::size_t>(std::max(0, count)) + 1, 0.0f);
    using Table = std::remove_cvref_t<decltype(openings)>;
    for (long k = Table::Lower; k <= Table::Upper; ++k) {
        const model::OpeningEntry& e = openings[k];
        if (e.V1 == 0) break;
        // Besides choosing the kind and placement, this keeps V1 within the bounds of largest.
        // Such entries are passed over, while a V1 of 0 ends the scan.
        if (e.V1 < 1 || e.V1 > count || e.V2 != 1 || e.V7 != 2) continue;
        const auto m = static_cast<std::size_t>(e.V1);
        // V6 is divided by 100 to give m, so a height of 120 counts as 1.2.
        largest[m] = std::max(largest[m], static_cast<float>(e.V6) / 100.0f);
    }
    return largest;
}

}  // namespace engineering
