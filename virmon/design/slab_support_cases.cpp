// Support cases of a slab's two directions and the least top steel over
// its supports.

#include <algorithm>

#include "common/helpers/materials_state.h"
#include "engineering/design/slab_support_case.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_links.h"

namespace virmon {

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// Last valid index, not a count, so the range checks below include it.
constexpr std::int32_t SlabTableLast = 15001;

// The project's slab steel class (the beam and column class when it names
// none), whatever class the slab in work takes for its own design.
double SlabSteelStrength() {
    const auto& m = common::Materials;
    const std::int32_t option = SlabDesign.Options.SlabSteelClass;
    const std::int32_t c = option > 0 ? option : m.BeamColumnSteelClass;
    // A class outside 0 to 10 gives strength 0, which SupportMinimumArea treats like any strength
    // up to 3000.
    return c >= 0 && c <= 10 ? m.SteelClassStrength[c] : 0;
}

// Never lowers a stored value, so steel already set by the design or by an earlier raise survives
// if it is greater.
void Raise(model::SlabDesignRecord& d, model::R32 field, double v) {
    if (d.Get(field) < v) d.Set(field, static_cast<float>(v));
}

}  // namespace

// A slab in a group with at least one unsupported edge takes its case from the group, shifted up
// by one. Otherwise the slab kind decides, and kinds other than 1 and 3 give 0.
std::int32_t SlabEdgeCase(std::int32_t slab) {
    if (slab >= 0 && slab <= SlabTableLast) {
        const SlabLinkEntry& e = SlabLinks.Slabs[slab];
        const bool openEdge = e.Support[0] == 0 || e.Support[1] == 0 || e.Support[2] == 0 || e.Support[3] == 0;
        if (e.GroupNumber > 0 && openEdge) return e.GroupCase + 1;
    }
    const std::int32_t kind = SlabValues(slab).SlabKind;
    return kind == 1 ? 1 : kind == 3 ? 3 : 0;
}

std::int32_t SlabFloorGroup(std::int32_t slab) {
    return slab >= 0 && slab <= SlabTableLast ? SlabLinks.Slabs[slab].GroupNumber : 0;
}

// Reads the edge members and the design from SlabDesign.Work, so that must already hold this
// slab's records.
void SlabSupportCases(std::int32_t slab, std::int32_t& caseX, std::int32_t& caseY) {
    const SlabWork& w = SlabDesign.Work;
    // Edges are numbered from 1, so entry 0 stays unused.
    std::int32_t member[5] = {};
    const std::int32_t number = SlabValues(slab).SlabNumber;
    for (int k = 1; k <= 4; ++k) {
        member[k] = w.Result.Get(F::EdgeSupportMember(k));
        const std::int32_t n = w.Result.Get(F::EdgeNeighbourSlab(k));
        // A neighbour with the same slab number counts as part of the same slab, so an edge
        // without a member takes the one on the neighbour's edge k. The search goes one neighbour
        // deep, and the entry stays 0 if that edge has none either.
        if (member[k] == 0 && n > 0 && SlabValues(n).SlabNumber == number) {
            F other;
            ReadSlabResult(n, other);
            member[k] = other.Get(F::EdgeSupportMember(k));
        }
    }
    const engineering::SlabSupportCases cases = engineering::SlabSupportCasesOf(w.Design, member);
    caseX = cases.X;
    caseY = cases.Y;
}

double SupportMinimumArea() {
    if (SlabSteelStrength() <= 3000) return 2.5;
    return SlabDesign.Options.MeshInUse != 0 ? 1.33 : 1.65;
}

// Direction 1 raises the x supports from the y span steel, and any other direction does the
// reverse. A ratio of 0 switches the rule off, and slabs with a positive type code are left alone.
void RaiseSupportSteelByCase(std::int32_t slab, std::int32_t supportCase, std::int32_t direction) {
    const double ratio = SlabDesign.Options.OneWaySupportRatio;
    if (ratio == 0 || SlabValues(slab).TypeCode > 0) return;
    D& d = SlabDesign.Work.Design;
    // With a ratio of 0.2 and span steel of 5 the share is 1.0, so a minimum of 1.65 governs.
    const double v = std::max(ratio * d.Get(direction == 1 ? D::AsySpan : D::AsxSpan), SupportMinimumArea());
    const auto first = direction == 1 ? D::AsxLeft : D::AsyLeft;
    const auto second = direction == 1 ? D::AsxRight : D::AsyRight;
    switch (supportCase) {
    case 0: case 1: case 2: case 5:
        Raise(d, first, v);
        Raise(d, second, v);
        break;
    // Cases 4 and 3 raise one side only, the left and the right field in turn. A case outside 0 to
    // 5 changes nothing.
    case 4:
        Raise(d, first, v);
        break;
    case 3:
        Raise(d, second, v);
        break;
    default:
        break;
    }
}

// Uses the two-way ratio and raises both sides whatever the support case. It reads span steel and
// writes support steel, so calling it for one direction does not affect the other.
void RaiseSupportSteel(std::int32_t slab, std::int32_t direction) {
    const double ratio = SlabDesign.Options.TwoWaySupportRatio;
    if (ratio == 0 || SlabValues(slab).TypeCode > 0) return;
    D& d = SlabDesign.Work.Design;
    const double v = std::max(ratio * d.Get(direction == 1 ? D::AsySpan : D::AsxSpan), SupportMinimumArea());
    Raise(d, direction == 1 ? D::AsxLeft : D::AsyLeft, v);
    Raise(d, direction == 1 ? D::AsxRight : D::AsyRight, v);
}

}  // namespace virmon
