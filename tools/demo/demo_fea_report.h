#pragma once
// The demo building's finite-element run as the printed finite-element
// chapters need it (zovdemo --fea-report, over --fea-model --stair-model):
// one constraint joint per storey with its six dynamic equations in the mode
// file, two saved 3D pictures "_CAM1.BMP" and "_CAM2.BMP" of the model, and
// the first slab of the first storey a stair flight.

#include <string>

namespace demo {

// Rewrites the files of the project written at `basePath` (".Fea3D",
// ".FeaMod", ".ZO4") and adds the two pictures; a project without the
// finite-element run (a stair analysed on its own) gets its stair flight
// only. False with a message when a file is not as the demo writes it.
bool WriteFeaReportVariant(const std::string& basePath, std::string& message);

}  // namespace demo
