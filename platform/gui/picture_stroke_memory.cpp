// Wide strokes remembered by their centre line: a stroke the stroker drew
// once in a plain colour is written again from the pixels it set.
//
// The stroker's pixels follow from the centre line, the width and the size
// of the image it clips to, nothing else: the same stroke asked for again
// sets the same pixels, in whatever colour it is drawn.

#include <cstring>

#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// At most this many row runs are kept; when a new stroke would pass it, all
// are forgotten (a plan of the largest building keeps some tens of thousands).
constexpr std::size_t kRememberedRuns = std::size_t{1} << 20;

}  // namespace

bool Picture::State::StrokeFromMemory(const PointApi* pts, int count, bool closed, int width, std::uint32_t colour) {
    const int head[4] = {w, h, width, closed ? 1 : 0};
    strokeKey.resize(sizeof head + static_cast<std::size_t>(count) * sizeof(PointApi));
    std::memcpy(strokeKey.data(), head, sizeof head);
    std::memcpy(strokeKey.data() + sizeof head, pts, static_cast<std::size_t>(count) * sizeof(PointApi));
    const auto found = strokeMemory.find(strokeKey);
    if (found == strokeMemory.end()) return false;
    BeginWrite();
    const std::uint32_t ink = 0xFF000000u | (colour & 0xFFFFFFu);
    for (const Span& s : found->second) {
        std::uint32_t* row = px + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(stride);
        std::fill(row + s.x0, row + s.x1 + 1, ink);
    }
    return true;
}

std::vector<Span>* Picture::State::RememberStroke() {
    if (strokeMemorySpans >= kRememberedRuns) ForgetStrokes();
    std::vector<Span>& runs = strokeMemory[strokeKey];
    runs.clear();
    return &runs;
}

void Picture::State::ForgetStrokes() {
    strokeMemory.clear();
    strokeMemorySpans = 0;
}

}  // namespace gui
