#pragma once
// Values of the project that the sheet drawing and outline routines read or
// write and that the project model (virmon/project/project_model.h) does not
// hold as named fields: values the start-up derives (a column's foot level,
// its foundation link and first-storey mark, the analysis joints of the beam
// ends, the edge beams and edge neighbours of the floor slabs copied from
// ".FLO", the void-former catalogue) and the footing top levels by node.
// Every access goes through model_fields.h, so that moving a value into the
// model changes that one file. Tests reset with `Supplement = ModelSupplement{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct ColumnSupplement {
    float ColumnBaseLevel = 0;        // m, foot level
    std::uint8_t FoundationLink = 0;  // 1 for columns named by a foundation element record
    std::int16_t FirstStoreyMark = 0; // -1 for a column of storey 1
};

struct BeamSupplement {
    std::int16_t StartJoint = 0;
    std::int16_t EndJoint = 0;
};

struct FloorSupplement {
    std::int32_t ShapeFlags = 0;   // bit 0: side of the step shading of a built stair
    std::int16_t RibMarker = 0;    // non-zero keeps the light rib outline on small scales
    std::int16_t SideCode[4] = {}; // sides 4-1, 2-3, 1-2, 3-4: the slab across the side
    std::int32_t EdgeBeam[4] = {}; // the beam along the side, 0 none
};

struct VoidFormerEntry {
    std::uint8_t FormerRound = 0;  // non-zero: a round former
};

struct ModelSupplement {
    rt::Table<float, 0, 10001> NodeFootingTop;
    rt::Table<float, 0, 10002> NodeFootingTopMm;
    rt::Table<ColumnSupplement, 0, 15001> Columns;
    rt::Table<float, 0, 4001> PolygonBaseLevel;
    rt::Table<BeamSupplement, 0, 30001> Beams;
    rt::Table<FloorSupplement, 0, 15001> Floors;
    rt::Table<VoidFormerEntry, 0, 20> VoidFormers;
};

extern ModelSupplement Supplement;

}  // namespace virmon
