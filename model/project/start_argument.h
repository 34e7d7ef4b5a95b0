#pragma once
// The viewer's start argument: the leading number of the command line (no
// number gives 0). Bit value 32 starts on the foundation panel, bit value 64
// skips the report summary; the rest is the start mode (any value above 0 is
// also the redesign mask). 99 stands for start mode 15 with both bits clear.

#include <cstdint>
#include <string_view>

namespace model {

struct StartArgument {
    double StartMode = 0;
    int32_t FoundationStartFlag = 0;  // 32 or 0
    int32_t SkipSummaryFlag = 0;      // 64 or 0
};

// Splits the argument. The real is turned into a 32-bit whole number (halves
// to even) to take the two bits; a number outside the 32-bit range raises
// error 6.
StartArgument DecodeStartArgument(std::string_view commandLine);

}  // namespace model
