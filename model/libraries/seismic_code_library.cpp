/*
 * Reads one on/off option from the library file into SeismicCodeValues, starting from the default
 * so that an early return leaves the option on.
 */
#include "model/libraries/seismic_code_library.h"

#include <string>

#include "model/project/working_folder.h"
#include "platform/rt/numtext.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"

namespace model {

SeismicCodeLibrary SeismicCodeValues;

namespace {
constexpr int LibraryFileNumber = 1;
}

void ReadSeismicCodeLibrary() {
    SeismicCodeValues = SeismicCodeLibrary{};
    SeismicCodeValues.StoreyFactorOption = 1;
    const std::string path = rt::JoinPath(Paths.ProgramFolder, "TDY2007.LIB");
    if (!rt::FileExists(path)) return;
    rt::Open(LibraryFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(LibraryFileNumber);
    // The first value: the text before the first comma of the first line
    // that holds anything.
    std::string first;
    while (!r.AtEnd()) {
        const std::string line = r.LineInput();
        if (rt::Trim(line).empty()) continue;
        // Without a comma the whole line is taken, so both "0, 3" and "0" give "0".
        first = rt::Trim(line.substr(0, line.find(',')));
        break;
    }
    rt::Close(LibraryFileNumber);
    // Also reached when the first line that is not blank starts with a comma: the option then
    // stays 1, since reading the empty text as a number would switch it off.
    if (first.empty()) return;
    SeismicCodeValues.StoreyFactorOption = rt::Val(first) == 0 ? 0 : 1;
}

}  // namespace model
