// The non-structural members file "<base>.NonStr", read over the rows and
// written back.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/non_structural_file.h"

ZOV_FUZZ_TARGET(non_structural_file) {
    fuzz::ResetReaderStates();
    model::NonStructuralRows rows{};
    model::ParseNonStructuralText(fuzz::Text(data, size), rows);
    // What is written back reads back to the same text.
    const std::string text = model::NonStructuralText(rows);
    model::NonStructuralRows again{};
    model::ParseNonStructuralText(text, again);
    if (model::NonStructuralText(again) != text) __builtin_trap();
}
