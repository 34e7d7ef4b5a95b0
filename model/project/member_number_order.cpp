/*
 * Builds a key array indexed by table or record number, with slot 0 left at 0, and returns what
 * common::ExchangeOrder makes of it. Column keys come from the model in memory, panel keys through
 * the file behind PanelFileNo, which must be open by then.
 */
#include "model/project/member_number_order.h"

#include <algorithm>

#include "common/helpers/exchange_order.h"

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace model {


std::vector<std::int32_t> ColumnsByNumber() {
    const ProjectModel& m = Model;
    std::vector<std::int32_t> key(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1, 0);
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) key[static_cast<std::size_t>(c)] = m.ColumnTable[c].Number;
    return common::ExchangeOrder(key);
}

std::vector<std::int32_t> PanelsByBeamNumber(std::int32_t count) {
    const ProjectModel& m = Model;
    std::vector<std::int32_t> key(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
    VerticalMemberRecord r;
    for (std::int32_t h = 1; h <= count; ++h) {
        rt::Get(PanelFileNo, h, r);
        const std::int32_t l = r.Get(VerticalMemberRecord::PanelLink);
        // A link outside 1..BeamTotal gets key 0, so the beam table is not read with it.
        key[static_cast<std::size_t>(h)] = l >= 1 && l <= m.BeamTotal ? m.BeamTable[l].Number : 0;
    }
    return common::ExchangeOrder(key);
}

}  // namespace model
