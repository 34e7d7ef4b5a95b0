#pragma once
// The two framed lists that close the member part of the printed
// performance reports: the brittle members that need retrofitting (columns
// marked by the check they failed, wall panels, beams) and the members
// damaged in the earthquake with the repair of each damage class and the
// ZUR product for it.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip::nonlinear {

// The marks of the members that the performance chapters of one print job
// set while they print their tables, read by the lists. Entries by
// ColumnTable and BeamTable entry.
struct RetrofitMarkState {
    // Bit value 2: the member's shear demand exceeds its shear capacity
    // (brittle in shear; set by the shear ductility check).
    rt::Table<std::uint8_t, 0, 15001> ColumnCheckFlags;
    rt::Table<std::uint8_t, 0, 30001> BeamCheckFlags;
    // Columns: the check code (above 9 fails the column-beam connection
    // shear check) and 1 for a failed axial bearing check.
    rt::Table<std::uint8_t, 0, 15001> ConnectionCheckCode;
    rt::Table<std::uint8_t, 0, 15001> AxialCheckFlag;
    // Beams and panels: the check code (above 9: needs retrofitting).
    rt::Table<std::uint8_t, 0, 30001> BeamCheckCode;
    // The earthquake damage class: 0 none, 1 light, 2 medium, 3 heavy.
    rt::Table<std::int16_t, 0, 15001> ColumnDamageClass;
    rt::Table<std::int16_t, 0, 30001> BeamDamageClass;
};
extern RetrofitMarkState RetrofitMarks;

// The check codes of every beam-table row and column copied from their
// ".BEA" and ".COL" records, as a report finds them before its tables.
void LoadMemberCheckCodes();

// A steel member has no damage state: the damage mark of its table entry
// (the plan mark) and its check code of the lists are cleared. Its ZUR wrap
// value, the project's performance code of the entry, is another field and
// stays. The caller clears the record's code.
void ClearSteelBeamDamage(std::int32_t beam);
void ClearSteelColumnDamage(std::int32_t column);

// List 1 when `brittleCount` is not 0 (its frame even when no member
// qualifies), with the legend of the column marks; nothing when it is 0.
void PrintBrittleMembersToRetrofit(double& brittleCount);

// List 1 as above, then list 2 when at least one member is damaged; damage
// classes above 3 are stored back as 3.
void PrintRetrofitMemberLists(double retrofitCount);

}  // namespace dralip::nonlinear
