#include "virmon/design/joint_shortfalls.h"

#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/rebar_edit_services.h"

namespace virmon {

namespace {

using K = model::BeamRebarRecord;

// ".KMX" holds whole records of this size (the file is opened with it).
static_assert(K::Size == 300);

double Placed(const K& r, bool top) {
    double a = BarArea(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter));
    if (top) {
        a = BarArea(r.Get(K::TopHangerCount), r.Get(K::TopHangerDiameter)) +
            BarArea(r.Get(K::BentUpCount), r.Get(K::BentUpDiameter)) +
            BarArea(r.Get(K::SecondBentUpCount), r.Get(K::SecondBentUpDiameter));
    }
    return a;
}

// Level of a face of beam j at its start (true) or far end, cm.
double FaceLevel(std::int32_t j, bool start, bool top) {
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const double level = start ? e.StartLevel : e.EndLevel;
    return top ? level : level - e.Depth;
}

void Shortfalls(std::int32_t beam, std::int32_t neighbour, std::int32_t end, double& Rb, double& Rn, bool top) {
    K own;
    rt::Get(model::BeamRebarFileNo, beam, own);
    K r;
    const K* facing = nullptr;
    if (neighbour > 0) {
        // A neighbour beyond the file's whole records has none: its read runs
        // past the end (the file length over 300 is the count of whole records).
        rt::Get(model::BeamRebarFileNo, neighbour, r);
        if (!rt::Files.Eof(model::BeamRebarFileNo)) facing = &r;
    }
    SumEndValuesOf(beam, own, neighbour, facing, end, Rb, Rn, top);
}

}  // namespace

void SumEndValuesA(std::int32_t beam, std::int32_t neighbour, std::int32_t end, double& Rb, double& Rn) {
    Shortfalls(beam, neighbour, end, Rb, Rn, true);
}

void SumEndValuesB(std::int32_t beam, std::int32_t neighbour, std::int32_t end, double& Rb, double& Rn) {
    Shortfalls(beam, neighbour, end, Rb, Rn, false);
}

void SumEndValuesOf(std::int32_t beam, const K& own, std::int32_t neighbour, const K* facingRecord, std::int32_t end,
                    double& Rb, double& Rn, bool top) {
    const bool start = end == 1;
    const auto ownField = top ? (start ? K::AsTopLeft : K::AsTopRight) : (start ? K::AsBottomLeft : K::AsBottomRight);
    Rb = own.Get(ownField) - Placed(own, top);
    Rn = 0;
    if (neighbour <= 0 || !facingRecord) return;
    // The neighbour faces the beam with its far end at the beam's start.
    const K& r = *facingRecord;
    const auto facing = top ? (start ? K::AsTopRight : K::AsTopLeft) : (start ? K::AsBottomRight : K::AsBottomLeft);
    Rn = r.Get(facing) - Placed(r, top);
    if (std::abs(FaceLevel(beam, start, top) - FaceLevel(neighbour, !start, top)) > 5) Rn = 0;
}

}  // namespace virmon
