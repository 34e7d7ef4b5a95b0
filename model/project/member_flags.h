#pragma once
// The flags words of the members' own lines in the project text: a
// column's (the seventh value of its second "/Columns Data/" line) and a
// frame or slab beam's (its "/Beams Data/" flags word, which a wall panel's
// entry carries too). Bit value 1: the member is not connected to the floor
// diaphragm, its earthquake stiffness reduced; on a beam bit value 2: a
// coupling beam of a shear wall with openings.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

inline constexpr std::int32_t OffDiaphragmBit = 1, CouplingBeamBit = 2;

inline bool ColumnOffDiaphragm(const ProjectModel& m, std::int32_t column) {
    return m.ColumnTable.InRange(column) && (m.ColumnTable[column].V15 & OffDiaphragmBit) != 0;
}

inline bool BeamOffDiaphragm(const ProjectModel& m, std::int32_t beam) {
    return m.BeamTable.InRange(beam) && (m.BeamTable[beam].V25 & OffDiaphragmBit) != 0;
}

// A column's starter-bar lap word (the project text's sixteenth value of its
// line): bit value 1 the first, bit value 2 the second marker of the lap
// length of its bars.
inline bool ColumnLapSecondMarker(const ColumnEntry& e) { return (e.LapOptions & 2) != 0; }
inline bool ColumnLapMarkersClear(const ColumnEntry& e) { return (e.LapOptions & 3) == 0; }

// A beam's arrangement bits (model/settings/design_option_flags.h): its
// flags word, whose value 2 marks the coupling beam.
inline std::int32_t BeamArrangeOptions(const ProjectModel& m, std::int32_t beam) {
    return m.BeamTable.InRange(beam) ? m.BeamTable[beam].V25 : 0;
}

// The flags word of a beam entry whose material set is of steel class
// `materialKind`: on a masonry wall's line member (kinds 6 to 10) the field
// holds the wall's jacket code and carries no flag.
inline std::int32_t BeamFlagWord(const BeamEntry& e, std::int32_t materialKind) {
    return materialKind >= 6 && materialKind <= 10 ? 0 : e.V25;
}

// A wall panel whose beam has bit value 1 of its flags word set (earthquake
// stiffness reduced) stays out of the walls' base checks.
inline bool PanelBeamLeftOut(const ProjectModel& m, std::int32_t beam) {
    if (!m.BeamTable.InRange(beam)) return false;
    const BeamEntry& e = m.BeamTable[beam];
    const int set = e.MaterialNumber > 10 ? 10 : e.MaterialNumber;
    const std::int32_t kind = static_cast<std::int32_t>(m.MaterialTable[set].SteelClass);
    return (BeamFlagWord(e, kind) & OffDiaphragmBit) != 0;
}

inline bool CouplingBeam(const ProjectModel& m, std::int32_t beam) {
    return m.BeamTable.InRange(beam) && (m.BeamTable[beam].V25 & CouplingBeamBit) != 0;
}

}  // namespace model
