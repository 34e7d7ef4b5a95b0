#pragma once
// The redesign of one beam after an edit of its size or bars: the design
// run's steps for this beam's span line (sections, bottom bars, web bars,
// stirrups, support bars shared with the neighbour beams, insufficiency
// marks), written to ".KMX" for the beam, the segments of its line and its
// neighbours. Nothing is drawn or shown.
// Tests reset the state with `RedesignBuffers = RedesignBufferState{}` and
// `RedesignSettings = RedesignOptions{}`.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// The current-beam buffers: after a call the rebar record as stored on
// file for the beam, and the beam record of the last segment of its line.
struct RedesignBufferState {
    model::BeamRecord Beam;
    model::BeamRebarRecord Rebar;
};

extern RedesignBufferState RedesignBuffers;

// Options of the redesign without a place in the options file: named
// settings, loaded with the beam design values.
struct RedesignOptions {
    std::int32_t DeepSpanWebOption = 0;   // not 0: web bars of deep spans from the longitudinal bars
    std::int32_t WidthRatioOption = 0;    // at least 1: a much wider neighbour passes on only a share
    std::int32_t MontageSharingOption = 0;  // used when the two montage areas are equal
    std::int32_t BottomSharingOption = 0;   // 1: the neighbour's straight bottom bars count at the support
};

extern RedesignOptions RedesignSettings;

// Redesigns member `beam` (a beam or a slab strip of the beam table) and
// writes its ".KMX" record; the buffers hold the result.
void RedesignBeam(std::int32_t& beam);

// The web (side) bar choice shared by the first pass and the deep-span pass:
// count (even) and diameter for a section b × h, the required area Areq
// (0 in the first pass), the span steel and the cover. Bars are left as
// they are when no beam diameter reaches the minimum web diameter.
void ChooseWebBars(double b, double h, double Areq, double spanAs, double cover, std::int32_t& count,
                   double& diameter);

// Count of the first pass: 2·(Int(h / (Int(hweb/2) + 1)) − 1), not below 0.
std::int32_t FirstWebBarCount(double h, double hweb);

// Whether the beam rests at an end on other members and not on a column:
// no column at that end and one of its two further supports there.
bool RestsOnOtherMembers(const model::BeamRecord& beam);

// The stirrup options' one-spacing rules: with bit 0 of `options` for a
// cantilever (end condition 3 or 4), with bit 1 for a beam resting on other
// members, the first spacing takes the second and the second becomes 0,
// when both are at least 1.
void OneZoneSpacings(std::int32_t options, std::int32_t endCondition, bool restsOnOtherMembers, double& spacing1,
                     double& spacing2);

// Minimum tension ratio of a support section of the beam in hand (its
// materials set), and the seismic bottom-to-top ratio `ks`: none when A0 is
// below 0.01.
double RedesignMinimumRatio(double& ks);

// The clear span of beam `beam`'s span chain after the support bars, m:
// the chain as the member diagram walks it, the sum of its pieces' axis
// lengths less the inner face distances at its two ends (the short-span
// merging and the deep-span web bars use it). Leaves the chain in BeamLine.
double RedesignClearSpan(std::int32_t beam);

}  // namespace virmon
