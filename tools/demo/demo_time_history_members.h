#pragma once
// The member files of the demo's time-history run (".TH2b", ".TH2c",
// ".TH2p", ".TH2f"): the forces of each member under a unit value of each
// degree of freedom of the rigid diaphragms.

#include <string>

#include "tools/demo/demo_building.h"

namespace demo {

// A column or panel carries its lateral stiffness times the drift of its
// storey: field 6 (first plane) under the X translation of its storey's
// diaphragm row less that of the row below, field 7 under the Y translations;
// fields 2 to 5 are the end moments of that shear over half the storey
// height. A panel along Y carries its shear in field 6 with the opposite
// sign (its first plane turned by a quarter). A beam carries 0.1 of its
// storey's mean column stiffness as both end moments under the translation
// along its own direction. ".TH2f" holds zeros for every ".THE" record.
// The run's peaks go into slots 21 (X) and 22 (Y) of the end moments of the
// ".COL" and ".SWL" records: 2.5 times case 9 and 2 times case 11.
void WriteTimeHistoryMemberFiles(const DemoBuilding& b, const std::string& basePath);

}  // namespace demo
