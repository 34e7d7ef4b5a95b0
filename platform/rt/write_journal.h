#pragma once
// What a run of the program changes in its files, kept so that a run that
// ends half way can put them back: the viewer's start-up writes result
// records, library tables and the options file as it goes, and a start that
// then meets a damaged file ends leaving the project folder as it found it.
//
// While a journal records, the runtime's file calls that change a file
// (opening it for writing, renaming onto or away from it, removing it,
// creating a folder) first keep the file's bytes as they are, once per file.
// The settings store is not recorded: it keeps what the run told it.

#include <string>

namespace rt {

class WriteJournal {
public:
    // Starts recording; one journal at a time.
    WriteJournal();
    // Stops recording; the changes stay.
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;

    // Puts every file and folder changed since the journal began back as it
    // was (a file that was not there is removed, a folder made is removed
    // when empty) and stops recording. The caller closes its files first.
    void RollBack();
};

namespace journal {
// Called by the runtime's file calls before they change `path`.
void BeforeChange(const char* path);
// Called after a folder was made at `path`.
void FolderMade(const char* path);
}  // namespace journal

}  // namespace rt
