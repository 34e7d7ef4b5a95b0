#pragma once
// The member rebar copy on the storey plan while the copy dialog is open
// (pick modes 5 beams, 6 columns, 7 slabs): the preview on every mouse move
// decides whether the member under the mouse can take the source's bars and,
// for slabs and beams, lists the source's bars against the member's on the
// dialog's preview picture. The preview reads records only.
// Tests reset the state with `RebarCopy = RebarCopyState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct RebarCopyState {
    std::int32_t LastPreviewed = 0;   // member whose preview is on the picture
    // The beam beyond a support already carries extras there: left top,
    // left bottom, right top, right bottom.
    std::array<std::int32_t, 4> OppositeFlags{};
    std::vector<std::int32_t> CopiedMembers;  // at most 500, since the dialog opened
};

extern RebarCopyState RebarCopy;

inline constexpr std::size_t MaxCopiedMembers = 500;

// The dialog's boxes as the preview and the copy read them.
struct CopyBoxes {
    std::array<bool, 12> Part{};      // Check1(0..11)
    std::array<bool, 2> Direction{};  // CheckYON: X, Y
};

// One text of the preview picture, top left in pixels; headings are Arial
// 11 bold red, the others Arial 8 blue.
struct CopyPreviewText {
    double X = 0, Y = 0;
    std::string Text;
    bool Heading = false;
};

enum class CopyPreviewResult { Unchanged, Refused, Accepted };

// The decision and the texts for the member (kind 1 slab, 2 beam, 3 column)
// under the mouse in pick mode `mode`, with source `source`; kind becomes 0
// for a refused member. Texts are filled for a newly previewed slab or beam.
CopyPreviewResult PreviewRebarCopyTexts(std::int32_t mode, std::int32_t source, std::int32_t& kind, std::int32_t number,
                                        const CopyBoxes& boxes, std::vector<CopyPreviewText>& texts);

// The plan's mouse move in the copy modes: the preview above on the open
// copy dialog, its picture drawn and shown or hidden.
void PreviewRebarCopy(std::int32_t& kind, std::int32_t number);

// The boxes of the open copy dialog (all ticked without one).
CopyBoxes CurrentCopyBoxes();

// "nØd" of a count and a diameter; the stirrup text "k×Ød/s/s2".
std::string CountDiameterText(std::int32_t count, std::int32_t diameter);
std::string StirrupText(std::int32_t legs, std::int32_t diameter, std::int32_t spacing, std::int32_t spacing2);

}  // namespace virmon
