#pragma once
// The lists that close the assessment reports: the brittle members that need
// retrofitting (columns brittle in shear or failing their joint or axial
// check, brittle panels and beams) and the members damaged in the
// earthquake, with the ZUR product chosen for the repairs; and the report
// list's button for the ZUR marking of the damaged members.

#include <cstdint>

namespace virmon {

class ReportLines;

// `count` is the calling report's brittle count: 0 leaves the brittle list
// out; the damaged list follows in any case. Damage degrees above 3 are
// stored back as 3.
void ReportBrittleMembersToRetrofit(ReportLines& out, double count);

// The ZUR product for damaged members (the named setting; 1 when it is 0).
std::int32_t DamagedMemberZur();

}  // namespace virmon
