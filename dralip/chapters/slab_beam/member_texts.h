#pragma once
// Texts of members in the member tables: the label of a beam, panel or
// further line member, the member a load comes from, the storey filter of
// the dialog's storey list and the load case names.

#include <cstdint>
#include <string>

namespace dralip::slab_beam {

// Whether the storey of a member number (number / divisor) is ticked in the
// dialog's storey list. Storeys beyond the list are not.
bool StoreySelected(std::int32_t number, std::int32_t divisor);

// "K" and the label of a beam; "M" for a further line member (beyond the
// project's beams), else "P" for a shear-wall panel.
std::string BeamText(std::int32_t index);

// The 11-character cell of the member a load comes from: a line member
// (code below 0), a slab (1..10000; a wall on the slab when q1 + q2 is 0) or
// a beam (10001 and above); blanks for code 0.
std::string LoadMemberText(std::int32_t code, float q1, float q2);

// The name of a load case code 0..5 of a column load; blank for any other.
std::string LoadCaseText(std::int32_t code);

// Axis cell: the axis number with a blank before it when not negative and
// "x" or "y" after it, right-aligned in 5 characters.
std::string AxisCell(std::int32_t id);

}  // namespace dralip::slab_beam
