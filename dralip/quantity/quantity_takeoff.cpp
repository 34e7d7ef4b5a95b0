/*
 * Prints the take-off in a fixed order around one shared state, Quantity. The state is cleared
 * first, the foundation and storey sections follow, and the building summaries and the spreadsheet
 * export come last because they read what the sections gathered. The storeys are walked twice, so
 * the formwork tables of the whole building precede the first storey rebar table.
 */
#include "dralip/quantity/quantity_takeoff.h"

#include <algorithm>

#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/page_header.h"
#include "dralip/office_export/rebar_quantity_export.h"
#include "dralip/quantity/beam_quantity_tables.h"
#include "dralip/quantity/building_summaries.h"
#include "dralip/quantity/column_quantity_tables.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "dralip/quantity/storey_member_order.h"
#include "dralip/quantity/wall_quantity_table.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"

namespace dralip::quantity {

QuantityChapterState Quantity;

namespace {

void ResetChapterState() {
    QuantityChapterState& q = Quantity;
    // Every value of the last print goes, the work values with the tables.
    q = QuantityChapterState{};
    // The cleared state has an empty list, so the entries are made after it: 50000 records plus
    // the unused entry 0.
    q.RebarItemList.assign(50001, RebarItem{});
    // The mat of the soil file's trailer: formwork, concrete, then the
    // steel of the diameter slots 1..15.
    const auto& mat = model::ResultFiles.RaftQuantityTable;
    q.MatFormworkArea = mat[1];
    q.MatConcreteVolume = mat[2];
    // Table entry 3 goes to slot 1 and entry 17 to slot 15; slot 0 keeps the zero of the reset.
    for (int s = 1; s <= 15; ++s) q.MatRebarWeight[s] = mat[s + 2];
    // The slab group index outlives a print and is rebuilt on first use after its reset; without
    // that it would still describe the slabs of the last run.
    ResetStoreyMemberOrder();
    ResetFramingIndex();
    ResetSlabGroupIndex();
    ResetWallOpenings();
}

}  // namespace

std::int32_t DominantSlabFill() {
    const auto& m = model::Model;
    std::int32_t counts[5] = {0, 0, 0, 0, 0};
    const std::int32_t n = std::min<std::int32_t>(m.FloorCount, decltype(m.FloorTable)::Upper);
    if (n <= 0) return 0;
    for (std::int32_t e = 1; e <= n; ++e) {
        const model::FloorEntry& f = m.FloorTable[e];
        int kind = 0;
        if (f.V7 > 0 && f.V8 > 0) {
            // V13 = 250 gives kind 2; 520 gives 5 and falls back to 0. V25 = 2 overrides this with
            // 4, but a slab without positive V7 and V8 stays in kind 0 whatever V25 holds.
            kind = static_cast<int>(rt::Int(f.V13 / 100.0));
            if (kind > 4 || kind < 0) kind = 0;
            if (f.V25 == 2) kind = 4;
        }
        ++counts[kind];
    }
    int best = 0;
    // The strict comparison keeps the lower kind: counts 3, 5, 5, 0, 0 give 1.
    for (int k = 1; k <= 4; ++k)
        if (counts[k] > counts[best]) best = k;
    return best;
}

void PrintQuantityTakeOff() {
    ResetChapterState();
    PrintPageHeader(0);
    FoundationTotals foundation;
    CollectFoundationRebar(foundation.Concrete, foundation.Formwork, foundation.Excavation);
    // The mat is added after the collection has filled the totals, and only when there are no raft
    // records.
    if (Quantity.MatConcreteVolume > 0 && model::ResultFiles.RaftRecordCount == 0) {
        foundation.Concrete += Quantity.MatConcreteVolume;
        foundation.Formwork += Quantity.MatFormworkArea;
    }
    PrintFoundationFormworkTable();
    RecordExtraMatBars();
    PrintFoundationRebarTable();
    Quantity.DominantSlabFillKind = DominantSlabFill();
    const std::int32_t storeys = std::min<std::int32_t>(model::Model.StoreyCount, QuantityStoreyLimit);
    const bool beams = model::Model.BeamTotal > 0;
    for (std::int32_t st = 1; st <= storeys; ++st) {
        PrintSlabFormworkConcrete(st);
        if (beams) PrintBeamFormworkTable(st);
        PrintColumnFormworkTable(st);
    }
    for (std::int32_t st = 1; st <= storeys; ++st) {
        PrintSlabRebarTable(st);
        if (beams) PrintBeamRebarTable(st);
        PrintColumnRebarTable(st);
    }
    PrintConcreteSummary(foundation);
    PrintBuildingWallQuantity();
    PrintRebarSummary();
    PrintAreaRatioTable();
    office_export::ExportRebarQuantitiesToSpreadsheet();
}

void RegisterQuantityChapter() {
    RegisterChapter("PrintQuantityTakeOff", [](double) { PrintQuantityTakeOff(); });
}

}  // namespace dralip::quantity
