#pragma once
// ".MED": the bars found in the members of an existing building (MedRecord,
// file number 30). The file is linked once when it is opened; afterwards a
// routine that has read a member's designed reinforcement into the work
// buffers calls UseExistingRebar to put the existing bars in their place.
//
// Buffers: target 0 works on WorkBuffers.BeamRebar[0] and Rebar[0], any other
// target on BeamRebar[1] and Rebar[1].
//
// Member tables: beams are the beam-table entries 1..BeamTotal; the vertical
// members are the column table 1..ColumnTotal followed by the wall panels
// (ResultFiles.PanelRecordCount). The walls are the vertical entries after
// the plain columns (1..ColumnCount): the polygon columns first, then the
// panels; a wall's own index counts after the plain columns, and its bars
// come in groups (bar lines).

#include <cstdint>
#include <vector>

namespace model {

struct VerticalRebarRecord;

inline constexpr int MaxWallBarGroups = 100;
inline constexpr int MaxSectionBars = 10005;

// A row of equal bars of a wall section, from its start to its end point (cm).
struct WallBarGroup {
    double Code = 0;
    double Diameter = 0;
    std::int32_t BarCount = 0;
    double EndX = 0, EndY = 0, StartX = 0, StartY = 0;
    std::int32_t Record = 0;  // the ".MED" record it came from
};

// One bar of the wall section built from the groups.
struct SectionBar {
    double X = 0, Y = 0, Diameter = 0;
    std::int32_t Group = 0;
};

struct ExistingRebarState {
    std::int32_t RecordCount = 0;  // whole records of the open file
    // The record where each member's records start (beam part 0, the column
    // record, the wall header); 0 none. Index 0 unused.
    std::vector<std::int32_t> BeamLink;
    std::vector<std::int32_t> VerticalLink;
    // The first and the last record that carry each member key (1..32767);
    // 0 none. A member's records all lie between them, so no search reads
    // the rest of the file.
    std::vector<std::int32_t> FirstRecordOfKey;
    std::vector<std::int32_t> LastRecordOfKey;
    // Every member counts as existing (performance assessment of the whole building).
    bool EveryMemberExisting = false;
    // The switch of the substitution. Where the viewer opened the file it is
    // the project's survey flag (Model.AnalysisVariantFlag: on once ".MED" is
    // linked, off again when the start-up's project options say so), whether
    // or not the project is an existing building; elsewhere the existing-bar
    // mode (ResultFiles.ExistingRebarMode).
    bool SurveyFlagSwitches = false;
    // What the last call of UseExistingRebar read.
    std::int32_t CorrosionPercent = 0;
    WallBarGroup WallGroups[MaxWallBarGroups + 1];  // 1..WallGroupCount
    std::int32_t WallGroupCount = 0;
    std::vector<SectionBar> SectionBars;
};

extern ExistingRebarState ExistingRebar;

// Counts the records of the open ".MED" and links every beam, column and wall
// to its records; the records of members the tables do not hold are blanked
// (their key cleared) in the file. Turns ResultFiles.ExistingRebarMode on.
void LinkExistingRebarFile();

// Puts the member's existing bars into the target's buffers and their
// corrosion loss into ExistingRebar.CorrosionPercent (0 for a member without
// records). kind 0 beam, 1 vertical entry, 2 wall; a kind 1 index above the
// columns is a wall and the caller's kind becomes 2.
void UseExistingRebar(int& kind, int index, int target);
// The key of the member's records (kind x 10000 + index, kinds and indices
// as UseExistingRebar takes them) when the file in force holds records for
// it, else 0.
int ExistingMemberKey(int kind, int index);
// The bar arrangement of vertical entry `vertical`'s ".MED" record (its fifth
// bar value, the seventh 16-bit field: 10 x tie-leg code + layout side); 0
// without a record or an open ".MED". The value 1 orients a square section
// by its second direction weight.
std::int32_t ExistingColumnArrangement(int vertical);
// Sets the two direction weights of `bars` that orient a square section (the
// first values of its face-area pairs at 84 and 144): the second when
// `arrangement` is 1, else the first.
void SetOrientationWeights(VerticalRebarRecord& bars, std::int32_t arrangement);
// Writes the target's buffers back into the member's records (appending the
// records of a member that has none).
void UpdateExistingRebarRecord(int kind, int index, int target);
// Sets the corrosion percent to 0 and empties the target's bars of an
// existing member that has no records, so that a sheet shows it without bars
// rather than with the designed ones: kind 0 a beam (its bars, the stirrups
// one set, and the vertical buffer's), kind 1 a vertical entry (the vertical
// buffer's), kind 2 a wall (its bar groups). A member counts as existing with
// a material set of its own, or every member in a performance assessment.
void ClearMissingExistingRebar(int kind, int index, int target);

}  // namespace model
