#pragma once
// The heading lines of the plastic-hinge performance reports: the
// existing-building assessment data, the ground motion level or the design
// spectrum multiplier, the performance method with the performance points of
// the pushover, the combination of the two earthquake directions, the plain
// bar rule and the behaviour factor line.

namespace virmon {

class ReportLines;

// Nonlinear report: the assessment data and the performance lines.
void NonlinearHeadingData(ReportLines& out);
// Nonlinear report: the direction combination and plain-bar lines.
void NonlinearHeadingCombination(ReportLines& out);
// Nonlinear report: the R=1 line and an empty line.
void NonlinearHeadingBehaviour(ReportLines& out);

// Linear report: the assessment data (structure type, factors, wall type or
// the realization ratios, the ground motion level lines).
void LinearHeadingData(ReportLines& out);
// Linear report: an empty line and the plain-bar line.
void LinearHeadingPlainBar(ReportLines& out);
// Linear report: the R=1 line and an empty line.
void LinearHeadingBehaviour(ReportLines& out);

}  // namespace virmon
