/*
 * Turns an error inside a chapter into one message and one exception type. RunReportChapter runs a
 * registered chapter inside WriteChapter, and such calls may be nested.
 */
#include "dralip/engine/chapter_failure.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "platform/rt/errors.h"

namespace dralip {

std::string ChapterFailedText(std::string_view chapter, std::string_view error) {
    return common::LangText("BOLUM YAZILAMADI: ", "THE CHAPTER FAILED: ") + std::string(chapter) + " (" + std::string(error) + ")";
}

void WriteChapter(std::string_view chapter, const std::function<void()>& write) {
    std::string text;
    try {
        write();
        return;
    } catch (const PrintJobStop&) {
        throw;
    } catch (const ChapterFailed&) {
        // Must stay ahead of std::exception, its base: a dispatcher is itself run through
        // WriteChapter, and a failure already told inside would be told again under the
        // dispatcher's name.
        throw;
    } catch (const rt::VbError& e) {
        text = ChapterFailedText(chapter, e.description);
    } catch (const std::exception& e) {
        text = ChapterFailedText(chapter, e.what());
    }
    TellJobMessage(text);
    throw ChapterFailed(text);
}

bool RunReportChapter(std::string_view name, double argument) {
    bool found = false;
    WriteChapter(name, [&] { found = RunChapter(name, argument); });
    return found;
}

}  // namespace dralip
