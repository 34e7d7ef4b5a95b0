/*
 * Chooses ties for the listed brittle columns and panels, and marks damaged columns and beams with
 * a ZUR product. The tie action decodes each entry of BrittleMembers, asks ChooseTie for diameter
 * and spacing, and writes them to the designed reinforcement and, where the member is an existing
 * one, to the existing reinforcement too. The ZUR action works from the damage levels in
 * PlanMembers and not from the list, so those levels must be filled before it runs.
 */
#include "virmon/performance/brittle_member_actions.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/brittle_lists_report.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/plan/plan_member_values.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;

bool Linked(const std::vector<std::int32_t>& links, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < links.size() && links[static_cast<std::size_t>(i)] > 0;
}

// The existing-reinforcement ties of a member of kind 0 (panel by beam
// index) or 1 (column) set to d and s and written back.
void StoreExistingTies(int kind, std::int32_t index, std::int32_t d, std::int32_t s) {
    // The call works on a copy, so kind still has its given value for the test and the write-back
    // below.
    int k = kind;
    model::UseExistingRebar(k, index, 0);
    VR& v = model::WorkBuffers.Rebar[0];
    v.Set(VR::TieDiameter, static_cast<std::int16_t>(d));
    v.Set(VR::TieSpacing, static_cast<std::int16_t>(s));
    if (kind == 0) {
        KR& b = model::WorkBuffers.BeamRebar[0];
        b.Set(KR::StirrupDiameter, static_cast<std::int16_t>(d));
        b.Set(KR::StirrupSpacing, static_cast<std::int16_t>(s));
    }
    model::UpdateExistingRebarRecord(kind, index, 0);
}

}  // namespace

void ChooseTie(double required, double currentDiameter, std::int32_t& diameter, std::int32_t& spacing) {
    const model::BarLibraryState& lib = model::BarLibraries;
    const std::int32_t count = std::min(lib.BarGroupCount[3], 13);
    std::int32_t r = 0;
    for (std::int32_t i = 1; i <= count && r == 0; ++i)
        if (lib.BarTable[3][i] >= 14) r = i;
    if (r == 0) r = count;  // no bar of 14 mm or more: the whole group
    const double minTie = model::Options.Value[12][10];
    const bool thinner = PerformanceInputs.PlasticHingeMode != 0;
    // The bar loop is the outer one, so an earlier row at a close spacing wins over a later row at
    // a wide one.
    for (std::int32_t i = 1; i <= r; ++i) {
        const double D = std::nearbyint(lib.BarTable[3][i]);
        if (D <= 0 || D < minTie || (currentDiameter > D && !thinner)) continue;
        // Bar area in cm² from a diameter in mm, since 400/π is about 127.3; a 10 mm bar gives
        // 0.786.
        const double a = D * D / 127.3;
        const int closest = i == r ? 10 : D <= 10 ? 10 : 15;
        const int step = i != r && D <= 10 ? 5 : 1;
        // Bars up to 10 mm try 20, 15 and 10 cm; thicker ones go from 20 to 15 in steps of 1, and
        // the last candidate from 20 to 10 in steps of 1. With rows 8, 10, 12, 14 and 0.06
        // required, 8 mm reaches only 0.050 at 10 cm, while 10 mm gives 0.052 at 15 cm and 0.078
        // at 10 cm, so the result is 10 mm at 10 cm.
        for (int t = 20; t >= closest; t -= step) {
            if (a / t * 0.995 > required) {
                diameter = static_cast<std::int32_t>(D);
                spacing = t;
                return;
            }
        }
    }
    diameter = r >= 1 ? static_cast<std::int32_t>(std::nearbyint(lib.BarTable[3][r])) : 0;
    spacing = 5;
}

void ProcessEncodedMemberList() {
    const model::ProjectModel& m = model::Model;
    const BrittleMemberState& list = BrittleMembers;
    const model::ExistingRebarState& existing = model::ExistingRebar;
    for (std::int32_t j = 1; j <= std::min(list.BrittleMemberCount, MaxBrittleMembers); ++j) {
        const std::int32_t code = list.BrittleMemberList[j];
        // Code 200017 gives kind 2 and index 17. Kind 1, a beam, matches neither branch below.
        const std::int32_t kind = code / 100000, index = code - kind * 100000;
        const double required = list.BrittleMemberValue[j];
        std::int32_t d = 0, s = 0;
        if (kind == 2) {
            if (index < 1 || index > m.ColumnTotal) continue;
            VR bars;
            rt::Get(model::VerticalRebarFileNo, index, bars);
            ChooseTie(required, bars.Get(VR::TieDiameter), d, s);
            // The designed ties too, which the checks read for a member
            // without existing reinforcement.
            bars.Set(VR::TieDiameter, static_cast<std::int16_t>(d));
            bars.Set(VR::TieSpacing, static_cast<std::int16_t>(s));
            // The whole record is read, changed in two fields and put back, which keeps the rest
            // of the column's reinforcement.
            rt::Put(model::VerticalRebarFileNo, index, bars);
            if (m.ColumnTable[index].MaterialNumber == 0 && Linked(existing.VerticalLink, index)) StoreExistingTies(1, index, d, s);
        } else if (kind == 3) {
            if (index < 1 || index > model::ResultFiles.PanelRecordCount) continue;
            VM wall;
            rt::Get(model::PanelFileNo, index, wall);
            const std::int32_t p = wall.Get(VM::PanelLink);
            VR bars;
            rt::Get(model::PanelRebarFileNo, index, bars);
            ChooseTie(required, bars.Get(VR::TieDiameter), d, s);
            bars.Set(VR::TieDiameter, static_cast<std::int16_t>(d));
            bars.Set(VR::TieSpacing, static_cast<std::int16_t>(s));
            rt::Put(model::PanelRebarFileNo, index, bars);
            // The panel's own records go by its record index, but its existing reinforcement is
            // found by the beam-table index taken from PanelLink, so that index is checked
            // separately.
            if (p >= 1 && p <= m.BeamTotal && m.BeamTable[p].MaterialNumber == 0 && Linked(existing.BeamLink, p))
                StoreExistingTies(0, p, d, s);
        }
    }
}

void MarkPerformanceMembers() {
    model::ProjectModel& m = model::Model;
    const model::BarLibraryState& lib = model::BarLibraries;
    if (lib.ZurCount < 1 || model::RetrofitProject(m) == 0 || model::RiskyBuildingRules(m) > 0 || !model::ZurProductsInUse(lib)) return;
    const std::int32_t zur = DamagedMemberZur();
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        // A jacketed column and its jacket name each other.
        if (rec.Get(VM::LinkedMember) != 0 || PlanMembers.Columns[c].DamageLevel <= 0) continue;
        // The product number is stored with 100 added: product 3 becomes 103 here, while the
        // reinforcement record below keeps the plain 3.
        m.ColumnTable[c].PerformanceCode = static_cast<float>(zur + 100);
        VR bars;
        rt::Get(model::VerticalRebarFileNo, c, bars);
        bars.Set(VR::ZurLayers, 1);
        bars.Set(VR::ZurProduct, static_cast<std::uint8_t>(zur));
        rt::Put(model::VerticalRebarFileNo, c, bars);
    }
    for (std::int32_t e = 1; e <= m.BeamTotal; ++e) {
        if (PlanMembers.Beams[e].DamageLevel <= 0) continue;
        // Neighbouring entries with the same Number are pieces of one beam, so a later piece is
        // passed over.
        if (e > 1 && m.BeamTable[e].Number == m.BeamTable[e - 1].Number) continue;
        model::BeamRecord rec;
        rt::Get(model::BeamFileNo, e, rec);
        if (rec.Get(model::BeamRecord::PanelRecord) < 0) continue;
        m.BeamTable[e].PerformanceCode = static_cast<float>(zur + 100);
    }
}

}  // namespace virmon
