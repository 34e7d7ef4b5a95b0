#pragma once
// The label of a member in the column, wall and foundation tables (the
// storey name and the last digits of the member number, blanks written as
// "0"), and the storey and symmetry filter of the printed members.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"

namespace dralip::column_wall {

std::string MemberLabel(std::int32_t number, std::int32_t divisor);

// Whether the column of this member number is printed: its storey ticked in
// the dialog and its position not beyond a symmetry axis.
bool ColumnShown(std::int32_t number);

// Whether the panel of this beam entry is printed: its storey ticked and not
// both of its ends beyond a symmetry axis.
bool PanelShown(const model::BeamEntry& entry);

}  // namespace dralip::column_wall
