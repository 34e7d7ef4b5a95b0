/*
 * Joins the arguments into one text that LibraryOnlyRun can test, sets the shared language flag
 * from a stored setting, and has LoadZurLibrary check or write the library file, turning its
 * errors into an exit status.
 */
#include "zur/startup.h"

#include <cmath>
#include <iostream>

#include "common/helpers/language_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "zur/zur_library.h"

namespace zur {

std::string CommandText(const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ' ';
        text += args[i];
    }
    return text;
}

bool LibraryOnlyRun(const std::string& commandText) { return rt::Val(commandText) == 1.0; }

void ReadLanguageSetting() {
    const double v = rt::Val(rt::GetSetting("Melvora V14.0", "Settings", "ZOVlanguage", "0"));
    // Halves round to the even neighbour, so a stored 0.5 gives flag 0 while 0.6 gives 1.
    common::Language.EnglishFlag = rt::RoundEven(v) != 0 ? 1 : 0;
}

int EnsureZurLibrary(const std::string& programFolder) {
    // The table is dropped on return; only the file that loading leaves behind matters here.
    ZurTable table;
    try {
        LoadZurLibrary(programFolder, table);
    } catch (const rt::VbError& e) {
        std::cerr << "zur: " << ZurLibraryPath(programFolder) << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zur
