#pragma once
// The working state of the printed quantity take-off chapter: the storey
// accumulators of formwork, concrete, filler and steel, the recorded bar
// items, the text cells of the rebar tables, the foundation rows, the wall
// quantity slots and the tables that pass values between the sections of one
// storey. Reset at every print of the chapter; read afterwards by the
// building summaries and the spreadsheet export.
//
// Tests reset the state with `Quantity = QuantityChapterState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace dralip::quantity {

inline constexpr long QuantityStoreyLimit = 99;

// Member kinds of the storey tables and of the recorded items.
enum QuantityKind : std::uint8_t { KindSlab = 1, KindBeam = 2, KindColumn = 3, KindPanel = 4, KindMatBar = 5 };

// One recorded bar group.
struct RebarItem {
    std::uint8_t Kind = 0;        // 1 slab, 2 beam, 3 column, 4 panel, 5 extra mat bar
    std::int32_t Member = 0;      // record number of the member
    std::int16_t Diameter = 0;    // mm
    std::int16_t Count = 0;
    std::int16_t Length = 0;      // cm, hooks not included
    std::uint8_t BarType = 0;     // the bar row's code
};

// A foundation row: the member code (kind × 1000 + table index) and its text.
struct FoundationRow {
    std::int32_t Member = 0;
    std::string Text;
};

struct QuantityChapterState {
    using StoreyRow = rt::Table<double, 0, QuantityStoreyLimit>;
    using SlotRow = rt::Table<double, 0, 15>;
    rt::Table<StoreyRow, 1, 3> StoreyFormworkArea;    // m²
    rt::Table<StoreyRow, 1, 3> StoreyConcreteVolume;  // m³
    StoreyRow StoreyRibbedFillVolume;                 // m³
    rt::Table<rt::Table<SlotRow, 0, QuantityStoreyLimit>, 1, 3> StoreyRebarWeight;  // kg
    SlotRow FoundationRebarWeight;                    // kg
    // 1-based: entry 0 unused; RebarItemCount records in use.
    std::vector<RebarItem> RebarItemList;
    std::int32_t RebarItemCount = 0;
    std::int32_t RebarItemKind = 0;
    std::int32_t RebarItemMember = 0;
    std::vector<FoundationRow> FoundationFormworkRows;
    std::vector<FoundationRow> FoundationRebarRows;
    rt::Table<std::string, 0, 5000> RebarCellList;
    std::int32_t RebarCellCount = 0;
    // Slots 1..10 wall kinds (row 0 the thickness in cm), slot 11 plaster (m²).
    rt::Table<rt::Table<float, 0, QuantityStoreyLimit + 1>, 0, 11> StoreyWallQuantity;  // rows to the roof
    std::int32_t DominantSlabFillKind = 0;
    // The foundation member being collected (kind × 1000 + table index).
    std::int32_t CurrentFoundationMember = 0;
    // The ".THE" record count of the chapter run and the lowest foundation
    // level (m), both set by the foundation collection.
    std::int32_t FoundationRecordCount = 0;
    double LowestFoundationLevel = 0;
    // The mat foundation of the soil file: concrete (m³), formwork (m²) and
    // steel by slot (kg), filled by the foundation collection.
    double MatConcreteVolume = 0;
    double MatFormworkArea = 0;
    SlotRow MatRebarWeight;

    // Tables of one chapter run, shared between the sections of a storey.
    rt::Table<float, 0, 15000> ColumnBeamJointArea;   // m², by column number
    rt::Table<float, 0, 1111> DiaphragmColumnArea;    // m²
    rt::Table<float, 0, 1111> DiaphragmWallArea;      // m²
};

extern QuantityChapterState Quantity;

// The foundation totals of one chapter run.
struct FoundationTotals {
    double Concrete = 0;    // m³
    double Formwork = 0;    // m²
    double Excavation = 0;  // m³
};

}  // namespace dralip::quantity
