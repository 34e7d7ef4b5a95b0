#pragma once
// The block list of the building, a text report of lines (partly box-drawn
// tables): ".FEABLK", the block seismic loads of the finite-element model
// written at the printing program's start, or ".BLK" of the analysis. The
// extension is matched without regard to case (the writer spells it
// ".FeaBlk").

#include <string>
#include <string_view>
#include <vector>

namespace model {

// The file at `path`, or the one in its folder whose name differs only in
// case; "" when there is none.
std::string CaseBlindFilePath(const std::string& path);

// The lines of the text, split at LF with a CR before it dropped; a last
// line without LF counts.
std::vector<std::string> BlockListLines(std::string_view text);

// The lines of the block list file; `found` is false when it is missing.
std::vector<std::string> ReadBlockListFile(const std::string& path, bool& found);

}  // namespace model
