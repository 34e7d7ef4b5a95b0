#pragma once
// The project values the printed masonry report reads, each from its one
// place, and the report's own rules where they differ from the viewer's:
// the slenderness factor chosen by the new-spectrum codes and the analysis
// flag of the assessment.

#include <cstdint>

namespace dralip::masonry {

// Bit value 2 of the project's assessment option bits: the existing building
// is assessed with the elastic analysis rules (0 or 1).
int ElasticAnalysisFlag();
// Bit value 1 of the same bits: an existing building (0 or 1).
int ExistingBuildingFlag();
// 1 when the project's results hold a second result set (a ground
// acceleration above 0 and an analysis of the second run: the model's
// nonlinear flag), else 0. The columns' second records then follow the
// first in ".COL"; the panels' are in ".SW2", open only where the file
// exists.
int SecondResultsFlag();
// The check mark a masonry wall line's status (0 excluded, 1 sufficient,
// 2 insufficient) leaves in the line's performance record, which the
// performance chapters read (its bit value 2 marks a member to retrofit):
// written only for a report mode 2, or mode 1 on the second result set.
void MarkPerformanceRecord(std::int32_t line, std::uint8_t status, int mode);
// 1 under the codes of the new spectrum (TBDY2018, IBC2015, ASCE7), else 0.
int NewSpectrumCode();
// The masonry option bits of the options file: 2 pier heights from the
// openings, 4 the factor 1.2 at wall junctions, 8 with 2 the raising of low
// piers.
std::int32_t MasonryOptionBits();
// 0 reinforced concrete, bit 0 a mixed building, bit 1 a masonry building.
std::int32_t BuildingKindFlags();

// Makes the material of beam-table line `line` current; true when it is of
// a masonry kind (6 or 8).
bool MasonryLine(std::int32_t line);
// True when the kind of material `m` is 6 or 8.
bool MasonryMaterialKind(std::int32_t m);

// The strength factor of the data level: 1 for a new building, else the
// project's data level factor.
double StrengthFactor();
// The project's live-load participation factor n (the header's, group 1);
// the viewer's masonry report takes the assessment's packed share instead,
// as its own values give it.
double ProjectLiveLoadFactor();
// The crack stress ratio of the options (0 read as 0.25) and the wall
// friction ratio (0 read as 0.5).
double CrackStressRatio();
double WallFrictionRatio();
// The kind of material m (0..10); 0 outside the table.
double MaterialKind(std::int32_t m);
// True when row m (1..5) of the masonry material table is material m's own
// (same modulus and strength) and gives a shear strength.
bool MasonryTableRowOf(std::int32_t m);
// The design shear strength fctd of the project concrete (kg/cm2).
double ProjectFctd();

// The rows of the seismic storey results the report walks (at most MaxRows).
std::int32_t SeismicRows();
// The level of row r, read at the row number; 0 past the storey table.
double RowLevel(std::int32_t r);
// The live-load factor n of the storey of row r.
double RowLiveLoadFactor(std::int32_t r);

// The two face thicknesses of a jacket code |c| = 100 a + b added: a + b (cm).
std::int32_t JacketLayers(std::int32_t code);


}  // namespace dralip::masonry
