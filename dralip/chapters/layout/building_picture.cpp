/*
 * Gets a building picture by base name: from the .BMP file if it exists, else from the first line
 * of the .SGL text file; a null image means that no picture was obtained.
 */
#include "dralip/chapters/layout/building_picture.h"

#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"

namespace dralip::layout {

QImage BuildingViewPicture(const std::string& base) {
    QImage picture;
    if (rt::FileExists(base + ".BMP")) {
        picture.load(QString::fromLocal8Bit(rt::ResolvePath(base + ".BMP").c_str()));
    } else if (rt::FileExists(base + ".SGL")) {
        try {
            // Frees the shared scratch number before opening; the catch closes it again after a
            // failed read.
            rt::Close(ScratchReadFileNumber);
            rt::Open(ScratchReadFileNumber, base + ".SGL", rt::OpenMode::Input);
            const std::string line = rt::Eof(ScratchReadFileNumber) ? std::string() : rt::LineInput(ScratchReadFileNumber);
            rt::Close(ScratchReadFileNumber);
            QImage decoded;
            if (line.size() >= 11 && TextToPicture(line, decoded)) picture = decoded;
        } catch (const rt::VbError&) {
            rt::Close(ScratchReadFileNumber);
        }
    }
    return picture;
}

}  // namespace dralip::layout
