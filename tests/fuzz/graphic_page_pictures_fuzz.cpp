// The print engine's graphic page file "<output>.GPR", read back before a job
// appends to it: its pages and picture blocks.

#include "common/helpers/number_text_state.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(graphic_page_pictures) {
    fuzz::ResetReaderStates();
    common::NumberText = common::NumberTextState{};
    dralip::ResetPictureSlots();
    dralip::Engine.PageCounter = 0;
    const std::string path = fuzz::DataFolder() + "/R.GPR";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        dralip::ReadGraphicPictures(path);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
