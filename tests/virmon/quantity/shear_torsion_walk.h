#pragma once
// The shear and torsion check of every line in the beam run's order (mode 1),
// as the run walks them: beam 1 first, each check skipping over the line it
// left in BeamLine; what the walk leaves, to compare walks by.

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"

namespace virmon::test {

struct ShearTorsionWalk {
    std::vector<int> ends;
    std::vector<double> ratios;
    std::vector<float> strengths;
    std::vector<int> classes;  // the concrete, steel and stirrup classes left in force
    std::vector<model::BeamRebarRecord> records;
    bool operator==(const ShearTorsionWalk&) const = default;
};

// The demos the walks are compared on: beam end torsions under both codes,
// and wall panels with slab strips.
inline const std::vector<std::string> ShearTorsionVariants[] = {
    {"--beam-torsion"},
    {"--beam-torsion", "--option", "22.2=3", "--option", "2.1=0"},
    {"--panel-walls", "--slab-strips"}};

inline ShearTorsionWalk WalkEveryShearTorsionLine() {
    ShearTorsionWalk w;
    auto& sd = engineering::SectionDesign;
    // What the walk's first lines leave as they found it.
    sd.DesignConcreteStrength = sd.DesignSteelStrength = -1;
    BeamShearTorsion = BeamShearTorsionState{};
    for (std::int32_t k = 1; k <= model::Model.BeamCount;) {
        BeamLine.ChainLast = k;
        if (model::Model.BeamTable[k].V15 == 0) ReportBeamShearTorsion(k, 1);
        w.ends.push_back(BeamLine.ChainFirst);
        w.ends.push_back(BeamLine.ChainLast);
        w.ratios.push_back(RequiredStirrupRatio());
        w.strengths.push_back(sd.DesignConcreteStrength);
        w.strengths.push_back(sd.DesignSteelStrength);
        const common::MaterialState& m = common::Materials;
        w.classes.insert(w.classes.end(), {m.CurrentConcreteClass, m.CurrentSteelClass, m.CurrentStirrupClass});
        const std::int32_t last = BeamLine.ChainLast;
        k = last > k && last - k < 20 ? last + 1 : k + 1;
    }
    for (std::int32_t k = 1; k <= model::Model.BeamTotal; ++k) {
        model::BeamRebarRecord r;
        rt::Get(model::BeamRebarFileNo, k, r);
        w.records.push_back(r);
    }
    return w;
}

}  // namespace virmon::test
