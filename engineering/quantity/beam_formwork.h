#pragma once
// The concrete, formwork and plaster of one beam run in the quantity
// take-off, one routine for the viewer's take-off and the printed one: the
// side faces below the slabs, the soffit, the extra depth over an opening
// below the beam, the end faces of free ends and the sections of the beams
// that frame into the run.

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering {

// One run: clear length (m), width and depth (m), the slab thicknesses on
// its two sides (m, 0 none), whether its bottom is formed, at each end a
// column face it covers or a free end face, the depth (m) the beam runs
// deeper over an opening below it, and the sections (m²) of the beams that
// frame into it.
struct BeamRunInput {
    double Length = 0, Width = 0, Depth = 0;
    double Slab1 = 0, Slab2 = 0;
    bool FormBottom = true;
    bool ColumnFace[2] = {false, false};
    bool FreeEnd[2] = {false, false};
    double WindowDepth = 0;
    double FramingSections = 0;
};

// What the two take-offs measure differently on purpose: the printed
// take-off runs a beam deeper over an opening below it (concrete, both
// faces of the extra depth formed and plastered) and takes the sections of
// the beams framing into the run off its formwork; the viewer measures the
// run by its own depth and faces only.
struct BeamRunRules {
    bool WindowDepth = false;
    bool FramingBeams = false;
};
const BeamRunRules& ScreenBeamRunRules();
const BeamRunRules& PrintedBeamRunRules();

// Side depths (m) below the slabs, concrete (m³), formwork and plaster (m²:
// the faces along the run; the formwork also the free end faces less the
// framing beams' sections), and the column face area (m²) it covers.
struct BeamRunMeasure {
    double Side1 = 0, Side2 = 0;
    double Concrete = 0, Formwork = 0, Plaster = 0, ColumnFaces = 0;
};
BeamRunMeasure BeamRunQuantities(const BeamRunInput& in, const BeamRunRules& rules);

// The beams framing into other beams, by the beam they rest on: each end of
// a beam record without a column gives the beam's section to the beams its
// record names as the end's supports.
class BeamFramingIndex {
public:
    // Forgets every end; beams 1..count may be named.
    void Reset(std::int32_t count);
    // Beam k's record and section (m²).
    void Add(const model::BeamRecord& r, double section);
    // The sections framing into the beams first..last; an end resting on
    // two of them counts once.
    double Sections(std::int32_t first, std::int32_t last) const;

private:
    struct Entry {
        std::int32_t Other = 0;   // the end's other supporting beam
        double Section = 0;
    };
    std::vector<std::vector<Entry>> bySupport_;
};

// The depth (m) that each member 1..count runs deeper over the openings of
// the walls on beams (kind 1) placed with code 2 below it: the largest of
// their heights (entry m of the result; entry 0 unused). The list ends at
// its first entry without a member.
std::vector<float> BeamWindowDepths(const decltype(model::ProjectModel::OpeningTable)& openings, std::int32_t count);

}  // namespace engineering
