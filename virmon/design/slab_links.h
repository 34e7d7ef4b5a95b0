#pragma once
// The edge links of the floor slabs, shared with the printing program
// (engineering/design/slab_links.h).

#include "engineering/design/slab_links.h"

namespace virmon {

using engineering::EdgeX1;
using engineering::EdgeX2;
using engineering::EdgeY1;
using engineering::EdgeY2;
using engineering::LoadSlabLinks;
using engineering::RefreshSlabNamers;
using engineering::SlabEdge;
using engineering::SlabLinkEntry;
using engineering::SlabLinks;
using engineering::SlabLinkState;

}  // namespace virmon
