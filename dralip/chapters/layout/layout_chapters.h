#pragma once
// The lay-out drawing chapters under the names the dispatchers call.

namespace dralip::layout {

void RegisterLayoutChapters();

}  // namespace dralip::layout
