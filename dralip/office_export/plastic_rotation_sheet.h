#pragma once
// The sheet of the plastic rotation workbook: a beam table in columns 1 to 6
// and a column table in columns 11 to 16, under one heading row. For every
// member end and pushover direction -X, +X, -Y, +Y (1..4) a row holds the
// plastic rotation, the yield curvature and the total curvature, each times
// 1000 in an eight-character field with three decimals, beside short member
// texts. The member texts and values are the caller's; this writes them
// where the sheet's layout puts them.

#include <string>

#include "platform/office/workbook.h"

namespace office_export {

// The three values of one hinge: rotation (rad) and curvatures (1/m).
struct HingeRotationValues {
    double PlasticRotation = 0;
    double YieldCurvature = 0;
    double TotalCurvature = 0;
};

// One exported beam: the texts of its member column and the values of the
// start and end of its beam line for the directions 1..4 (index 0 unused).
struct BeamRotationBlock {
    std::string Member, Concrete, Steel, Width, Depth, StirrupArea, StirrupSpacing;
    HingeRotationValues Start[5], End[5];
};

// One exported column: its member texts and the values of its top and
// bottom for the section depth along X and along Y, directions 1..4.
struct ColumnRotationBlock {
    std::string Member, Material, Steel, SizeX, SizeY;
    HingeRotationValues TopX[5], BottomX[5], TopY[5], BottomY[5];
};

// The sheet font and the beam table's headings (columns 1 to 6).
void WriteBeamRotationHeadings(office::Workbook& book);
// The column table's headings (columns 11 to 16).
void WriteColumnRotationHeadings(office::Workbook& book);
// The sheet font and the heading row of both tables.
void WriteRotationSheetHeadings(office::Workbook& book);
// The eight rows of the k-th exported beam (k from 1), rows 8k-6 to 8k+1.
void WriteBeamRotationBlock(office::Workbook& book, int k, const BeamRotationBlock& beam);
// The sixteen rows of the k-th exported column (k from 1), rows 16k-14 to 16k+1.
void WriteColumnRotationBlock(office::Workbook& book, int k, const ColumnRotationBlock& column);

}  // namespace office_export
