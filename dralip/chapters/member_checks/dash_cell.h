#pragma once
// A table cell whose value cannot be worked out (no section to divide by):
// a dash in the middle of the cell's width.

#include <string>

namespace dralip::member_checks {

inline std::string DashCell(int width) {
    const int left = width > 0 ? (width - 1) / 2 : 0;
    return std::string(static_cast<std::size_t>(left), ' ') + "-" +
           std::string(static_cast<std::size_t>(width > left + 1 ? width - left - 1 : 0), ' ');
}

}  // namespace dralip::member_checks
