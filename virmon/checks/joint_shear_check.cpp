// The joint shear check of one column: its entry and modes, the order of
// the steps and what each mode writes back and returns.

#include "virmon/checks/joint_shear_check.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/column_own_height.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/neighbour_bar_option.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_ahead.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

JointShearState JointShear;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;

constexpr std::int16_t JointBit = 2;

double BasementLevel(int dir) { return dir == 1 ? model::Model.SeismicLoadLevel : model::Model.Setting7_6; }

// The column's classes and strengths; a jacketed column of an existing
// building takes the jacket's concrete where it is the stronger.
void ColumnStrengths(JointShearWork& w, const VM& col) {
    const auto& entry = model::Model.ColumnTable[w.Column];
    common::SetElementMaterial(entry.MaterialNumber);
    auto& m = common::Materials;
    const std::int32_t steel = m.CurrentSteelClass;
    w.Fyk = steel >= 0 && steel <= 10 ? m.SteelClassStrength[steel] : 0;
    w.Fyd = m.SteelMaterialFactor != 0 ? w.Fyk / m.SteelMaterialFactor : w.Fyk;
    w.Fck = common::ConcreteStrength(m.CurrentConcreteClass);
    const double factor = common::MaterialFactor(3);
    w.Fcd = factor != 0 ? w.Fck / factor : w.Fck;
    const std::int32_t jacket = col.Get(VM::LinkedMember);
    w.Jacketed = jacket > 0;
    if (jacket > 0 && model::Model.ColumnTable.InRange(jacket) && model::Model.ColumnTable[jacket].MaterialNumber == 0 &&
        model::StrengtheningDesign(model::Model) == 1) {
        w.Fck = std::max(w.Fck, 0.9 * m.MaterialTable[0].MaterialConcreteStrength);
        w.Fcd = factor != 0 ? w.Fck / factor : w.Fck;
    }
}

// An existing building's joint is weighed with its concrete's own strength:
// fcd is the class value itself, without the material factor.
void ExistingConcrete(JointShearWork& w) {
    const auto& m = common::Materials;
    const std::int32_t c = m.CurrentConcreteClass;
    w.Fcd = m.ConcreteClassStrength.InRange(c) ? m.ConcreteClassStrength[c] : 0.0;
    w.Fck = common::ConcreteStrength(c);
}

// Marks the joint ends of the beams of the directions found insufficient.
void MarkBeams(const JointShearWork& w, bool failX, bool failY) {
    KR r;
    for (std::size_t i = 1; i < w.Beams.size(); ++i) {
        const JointShearBeam& b = w.Beams[i];
        ReadJointBeamRebar(b.Beam, r);
        const auto field = b.End == 2 ? KR::RedistributionFlagsLeft : KR::RedistributionFlagsRight;
        const std::uint8_t was = r.Get(field);
        const bool fail = b.Dir == 1 ? failX : failY;
        const std::uint8_t v = static_cast<std::uint8_t>(fail ? was | 8 : was & ~8);
        r.Set(field, v);
        WriteJointBeamRebar(b.Beam, r);
        // The record read is the one on file: written back with its mark
        // unchanged, it holds the bytes it held.
        if (v != was) JointBarsWritten(b.Beam);
    }
}

// The outline of the joint worked out ahead, as JointOutline leaves it: its
// points come over with the beams and groups, which follow.
void TakeJointOutline(JointShearWork& w, const JointShearWork& g) {
    w.Xn = g.Xn;
    w.Yn = g.Yn;
    w.Area = g.Area;
    // The outline as it was before the beams (the 45-degree rule turns it).
    // Unturned it is the one the beams' steps leave, taken over with them.
    const bool turned = g.Angle != w.Angle;
    if (turned) JointOutline(w);
    w.SideDirections.clear();
}

// The beams and groups of the joint worked out ahead, with what JointBeams
// leaves outside the work: the column's beam list and the last direction.
// The lists are taken over from the geometry, which is given once.
void TakeJointBeamsAndGroups(JointShearWork& w, JointShearWork&& g) {
    KeepJointBeamList(w.Column, g.Listed);
    w.Angle = g.Angle;
    w.Xn = g.Xn;
    w.Yn = g.Yn;
    w.Area = g.Area;
    w.OutlineX = std::move(g.OutlineX);
    w.OutlineY = std::move(g.OutlineY);
    w.SideDirections = std::move(g.SideDirections);
    w.Cantilevers = std::move(g.Cantilevers);
    w.Listed = std::move(g.Listed);
    w.Beams = std::move(g.Beams);
    w.Groups = std::move(g.Groups);
    w.LevelsApart = g.LevelsApart;
    w.NX = g.NX;
    w.NY = g.NY;
    w.DirectionSet = g.DirectionSet;
    w.LastDirection = g.LastDirection;
    PublishJointDirection(w);
}

}  // namespace

void JointColumnPlace(JointShearWork& w, const VM& col) {
    const auto& entry = model::Model.ColumnTable[w.Column];
    w.Kind = ColumnSectionKindOf(w.Column);
    w.Angle = w.Position >= 1 && w.Position <= 10001 ? model::Model.NodeTable[w.Position].Angle : 0;
    w.Joint = col.Get(VM::TopJoint);
    w.Height = engineering::ColumnOwnHeight(w.Column, {false, 0.2, 1.0});
    w.B = entry.SizeX;
    w.H = w.Kind == 2 ? entry.SizeX : entry.SizeY;
}

void LoadJointShearOptions() {
    JointShearOptions& o = JointShear.Options;
    o.BeamYieldOption = model::Options.BeamYieldOption();
    o.JointWidthOption = model::NamedSettingWhole("JointWidthOption");
    o.NeighbourBarOption = model::NeighbourBarOption();
    o.FactorConfined = model::Options.JointFactorConfined();
    o.FactorUnconfined = model::Options.JointFactorUnconfined();
    // The short-period design spectral acceleration SDS of the project's
    // seismic data: the vertical earthquake moment is 2/3 SDS |Mg|.
    o.VerticalSeismicFactor = model::Model.SpectralAccelerationS;
    // The second block of the beam records holds the earthquake end moments
    // of a nonlinear analysis: the zone coefficient above 0 and the analysis
    // variant above 1.
    o.SecondResultBlock = model::Model.Nonlinear == 1 ? 1 : 0;
    o.Loaded = true;
}

void JointShearCheck(std::int32_t column, std::int32_t& mode) {
    const int working = std::abs(mode);
    if (!JointShear.Options.Loaded) LoadJointShearOptions();
    if (mode < 0) JointShear.JointBeamList[1] = 0;
    mode = 0;
    if (column < 1 || !model::Model.ColumnTable.InRange(column) || model::Model.ColumnTable[column].Number == 0) return;
    JointShearWork w;
    w.Column = column;
    w.Silent = working == 2;
    w.Storey = ColumnStoreyOf(column);
    w.Position = ColumnPositionOf(column);
    w.Existing = model::ExistingJointAssessment(model::Model) == 1;
    const auto& entry = model::Model.ColumnTable[column];
    VM& col = model::WorkBuffers.Vertical[0];
    VR rebar;
    try {
        rt::Get(model::ColumnFileNo, column, col);
        rt::Get(model::VerticalRebarFileNo, column, rebar);
    } catch (const rt::VbError&) {
        return;
    }
    const int previous = (rebar.Get(VR::CheckFlags) & JointBit) != 0 ? -1 : 1;
    if (working == 0) {
        std::string title = common::ElementLetter("S") + std::to_string(entry.Number) +
                            common::LangText(" KOLON-KIRIS BIRLESIM KESME GÜVENLİK KONTROLU",
                                             " COLUMN-BEAM CONNECTION SHEAR SAFETY CHECK ");
        if (w.Existing && entry.MaterialNumber != 0)
            title += " (E" + std::to_string(entry.MaterialNumber + 1) + common::LangText(": MEVCUT DONATI)", ": EXISTING REBAR)");
        PrintOnPicture(title);
        w.Kind = ColumnSectionKindOf(column);
        JointSheetStart(w, rebar.Get(VR::CheckFlags));
    }
    if (col.Get(VM::WallDirection) > 0) {
        if (w.Silent) return;
        if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(14));
        TextOutFont(common::LangText("Sadece kolonlarda kiriş-kolon birleşim kontrolu yapılır.",
                                     "Only the columns are surrounded by column confinement control."),
                    15, 5, 0);
        return;
    }
    // The column.
    JointColumnPlace(w, col);
    ColumnStrengths(w, col);
    w.PanelEnd = model::PreparedMembers.Columns[column <= 15001 ? column : 15001].PanelDirections != 0;
    w.VerdictLevel = StoreyLevelOf(w.Storey);

    // The joint's geometry as a pass worked it out ahead, where it did.
    JointShearWork* ahead = JointGeometryAheadFor(w);
    if (ahead) TakeJointOutline(w, *ahead);
    else JointOutline(w);
    JointColumnShears(w, col);
    if (w.Existing) {
        ExistingConcrete(w);
        JointColumnExistingBars(w);
    }
    // The lists taken over go back when the check ends, so that their
    // storage, made on the threads, is freed beside the walk with the rest.
    struct GiveBack {
        JointShearWork* to = nullptr;
        JointShearWork& from;
        ~GiveBack() {
            if (!to) return;
            to->OutlineX = std::move(from.OutlineX);
            to->OutlineY = std::move(from.OutlineY);
            to->SideDirections = std::move(from.SideDirections);
            to->Cantilevers = std::move(from.Cantilevers);
            to->Beams = std::move(from.Beams);
            to->Groups = std::move(from.Groups);
        }
    } giveBack{nullptr, w};
    if (ahead) {
        TakeJointBeamsAndGroups(w, std::move(*ahead));
        giveBack.to = ahead;
    } else {
        if (!JointBeams(w, false)) return;
        JointGroups(w);
    }
    const bool sumsAhead = ahead && JointBarSumsTakenAhead(w);
    if (!sumsAhead) JointBarSums(w);
    const bool yield = JointShear.Options.BeamYieldOption >= 2;
    if (yield) {
        JointYieldMoments(w);
        JointYieldGroupAreas(w);
        JointYieldStresses(w);
    }
    if (yield || !sumsAhead || !JointGoverningGroupsTakenAhead(w)) JointGoverningGroups(w);
    JointDemandAndCapacity(w, rebar);
    if (working == 0) JointSheetDirections(w);

    if (working == 1) {
        const float level = static_cast<float>(w.VerdictLevel);
        bool failX = w.X.HasBeams && level >= static_cast<float>(BasementLevel(1) + 0.5) && w.X.Ve > w.X.Vmax;
        bool failY = w.Y.HasBeams && level >= static_cast<float>(BasementLevel(2) + 0.5) && w.Y.Ve > w.Y.Vmax;
        if (w.PanelEnd) failX = failY = false;
        mode = failX || failY ? 1 : 0;
        MarkBeams(w, failX, failY);
        return;
    }
    JointSheetValues(w);
    const int verdict = std::min(w.X.Verdict, w.Y.Verdict);
    if (w.Existing && working == 2) {
        mode = verdict;
    } else if (!w.Existing && verdict != previous) {
        rt::Get(model::VerticalRebarFileNo, column, rebar);
        std::int16_t flags = static_cast<std::int16_t>(rebar.Get(VR::CheckFlags) & ~JointBit);
        if (verdict == -1) flags = static_cast<std::int16_t>(flags | JointBit);
        rebar.Set(VR::CheckFlags, flags);
        rt::Put(model::VerticalRebarFileNo, column, rebar);
        if (working == 0) MainEvents.JointCheckFlags = flags;
        mode = 1;
    }
    if (w.Silent || w.Groups.size() <= 1) return;
    JointSheetTable(w, verdict);
    if (yield) JointYieldTable(w);
}

}  // namespace virmon
