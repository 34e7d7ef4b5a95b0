/*
 * Fills the shared isolator table from the program folder's file, row by row from 1, and keeps the
 * count of complete rows.
 */
#include "model/libraries/isolator_library.h"

#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "model/project/working_folder.h"

namespace model {

IsolatorLibrary Isolators;

namespace {
constexpr int IsolatorFileNumber = 1;
}

void ReadIsolatorFile() {
    Isolators.IsolatorCount = 0;
    // Opened without a test: a missing file fails, naming the file, and the
    // failure goes to the caller.
    const std::string path = rt::JoinPath(Paths.ProgramFolder, "ISOLATOR.DAT");
    rt::Open(IsolatorFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(IsolatorFileNumber);
    try {
        for (long i = 1; i <= 100 && !r.AtEnd(); ++i) {
            IsolatorEntry& e = Isolators.IsolatorTable[i];
            std::string name;
            r.Input(name);
            // Pads a short name with blanks and cuts a long one to 10 characters.
            name.resize(10, ' ');
            e.Name = name;
            // A name at the very end of the file, without numbers, is not counted.
            if (r.AtEnd()) break;
            r.Input(e.Kix); r.Input(e.Kiy); r.Input(e.Kiz); r.Input(e.DampingPercent); r.Input(e.Dmax);
            r.Input(e.Ddsg); r.Input(e.D); r.Input(e.T); r.Input(e.DL);
            Isolators.IsolatorCount = static_cast<int32_t>(i);
        }
    } catch (...) {
        // Frees the file number before the failure goes on, so that a later read can open it
        // again.
        rt::Close(IsolatorFileNumber);
        throw;
    }
    rt::Close(IsolatorFileNumber);
}

}  // namespace model
