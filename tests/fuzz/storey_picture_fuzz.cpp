// The picture files ".SGL": a storey's wall picture "<base>_Kat<n>.SGL" put
// into the report list, and the 3D view's "<base>.SGL" the print dialog
// shows (its first line decoded as a picture).

#include <QImage>

#include "common/picture/storey_picture.h"
#include "common/ui/viewer_port.h"
#include "dralip/engine/graphic_pages.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace {

// A report list that takes the picture and keeps nothing, so that the
// picture is made as the viewer makes it.
class ListSink : public common::ViewerPort {};

}  // namespace

ZOV_FUZZ_TARGET(storey_picture) {
    fuzz::ResetReaderStates();
    const std::string& base = model::Paths.ProjectBasePath;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::WriteFile(common::StoreyWallPicturePath(base, "1"), text);
    ListSink sink;
    common::ViewerPort* const before = common::CurrentViewerPort();
    common::SetViewerPort(&sink);
    try {
        common::ReadStoryWallFile("1", base);
    } catch (const rt::VbError&) {
    }
    common::SetViewerPort(before);
    rt::Files.CloseAll();
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    QImage picture;
    if (line.size() >= 11) (void)dralip::TextToPicture(line, picture);
}
