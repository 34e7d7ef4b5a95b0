#pragma once
// The storey plan pictures of the demo (its beams as lines and its columns
// as squares) as picture texts, as the viewer stores them beside a project.
// Kept apart from the generator's library: the picture coder is a part of
// the window layer's library.

#include <string>

namespace demo {

struct DemoBuilding;

std::string StoreyPlanText(const DemoBuilding& b, int storey);

}  // namespace demo
