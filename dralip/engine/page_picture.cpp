/*
 * Puts a chapter picture on the page relative to the current line position, painting it at once on
 * the printer or recording it for the graphic page.
 */
#include "dralip/engine/page_picture.h"

#include <cstddef>

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip {

void PlacePagePicture(const QImage& picture, double x, double dy, double widthMm, double heightMm) {
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + x, Engine.PageOffsetY + Engine.LineY + dy, widthMm, heightMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // Each call takes a new slot, even for the same picture. The width and height reach only
        // the printer; the graphic record carries just the corner and the slot.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = picture;
        PrintLineSegment(x, Engine.LineY + dy, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
    }
}

}  // namespace dralip
