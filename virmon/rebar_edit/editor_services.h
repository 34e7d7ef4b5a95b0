#pragma once
// Small operations the reinforcement editors share: clearing a strip before
// a text is written again, the header band of the column and panel tool
// window, reading and writing one record of a result file with a clear
// answer, and the rerun of a column's joint and shear checks after an edit.

#include <cstdint>

#include "model/results/records.h"

namespace gui {
class Picture;
}

namespace virmon {

// Fills (x1, y1)-(x2, y2) with the colour just outside its first corner.
void ClearTextStrip(gui::Picture& p, double x1, double y1, double x2, double y2);

// The dark blue band across the top of the tool window, 255 pixels deep left
// of x 700 and 210 right of x 800, with an S-shaped step between.
void DrawEditorHeaderBand(gui::Picture& form, int screenWidth);

// Record `record` (from 1) of open file `fileNo`; false, leaving `r` as it
// was, when the file is not open or holds no such record.
bool ReadEditorRecord(int fileNo, long record, model::VerticalRebarRecord& r);
bool ReadEditorRecord(int fileNo, long record, model::VerticalMemberRecord& r);
bool ReadEditorRecord(int fileNo, long record, model::PmxRecord& r);
bool ReadEditorRecord(int fileNo, long record, model::BeamRecord& r);
// Writes record `record` (from 1; one past the end appends); false when the
// file is not open.
bool WriteEditorRecord(int fileNo, long record, const model::VerticalRebarRecord& r);
bool WriteEditorRecord(int fileNo, long record, const model::PmxRecord& r);
// Records the open file holds.
long EditorRecordCount(int fileNo, int recordLength);

// Reruns the joint shear check and the column or wall shear check of column
// `column` (ColumnTable row), stores the joint result (value 2 of the check
// flags) in its ".SMX" record and the column table's copy.
void RefreshMemberChecks(std::int32_t column);
// The same for the editor's column, ColumnEditor.CurrentMemberNumber.
void RefreshMemberChecks();
// The solid of column `column` (a polygon column past the plain ones) built
// again in the shown 3D view, marked or not, and the view asked to draw
// again; nothing without a shown view or a list of the column.
void RefreshColumnSolid(std::int32_t column, bool marked);

// The value of the check flags that marks an insufficient joint.
inline constexpr std::int16_t JointResultBit = 2;

// Options of the rerun: the named setting, taken by the start-up.
struct MemberCheckOptions {
    std::int32_t JointCheckOption = 1;
};
extern MemberCheckOptions MemberChecks;

}  // namespace virmon
