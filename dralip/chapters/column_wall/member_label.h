#pragma once
// The label of a member in the column, wall and foundation tables: the
// storey name and the last digits of the member number, blanks written as
// "0".

#include <cstdint>
#include <string>

namespace dralip::column_wall {

std::string MemberLabel(std::int32_t number, std::int32_t divisor);

}  // namespace dralip::column_wall
