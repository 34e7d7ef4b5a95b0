// Wide strokes remembered by their centre line: a stroke the stroker drew
// in a plain colour is, once asked for again, written from the pixels it set.
//
// The stroker's pixels follow from the centre line, the width and the size
// of the image it clips to, nothing else: the same stroke asked for again
// sets the same pixels, in whatever colour it is drawn. The first time a
// stroke is drawn straight onto the image; the second time through the
// coverage scratch, its row runs kept; from then on from those runs. A plan
// drawn again in the same view draws every stroke from memory; one drawn
// after a pan or a zoom, with every stroke new, costs no more than before.

#include <cstring>

#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// What is kept is counted in row runs, a stroke's key for eight of them; at
// most this many are kept (about 8 MB), and when a new stroke would pass it
// all are forgotten. A plan of the largest building keeps some ten thousand.
constexpr std::size_t kRememberedRuns = std::size_t{1} << 19;
constexpr std::size_t kRunsOfAKey = 8;

}  // namespace

bool Picture::State::StrokeFromMemory(const PointApi* pts, int count, bool closed, int width, std::uint32_t colour) {
    WaitForStrokesAhead();
    strokeAsked = nullptr;
    const int head[4] = {w, h, width, closed ? 1 : 0};
    strokeKey.resize(sizeof head + static_cast<std::size_t>(count) * sizeof(PointApi));
    std::memcpy(strokeKey.data(), head, sizeof head);
    std::memcpy(strokeKey.data() + sizeof head, pts, static_cast<std::size_t>(count) * sizeof(PointApi));
    auto found = strokeMemory.find(strokeKey);
    if (found == strokeMemory.end()) {
        if (strokeMemorySpans >= kRememberedRuns) ForgetStrokes();
        strokeMemory.emplace(strokeKey, RememberedStroke{});
        strokeMemorySpans += kRunsOfAKey;
        return false;
    }
    RememberedStroke& stroke = found->second;
    if (!stroke.recorded) {
        strokeAsked = &stroke;
        return false;
    }
    BeginWrite();
    const std::uint32_t ink = 0xFF000000u | (colour & 0xFFFFFFu);
    for (const Span& s : stroke.runs) {
        std::uint32_t* row = px + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(stride);
        FillPixels(row + s.x0, row + s.x1 + 1, ink);
    }
    return true;
}

std::vector<Span>* Picture::State::RememberStroke() {
    if (!strokeAsked) return nullptr;
    RememberedStroke& stroke = *strokeAsked;
    strokeAsked = nullptr;
    stroke.recorded = true;
    stroke.runs.clear();
    return &stroke.runs;
}

void Picture::State::ForgetStrokes() {
    WaitForStrokesAhead();
    strokeMemory.clear();
    strokeMemorySpans = 0;
    strokeAsked = nullptr;
}

}  // namespace gui
