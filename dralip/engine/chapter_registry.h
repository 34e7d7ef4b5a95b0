#pragma once
// The chapters of the report are procedures of the chapter modules; the
// dispatchers call them by name through this registry, so that a chapter
// module adds itself without the dispatchers knowing it. A name that no
// module has registered prints nothing.

#include <functional>
#include <string>
#include <string_view>

namespace dralip {

// A chapter procedure with its one number argument (0 when it takes none).
using ChapterProcedure = std::function<void(double argument)>;

// Registers (or replaces) the procedure of a chapter name.
void RegisterChapter(std::string_view name, ChapterProcedure procedure);
// Removes every registration (tests).
void ClearChapterRegistry();
bool ChapterRegistered(std::string_view name);

// Runs the chapter of that name; false when none is registered.
bool RunChapter(std::string_view name, double argument = 0);

// Called, when set, for every chapter a dispatcher asks for, registered or
// not (tests record the order of the calls with it).
extern std::function<void(std::string_view name, double argument)> ChapterCallObserver;

}  // namespace dralip
