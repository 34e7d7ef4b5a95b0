#pragma once
// The beam-column joint shear check of a column: at the joint at the top of
// the column the beams framing into it by plan direction, the shear demand
// of the yielding beam bars less the column shear against the joint's
// capacity by the active code, the sheet of the joint when asked, and the
// joint's marks in the column's and the beams' result records.
// Tests reset the state with `JointShear = JointShearState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

// The project's joint options, taken from the table of named settings by
// LoadJointShearOptions.
struct JointShearOptions {
    bool Loaded = false;
    double BeamYieldOption = 0;   // 2 or more: the yield of the beam bars is checked
    std::int32_t JointWidthOption = 0;
    std::int32_t NeighbourBarOption = 0;
    double FactorConfined = 0, FactorUnconfined = 0;
    double VerticalSeismicFactor = 0;
    std::int32_t SecondResultBlock = 0;
};

struct JointShearState {
    JointShearOptions Options;
    // Element 1: the column whose joint beams the list holds (0 none);
    // elements 2 on: the beam indices found there, ended by a 0 element.
    rt::Table<std::int16_t, 0, 15000> JointBeamList;
};

extern JointShearState JointShear;

// mode in: 0 draws the sheet, 1 (or -1) checks silently and marks the beams,
// 2 (or -2) gives the verdict of the existing-building reports; a negative
// value searches the joint's beams afresh. mode out: mode 1 gives 1 when the
// joint is insufficient, else 0; mode 2 in existing-building mode -1
// insufficient or 1 sufficient; otherwise 1 when the stored joint state of
// the ".SMX" record changed and was written, else 0.
void JointShearCheck(std::int32_t column, std::int32_t& mode);

// Fills JointShear.Options from the named settings (the check does it on
// its first call after a reset).
void LoadJointShearOptions();

// One frame of the joint animation (0 at rest .. 6 the collapse) on result
// picture 1.
void PaintJointPicture(std::int32_t frame);

// The sketch of the joint in one direction with the formula captions of the
// active code: rowBase 0 for X, 14 for Y; nothing when both labels are empty.
void DrawJointShearSketch(std::int32_t rowBase, double x0, double y0, const std::string& leftLabel,
                          const std::string& rightLabel);

}  // namespace virmon
