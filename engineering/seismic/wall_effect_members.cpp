/*
 * Reads the member records one by one into a reused record and counts those for which
 * WallEffectGoverns holds. A member adds at most one to the count, however many of its arrays
 * grow.
 */
#include "engineering/seismic/wall_effect_members.h"

#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
}  // namespace

long long BeamsWithLargerWallEffect(long long beams) {
    // A beam file that is not open counts as no beams, without raising an error.
    if (!rt::Files.IsOpen(model::BeamFileNo)) return 0;
    const model::CaseArray arrays[4] = {B::LeftMoment, B::RightMoment, B::LeftShear, B::RightShear};
    long long grown = 0;
    B r;
    for (long long j = 1; j <= beams; ++j) {
        rt::Get(model::BeamFileNo, j, r);
        // The test needs the record's own field, so the record is read before it can be skipped.
        if (r.Get(B::PanelRecord) > 0) continue;
        if (WallEffectGoverns(r, arrays)) ++grown;
    }
    return grown;
}

long long ColumnsWithLargerWallEffect(long long columns, long long panels) {
    const model::CaseArray arrays[7] = {V::AxialForce,    V::TopMomentX, V::BottomMomentX, V::TopMomentY,
                                        V::BottomMomentY, V::ShearX,     V::ShearY};
    long long grown = 0;
    V r;
    const long long counts[2] = {columns, panels};
    const int files[2] = {model::ColumnFileNo, model::PanelFileNo};
    for (int f = 0; f < 2; ++f) {
        // Skips only the closed file; the other one still adds its members to the shared count.
        if (!rt::Files.IsOpen(files[f])) continue;
        for (long long j = 1; j <= counts[f]; ++j) {
            rt::Get(files[f], j, r);
            if (WallEffectGoverns(r, arrays)) ++grown;
        }
    }
    return grown;
}

}  // namespace engineering
