#pragma once
// Copying the pages of a finished graphic page file into the running print
// job, with the pictures they show.

#include <string>

namespace dralip {

// In graphic page output: writes out the page in work when it holds records,
// then appends every page of the file at `path` as the next pages of the job
// (numbered on from the page counter) and every picture of the file as a
// picture of the job, each picture reference of a page pointing at the job
// picture made from the block of its label. Leaves the page list empty and
// the page counter on the last copied page. Returns "" or the message of a
// file that could not be copied whole (the pages before the fault stay). In
// printer and text-file output the file's pages have no form: nothing happens.
std::string InsertGraphicPageFile(const std::string& path);

}  // namespace dralip
