#pragma once
// The numbers of the plastic rotation workbook. For a beam, at the start and
// the end of its beam line, and for a column, at its top and bottom with the
// section depth along X and along Y, for each pushover direction -X, +X, -Y,
// +Y (1..4): the plastic rotation the nonlinear analysis left in the results
// record, the yield curvature of the section under its reinforcement (with
// the ZUR confinement of a wrapped column) and the total curvature
// phi_t = phi_y + theta_p / Lp over the plastic hinge length.
//
// Both run after the caller has read the member's record and set its
// material (common::SetElementMaterial); they change the shared work state
// the section routines use (the beam-line rows and bar areas, the rebar
// buffers, the section in work) and leave the last span's beam bars, with
// the existing bars applied, in model::WorkBuffers.BeamRebar[0].

#include <cstdint>

#include "dralip/office_export/plastic_rotation_sheet.h"
#include "model/results/records.h"

namespace office_export {

// Beam `row` (BeamTable entry) with its ".BEA" record: the values of the
// start and the end of its beam line into `beam`.
void BeamRotationValues(std::int32_t row, const model::BeamRecord& record, BeamRotationBlock& beam);

// The confinement strength (kg/cm²) a ZUR wrap of `layers` layers of
// product `product` gives a section of area `area` (cm²) and perimeter
// `perimeter` (cm) with shape factor `shape`, for concrete of strength fc,
// at most twice `projectFc`; 0 without a known product, layers, area or
// strength.
double ZurConfinedStrength(std::int32_t product, std::int32_t layers, double shape, double area, double perimeter,
                           double fc, double projectFc);

// Column `row` (ColumnTable entry) with its ".COL" record: the values of its
// four hinges into `column`.
void ColumnRotationValues(std::int32_t row, const model::VerticalMemberRecord& record, ColumnRotationBlock& column);

}  // namespace office_export
