#pragma once
// The member record files that design runs, checks and capacity chapters
// read many times over (a beam for each of its joints, a column for each
// storey check): held in memory for the length of a run, so each file is
// read once (platform/rt/held_reads.h).

#include "platform/rt/held_reads.h"

namespace model {

// Holds the slab, beam, column, wall-panel, rebar and existing-bar record
// files that are open; with HeldWrites::Yes their records written meanwhile
// reach each file in one write when the hold ends or is committed.
rt::HeldReads HoldMemberRecordFiles(rt::HeldWrites writes = rt::HeldWrites::No);

}  // namespace model
