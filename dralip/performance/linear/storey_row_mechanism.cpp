/*
 * Turns the results of the balanced moment chapter into inputs for
 * engineering::StoreyRowMechanism. StoreyMechanismTablesOf gathers the row blocks and the beam
 * sums at the column tops once, and PrintedStoreyRowMechanism then evaluates any row from them.
 * The beam sums are copies, so the tables must be built after the balancing and again whenever it
 * is repeated.
 */
#include "dralip/performance/linear/storey_row_mechanism.h"

#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"

namespace dralip::linear {

StoreyMechanismTables StoreyMechanismTablesOf(std::span<const model::VerticalMemberRecord> columns) {
    using V = model::VerticalMemberRecord;
    StoreyMechanismTables t;
    t.Rows = engineering::StoreyRowBlocksOf(model::SeismicResults, model::DiaphragmBlocks);
    const JointSums& J = *LinearCapacity.Joints;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        const std::int32_t top = columns[c].Get(V::TopJoint);
        // A column whose top joint has no entry in the joint sums is left out. Positions in
        // t.Columns therefore need not match the column numbers.
        if (top < 0 || top > MaxJoints) continue;
        engineering::ColumnTopBeams column;
        column.Row = columns[c].Get(V::DiaphragmRow);
        for (std::size_t k = 0; k <= 4; ++k) column.Beam[k] = J.Beam[top][k];
        t.Columns.push_back(column);
    }
    return t;
}

engineering::StoreyMechanism PrintedStoreyRowMechanism(const StoreyMechanismTables& tables, std::int32_t block,
                                                       std::int32_t base) {
    const BalancedMomentResults& r = BalancedMoments;
    const model::ProjectModel& m = model::Model;
    // The base level differs by direction: X takes SeismicLoadLevel and Y takes Setting7_6.
    const engineering::StoreyMechanismInputs in{
        .Level = tables.Rows.Level, .Block = tables.Rows.Block, .ForceX = r.StoreyForceX, .ForceY = r.StoreyForceY,
        .BaseLevelX = m.SeismicLoadLevel, .BaseLevelY = m.Setting7_6, .ColumnSums = r.StoreyColumnCapacitySum,
        .SoftX = r.StoreyShearCapacityX, .SoftY = r.StoreyShearCapacityY, .Columns = tables.Columns};
    return engineering::StoreyRowMechanism(in, block, base, engineering::PrintedRowMechanismLimit);
}

}  // namespace dralip::linear
