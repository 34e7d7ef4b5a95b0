#include "dralip/engine/picture_page_printer.h"

#include "platform/gui/colors.h"
#include "platform/print/printer.h"

namespace dralip {

void SetUpPicturePagePrinter() {
    print::Printer& p = print::ProgramPrinter();
    p.SetOrientation(1);
    p.SetScaleMode(6);
    p.SetDrawMode(1);
    p.SetFontBold(true);
    p.SetFontSize(8);
    p.SetFillStyle(1);
    p.SetFillColor(gui::QBColor(14));
    p.SetDrawStyle(0);
    p.SetColorMode(2);
}

}  // namespace dralip
