/*
 * Reads a number from the command line and splits it into two flag bits and a remaining start
 * mode.
 */
#include "model/project/start_argument.h"

#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace model {

StartArgument DecodeStartArgument(std::string_view commandLine) {
    StartArgument a;
    const double value = rt::Val(commandLine);
    // Tested first, because 99 would otherwise split into 64 + 32 + 3.
    if (value == 99) {
        a.StartMode = 15;
        return a;
    }
    const int32_t whole = rt::CLng(value);
    a.FoundationStartFlag = whole & 32;
    a.SkipSummaryFlag = whole & 64;
    // Subtracting from the real value keeps its fraction: 33.25 gives flag 32 and mode 1.25.
    a.StartMode = value - a.FoundationStartFlag - a.SkipSummaryFlag;
    return a;
}

}  // namespace model
