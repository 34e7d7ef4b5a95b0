#pragma once
// Chapters of subsystems that are not built yet. Each is registered under
// its chapter name, so that a box that asks for it is answered: reached, it
// notes its call and tells that the chapter is not available yet (on
// standard error, or through StandInNotice when that is set).

#include <functional>
#include <string>
#include <string_view>

namespace dralip {

// Registers the stand-in of chapter `name`; `feature` is what the user would
// see printed (Turkish and English).
void RegisterStandInChapter(std::string_view name, std::string_view featureTurkish, std::string_view featureEnglish);

// True when the stand-in of `name` was reached since the calls were cleared.
bool StandInChapterCalled(std::string_view name);
void ClearStandInChapterCalls();

// Receives the notice of a stand-in that was reached; unset: standard error.
extern std::function<void(const std::string& text)> StandInNotice;

}  // namespace dralip
