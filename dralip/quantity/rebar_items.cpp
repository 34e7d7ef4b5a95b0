/*
 * Turns a bar group's count, diameter and length into a weight, a text cell and, for storey
 * tables, a stored record. Storey and foundation bars share the hook, slot and cell rules but add
 * to different accumulators. The member a group belongs to is not a parameter: callers set
 * RebarItemKind and RebarItemMember, or CurrentFoundationMember, in Quantity before they call.
 */
#include "dralip/quantity/rebar_items.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/rebar_rules.h"
#include "dralip/engine/number_fields.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"

namespace dralip::quantity {

namespace {

// An unknown class gives strength 0, which is below the 3200 limit, so its bars are weighed with
// hooks like plain ones.
float ClassStrength(long steelClass) {
    const auto& s = common::Materials.SteelClassStrength;
    return decltype(common::Materials.SteelClassStrength)::InRange(steelClass) ? s[steelClass] : 0.0f;
}

// The project's second steel class (the fifth value of the material group).
long SecondSteelClass() { return model::Model.FloorSteelClass; }

// The project's third steel class (the sixth value; 3 when the file gives 0).
long ThirdSteelClass() {
    const long c = model::Model.FoundationSteelClass;
    return c == 0 ? 3 : c;
}

// The length that weighs: with two hooks when the governing class is plain.
double WeighedLength(double length, double d, long governingClass, bool hooks) {
    // A plain 20 mm bar of 4 m has two hooks of 0.16 m and weighs as 4.32 m.
    if (hooks && ClassStrength(governingClass) < 3200) return length + 2 * BarHookAllowance(d);
    return length;
}

std::int16_t Whole16(double v) { return static_cast<std::int16_t>(std::lrint(v)); }

void AddFoundationRow(double count, double d, double length, std::string_view label, long governingClass,
                      bool addWeight) {
    if (d < 6) return;
    const double weighed = WeighedLength(length, d, governingClass, true);
    // Diameter in mm, length in m, result in kg: 10 bars of 16 mm weighed at 5 m give 10 × 5 × 256
    // / 162.2 = 78.9. The row's text below shows the length without hooks.
    const double w = count * weighed * d * d / 162.2;
    // Mat bars pass false here: they get a row, but the foundation accumulator stays unchanged.
    if (addWeight) Quantity.FoundationRebarWeight[QuantityBarSlot(d)] += w;
    if (w > 0)
        Quantity.FoundationRebarRows.push_back(
            {Quantity.CurrentFoundationMember, RebarCellText(label, count, d, length, 0)});
}

}  // namespace

int QuantityBarSlot(double d) {
    const long whole = std::lrint(d);
    const auto& index = model::Options.BarDiameterIndex;
    // A table entry of 0 means the diameter is not listed, and the formula takes over: 14 mm gives
    // floor(7.5) − 2 = 5, and 50 mm gives 23, held to 15.
    int slot = decltype(model::Options.BarDiameterIndex)::InRange(whole) ? index[whole] : 0;
    if (slot == 0) slot = static_cast<int>(std::floor((d + 1) / 2)) - 2;
    // An unlisted bar of 4 to 4.9 mm gives slot 0, the column the summary
    // heads as welded mesh; a diameter beyond the last slot stays in it.
    if (slot < 0) slot = 0;
    if (slot > 15) slot = 15;
    return slot;
}

// The two terms meet at 12.5 mm; thinner bars get the fixed 0.1 m.
double BarHookAllowance(double d) { return std::max(0.1, 0.008 * d); }

std::string RebarCellText(std::string_view label, double count, double d, double length, int decimals) {
    std::string s(label);
    s += FieldNum(count, 4, 0) + "¡" + FieldNum(d, 3, decimals) + " ¡" + FieldNum(length * 100, 5, 0) + "¡";
    return s;
}

void ReserveRebarItems(std::int32_t count) {
    auto& list = Quantity.RebarItemList;
    const auto upper = static_cast<std::int32_t>(list.size()) - 1;
    // Starting from upper index 50000, count 49901 is the first to trigger growth, to upper index
    // 54901.
    if (upper < count + 100) list.resize(static_cast<std::size_t>(count) + 5000 + 1);
}

void AddRebarItem(std::int32_t storey, double count, double d, double length, std::int32_t kind, double barCode,
                  std::string_view label, std::int32_t barType) {
    if (d < 4) return;
    const bool mesh = barCode > 100;
    // Welded mesh has no hooks, and a negative RebarItemKind switches them off for other bars too.
    const bool hooks = !mesh && Quantity.RebarItemKind >= 0;
    // Each product is narrowed to float before the next step; keeping doubles would shift the last
    // digits of the sums.
    const auto unit = static_cast<float>(d * d / 162.2);
    const auto perBar = static_cast<float>(unit * static_cast<float>(WeighedLength(length, d, SecondSteelClass(), hooks)));
    const auto w = static_cast<float>(static_cast<float>(count) * perBar);
    // With storey 0 or below no weight is added, yet the cell and the record below are still made.
    if (storey > 0) Quantity.StoreyRebarWeight[kind][storey][mesh ? 0 : QuantityBarSlot(d)] += w;
    // A negative count takes weight off the storey and is still recorded below, but gets no
    // printed cell.
    if (w > 0) {
        ++Quantity.RebarCellCount;
        // A 4.5 mm bar shows its decimal in the cell; the record holds the diameter rounded to
        // whole mm.
        const int decimals = std::floor(d) != d ? 1 : 0;
        Quantity.RebarCellList[Quantity.RebarCellCount] = RebarCellText(label, count, d, length, decimals);
    }
    if (w == 0) return;
    ++Quantity.RebarItemCount;
    // Growth can move the list, so it must come before the reference to the new entry is taken.
    ReserveRebarItems(Quantity.RebarItemCount);
    RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(Quantity.RebarItemCount)];
    r.Kind = static_cast<std::uint8_t>(Quantity.RebarItemKind);
    r.Member = Quantity.RebarItemMember;
    r.Diameter = Whole16(d);
    r.Count = Whole16(count);
    r.Length = Whole16(length * 100);
    r.BarType = static_cast<std::uint8_t>(barType);
}

void AddFoundationBarLine(double count, double d, double length, std::string_view label) {
    AddFoundationRow(count, d, length, label, SecondSteelClass(), true);
}

void AddMatBarLine(double count, double d, double length, std::string_view label) {
    AddFoundationRow(count, d, length, label, ThirdSteelClass(), false);
}

std::int32_t LapSpliceLength(double d, std::int32_t set, std::int32_t lapFlag, std::int32_t secondFlag) {
    // The development length of the viewer; a material index beyond the
    // material table is the project's own materials.
    const bool own = !decltype(common::Materials.MaterialTable)::InRange(set);
    return common::AnchorageLength(d, own ? 0 : set, lapFlag, secondFlag);
}

}  // namespace dralip::quantity
