#include "dralip/engine/stand_in_chapters.h"

#include <iostream>
#include <set>

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip {

std::function<void(const std::string& text)> StandInNotice;

namespace {

std::set<std::string, std::less<>>& Calls() {
    static std::set<std::string, std::less<>> calls;
    return calls;
}

}  // namespace

void RegisterStandInChapter(std::string_view name, std::string_view featureTurkish, std::string_view featureEnglish) {
    RegisterChapter(name, [name = std::string(name), tr = std::string(featureTurkish), en = std::string(featureEnglish)](double) {
        Calls().insert(name);
        const std::string text = common::LangText(tr + " henuz hazir degil", en + " is not available yet");
        if (StandInNotice) StandInNotice(text);
        else std::cerr << "dralip: " << text << '\n';
    });
}

bool StandInChapterCalled(std::string_view name) { return Calls().find(name) != Calls().end(); }

void ClearStandInChapterCalls() { Calls().clear(); }

}  // namespace dralip
