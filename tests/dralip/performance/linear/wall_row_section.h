#pragma once
// The wall panel whose capacity ratio rows a test works out by hand: the
// assessment rules with the live-load factor 0.5, forces in t, the project's
// default concrete C25 (250 kg/cm²) and steel S420 (4200), the panel's line
// 25 cm thick and its web bars ø10 with no spacing given (20 cm).

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {

// For the wall record `w`; its panel line's beam table entry.
inline model::BeamEntry& SetWallRowSection(std::int32_t w) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    VM wall;
    rt::Get(model::PanelFileNo, w, wall);
    m.OptionBit1 = 1;
    m.OptionBit2 = 0;
    m.PackedFactor1 = 0.5f;
    model::Options.ForceUnitFactor = 1;
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
    mat.SteelClassStrength[mat.BeamColumnSteelClass] = 4200;
    model::BeamEntry& e = m.BeamTable[wall.Get(VM::PanelLink)];
    e.Width = 25;
    VR bars;
    rt::Get(model::PanelRebarFileNo, w, bars);
    bars.Set(VR::TieDiameter, std::int16_t{10});
    bars.Set(VR::TieSpacing, std::int16_t{0});
    bars.Set(VR::TieSpacingConfined, std::int16_t{0});
    rt::Put(model::PanelRebarFileNo, w, bars);
    return e;
}

}  // namespace dralip::test
