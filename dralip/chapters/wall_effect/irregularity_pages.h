#pragma once
// The A2/A3 irregularity report pages that the results viewer writes as
// finished graphic pages ("_A23.GPR" beside the project), copied into the
// graphic page file of the print job: their pictures renumbered after the
// job's own, their page number texts replaced by the job's page numbers.

namespace dralip::wall_effect {

// Only in graphic page output; the page in collection is written first, so
// its pictures and its place before the copied pages are kept.
void CopyIrregularityPages();

}  // namespace dralip::wall_effect
