/*
 * Copies the links of each beam out of its record once into a table, which the accessors read
 * through At and Run walks both ways to find the ends of a beam line.
 */
#include "virmon/rebar_options/beam_links.h"

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {
using B = model::BeamRecord;
}

// A number outside the table gives all-zero links, and a zero link ends a walk.
const BeamLinks::Links& BeamLinks::At(std::int32_t b) const {
    static const Links none;
    return b >= 1 && static_cast<std::size_t>(b) < links_.size() ? links_[static_cast<std::size_t>(b)] : none;
}

BeamRun BeamLinks::Run(std::int32_t b) const {
    BeamRun run{b, b};
    // Each walk stops at a link below 1 or at one that leads back to b; the step limit ends a ring
    // that does not pass through b. With beams 1-2-3 linked in a line, Run(2) gives First 1 and
    // Last 3.
    for (int step = 0; step < 100 && Previous(run.First) >= 1 && Previous(run.First) != b; ++step)
        run.First = Previous(run.First);
    for (int step = 0; step < 100 && Next(run.Last) >= 1 && Next(run.Last) != b; ++step) run.Last = Next(run.Last);
    using Beams = decltype(model::Model.BeamTable);
    if (Beams::InRange(run.First)) run.StartMark = model::Model.BeamTable[run.First].V10 > 0;
    if (Beams::InRange(run.Last)) run.EndMark = model::Model.BeamTable[run.Last].V11 > 0;
    return run;
}

BeamLinks ReadBeamLinks() {
    BeamLinks l;
    const std::int32_t n = model::Model.BeamTotal;
    l.links_.resize(static_cast<std::size_t>(std::max(0, n)) + 1);
    // With the file closed all links stay zero, so the run of a beam is that beam alone.
    if (!rt::Files.IsOpen(model::BeamFileNo)) return l;
    B r;
    for (std::int32_t b = 1; b <= n; ++b) {
        rt::Get(model::BeamFileNo, b, r);
        BeamLinks::Links& x = l.links_[static_cast<std::size_t>(b)];
        x.previous = r.Get(B::PreviousSpan);
        x.next = r.Get(B::NextSpan);
        x.startJoint = r.Get(B::StartNode);
        x.endJoint = r.Get(B::EndNode);
        x.panel = r.Get(B::PanelRecord);
        x.startOffset = r.Get(B::StartSupportInner);
        x.endOffset = r.Get(B::EndSupportInner);
    }
    return l;
}

}  // namespace virmon
