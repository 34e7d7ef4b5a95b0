#pragma once
// The general building reports in the main window's report list: wind and
// soil loads, seismic loads and displacements, modal periods, joint
// displacements, the storey diaphragm table and the storey buckling table.
// Each Report... routine lays the report list over the plan and fills it;
// each Write... routine writes the same lines (and the caption) to any line
// sink, from the loaded project, its seismic tables and its open result files.

namespace virmon {

class ReportLines;

void WriteWindSoilLoads(ReportLines& out);
void ReportWindSoilLoads();

void WriteSeismicLoads(ReportLines& out);
void ReportSeismicLoads();

void WriteModalPeriods(ReportLines& out);
void ReportModalPeriods();

void WriteJointDisplacements(ReportLines& out);
void ReportJointDisplacements();

// Appends the diaphragm arrangement of the storeys (the seismic report
// calls it after its diaphragm count); writes nothing for results of the
// 3D finite-element analysis.
void ReportStoreyDiaphragms(ReportLines& out);

void WriteStoreyBuckling(ReportLines& out);
void ReportStoreyBuckling();

}  // namespace virmon
