/*
 * Gathers the input of the block base search from the loaded project's global state and its member
 * files. One function copies the row and storey tables into plain vectors; the other reads column
 * and panel records into one list. The first leaves BaseLevel, KeepBaseLevel and Members at their
 * defaults, so its caller fills them before the search runs.
 */
#include <algorithm>

#include "common/helpers/number_text.h"
#include "engineering/seismic/block_bases.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace engineering {

BlockBaseInputs BlockBaseRowsOfProject() {
    const model::SeismicResultsState& s = model::SeismicResults;
    BlockBaseInputs in;
    in.RowTableCount = std::clamp<int32_t>(common::NumberText.SeismicStoreyCount, 0, model::MaxDiaphragmRows);
    in.AnalysisRowCount = std::clamp<int32_t>(s.DiaphragmCount, 0, model::MaxDiaphragmRows);
    // Sized by the larger count plus the unused row 0, so either count can index every vector.
    // With counts of 12 and 10 the vectors hold 13 entries, rows 0 to 12.
    const std::size_t rows = static_cast<std::size_t>(std::max(in.RowTableCount, in.AnalysisRowCount)) + 1;
    in.RowStorey.assign(rows, 0);
    in.RowBlock.assign(rows, 0);
    in.RowAbove.assign(rows, 0);
    in.RowLevel.assign(rows, 0.0);
    for (std::size_t d = 0; d < rows; ++d) {
        const int r = static_cast<int>(d);
        in.RowStorey[d] = s.DiaphragmStorey[r];
        // A negative block number becomes 0, the value for no block.
        in.RowBlock[d] = std::max(0, model::DiaphragmBlocks.BlockOf[r]);
        in.RowAbove[d] = s.DiaphragmLinkB[r];
        in.RowLevel[d] = s.DiaphragmLevel[r];
    }
    // Row 0 is no analysis row (its block entry holds the main storey).
    in.RowBlock[0] = 0;
    in.RowLevel[0] = 0;
    in.StoreyCount = model::Model.StoreyCount;
    in.StoreyLevel.assign(101, 0.0f);
    // Storeys 0 to 99 are copied; entry 100 keeps the 0 it was assigned.
    for (int st = 0; st <= 99; ++st) in.StoreyLevel[static_cast<std::size_t>(st)] = model::Model.StoreyTable[st].Level;
    in.BlockCount = model::DiaphragmBlocks.BlockCount;
    in.BlockMode = model::BlockModeOfRows();
    return in;
}

std::vector<BaseRowMember> BaseRowMembersOfFiles(int columnFile, long columns, int panelFile, long panels) {
    using VM = model::VerticalMemberRecord;
    std::vector<BaseRowMember> members;
    const auto add = [&](int file, long count, bool column) {
        if (!rt::Files.IsOpen(file)) return;
        VM rec;
        for (long j = 1; j <= count; ++j) {
            rt::Get(file, j, rec);
            members.push_back({rec.Get(VM::DiaphragmRow), rec.Get(VM::SecondDiaphragmRow), rec.Get(VM::BottomStorey), column});
        }
    };
    // Columns go in before panels because the search keeps the first member that claims a row or
    // block, so this order affects its result.
    add(columnFile, columns, true);
    add(panelFile, panels, false);
    return members;
}

}  // namespace engineering
