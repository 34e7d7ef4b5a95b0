/*
 * Gathers the storey tables and the rows of the beams of material 0 once, then works out a storey
 * row's mechanism on request. The constructor keeps what comes from the member files, while Row
 * reads the seismic results and BalancedMoments at each call. The balanced moment results
 * therefore have to be filled before Row is called.
 */
#include "dralip/performance/linear/existing_storey_capacity.h"

#include <algorithm>

#include "dralip/performance/linear/balanced_moment_performance.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

namespace {

std::vector<model::VerticalMemberRecord> ColumnRecords() {
    // One element more than there are columns, so that the index is the record number: 12 columns
    // give 13 elements, with element 0 unused. A negative total counts as 0.
    std::vector<model::VerticalMemberRecord> columns(static_cast<std::size_t>(std::max(model::Model.ColumnTotal, 0)) + 1);
    for (std::size_t c = 1; c < columns.size(); ++c) rt::Get(model::ColumnFileNo, static_cast<long>(c), columns[c]);
    return columns;
}

}  // namespace

ExistingStoreyCapacity::ExistingStoreyCapacity() : tables_(StoreyMechanismTablesOf(ColumnRecords())) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B r;
        rt::Get(model::BeamFileNo, b, r);
        // Each beam of material 0 adds an entry, so a row with three such beams appears three
        // times.
        if (m.BeamTable[b].MaterialNumber == 0) newBeamRows_.push_back(r.Get(B::DiaphragmRowA));
    }
}

engineering::StoreyMechanism ExistingStoreyCapacity::Row(std::int32_t block, std::int32_t s, std::int32_t t) const {
    const model::ProjectModel& m = model::Model;
    const BalancedMomentResults& bal = BalancedMoments;
    // The forces above the base (the single precision storey forces) and
    // their lever arm.
    const engineering::StoreyLoads loads = engineering::StoreyRowLoads(
        engineering::SeismicStoreyLoadInputs(tables_.Rows, model::SeismicResults, m.SeismicLoadLevel, m.Setting7_6),
        block, t);
    const engineering::ExistingStoreyInputs in{.Block = tables_.Rows.Block, .Columns = tables_.Columns,
                                               .NewBeamRows = newBeamRows_, .ColumnSums = bal.StoreyOwnMaterialCapacitySum,
                                               .SoftX = bal.StoreyShearCapacityX, .SoftY = bal.StoreyShearCapacityY};
    return engineering::ExistingStoreyMechanism(in, loads, block, s);
}

}  // namespace dralip::linear
