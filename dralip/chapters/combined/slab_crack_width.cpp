/*
 * Finds how each span of a slab is supported and, for solid slabs, passes the span bars on to the
 * engineering crack width calculation. The edge members of the result record become end condition
 * codes, and these decide which directions take part. Ribbed, joist and stair slabs leave early
 * with 0. Records come through a reader function, so a caller can supply its own neighbours; the
 * default reads the open result file.
 */
#include "dralip/chapters/combined/slab_crack_width.h"

#include "common/helpers/materials_state.h"
#include "dralip/chapters/fea/stair_model.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "engineering/design/slab_crack_width.h"
#include "engineering/design/slab_support_case.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::combined {

SlabCrackSettingValues SlabCrackSettings;

using model::SlabDesignRecord;
using model::SlabResultRecord;

// A closed file or a slab number below 1 gives a default record, not an error.
model::SlabResultRecord ReadSlabResult(std::int32_t slab) {
    SlabResultRecord r;
    if (slab >= 1 && rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, r);
    return r;
}

namespace {

// Leaves out 3 and 4, which have a free end, and 6, the unclassified case.
bool Supported(std::int16_t code) { return code == 0 || code == 1 || code == 2 || code == 5; }

}  // namespace

void SlabEndConditions(std::int32_t slab, const SlabResultRecord& flo, const SlabDesignRecord& dmx, std::int16_t& xCode,
                       std::int16_t& yCode, const SlabResultReader& neighbour) {
    // Edges count from 1 to 4; index 0 is unused.
    std::int32_t member[5] = {};
    const model::ProjectModel& M = model::Model;
    for (int k = 1; k <= 4; ++k) {
        member[k] = flo.Get(SlabResultRecord::EdgeSupportMember(k));
        if (member[k] != 0) continue;
        const std::int32_t across = flo.Get(SlabResultRecord::EdgeNeighbourSlab(k));
        // Both numbers are checked against the table before it is indexed. Equal Number values
        // mark two parts of one slab, whose common edge is no real end. The search goes one slab
        // across only: if that part has no member on the edge either, the edge stays at 0.
        if (across > 0 && across <= 15001 && slab >= 1 && slab <= 15001 && M.FloorTable[across].Number == M.FloorTable[slab].Number)
            member[k] = neighbour(across).Get(SlabResultRecord::EdgeSupportMember(k));
    }
    const engineering::SlabSupportCases cases = engineering::SlabSupportCasesOf(dmx, member);
    xCode = static_cast<std::int16_t>(cases.X);
    yCode = static_cast<std::int16_t>(cases.Y);
}

// A grouped slab with members on all four edges falls through to its own kind, like a slab outside
// any group.
std::int32_t StairSlabCode(std::int32_t slab, const SlabResultRecord& flo) {
    // A slab of a stair group with an edge on no member: the support mode
    // the grouping found for the group, plus 1.
    if (fea::Stairs.GroupOf(slab) > 0) {
        bool openEdge = false;
        for (int k = 1; k <= 4; ++k) openEdge = openEdge || flo.Get(SlabResultRecord::EdgeSupportMember(k)) == 0;
        // The table of kinds may be shorter than the slab number, hence the size check before
        // indexing.
        if (openEdge && static_cast<std::size_t>(slab) < fea::Stairs.SlabGroupKind.size())
            return fea::Stairs.SlabGroupKind[static_cast<std::size_t>(slab)] + 1;
    }
    const int kind = slab_beam::SlabKindCode(slab);
    return kind == 1 ? 1 : kind == 3 ? 3 : 0;
}

std::int32_t StairSlabCode(std::int32_t slab) { return StairSlabCode(slab, ReadSlabResult(slab)); }

float SlabCrackWidth(std::int32_t slab, const SlabResultRecord& flo, const SlabDesignRecord& dmx, const SlabResultReader& neighbour) {
    if (!(slab_beam::Services.CrackWidthLimit > 0) || slab < 1 || slab > 15001) return 0;
    if (slab_beam::SlabRibSpacing(slab) > 0) return 0;
    // Both start at 6, which counts as unsupported, until the end conditions are known.
    std::int16_t x = 6, y = 6;
    SlabEndConditions(slab, flo, dmx, x, y, neighbour);
    // One supported direction is enough to continue; the flags passed below keep the other one
    // out.
    if (!Supported(x) && !Supported(y)) return 0;
    if (slab_beam::IsJoistSlab(slab) || StairSlabCode(slab, flo) > 0) return 0;
    const common::MaterialState& m = common::Materials;
    // The slab steel class, as the slab chapters' working classes take it.
    const std::int32_t floor = model::Model.FloorSteelClass;
    // A class outside 0 to 10 falls back to class 0, which keeps the index within the strengths.
    const std::int32_t steel = floor >= 0 && floor <= 10 ? floor : 0;
    const engineering::SlabCrackMaterial material{SlabCrackSettings.SlabClearCover, m.SteelClassStrength[steel],
                                                  m.SteelMaterialFactor};
    return engineering::SlabSpanCrackWidth(dmx, Supported(x), Supported(y), material, engineering::PrinterSlabCrackRules);
}

// Without an open design file the calculation runs on a default record.
float SlabCrackWidth(std::int32_t slab) {
    SlabDesignRecord dmx;
    if (slab >= 1 && rt::Files.IsOpen(model::SlabDesignFileNo)) rt::Get(model::SlabDesignFileNo, slab, dmx);
    return SlabCrackWidth(slab, ReadSlabResult(slab), dmx);
}

}  // namespace dralip::combined
