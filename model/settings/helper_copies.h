#pragma once
// The shared helpers of common/ keep copies of project and option values
// (they cannot see the viewer's model). RefreshHelperCopies puts the current
// values there; the options reader and the model completion call it, and so
// must any code that changes one of the copied values afterwards.

namespace model {

void RefreshHelperCopies();

}  // namespace model
