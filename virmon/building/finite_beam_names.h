#pragma once
// The finite-beam name check: the segments of one beam carry one member
// number. Every joint between a segment and the one before it is judged
// from the analysis results, the geometry and the members around it (the
// segment belongs to the beam before it, is a beam of its own, or is left
// alone); a segment named after the shear-wall panel that follows it takes
// the first free number of its storey. The proposed renamings are listed in
// the finite-beam dialog; a confirmed list renumbers the beams, re-sorts the
// beam table, re-points the openings, line members and ".MED" records that
// name beams by row, rewrites the project text file after its ".BAK" copy
// and starts the analysis program, after which the viewer ends.

#include <cstdint>
#include <vector>

#include "virmon/beam/fea_name_dialog.h"

namespace virmon {

// The run of continuous segments around segment S (WalkSegmentRun): the
// supports at its two ends, its length (m), whether a neighbour carries a
// sagging or a hogging end moment, its first and last segment and the
// segments in order along it.
struct SegmentRun {
    std::int16_t StartSupport = 0, EndSupport = 0;
    double Length = 0;
    std::int16_t FlagN = 0, FlagP = 0;
    std::int32_t First = 0, Last = 0;
    std::vector<std::int32_t> Segments;
};
SegmentRun WalkSegmentRun(std::int32_t segment);

// The renamings of the panel rule alone over all beam rows, in row order
// (rows that the joint judgement takes up left alone).
std::vector<FeaRenameRow> PanelNamedBeamRenamings();

// The renamings over all beam rows (up to five passes), in the order they
// were found, each with its pre-tick, with the new numbers they would give.
std::vector<FeaRenameRow> FiniteBeamRenamings();

// Applies the confirmed rows (FeaNameDialog.RowTicks): false when no row is
// ticked (nothing changes). Renumbers, re-sorts and re-points; writes the
// ".MED" records; does not write the project text.
bool ApplyFiniteBeamRenamings(const std::vector<FeaRenameRow>& rows, const std::vector<std::int16_t>& ticks);

}  // namespace virmon
