#pragma once
// The factors and load combinations sections of the general building data
// chapter: the ultimate-strength factor tables, the design load
// combinations and the load combinations for bearing.

#include <initializer_list>
#include <string>

namespace dralip {

// A frame line of the report tables: the left corner, the columns of the
// widths filled with the horizontal line, the tee between them and the
// right corner ("Ú" "Â" "¿", "Ã" "Å" "´", "À" "Á" "Ù").
enum class FrameLine { Top, Separator, Bottom };
std::string FrameRule(FrameLine kind, std::initializer_list<int> widths);

// A combination cell: `lead` blanks, the value in 6 characters with 2
// decimals, `trail` blanks and the bar.
std::string CombinationCell(double value, int lead, int trail);

// Prints the three sections from the current line position.
void PrintFactorsAndCombinations();

}  // namespace dralip
