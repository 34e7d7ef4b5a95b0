#pragma once
// The seismic isolator library "ISOLATOR.DAT" of the program folder: per
// isolator a name and nine numbers (free-format values), at most 100.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace model {

struct IsolatorEntry {
    std::string Name;  // 10 characters
    float Kix = 0, Kiy = 0, Kiz = 0;  // stiffnesses in x, y, z
    float DampingPercent = 0;
    float Dmax = 0, Ddsg = 0, D = 0, T = 0, DL = 0;  // cm
};

struct IsolatorLibrary {
    rt::Table<IsolatorEntry, 0, 101> IsolatorTable;  // rows 1..100 used
    int32_t IsolatorCount = 0;
};

extern IsolatorLibrary Isolators;

// Reads the library on file number 1. A missing file fails
// (rt::ErrFileNotFound, the file noted as the last one used) with
// IsolatorCount 0; the failure goes to the caller.
void ReadIsolatorFile();

}  // namespace model
