#pragma once
// The tie requirement's asks the tie tests make on every demo column
// (records through the real readers): each rectangular column that is not
// a wall, with its own tie area demand and 0 and 0.02, its spacings as
// designed and with either or both cleared, and both buffers (the second,
// 1, first), each ask with the column answers kept or worked out.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run_kept.h"

namespace virmon::test {

// `ask(column, member, rebar, selector, ratio, cleared)` for every case.
template <class Ask>
void ForEachTieAsk(bool keeping, Ask&& ask) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const std::int32_t count = std::min<std::int32_t>(model::Model.ColumnCount, 15000);
    const long long records = rt::LOF(model::VerticalRebarFileNo) / static_cast<long long>(VR::Size);
    for (std::int32_t c = 1; c <= count && c <= records; ++c) {
        const model::ColumnEntry& e = model::Model.ColumnTable[c];
        if (e.Number == 0 || e.SizeX <= 0 || e.SizeY <= 0) continue;
        VM m;
        VR designed;
        rt::Get(model::ColumnFileNo, c, m);
        rt::Get(model::VerticalRebarFileNo, c, designed);
        if (WallDirectionCode(m) != 0) continue;
        for (const float ratio : {m.Get(VM::TieAreaDemand), 0.0f, 0.02f}) {
            m.Set(VM::TieAreaDemand, ratio);
            for (int cleared = 0; cleared < 4; ++cleared) {
                VR rec = designed;
                if (cleared & 1) rec.Set(VR::TieSpacingConfined, std::int16_t{0});
                if (cleared & 2) rec.Set(VR::TieSpacing, std::int16_t{0});
                for (const int selector : {1, 0}) {
                    std::optional<KeptColumnAnswers> kept;
                    if (keeping) kept.emplace();
                    ask(c, static_cast<const VM&>(m), static_cast<const VR&>(rec), selector, ratio, cleared);
                }
            }
        }
    }
}

}  // namespace virmon::test
