#pragma once
// The program revision check that ends the start-up: the file-time stamp of
// the page headers, the revision text of the newest program file and the
// warning when the project text is newer than the earthquake results.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QImage>

#include "platform/rt/filesys.h"

namespace dralip {

// "  Rev.(d.m.yyyy)" of the newest program file; "  Rev.(..)" when none.
extern std::string ProgramRevisionText;

// The code of a file time: weighted sum of year, month, day, minute and
// second (local time; the hour takes no part). which 0 is the earthquake
// result file's weight set, 1 the project text file's. Always below 2^31.
std::int32_t FileTimeCode(rt::FileTime time, int which);

// The 30 x 101 pixel stamp: bits 1..30 of code A as dots of radius 2 in rows
// of 8 from (6, 6), those of code B 48 pixels lower, and a light-grey frame.
QImage DrawFileTimeStamp(std::int32_t codeA, std::int32_t codeB);

// True when the stamp shows the dot of bit j (1..30) of code A (half 0) or
// code B (half 1); the pixel probe of the tests and of any stamp reader.
bool StampDotSet(const QImage& stamp, int part, int bit);

// The 16 program files looked up for the revision date; the "$" variants
// when the running program's file name holds "$".
std::string ProgramFileName(int entry, std::string_view runningProgram);

// The revision text of the newest of the program files that exist in the
// folder ("  Rev.(..)" when none does). Equal dates keep the first in list order.
std::string NewestProgramRevision(const std::string& folder, std::string_view runningProgram);

// Called once, last in the start-up: stamp, revision text, warning.
// The re-analysis warning shows when the project text file (base + ".ZO4")
// is newer than the earthquake results (base + ".EAR"): a critical message
// box, or `warn` with its title and text when given (a run without a window).
using RevisionWarning = std::function<void(const std::string& title, const std::string& text)>;
void CheckProgramRevisions(const std::string& basePath, const std::string& programFolder,
                           std::string_view runningProgram, const RevisionWarning& warn = nullptr);

}  // namespace dralip
