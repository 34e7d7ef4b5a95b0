#pragma once
// Two small commands of the main window: the numbering of each storey's
// rigid diaphragms carried to its members, and the help file of frequently
// asked questions.

#include <cstdint>
#include <string>

namespace virmon {

// Numbers the diaphragms of each storey 1, 2, ... in the order of the
// seismic results and gives every slab, beam (panel beams through their
// shear wall) and column without a diaphragm number the number of its own
// diaphragm; marks the project changed so that the next save writes them.
void AssignDiaphragmNumbers();

// The file and page of help topic `topic` (1 the index, 2 the FAQ page):
// "zovFAQ.chm" of the program folder, "zovFAQ$.chm" in English when it
// exists. Empty file for another topic.
struct FaqHelpTarget {
    std::string File, Page;
};
FaqHelpTarget FaqHelpTargetOf(std::int32_t topic);

// Opens that page in the help viewer, maximized, without waiting; a missing
// file does nothing.
void ShowFaqHelp(std::int32_t topic);

}  // namespace virmon
