#pragma once
// The hinge demo whose survey holds the wall panels' own bars, and the panel
// record of a panel by its member number.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"

namespace virmon::test {

// The hinge demo of an existing building with the panels' survey: the
// nonlinear one (pushover, the demo's 2007 code unless `code` is given) or
// the linear one (2018 code, the damaged displacements).
inline demo::BuildingSpec SurveyedPanelsSpec(bool linear, int code = 0) {
    demo::BuildingSpec s;
    s.existing = s.capacityRun = true;
    s.capacityCurves = s.rebarLibraries = true;
    s.panelSurvey = true;
    if (linear) {
        s.seismicCode = 6;
        s.basementForces = s.linearHingeDamage = true;
    } else {
        s.memberHinges = s.nonlinear = true;
        s.pushoverPoint = s.hingePerformance = true;
        if (code != 0) s.seismicCode = code;
    }
    return s;
}

// The ".SWL" record of the panel of member number `number`; 0 when none.
inline std::int32_t PanelRecordOf(std::int32_t number) {
    using VM = model::VerticalMemberRecord;
    for (std::int32_t u = 1; u <= model::ResultFiles.PanelRecordCount; ++u) {
        VM w;
        rt::Get(model::PanelFileNo, u, w);
        const std::int32_t bi = w.Get(VM::PanelLink);
        if (bi >= 1 && bi <= model::Model.BeamTotal && model::Model.BeamTable[bi].Number == number) return u;
    }
    return 0;
}

}  // namespace virmon::test
