#pragma once
// The block list of the seismic report: the block seismic loads report of
// the finite-element model (".FEABLK") or the block list of the analysis
// (".BLK"), copied line by line; a box-drawn table is kept whole on a page
// when it fits, and one broken by the page end is closed and its head
// repeated on the next page.

#include <string>
#include <vector>

namespace dralip::seismic {

// Prints the lines (the chapter's page handling).
void PrintBlockListLines(const std::vector<std::string>& lines);

}  // namespace dralip::seismic
