// The normal and shear stresses of a masonry or timber panel taken from the
// shell elements of the finite-element model that carry the panel.

#include "virmon/design/panel_fea_stresses.h"

#include <algorithm>
#include <cmath>

#include "model/results/fea_model_file.h"

namespace virmon {

namespace {

using R = model::VerticalRebarRecord;

// Replaces `held` by `v` when v is larger in magnitude.
void TakeLarger(R& rec, model::R32 field, double v) {
    // The sign is kept with the value: -5 replaces 3, and a later 4 changes nothing.
    // FeaWallStresses removes the signs once all elements are done.
    if (std::abs(v) > std::abs(static_cast<double>(rec.Get(field)))) rec.Set(field, static_cast<float>(v));
}

}  // namespace

// Groups the meshes of kind 2 by owner, so that each panel finds its elements without a search
// through the whole model. The lists hold indices into MeshG and are valid only while that table
// is unchanged.
FeaWallMeshes FeaWallMeshesOfModel() {
    const model::FeaModelTables& m = model::FeaModel;
    FeaWallMeshes byOwner;
    // Mesh numbers start at 1, hence the extra one. The shorter of the count and the table sets
    // the end, and a negative count gives an empty result.
    const auto meshes = std::min<std::size_t>(m.MeshG.size(), static_cast<std::size_t>(std::max(m.FeaMeshCount, 0)) + 1);
    for (std::size_t k = 1; k < meshes; ++k) {
        const model::FeaMeshRecord& e = m.MeshG[k];
        if (e.Get(model::FeaMeshRecord::Kind) == 2) byOwner[e.Get(model::FeaMeshRecord::Owner)].push_back(k);
    }
    return byOwner;
}

// Keeps the largest stresses over the panel's elements in rec. Values already in the record take
// part in the comparison, so the caller decides whether they start from zero.
void FeaWallStresses(R& rec, std::int32_t owner, const PanelFeaValues& p, const FeaWallMeshes& byOwner) {
    // Slot 3 carries the masonry share, not a stress.
    rec.Set(R::CaseConcreteValueX(3), static_cast<float>(p.MasonryShare));
    rec.Set(R::CaseConcreteValueY(3), static_cast<float>(p.MasonryShare));
    // The modern code takes the earthquake stresses as they are; otherwise they are scaled by half
    // the behaviour factor, so 4 gives 2.
    const double fx = p.ModernSeismicCode == 1 ? 1.0 : 0.5 * p.BehaviourX;
    const double fy = p.ModernSeismicCode == 1 ? 1.0 : 0.5 * p.BehaviourY;
    const double tt = p.Thickness / 10;
    const double Ct = p.MasonryShare;
    const model::FeaModelTables& m = model::FeaModel;
    const std::int32_t cases = std::clamp(m.FeaCaseCount, 0, model::FeaMaxCaseCount);
    const auto joints = static_cast<std::int32_t>(m.FeaGdep.size());
    // Joint results count from 1. A number outside the table gives null, and the pair that uses it
    // is skipped.
    auto joint = [&](std::int32_t j) -> const model::FeaJointResultRecord* {
        return j >= 1 && j < joints ? &m.FeaGdep[static_cast<std::size_t>(j)] : nullptr;
    };
    const auto found = byOwner.find(owner);
    const std::vector<std::size_t> none;
    // A panel without elements, or with no thickness to divide by, loops over the empty list; the
    // record then changes only in slot 3 and in the signs.
    for (const std::size_t k : found != byOwner.end() && tt > 0 ? found->second : none) {
        const model::FeaMeshRecord& e = m.MeshG[k];
        // The bottom pair (first and second corner) and, on a four-node
        // element, the top pair (fourth and third).
        const std::int32_t pairs[2][2] = {{e.Get(model::FeaMeshRecord::I1), e.Get(model::FeaMeshRecord::I2)},
                                          {e.Get(model::FeaMeshRecord::I4), e.Get(model::FeaMeshRecord::I3)}};
        const int pairCount = e.Get(model::FeaMeshRecord::I4) >= 1 ? 2 : 1;
        for (int q = 0; q < pairCount; ++q) {
            const model::FeaJointResultRecord* a = joint(pairs[q][0]);
            const model::FeaJointResultRecord* b = joint(pairs[q][1]);
            if (a == nullptr || b == nullptr) continue;
            // Zeroed for each pair, so load cases the model does not have add nothing to the sums
            // below.
            double S1[model::FeaCaseSlots] = {}, S2[model::FeaCaseSlots] = {};
            for (int j = 1; j <= cases; ++j) {
                // Mean of the two corners over the thickness term: 30 and 50 with tt 20 give 2.
                S1[j] = (static_cast<double>(a->Stress(j, 1)) + b->Stress(j, 1)) / 2 / tt;
                S2[j] = (static_cast<double>(a->Stress(j, 2)) + b->Stress(j, 2)) / 2 / tt;
            }
            // The extremes of cases 2 to 7 are both needed below, because which one is worse
            // depends on the sign of the stress it is added to.
            double Smax = -1000, Smin = 1000;
            for (int j = 2; j <= 7; ++j) {
                Smax = std::max(Smax, S2[j]);
                Smin = std::min(Smin, S2[j]);
            }
            const double gravity = Smax + S2[1];
            if (static_cast<float>(std::abs(gravity)) > std::abs(rec.Get(R::CaseConcreteValueX(1)))) {
                rec.Set(R::CaseConcreteValueX(1), static_cast<float>(gravity));
                rec.Set(R::CaseConcreteValueY(1), static_cast<float>(gravity));
            }
            // The steel area fields of slot 1 hold the first stress component of case 1 here.
            // Unlike the concrete values, they keep their sign.
            if (std::abs(S1[1]) > std::abs(static_cast<double>(rec.Get(R::CaseSteelAreaX(1))))) {
                rec.Set(R::CaseSteelAreaX(1), static_cast<float>(S1[1]));
                rec.Set(R::CaseSteelAreaY(1), static_cast<float>(S1[1]));
            }
            // Cases 9 and 10 go to X, 11 and 12 to Y with its own factor, and 13 and 14 to X
            // without a factor. With fx 2, Ct 0.5, S2[9] -3, S2[1] -4, Smax 1 and Smin 0, the sums
            // are -6 and -7, so -7 is held.
            for (int j : {9, 10}) {
                TakeLarger(rec, R::CaseConcreteValueX(2), fx * Ct * S2[j] + Smax + S2[1]);
                TakeLarger(rec, R::CaseConcreteValueX(2), fx * Ct * S2[j] + Smin + S2[1]);
            }
            for (int j : {11, 12}) {
                TakeLarger(rec, R::CaseConcreteValueY(2), fy * Ct * S2[j] + Smax + S2[1]);
                TakeLarger(rec, R::CaseConcreteValueY(2), fy * Ct * S2[j] + Smin + S2[1]);
            }
            for (int j : {13, 14}) {
                TakeLarger(rec, R::CaseConcreteValueX(2), Smax + S2[1] + Ct * S2[j]);
                TakeLarger(rec, R::CaseConcreteValueX(2), Smin + S2[1] + Ct * S2[j]);
            }
        }
    }
    // Done after the last element, since only magnitudes are wanted in the four results; the -7
    // above ends as 7.
    for (const model::R32 f : {R::CaseConcreteValueX(1), R::CaseConcreteValueX(2), R::CaseConcreteValueY(1),
                               R::CaseConcreteValueY(2)})
        rec.Set(f, std::abs(rec.Get(f)));
}

}  // namespace virmon
