#pragma once
// The tables of the quantity take-off: concrete, formwork and fill volumes
// per member kind and storey, wall areas by thickness class, the steel
// weights by member kind, storey and bar diameter slot and those of the
// foundations, and the foundation and excavation totals. Cleared at the
// start of every take-off run and read by the report writer.
//
// Tests reset the state with `Quantities = QuantityState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

// Highest storey row of the per-storey tables (storeys 0..100; the wall
// areas keep one row more for the roof).
inline constexpr long QuantityStoreyLimit = 100;

struct QuantityState {
    // [kind 1 slab, 2 beam, 3 column][storey 0..100], m³ and m².
    rt::Table<rt::Table<double, 0, QuantityStoreyLimit>, 0, 3> ConcreteQty;
    rt::Table<rt::Table<double, 0, QuantityStoreyLimit>, 0, 3> FormworkQty;
    rt::Table<double, 0, QuantityStoreyLimit> FillQty;  // m³ of fill blocks
    // [kind 1..3][storey][diameter slot 0..15], kg; slot 0 welded mesh.
    rt::Table<rt::Table<rt::Table<double, 0, 15>, 0, QuantityStoreyLimit>, 0, 3> BarWeightTable;
    rt::Table<double, 0, 15> FoundationBarWeights;  // kg by slot
    // Rows 1..10 wall thickness classes (element 0 the class thickness in
    // cm), row 11 plaster; elements 1..storey count + 1 (the last the roof).
    rt::Table<rt::Table<double, 0, QuantityStoreyLimit + 1>, 0, 11> WallAreaQty;
    double FoundationConcrete = 0;   // m³
    double FoundationFormwork = 0;   // m²
    double Excavation = 0;           // m³
    float TotalSlabPlanArea = 0;     // m², slabs above storey 0
    std::int32_t FillKindCounts[5] = {0, 0, 0, 0, 0};
    std::int32_t FrequentFillKind = 0;
    double LastBarWeight = 0;        // kg, of the last member bar set
    // The web length (cm) between the end zones of the last wall-like
    // column measured, for the welded-mesh face bars of such columns.
    double FaceLength = 0;
    std::int32_t QuantityViewFlag = 0;
    // The lowest foundation bottom (m, never above 0) of the last run.
    double LowestFoundationLevel = 0;
};

extern QuantityState Quantities;

// Clears every table and total before a run.
void ClearQuantityTables();

}  // namespace virmon
