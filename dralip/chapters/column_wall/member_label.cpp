#include "dralip/chapters/column_wall/member_label.h"

#include <algorithm>

#include "common/helpers/member_labels.h"

namespace dralip::column_wall {

std::string MemberLabel(std::int32_t number, std::int32_t divisor) {
    std::string s = common::ElementName(number, divisor);
    std::replace(s.begin(), s.end(), ' ', '0');
    return s;
}

}  // namespace dralip::column_wall
