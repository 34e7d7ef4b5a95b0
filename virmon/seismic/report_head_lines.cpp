/*
 * Defines the one head-line table, indexed 1 to 4, that the report sections share.
 */
#include "virmon/seismic/report_head_lines.h"

namespace virmon {

rt::Table<std::string, 1, 4> ReportHeadLines;

}  // namespace virmon
