#pragma once
// The printed chapters of the stand-in registry (common/helpers/stand_ins.h,
// the rows of program C). Each is registered under its chapter name, so that
// a box that asks for it is answered: reached, it prints nothing, notes its
// call and is named at the end of the job among the chapters left out.

#include <functional>
#include <string>
#include <string_view>

#include "common/helpers/stand_ins.h"

namespace dralip {

// Registers the stand-in of every chapter row that no chapter module has
// registered.
void RegisterStandInChapters();
// Registers the stand-in of one chapter row.
void RegisterStandInChapter(common::StandIn chapter);
// A chapter stand-in reached (through its registration or called directly).
void ReachStandInChapter(common::StandIn chapter, double argument = 0);

// True when the stand-in of `name` was reached since the calls were cleared.
bool StandInChapterCalled(std::string_view name);
void ClearStandInChapterCalls();

// A job begins: no chapter is left out yet.
void BeginChapterJob();
// The chapters the job left out, in the order they were reached, as one
// line ("" when none).
std::string LeftOutChaptersText();
// At the end of a job: the line above told, when a chapter was left out,
// through LeftOutNotice (the window's message) or on standard error.
void TellLeftOutChapters();
extern std::function<void(const std::string& text)> LeftOutNotice;

}  // namespace dralip
