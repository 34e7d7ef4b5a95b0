#pragma once
// The member capacity files of the project, ".GKO" (87-byte records, one per
// column), ".GKI" (97, one per beam) and ".GKW" (58, one per wall panel), on
// their fixed numbers: opened for the run's writes (created when missing,
// never truncated, so records past the current counts keep what an earlier
// run left), and the three in-memory tables written into them whole.

namespace virmon {

// Closes and reopens the three files for random access unless they are open
// for the run already; sets CapacityFilesOpen.
void OpenCapacityFilesForWriting();
// Writes records 1..count of the three tables and marks the results present.
void WriteCapacityTables();
// Sizes the three tables at the current member counts, all zero.
void RecreateCapacityTables();

}  // namespace virmon
