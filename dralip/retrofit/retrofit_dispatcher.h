#pragma once
// The chapters of the performance and retrofit tab, called in one fixed
// order for the ticked boxes of the tab.

namespace dralip::retrofit {

// Prints the chapters of the ticked boxes of the tab (the output is open).
// A chapter that fails ends the run with one message naming it
// (WriteChapter); its ChapterFailed goes to the caller, which closes the
// output as usual.
void PrintRetrofitChapters();

// Registers the tab's dispatcher and the retrofit chapters built here
// (once the project is open: its flags are read afresh).
void RegisterRetrofitChapters();

}  // namespace dralip::retrofit
