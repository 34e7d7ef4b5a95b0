// The column shear check in design mode: the member's shears and section
// into the shear design, its tie demand into the records.

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/column_shear.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

}  // namespace

void ColumnShearText(std::int32_t member, std::int32_t, std::int32_t number, std::int32_t mode) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(member) || !rt::Files.IsOpen(model::ColumnFileNo)) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    if (e.SizeX <= 0 && e.SizeY <= 0) return;
    C& col = MemberBars.Column;
    rt::Get(model::ColumnFileNo, member, col);
    const R& rec = MemberBars.Rebar;

    engineering::CaseValues vx{}, vy{};
    for (int k = 1; k <= 22; ++k) {
        vx[static_cast<std::size_t>(k)] = col.Get(C::ShearX, k);
        vy[static_cast<std::size_t>(k)] = col.Get(C::ShearY, k);
    }
    const engineering::ShearDemand v = engineering::ColumnShearDemand(
        vx, vy, ColumnRun.Envelope.Combinations, ColumnRun.DesignDeadLoadFactor, ColumnRun.DesignLiveLoadFactor,
        col.Get(C::StrongColumnCheck1), col.Get(C::StrongColumnCheck2));

    const auto& mat = common::Materials;
    const MemberTableValues table = MemberTableValuesOf(member);
    engineering::ColumnShearInput in;
    in.Shape = IsCircularColumn(member) ? 2 : 1;
    in.SideB = e.SizeX;
    in.SideH = e.SizeY;
    in.WallSection = WallDirectionCode(col);
    in.PanelEndCount = model::PanelEndCountOf(member);
    in.Height = table.TopLevel - table.BottomLevel;
    in.GravityAxialForce = rec.Get(R::CaseAxialForceX(1));
    in.SeismicAxialForceX = rec.Get(R::CaseAxialForceX(2));
    in.SeismicAxialForceY = rec.Get(R::CaseAxialForceY(2));
    in.DesignMethod = mat.DesignMethod;
    in.ConcreteCodeIndex = mat.DesignCodeIndex;
    in.SeismicCodeIndex = mat.SeismicCodeIndex;
    in.HighDuctility = model::Model.HighDuctility;
    in.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const std::int32_t tieClass = mat.CurrentStirrupClass > 0 ? mat.CurrentStirrupClass : mat.CurrentSteelClass;
    in.fyk = common::SteelStrength(tieClass);
    in.SteelFactor = std::max(mat.SteelMaterialFactor, 1e-6f);
    in.ConcreteFactor = std::max(common::MaterialFactor(3), 1e-6f);
    in.TensionFactor = std::max(common::MaterialFactor(5), 1e-6f);
    in.Cover = ColumnRun.Ties.Cover;
    in.WallMinWebRatio = MemberBars.Options.WebSteelRatio;
    in.ConcreteTensionRuleOption = ColumnRun.ConcreteTensionRuleOption;
    in.ConfinementShapeMask = ColumnRun.Ties.ConfinementShapeMask;
    in.Phi = ShearStrengthFactor();
    if (mode == 1) {
        DrawColumnShearCheck(member, number, in, v);
        return;
    }
    const engineering::ColumnShearResult r = engineering::ColumnShearDesign(in, v);

    ColumnRunWork.SectionArea = r.SectionArea;
    MemberBars.Rebar.Set(R::ShearSteelArea, r.DesignCheckValue);
    // The confinement demand goes to the tie design where the code asks for
    // the leg layout (F); the tie step lays out the legs for it in the
    // column's own records.
    const std::int32_t code = mat.SeismicCodeIndex;
    const bool F = ColumnRun.Ties.ModernSeismicCode == 1 || code == 5 || code == 3;
    const bool rectangular = in.Shape == 1;
    C second = col;
    auto demandOfBoth = [&](double v) {
        col.Set(C::TieAreaDemand, v);
        second.Set(C::TieAreaDemand, v);
    };
    auto tieStep = [&] {
        rt::Get(model::ColumnFileNo, member, second);
        demandOfBoth(0);
        if (rectangular && F && mode == 0 && rt::Files.IsOpen(model::VerticalRebarFileNo) &&
            member <= rt::LOF(model::VerticalRebarFileNo) / static_cast<long long>(R::Size)) {
            R rec2;
            rt::Get(model::VerticalRebarFileNo, member, rec2);
            if (rec2.Get(R::ShearSteelArea) == 0) rec2.Set(R::ShearSteelArea, r.DesignCheckValue);
            std::int32_t legsX = 0, legsY = 0;
            SetColumnTies(member, legsX, legsY, second, rec2, 1);
            ColumnTieCheck(member, second, rec2, 1);
            demandOfBoth(r.ConfinementRatio);
            rt::Put(model::VerticalRebarFileNo, member, rec2);
            MemberBars.Rebar.Set(R::ExtraLegsX, rec2.Get(R::ExtraLegsX));
            MemberBars.Rebar.Set(R::ExtraLegsY, rec2.Get(R::ExtraLegsY));
        }
        rt::Put(model::ColumnFileNo, member, second);
    };
    if (r.ConfinementRan) {
        demandOfBoth(0);
        if (mode == 0 && F && rectangular) tieStep();
        if (col.Get(C::TieAreaDemand) == 0) demandOfBoth(r.MinRatio);
        rt::Put(model::ColumnFileNo, member, second);
    }
    // A column at the ends of wall panels keeps no confinement ratio of its
    // own: its ties are laid out for its shear ratio.
    if (in.DesignMethod == 1 && rectangular && in.WallSection == 0 && in.PanelEndCount > 0) tieStep();
}

}  // namespace virmon
