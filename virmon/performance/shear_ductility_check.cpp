/*
 * Checks beams for brittle shear failure and writes the result as a framed text table.
 * ReportBeamShearDuctility loads the inputs, clears the shared brittle lists, writes the beam and
 * column tables and ends with the count of brittle members. For the beams, CheckBeam reads the
 * records of one span, finds its shear resistance once and compares it with the demand in up to
 * four directions. The material has to be set before the strengths are read, and the lists cleared
 * before the first table, since the checks mark members in them.
 */
#include "virmon/performance/shear_ductility_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/existing_building_values.h"
#include "platform/rt/convert.h"
#include "engineering/design/section_design_state.h"
#include "engineering/performance/beam_shear_demand.h"
#include "engineering/performance/beam_shear_resistance.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using G = model::BeamEndCapacityRecord;
using common::FieldNum;
using common::LangText;

// The linear strings have one column more than the nonlinear ones, for the comparison of the
// largest shear with the section limit. Column widths here have to match the field widths of the
// rows built in CheckBeam, so a change to one needs the same change in the other.
constexpr std::string_view BeamTopLinear = "ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿";
constexpr std::string_view BeamTopNonlinear = "ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄ¿";
constexpr std::string_view BeamTitlesTrLinear = "¡KİRİŞ     ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡Ve < 0.85·bw·d·ûfck ¡SN/GV ¡";
constexpr std::string_view BeamTitlesTrNonlinear = "¡KİRİŞ     ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡SN/GV ¡";
constexpr std::string_view BeamTitlesEnLinear = "¡BEAM      ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡Ve < 0.85·bw·d·ûfck ¡DC/BR ¡";
constexpr std::string_view BeamTitlesEnNonlinear = "¡BEAM      ¡   Mdl  ¡   Mdr  ¡  Vdl      Vrl    ¡  Vdr      Vrr    ¡DC/BR ¡";
constexpr std::string_view BeamUnderLinear = "ÃÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
constexpr std::string_view BeamUnderNonlinear = "ÃÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
constexpr std::string_view BeamBetweenLinear = "ÃÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
constexpr std::string_view BeamBetweenNonlinear = "ÃÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄ´";
constexpr std::string_view BeamClosingLinear = "ÀÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";
constexpr std::string_view BeamClosingNonlinear = "ÀÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÙ";

std::string Pick(std::string_view linear, std::string_view nonlinear, bool nl) {
    return std::string(nl ? nonlinear : linear);
}

std::string UnitLabel(const ShearDuctilityInputs& in) { return in.UnitSystemFlag != 0 ? "  (kN,m)" : "  (t,m)"; }

// The beam's capacity entry; nullptr when the capacity run left none.
G* CapacityEntry(std::int32_t e) {
    // The pointer leads into the shared table, so what CheckBeam sets through it stays there after
    // the check. Entries are found by beam number, starting at 1.
    auto& t = Capacity.BeamEndCapacities;
    if (e < 1 || static_cast<std::size_t>(e) >= t.size()) return nullptr;
    return &t[static_cast<std::size_t>(e)];
}

std::string BeamLabel(std::int32_t e, const ShearDuctilityInputs& in) {
    // The added blanks fill short names up before the cut to six characters: "101" becomes "101"
    // and three blanks, which keeps the frame aligned.
    const std::string name = common::ElementName(model::Model.BeamTable[e].Number, in.BeamDivisor) + "    ";
    return "¡" + common::ElementLetter("K") + name.substr(0, 6) + "¡";
}

std::string ShearPair(double vd, double vr, double unit) {
    // Compared before the unit factor is applied, so the verdict does not depend on the display
    // unit. Equal values count as within the resistance.
    const bool over = vd > vr;
    return FieldNum(vd * unit, 6, 2) + (over ? " > " : " < ") + FieldNum(vr * unit, 6, 2) + (over ? " ñ" : " ò") + " ¡";
}

// One beam (span e..f): its rows; false when the beam is outside the check.
bool CheckBeam(ReportLines& out, const ShearDuctilityInputs& in, bool nl, std::int32_t e, std::int32_t& f,
               double& brittleCount) {
    B S, F;
    rt::Get(model::BeamFileNo, e, S);
    // Beams that carry a panel record get no rows in this table.
    if (S.Get(B::PanelRecord) > 0) return false;
    const model::BeamEntry& be = model::Model.BeamTable[e];
    const std::int32_t m = be.MaterialNumber;
    // Sets the current material classes, from which the concrete and stirrup strengths are read
    // further down.
    common::SetElementMaterial(m);
    G* cap = CapacityEntry(e);
    if (cap == nullptr || cap->Get(G::SpanLength) <= 0) return false;  // no capacity run for this beam
    f = cap->Get(G::ChainLastBeam);
    // A last beam before e or past the beam count is not accepted; the span is then the single
    // beam e.
    if (f < e || f > in.BeamCount) f = e;
    rt::Get(model::BeamFileNo, f, F);
    // Looks at the start of the first beam and the end of the last one: a span with no column
    // number at either end is left out.
    if (S.Get(B::StartColumn) + F.Get(B::EndColumn) == 0) return false;
    // The nonlinear forces are in a second set of records, LineMemberCount further on. Values 9 to
    // 12 are copied over those in memory, left end from the first beam and right end from the
    // last; the records on file are not changed.
    if (nl) {
        B S2, F2;
        rt::Get(model::BeamFileNo, e + in.LineMemberCount, S2);
        rt::Get(model::BeamFileNo, f + in.LineMemberCount, F2);
        for (int c = 9; c <= 12; ++c) {
            S.Set(B::LeftMoment, c, S2.Get(B::LeftMoment, c));
            S.Set(B::LeftShear, c, S2.Get(B::LeftShear, c));
            F.Set(B::RightMoment, c, F2.Get(B::RightMoment, c));
            F.Set(B::RightShear, c, F2.Get(B::RightShear, c));
        }
    }
    const double L = cap->Get(G::SpanLength), a = cap->Get(G::EndLength1), b = cap->Get(G::EndLength2);
    double n = 1, k = 1;
    // The two load factors apply only to a retrofit project without the risky building rules;
    // otherwise both stay at 1.
    if (in.RetrofitProject == 1 && in.RiskyBuildingRules == 0) {
        n = in.LiveLoadFactor;
        k = in.SecondLoadFactor;
    }

    // This is the shared work buffer, not a copy, so the stirrup values filled in below stay in it
    // after the check.
    K& bars = model::WorkBuffers.BeamRebar[0];
    rt::Get(model::BeamRebarFileNo, e, bars);
    double rho = 1;
    if (nl || m != 0) {
        int kind = 0;
        model::UseExistingRebar(kind, e, 0);
        // The two losses multiply: 10 percent for the project and 5 percent for the member leave
        // 0.9 x 0.95 = 0.855 of the bars. The member's percentage is read after UseExistingRebar
        // has been called for this beam.
        rho = (1 - in.BeamCorrosionRatio / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
    }
    const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(fc / common::MaterialFactor(3));
    const model::BeamEntry& fe = model::Model.BeamTable[f];
    // If either value is missing, both are replaced: a diameter of 10 with no spacing becomes 8 at
    // 25. The resistance is thus not computed with a zero diameter or spacing.
    if (bars.Get(K::StirrupDiameter) == 0 || bars.Get(K::StirrupSpacing) == 0) {
        bars.Set(K::StirrupDiameter, 8);
        bars.Set(K::StirrupSpacing, 25);
    }
    const engineering::BeamShearResistance resistance = engineering::BeamShearResistanceOf(
        {.fc = fc,
         .fyw = common::SteelStrength(common::Materials.CurrentStirrupClass),
         .WidthI = static_cast<double>(be.Width),
         .DepthI = static_cast<double>(be.Depth),
         .WidthJ = static_cast<double>(fe.Width),
         .DepthJ = static_cast<double>(fe.Depth),
         .Cover = in.BeamCover,
         .StirrupDiameter = static_cast<double>(bars.Get(K::StirrupDiameter)),
         .Spacing = static_cast<double>(bars.Get(K::StirrupSpacing)),
         .DenseSpacing = static_cast<double>(bars.Get(K::StirrupSpacing2)),
         .Sets = static_cast<double>(bars.Get(K::StirrupSets)),
         .BarFactor = rho,
         .Knowledge = m == 0 ? 1.0 : in.BuildingDataLevelFactor});
    const double Vri = resistance.VrI, Vrj = resistance.VrJ, Vlim = resistance.Vlim;

    std::string label = BeamLabel(e, in);
    int printed = 0;
    static constexpr std::string_view Direction[5] = {"", "+X", "-X", "+Y", "-Y"};
    for (int c = 1; c <= 4; ++c) {
        const bool alongX = c <= 2;
        const double cosine = alongX ? cap->Get(G::ShareX) : cap->Get(G::ShareY);
        // A direction counts only if the beam's share in it is above 0.2. Shares of 0.98 and 0.17
        // give rows for +X and -X alone; 0.7 in both gives four rows.
        if (cosine <= 0.2) continue;
        const double R = nl ? 1.0 : alongX ? in.BehaviourFactorX : in.BehaviourFactorY;
        // In a nonlinear run the analysis moments take the place of the capacity moments:
        // direction c reads value 8 + c, one of the four copied from the second record set. This
        // has to come before the demand is found, which reads the entry back.
        if (nl) {
            cap->Set(model::CapacityValue(G::CapacityMomentLeft, c), S.Get(B::LeftMoment, 8 + c));
            cap->Set(model::CapacityValue(G::CapacityMomentRight, c), F.Get(B::RightMoment, 8 + c));
        }
        const engineering::BeamShearDemand demand = engineering::BeamShearDemandOf(
            {.Start = &S,
             .End = &F,
             .L = L,
             .FaceI = a,
             .FaceJ = b,
             .Faces = !nl && in.FaceMomentOption == 1,
             .LiveFactor = n,
             .GravityFactor = k,
             .Nonlinear = nl,
             .R = R,
             .CapacityI = cap->Get(model::CapacityValue(G::CapacityMomentLeft, c)),
             .CapacityJ = cap->Get(model::CapacityValue(G::CapacityMomentRight, c))},
            c, engineering::ScreenBeamShearDemandRules);
        const double Mdi = demand.MdI, Mdj = demand.MdJ, Vdi = demand.VdI, Vdj = demand.VdJ;
        bool ductile = true;
        const float Vmax = static_cast<float>(std::max(Vdi, Vdj));
        if (!nl && Vlim <= Vmax) ductile = false;
        std::string row = label + std::string(Direction[c]) + "¡" + FieldNum(Mdi * in.MomentUnitFactor, 7, 2) + " ¡" +
                          FieldNum(Mdj * in.MomentUnitFactor, 7, 2) + " ¡" + ShearPair(Vdi, Vri, in.ForceUnitFactor) +
                          ShearPair(Vdj, Vrj, in.ForceUnitFactor);
        if (!nl) {
            const bool over = Vlim < Vmax;
            row += FieldNum(Vmax * in.ForceUnitFactor, 7, 2) + (over ? " > " : " < ") +
                   FieldNum(Vlim * in.ForceUnitFactor, 7, 2) + (over ? " ñ" : " ò") + " ¡";
            if (over) MarkBeamBrittle(e);
        }
        // One end above its resistance is enough to make the row brittle, in linear and nonlinear
        // runs alike. The mark goes to the first beam of the span, whichever end fails.
        if (Vdi > Vri || Vdj > Vrj) {
            ductile = false;
            MarkBeamBrittle(e);
        }
        row += ductile ? LangText("SN ", "DC ") + " ò" : LangText("GV ", "BR ") + " ñ";
        row += " ¡";
        out.AddItem(row);
        // Beams enter the list as 100000 plus their number, so beam 12 is 100012. Only those with
        // material number 0 are added.
        if (!ductile && m == 0) AddBrittleMember(100000 + e, 0);
        ++printed;
        // The name stands in the first row of a beam, the span length in the second and blanks in
        // the others. All three fill the same width.
        label = printed == 1 ? "¡L=" + FieldNum(L, 5, 2) + "¡" : std::string("¡       ¡");
    }
    // The count goes by the beam's mark and not by its rows, so a beam that fails in four
    // directions adds 1.
    if (BeamBrittle(e)) brittleCount += 1;
    return true;
}

}  // namespace

// Gathers the settings once, so that the table routines work from one record. Missing behaviour
// factors are filled in: X = 4 and Y = 0 give 4 for both, and two zeros give 1 for both.
ShearDuctilityInputs LoadShearDuctilityInputs() {
    const model::ProjectModel& m = model::Model;
    ShearDuctilityInputs in;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.PlasticHingeMode = PerformanceInputs.PlasticHingeMode;
    in.BehaviourFactorX = m.BehaviourFactorX != 0 ? m.BehaviourFactorX : 1.0;
    in.BehaviourFactorY = m.BehaviourFactorY != 0 ? m.BehaviourFactorY : in.BehaviourFactorX;
    in.RetrofitProject = model::RetrofitProject(m);
    in.RiskyBuildingRules = model::RiskyBuildingRules(m);
    // The first two of the project's packed load factors.
    in.LiveLoadFactor = m.PackedFactor1;
    in.SecondLoadFactor = m.PackedFactor2;
    in.FaceMomentOption = static_cast<std::int32_t>(model::NamedSettingValue("ShearDuctilityFaceMoments"));
    in.BuildingDataLevelFactor = model::KnowledgeLevelFactor(m);
    in.BeamCorrosionRatio = model::BeamRebarLossPercent(model::Model);
    in.BeamCover = model::Options.Value[10][1];
    in.ForceUnitFactor = model::Options.ForceUnitFactor;
    in.MomentUnitFactor = common::NumberText.MomentUnitFactor;
    // The unit label is derived from the force factor: any value other than 1 is labelled kN.
    in.UnitSystemFlag = model::Options.ForceUnitFactor != 1.0f ? 1 : 0;
    in.BeamCount = m.BeamCount;
    in.LineMemberCount = m.BeamTotal;
    in.PanelCount = model::ResultFiles.PanelRecordCount;
    in.ColumnSetOffset = model::SecondSetColumnRecord(m, 0);
    in.BeamDivisor = m.BeamDivisor;
    in.ColumnDivisor = m.ColumnDivisor;
    in.PolygonColumnOffset = m.ColumnCount;
    in.ColumnCorrosionRatio = model::ColumnRebarLossPercent(model::Model);
    in.WallCorrosionRatio = model::WallRebarLossPercent(model::Model);
    in.JacketShearTransfer = model::JacketShearTransfer(m);
    in.BasementLevelX = m.SeismicLoadLevel;
    in.BasementLevelY = m.Setting7_6;
    return in;
}

// Returns the number of brittle beams. If no line members remain once the panels are taken off,
// nothing is written, not even the title.
double WriteBeamShearDuctilityTable(ReportLines& out, const ShearDuctilityInputs& in, bool nl) {
    double brittleCount = 0;
    if (in.LineMemberCount - in.PanelCount < 1) return 0;
    out.AddItem(LangText("KİRİŞLERİN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK") +
                    UnitLabel(in),
                12);
    if (in.SeismicCodeIndex == 6) {
        if (nl) {
            out.AddItem(LangText("TBDY 2018-7.4.5.1 nonlineer analiz moment ve kesme kuvvetlerine göre yapılmıştır.",
                                 "TBDY 2018-7.4.5.1 nonlinear analysis was made according to moment and shear forces."));
        } else {
            out.AddItem("TBDY 2018-7.4.5.1" + LangText(" maddesi koşullarına göre hesaplanmıştır.",
                                                      " calculated according to the conditions of the item."));
            out.AddItem("Ve = (Mpi + Mpj) / Ln      (7.5)");
        }
    }
    out.AddItem(Pick(BeamTopLinear, BeamTopNonlinear, nl));
    out.AddItem(LangText(Pick(BeamTitlesTrLinear, BeamTitlesTrNonlinear, nl), Pick(BeamTitlesEnLinear, BeamTitlesEnNonlinear, nl)));
    out.AddItem(Pick(BeamUnderLinear, BeamUnderNonlinear, nl));
    bool closed = false;
    for (std::int32_t e = 1; e <= in.BeamCount; ++e) {
        std::int32_t f = e;
        closed = false;
        // A beam outside the check writes no row and no separator, and the loop goes on with the
        // next number.
        if (!CheckBeam(out, in, nl, e, f, brittleCount)) continue;
        // Moves to the end of the span, so its inner beams are not checked again: after a span of
        // beams 5 to 7 the loop goes on with 8.
        e = f;
        if (f + 1 > in.BeamCount) {
            out.AddItem(Pick(BeamClosingLinear, BeamClosingNonlinear, nl));
            closed = true;
            break;
        }
        out.AddItem(Pick(BeamBetweenLinear, BeamBetweenNonlinear, nl));
    }
    // Reached with an open frame when the last beams were outside the check or there were no beams
    // at all.
    if (!closed) out.AddItem(Pick(BeamClosingLinear, BeamClosingNonlinear, nl));
    out.AddItem("");
    return brittleCount;
}

// Mode 1 selects the nonlinear run; any other value gives the linear one.
void ReportBeamShearDuctility(ReportLines& out, std::int32_t mode) {
    const ShearDuctilityInputs in = LoadShearDuctilityInputs();
    const bool nl = mode == 1;
    BrittleMembers.BrittleMemberCount = 0;
    for (int i = 0; i <= MaxBrittleMembers; ++i) BrittleMembers.BrittleMemberList[i] = 0;
    // Cleared for this run, with one slot more than the members because the numbers start at 1. A
    // negative count is taken as 0, since the cast would otherwise turn it into a huge size.
    BrittleMembers.BeamFlags.assign(static_cast<std::size_t>(std::max(in.LineMemberCount, 0)) + 1, 0);
    BrittleMembers.ColumnFlags.assign(static_cast<std::size_t>(std::max(in.ColumnSetOffset, 0)) + 1, 0);
    double brittleCount = WriteBeamShearDuctilityTable(out, in, nl);
    // The column table adds its own count, so the closing sentence covers beams and columns
    // together.
    brittleCount += WriteColumnShearDuctilityTable(out, in, nl);
    if (brittleCount == 0) {
        out.AddItem(LangText("Gevrek eleman bulunmamıştır.", "Brittle element not found"));
    } else {
        out.AddItem(common::FormatNum(brittleCount, "0") +
                    LangText(" adet gevrek eleman bulunmuştur.", " brittle element was found."));
    }
    out.AddItem("");
}

}  // namespace virmon
