#include "dralip/performance/linear/existing_storey_capacity.h"

#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;

std::int32_t BlockOf(std::int32_t row) {
    return model::DiaphragmBlocks.BlockOf.InRange(row) ? model::DiaphragmBlocks.BlockOf[row] : 0;
}

}  // namespace

ExistingStoreyCapacity::ExistingStoreyCapacity(std::int32_t rows)
    : rows_(rows), rowTable_(engineering::StoreyRowBlocksOf(model::SeismicResults, model::DiaphragmBlocks)) {
    const model::ProjectModel& m = model::Model;
    const JointSums& J = *LinearCapacity.Joints;
    const std::size_t n = static_cast<std::size_t>(rows_) + 1;
    plain_.assign(n, {});
    coded_.assign(n, {});
    plainBeamRow_.assign(n, false);
    // The balanced beam sums of each column's top joint, by the column's
    // row; coded columns apart.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        const std::int32_t j = r.Get(VM::TopJoint), row = r.Get(VM::DiaphragmRow);
        if (j < 0 || j > MaxJoints || row < 0 || row > rows_) continue;
        const bool coded = static_cast<std::int32_t>(J.Beam[j][0] / 100) != 0;
        Sums& s = coded ? coded_[static_cast<std::size_t>(row)] : plain_[static_cast<std::size_t>(row)];
        for (std::size_t k = 1; k <= 4; ++k) s[k] += J.Beam[j][k];
    }
    // The rows that hold a beam of the project's own material, the further
    // line members after the project's beams among them.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        const std::int32_t row = r.Get(B::DiaphragmRowA);
        if (row >= 0 && row <= rows_ && m.BeamTable[b].MaterialNumber == 0) plainBeamRow_[static_cast<std::size_t>(row)] = true;
    }
}

engineering::StoreyMechanism ExistingStoreyCapacity::Row(std::int32_t block, std::int32_t s, std::int32_t t) const {
    const model::ProjectModel& m = model::Model;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const BalancedMomentResults& bal = BalancedMoments;
    // The forces above the base (the single precision storey forces) and
    // their lever arm.
    const engineering::StoreyLoads loads = engineering::StoreyRowLoads(
        engineering::SeismicStoreyLoadInputs(rowTable_, sr, m.SeismicLoadLevel, m.Setting7_6), block, t);
    // The beam moments of the joints above.
    Sums plain{}, coded{};
    for (std::int32_t r = 1; r <= rows_; ++r) {
        if (BlockOf(r) != block) continue;
        const Sums& p = plain_[static_cast<std::size_t>(r)];
        const Sums& c = coded_[static_cast<std::size_t>(r)];
        if (r >= loads.FirstX) plain[1] += p[1], plain[2] += p[2], coded[1] += c[1], coded[2] += c[2];
        if (r >= loads.FirstY) plain[3] += p[3], plain[4] += p[4], coded[3] += c[3], coded[4] += c[4];
    }
    if (s >= 0 && s <= rows_ && !plainBeamRow_[static_cast<std::size_t>(s)])
        for (std::size_t k = 1; k <= 4; ++k) plain[k] += coded[k];
    // The existing building: the capacity sums of the members of their own
    // (existing) material, held at the storey's shear limit.
    return engineering::StoreyLoadsMechanism(loads, plain, bal.StoreyOwnMaterialCapacitySum, bal.StoreyShearCapacityX,
                                             bal.StoreyShearCapacityY, engineering::SinglePrecisionMechanismLimit);
}

}  // namespace dralip::linear
