#pragma once
// The recorders every bar group of the quantity take-off passes: the bar
// rules (weight d² / 162.2 kg/m, end hooks of plain bars, diameter slot), the
// weight added to its accumulator and the 26-character text cell the rebar
// tables print ("label¡count¡dia ¡ len.¡"). And the lap length the column
// rebar table adds to its vertical bars.

#include <cstdint>
#include <string>
#include <string_view>

namespace dralip::quantity {

// The diameter slot 0..15 of a bar of d mm: the bar table's slot of the
// whole diameter, else Int((d + 1) / 2) − 2 (0 for an unlisted bar of 4 to
// 4.9 mm), held to the table's slots 0..15.
int QuantityBarSlot(double d);

// The hook allowance of one bar end (m): the larger of 0.1 and 0.008 × d.
double BarHookAllowance(double d);

// The text cell: `label` (10 characters, ending with "¡"), the count, the
// diameter (`decimals` decimals) and the length in cm.
std::string RebarCellText(std::string_view label, double count, double d, double length, int decimals);

// A storey table's bar group: weight into StoreyRebarWeight[kind][storey]
// (storey above 0; welded mesh, bar code above 100, into slot 0), a cell when
// the weight is positive, an item of RebarItemList when it is not 0.
void AddRebarItem(std::int32_t storey, double count, double d, double length, std::int32_t kind, double barCode,
                  std::string_view label, std::int32_t barType);
// A foundation member's bar group: weight into FoundationRebarWeight, the
// row under CurrentFoundationMember.
void AddFoundationBarLine(double count, double d, double length, std::string_view label);
// An extra mat bar group: like the foundation line, hooks by the project's
// third steel class, no weight added.
void AddMatBarLine(double count, double d, double length, std::string_view label);

// The lap length (whole cm) of a bar of d cm of material set `set`.
std::int32_t LapSpliceLength(double d, std::int32_t set, std::int32_t lapFlag, std::int32_t secondFlag);

// Grows RebarItemList, when its bound is below count + 100, to count + 5000
// records (contents kept).
void ReserveRebarItems(std::int32_t count);

}  // namespace dralip::quantity
