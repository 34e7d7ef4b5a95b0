/*
 * Looks up a beam's three moment factors by record number, in the held copy of the file when there
 * is one and by a file read otherwise.
 */
#include "virmon/design/beam_moment_multipliers.h"

#include <algorithm>
#include <span>

#include "model/project/project_model.h"
#include "model/results/finite_element_results.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/design/beam_design.h"

namespace virmon {

using M = model::BmcRecord;

BeamMomentMultipliers ReadBeamMomentMultipliers(std::int32_t j) {
    BeamMomentMultipliers f;
    // Each early return hands back factors of 1, which leave the moments they multiply unchanged.
    if (model::AnalysisMode() != 0 || model::Model.SlabBeamCount < 1 || j < 1 ||
        !rt::Files.IsOpen(model::BmcFileNo))
        return f;
    M bmc;
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::BmcFileNo, M::Size);
    if (!held.empty()) {
        // Records count from 1, so beam 3 starts at byte 2 * M::Size; a record reaching past the
        // held bytes is not copied.
        const std::size_t at = static_cast<std::size_t>(j - 1) * M::Size;
        if (at + M::Size <= held.size()) std::copy_n(held.begin() + static_cast<std::ptrdiff_t>(at), M::Size, bmc.data());
    } else {
        rt::Get(model::BmcFileNo, j, bmc);
    }
    if (bmc.Get(M::StripDataFlag) == 1) {
        f.Start = bmc.Get(M::ColumnStripRatioLeft);
        f.Span = bmc.Get(M::ColumnStripRatioSpan);
        f.End = bmc.Get(M::ColumnStripRatioRight);
    }
    return f;
}

void ReadHeldMomentMultipliers() {
    // Called only so that the copy is held; the bytes returned are not needed here.
    if (rt::Files.IsOpen(model::BmcFileNo)) (void)rt::HeldRecordBytes(model::BmcFileNo, M::Size);
}

}  // namespace virmon
