#pragma once
// What the shared helpers of this folder need of the viewer's windows and of
// the parts of the viewer they call: the report list, the result surfaces,
// the progress display, the checks and redraws. The viewer implements it and
// registers itself with SetViewerPort when its main window loads; without a
// registered port (or for a service the port leaves at its default) those
// helpers change only their own state.

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

namespace gui {
class Picture;
}

namespace common {

class ViewerPort {
public:
    virtual ~ViewerPort() = default;

    // ---- Report list ZovList1 of the main window ----
    // Appends one entry: text, text colour, a picture (null image for none),
    // the picture's left indent in pixels and the line-add flag.
    virtual void AddReportListItem(const std::string& /*text*/, std::uint8_t /*colour*/, const QImage& /*picture*/,
                                   std::int32_t /*indentPx*/, std::int32_t /*lineAdd*/) {}
};

// The registered port (nullptr when none).
void SetViewerPort(ViewerPort* port);
ViewerPort* CurrentViewerPort();

}  // namespace common
