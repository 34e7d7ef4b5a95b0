// The reader of a graphic page file that the custom tables copy into their
// job (the mat foundation soil-stress pages of another program).

#include <cstdlib>

#include "dralip/chapters/custom/page_file_parse.h"
#include "fuzz/fuzz_support.h"

ZOV_FUZZ_TARGET(page_file) {
    fuzz::ResetReaderStates();
    const dralip::PageFileContent c = dralip::ParsePageFile(fuzz::Text(data, size));
    // No page holds more than a page of the job takes.
    for (const auto& p : c.Pages)
        if (static_cast<long>(p.Lines.size()) > dralip::PageFileMaxLines || static_cast<long>(p.Texts.size()) > dralip::PageFileMaxTexts)
            std::abort();
}
