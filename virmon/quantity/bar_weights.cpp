/*
 * Turns bar sets into kilograms and adds them to the shared Quantities tables. The three
 * Add...Weight functions differ in smallest diameter, target row and the steel class tested for
 * hooks, then all go through AddBars, which picks the diameter slot. Hooks also depend on
 * common::Materials.CurrentSteelClass, so the element's material has to be set before a call.
 */
#include "virmon/quantity/bar_weights.h"

#include <cmath>
#include <cstdlib>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/quantity/quantity_tables.h"

namespace virmon {

namespace {

float StrengthOfSteelClass(long c) {
    const auto& s = common::Materials.SteelClassStrength;
    // A class outside the table yields 0, which passes the "below 3200" test in AddBars and so
    // counts as plain steel.
    return decltype(common::Materials.SteelClassStrength)::InRange(c) ? s[c] : 0.0f;
}

// The project's slab steel class: its own, else that of beams and columns.
long SlabSteelClass() {
    const long c = model::Model.FloorSteelClass;
    return c > 0 ? c : common::Materials.BeamColumnSteelClass;
}

// Adds one bar set to `row` (slot chosen inside). `hooked` tells whether
// plain-bar hooks may apply, `strengthClass` whose strength is tested.
void AddBars(double& lastWeight, rt::Table<double, 0, 15>& row, double count, double d, double length,
             bool hooksAllowed, long strengthClass, bool mesh) {
    // d is in mm and the hook in m: 10 mm gives 0.08, raised to 0.10, while 16 mm gives 0.128. Ten
    // hooked 10 mm bars of 3 m thus count 32 m at 0.617 kg/m, about 19.7 kg.
    double hook = 0.008 * d;
    if (0.1 > hook) hook = 0.1;
    if (!hooksAllowed) hook = 0;
    double l = length;
    if (StrengthOfSteelClass(strengthClass) < 3200 && common::Materials.CurrentSteelClass < 6) l = length + 2 * hook;
    const float unit = static_cast<float>(d * d / 162.2);
    const float w = static_cast<float>(count * l) * unit;
    lastWeight = w;
    row[mesh ? 0 : QuantityDiameterSlot(d)] += w;
}

rt::Table<double, 0, 15>& KindRow(std::int32_t kind, std::int32_t storey) {
    return Quantities.BarWeightTable[std::abs(kind)][storey];
}

}  // namespace

int QuantityDiameterSlot(double d) {
    const long whole = std::lround(d);
    const auto& index = model::Options.BarDiameterIndex;
    int slot = 0;
    if (decltype(model::Options.BarDiameterIndex)::InRange(whole) && std::fabs(d - whole) < 1e-6) slot = index[whole];
    // Reached by fractional diameters and those without a list entry: 12 mm gives floor(6.5) - 2 =
    // 4, and 40 mm gives 18, held to 15.
    if (slot == 0) slot = static_cast<int>(std::floor((d + 1) / 2)) - 2;
    if (slot < 0) slot = 0;
    if (slot > 15) slot = 15;
    return slot;
}

void AddSlabBarWeight(std::int32_t storey, double count, double d, double length, std::int32_t kind, double code) {
    if (d < 5) return;
    double last = 0;
    AddBars(last, KindRow(kind, storey), count, d, length, code <= 100, SlabSteelClass(), code > 100);
}

void AddMemberBarWeight(std::int32_t storey, double count, double d, double length, std::int32_t kind, double code) {
    // A skipped diameter returns before LastBarWeight is written, which then still holds the
    // previous set's weight.
    if (d < 4) return;
    AddBars(Quantities.LastBarWeight, KindRow(kind, storey), count, d, length, code <= 100 && kind >= 0,
            common::Materials.CurrentSteelClass, code > 100);
}

void AddFoundationBarWeight(double count, double d, double length) {
    if (d < 6) return;
    double last = 0;
    AddBars(last, Quantities.FoundationBarWeights, count, d, length, true,
            common::Materials.CurrentFoundationSteelClass, false);
}

std::string AmountText(double value, int width) {
    std::string t = common::FormatNum(value, "###,###,###,###.00");
    // Padding first guarantees at least `width` characters, so the subtraction below cannot wrap.
    // At width 6, "1.234.50" becomes "234.50".
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<std::size_t>(width) - t.size(), ' ');
    return t.substr(t.size() - static_cast<std::size_t>(width));
}

}  // namespace virmon
