#pragma once
// Project values that only some members reach, written into a demo project
// after it is written (zovdemo --ductility-selection=N, --least-dead-factor=F,
// --light-support-beam, --wall-supported-raft).

#include <string>

namespace demo {

// The ductility class the engineer chose, as ".KMX" record 1 keeps it
// (1 medium, 2 high; 0 leaves the class to the code's rule): under the 2018
// code the rule gives the demo's frame the high class, so a selection of 1
// is the way a project of that code designs with the medium class's ties.
// False when the project has no ".KMX" record to hold it.
bool WriteDuctilitySelection(const std::string& basePath, int selection);

// The project's own load-factor table (".COD"): the program folder's
// "ZOV4.COD" with the dead-load factor of each of its least-dead-load rows
// (the 0.9G ± E pairs) replaced by `factor`, so the columns' seismic pair
// of least axial force takes it. False when the program's table is not
// there.
bool WriteLeastDeadFactorCodeTable(const std::string& programFolder, const std::string& basePath, double factor);

// A beam whose support moments are light beside its span moment: the
// analysis results (".BEA") of beam `beam` get dead-load end moments of
// LightSupportMoment (hogging at both ends), no live-load end moments and a
// span moment of LightSupportSpanMoment, so the support moment of the
// first design combination is above the span moment with a dead-load
// factor of 1.4 and below it with 1.2. False when the beam has no record.
bool WriteLightSupportBeam(const std::string& basePath, int beam);

// The raft's first strip supported by a wall at its X ends (".RHE" support
// code 3, which ends the continuity of its X bars) and lightly loaded in X
// (a span moment of WallStripSpanMoment in ".RMX"): the foundation design
// then takes the strip as continuous only where it and a quarter of each X
// neighbour are longer than a mill length (option 17.1), and a
// discontinuous strip this light takes the plain 20 cm mesh. False when
// the project has no raft strip.
bool WriteWallSupportedRaftStrip(const std::string& basePath);

inline constexpr double WallStripSpanMoment = 0.5;  // t·m per m

inline constexpr double LightSupportMoment = 1.0;      // t·m
inline constexpr double LightSupportSpanMoment = 1.3;  // t·m

}  // namespace demo
