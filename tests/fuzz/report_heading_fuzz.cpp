// The report heading "ZOV4.TXT" of the program folder, printed as the first
// general chapter of a text-file job.

#include "common/helpers/language_state.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_state.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(report_heading) {
    using namespace dralip;
    fuzz::ResetReaderStates();
    common::Language = common::LanguageState{};
    Engine.OutputMode = OutputTextFile;
    Engine.PrinterAvailable = 0;
    Engine.LineY = 1;
    for (int k = 0; k <= 10; ++k) Choices.Check1[k] = 0;
    Choices.Check1[0] = 1;
    fuzz::WriteFile(model::Paths.ProgramFolder + "/ZOV4.TXT", fuzz::Text(data, size));
    try {
        rt::Open(OutputFileNumber, fuzz::DataFolder() + "/R.PRN", rt::OpenMode::Output);
        PrintGeneralChapters();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
