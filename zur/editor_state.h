#pragma once
// The state of the ZUR editor program: one instance, alive until the
// program ends. Tests reset it with `Editor = ZurEditorState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "zur/product_rows.h"
#include "zur/zur_library.h"

namespace zur {

struct ZurEditorState {
    ZurTable Library;
    // The product shown in the text rows: 0 until the start-up, then the
    // selected list row + 1.
    std::int32_t CurrentProduct = 0;
    std::vector<std::string> RowLabels = std::vector<std::string>(ProductRowCount);
    std::vector<std::string> RowTexts = std::vector<std::string>(ProductRowCount);
    // Set when the window's start-up has finished; the check boxes' clicks
    // before it change nothing.
    bool Loaded = false;
    // The folder of the executable, which holds "ZUR.LIB".
    std::string ProgramFolder;
    // The command line as given.
    std::string CommandText;
};

extern ZurEditorState Editor;

}  // namespace zur
