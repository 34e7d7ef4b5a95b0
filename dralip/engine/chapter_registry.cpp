/*
 * Maps chapter names to procedures in one table shared by the whole program. RegisterChapter fills
 * it and RunChapter looks a name up and calls it.
 */
#include "dralip/engine/chapter_registry.h"

#include <map>

namespace dralip {

std::function<void(std::string_view name, double argument)> ChapterCallObserver;

namespace {

// The transparent comparison lets lookups use a string_view without building a string.
std::map<std::string, ChapterProcedure, std::less<>>& Registry() {
    static std::map<std::string, ChapterProcedure, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterChapter(std::string_view name, ChapterProcedure procedure) {
    Registry()[std::string(name)] = std::move(procedure);
}

void ClearChapterRegistry() { Registry().clear(); }

bool ChapterRegistered(std::string_view name) { return Registry().find(name) != Registry().end(); }

bool RunChapter(std::string_view name, double argument) {
    if (ChapterCallObserver) ChapterCallObserver(name, argument);
    const auto it = Registry().find(name);
    // An empty procedure counts as not registered here, although ChapterRegistered answers true
    // for its name.
    if (it == Registry().end() || !it->second) return false;
    // A copy: the chapter may register others while it runs.
    const ChapterProcedure procedure = it->second;
    procedure(argument);
    return true;
}

}  // namespace dralip
