/*
 * Compares the write times of three project files and warns when the results are out of date.
 * WriteSeconds turns a missing file into time 0 plus a flag, so the comparisons need no special
 * case.
 */
#include "common/ui/reanalysis_warning.h"

#include <chrono>

#include "common/helpers/lang_text.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"

namespace common {

namespace {

// Last-write time in whole seconds; 0, and `missing`, when the file is not there.
long long WriteSeconds(const std::string& path, bool& missing) {
    missing = rt::Dir(path, rt::AttrNormal | rt::AttrArchive).empty();
    if (missing) return 0;
    // Read only after the file has been found. Flooring to seconds makes 10.2 and 10.9 equal.
    const rt::FileTime t = rt::FileDateTime(path);
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

void WarnIfReanalysisNeeded(const std::string& projectBasePath) {
    bool noProject = false, noResults = false, noOptions = false;
    const long long P = WriteSeconds(projectBasePath + ".ZO4", noProject);
    const long long E = WriteSeconds(projectBasePath + ".EAR", noResults);
    const long long O = WriteSeconds(projectBasePath + ".OPS", noOptions);
    // Equal seconds count as up to date: project 100 and results 100 give no message, project 101
    // does.
    if (P <= E && !noProject && !noResults) return;
    const std::string first =
        P != O ? LangText("Analiz sonrası eleman boyutlarında değişim nedeniyle,",
                          "After analysis of change in size due to the elements,")
               : LangText("Analiz sonrası, analiz opsiyonlarında değişim nedeniyle,",
                          "After analysis, due to the change in analysis option,");
    const std::string second = LangText("mutlaka yeniden analiz yapılmalıdır.", "re-analysis should be made to do.");
    gui::MsgBox(first + "\r" + second, gui::vbOKOnly | gui::vbCritical, LangText("ÖNEMLİ UYARI", "WARNING IMPORTANT"));
}

}  // namespace common
