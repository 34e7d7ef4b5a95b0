#pragma once
// The foundation chapters of the member chapters tab, registered by the names
// the dispatchers call.

namespace dralip::foundation {

void RegisterFoundationChapters();

}  // namespace dralip::foundation
