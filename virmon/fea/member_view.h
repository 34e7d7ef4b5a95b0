#pragma once
// The finite-element picture of the member in work beside its result sheet
// (a slab, a beam or a column of the whole-building model): the storey's
// contours in the main window's picture OglScr, the component that suits
// the member, the picture's lists arranged, and the camera brought onto the
// member, flying in over ten frames with the animation option on (a beam
// then also shows how the slab moment reaches it).
// Tests reset the state with `MemberView = MemberViewValues{}`.

#include <array>
#include <cstdint>

namespace virmon {

struct MemberViewValues {
    // The camera stored when a view ends: valid, storey, component, then
    // the model radius, the eye direction and the centre, each rounded.
    std::array<std::int32_t, 10> FeaLastView{};
    // Records of the last view: the zoom windows asked for and the pause
    // before the fly-in.
    std::int32_t ZoomCalls = 0;
    bool FlyInPaused = false;
};

extern MemberViewValues MemberView;

// Works on the current member kind (1 slab, 2 beam, 3 column) and index;
// the caller has placed and shown OglScr.
void ShowMemberFeaView();

// The component a slab's view starts with, and whether it is drawn as a
// ribbed slab: direction code 1 M11, 2 M22; other codes M22 when the first
// direction value is the larger; a ribbed slab My; codes 3 and above N22.
int SlabViewComponent(std::int32_t slab, bool& ribbed);
// The load case of a column view: X-seismic when the widened chord runs
// more along X than along Y, else Y-seismic.
int ColumnViewLoadCase(float dx, float dy);

}  // namespace virmon
