#include "virmon/building/finite_beam_names.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

namespace {

using B = model::BeamRecord;

constexpr int MaxPasses = 5;

std::int32_t Divisor() {
    const double d = model::Model.BeamDivisor;
    return d >= 1 ? static_cast<std::int32_t>(d) : 100;
}

bool IsPanelRow(std::int32_t row) { return model::Model.BeamTable[row].V15 != 0; }

// The first number of the segment's storey that no row holds (by the new
// numbers), as a member number; 0 when every number of the storey is taken.
// Numbers within a storey stay below the storey divisor (and at most 1000),
// so that a new number never falls into the next storey's range.
std::int32_t FreeNumber(std::int32_t storey, const std::vector<std::int32_t>& numbers, std::int32_t rows) {
    const std::int32_t divisor = Divisor();
    const std::int32_t last = std::min<std::int32_t>(1000, divisor - 1);
    std::vector<bool> used(static_cast<std::size_t>(last) + 1, false);
    for (std::int32_t r = 1; r <= rows; ++r) {
        if (numbers[static_cast<std::size_t>(r)] / divisor != storey) continue;
        const std::int32_t n = numbers[static_cast<std::size_t>(r)] - storey * divisor;
        if (n >= 1 && n <= last) used[static_cast<std::size_t>(n)] = true;
    }
    for (std::int32_t n = 1; n <= last; ++n)
        if (!used[static_cast<std::size_t>(n)]) return storey * divisor + n;
    return 0;
}

std::string Letter(std::int32_t row) { return common::ElementLetter(row <= model::Model.BeamCount ? "K" : "M"); }

}  // namespace

std::vector<FeaRenameRow> PanelNamedBeamRenamings() {
    const model::ProjectModel& m = model::Model;
    std::vector<FeaRenameRow> rows;
    const std::int32_t count = m.BeamTotal;
    if (count < 1 || !m.BeamTable.InRange(count) || !rt::Files.IsOpen(model::BeamFileNo)) return rows;
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t r = 1; r <= count; ++r) numbers[static_cast<std::size_t>(r)] = m.BeamTable[r].Number;
    std::vector<bool> listed(static_cast<std::size_t>(count) + 1, false);
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        bool changed = false;
        for (std::int32_t s = 1; s <= count && m.BeamTable[s].Number != 0; ++s) {
            B rec;
            rt::Get(model::BeamFileNo, s, rec);
            const std::int32_t p = rec.Get(B::PreviousSpan);
            // A segment that the joint judgement takes up is left to it.
            const bool judged = p > 0 && rec.Get(B::PanelRecord) == 0 && m.BeamTable[s].FaceOffset == 0;
            if (judged || listed[static_cast<std::size_t>(s)] || IsPanelRow(s)) continue;
            const std::int32_t n = rec.Get(B::NextSpan);
            if (n < 1 || n > count || !IsPanelRow(n)) continue;
            if (numbers[static_cast<std::size_t>(n)] != numbers[static_cast<std::size_t>(s)]) continue;
            const std::int32_t free = FreeNumber(m.BeamTable[s].Number / Divisor(), numbers, count);
            if (free == 0) continue;  // no number of its storey left to give
            numbers[static_cast<std::size_t>(s)] = free;
            const std::string panel = std::to_string(numbers[static_cast<std::size_t>(n)]);
            rows.push_back({Letter(s) + std::to_string(m.BeamTable[s].Number) + "-" + common::ElementLetter("P") + panel +
                                " >> " + Letter(s) + std::to_string(numbers[static_cast<std::size_t>(s)]) + "-P" + panel,
                            s, true});
            listed[static_cast<std::size_t>(s)] = true;
            changed = true;
        }
        if (!changed) break;
    }
    return rows;
}

void CheckFiniteBeamNames() {
    ++BuildingChecks.FiniteBeamNameRuns;
    FeaNameDialog.Rows = PanelNamedBeamRenamings();
    FeaNameDialog.RowTicks.clear();
    FeaNameDialog.RenameConfirmed = 0;
    if (FeaNameDialog.Rows.empty()) return;
    FeaNameDialog.StartMode = Startup.StartMode;
    ShowFeaNameDialog(std::to_string(FeaNameDialog.Rows.size()));
    if (FeaNameDialog.RenameConfirmed != 1) return;
    bool ticked = false;
    for (std::int16_t t : FeaNameDialog.RowTicks) ticked = ticked || t != 0;
    // The renamed beams take effect through a new analysis run.
    if (ticked) common::ShowProgramNotAvailable("VESKA1.EXE");
}

}  // namespace virmon
