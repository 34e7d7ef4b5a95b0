#pragma once
// The seismic code library "TDY2007.LIB" of the program folder. Its first
// value is the storey-count option of the capacity load factors: 0 switches
// the factor 0.85 of buildings above two storeys off, any other value (or no
// file) keeps it on.

#include <cstdint>

namespace model {

struct SeismicCodeLibrary {
    std::uint8_t StoreyFactorOption = 1;
};

extern SeismicCodeLibrary SeismicCodeValues;

// Reads the first value of the library on file number 1 (as Val reads it:
// text that is no number reads 0). A missing or empty file gives option 1.
void ReadSeismicCodeLibrary();

}  // namespace model
