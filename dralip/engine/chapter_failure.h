#pragma once
// A chapter that could not be written. Every tab's dispatcher runs its
// chapters through `WriteChapter`: an error inside a chapter is told to the
// engineer once, naming the chapter ("BOLUM YAZILAMADI: name (error)"), and
// ends the dispatcher there; the print job then closes its output as usual.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dralip {

// Thrown after the message: it ends the dispatcher and the job, which does
// not tell it again.
struct ChapterFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one message of a chapter that failed.
std::string ChapterFailedText(std::string_view chapter, std::string_view error);

// Runs `write` as the chapter `chapter`. A job stop and a chapter already
// told go on as they are; any other error is told and becomes ChapterFailed.
void WriteChapter(std::string_view chapter, const std::function<void()>& write);

// The registered chapter `name` through WriteChapter; false when no chapter
// of that name is registered.
bool RunReportChapter(std::string_view name, double argument = 0);

}  // namespace dralip
