#pragma once
// The storey common reinforcement pass: storeys are grouped (a storey whose
// group names a lower storey is a similar storey of that reference storey);
// for every member of a reference storey the members of its similar storeys
// at the same place with the same section are visited and each bar position
// made common: the bars with the larger area are copied onto the other
// member, only from the reference member or both ways (copy rule 1). The
// records are written as the pass goes; CommonSourceMember and
// CommonChangeMarks tell the report lists what changed.
//
// Similar members are found through plan indexes of each storey's members,
// not a scan of the member table per reference member.

#include <cstdint>
#include <vector>

namespace virmon {

struct StoreyCommonInputs {
    // Group of storeys 1..N (index 0 unused): the storey whose bars it shares.
    std::vector<int> Groups;
    int CopyRule = 1;  // 0: reference to similar only; 1: both ways
    bool Slabs = true, Beams = true, ColumnsAndPanels = true;
    bool Backup = true;  // back up the ticked kinds first
};

struct StoreyCommonCounts {
    int SlabVisits = 0, BeamVisits = 0, ColumnVisits = 0, PanelVisits = 0;
    int Merges = 0;         // support bars moved from a wide neighbour onto a beam
    int CleanedBeams = 0;   // beams whose redundant support bars were removed
    int Sweeps = 0;         // sweeps run over all reference members
};

// The similar storeys of each storey 0..100, from the groups: a group value
// that is no lower storey leaves the storey out of every group.
std::vector<std::vector<int>> SimilarStoreyLists(const std::vector<int>& groups);

// Nothing is changed when the backup was asked for and could not be written.
StoreyCommonCounts ArrangeStoreyCommonRebar(const StoreyCommonInputs& inputs);

// The sections of the pass (storey_common_*.cpp), run by ArrangeStoreyCommonRebar.
struct StoreyCommonRun;
void ArrangeCommonSlabs(StoreyCommonRun& run);
void ArrangeCommonBeams(StoreyCommonRun& run);
void ArrangeCommonColumns(StoreyCommonRun& run);
void ArrangeCommonPanels(StoreyCommonRun& run);

}  // namespace virmon
