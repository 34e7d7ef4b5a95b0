#include "virmon/rebar_edit/column_size_edit.h"

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/columns/column_line.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

std::int32_t ColumnSectionType(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    if (column < 1 || column > 15001) return 0;
    const long div = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const long p = m.ColumnTable[column].Number % div;
    return p >= 1 && p <= 10001 ? m.NodeTable[p].Kind : 0;
}

bool TakeTypedColumnSize(std::int32_t column, int box, const std::string& text) {
    if (column < 1 || column > 15001) return false;
    const std::int32_t type = ColumnSectionType(column);
    // A polygon section (kind 3 and above) takes no typed size; a circular
    // one takes its second size as a ring's inner diameter.
    if (type >= 3) return false;
    model::ColumnEntry& c = model::Model.ColumnTable[column];
    std::int16_t& size = box == 2 ? c.SizeY : c.SizeX;
    const std::int16_t typed = TypedColumnSize(text, size);
    if (typed == size) return false;
    size = typed;
    return true;
}

std::vector<std::int32_t> PropagateColumnSize(const std::vector<std::int32_t>& stack, std::size_t index,
                                              const std::function<void(std::int32_t)>& redesign) {
    if (index >= stack.size()) return {};
    const auto again = [&](std::int32_t k) {
        if (redesign) redesign(k);
        else RedesignColumn(k, 2);
    };
    const std::int32_t c = stack[index];
    again(c);
    model::SaveState.ProjectModified = 1;
    MainState.PlanRedrawFlag = 1;
    std::vector<std::int32_t> changedColumns;
    const std::int32_t type = ColumnSectionType(c);
    if (c < 1 || c > 15001 || type >= 3) return changedColumns;
    const model::ColumnEntry edited = model::Model.ColumnTable[c];
    // The rest of the window's list follows the column's new size: the
    // entries above (before it) take no larger, those below no smaller
    // sizes. The list may hold columns of other plan positions reached
    // through the links above and below; each entry's own section decides.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (i == index) continue;
        const std::int32_t k = stack[i];
        if (k < 1 || k > 15001) continue;
        const std::int32_t own = ColumnSectionType(k);
        if (own >= 3) continue;
        model::ColumnEntry& e = model::Model.ColumnTable[k];
        const bool above = i < index;
        bool changed = false;
        const auto follow = [&](std::int16_t& size, std::int16_t target) {
            if ((above && size > target) || (!above && size < target)) {
                size = target;
                changed = true;
            }
        };
        follow(e.SizeX, edited.SizeX);
        if (type == 1 && own == 1) follow(e.SizeY, edited.SizeY);
        if (!changed) continue;
        common::SetElementMaterial(e.MaterialNumber);
        again(k);
        changedColumns.push_back(k);
        model::SaveState.DuctilityRecheckFlag = 1;
    }
    return changedColumns;
}

}  // namespace virmon
