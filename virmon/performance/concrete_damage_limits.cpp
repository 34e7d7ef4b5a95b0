/*
 * Tabulates, for beams, columns and shear-wall panels, the shear of each earthquake direction, its
 * stress ratio and the factor Cb. ReportConcreteDamageLimits takes a snapshot of the project
 * settings and hands it to WriteConcreteDamageLimits, which writes the beam table first and then
 * the column and panel rows. Each shear combines dead, live and scaled earthquake cases from the
 * result files, and Cells turns it into text. The concrete strength comes from the shared material
 * state, so SetElementMaterial must run for a member before its cells are built.
 */
#include "virmon/performance/concrete_damage_limits.h"

#include <cmath>
#include <string_view>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/beam_line.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/report_lines.h"
#include "model/settings/option_flags.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;
using common::FieldNum;
using common::LangText;

constexpr std::string_view BeamTop = "ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
constexpr std::string_view BeamBetween = "ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
constexpr std::string_view BeamBottom = "ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";
constexpr std::string_view ColumnTop = "ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
constexpr std::string_view ColumnBetween = "ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
constexpr std::string_view ColumnBottom = "ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";
// Entry k belongs to load case 8 + k of the shear fields, so -X reads case 9 and +Y reads case 12.
// Reordering the labels would put results under the wrong direction.
constexpr std::string_view Labels[5] = {"", "-X", "+X", "-Y", "+Y"};

// The first row's name cell: letter and name, padded or cut to 6 characters.
std::string NameCell(std::string_view letter, std::int32_t number, std::int32_t divisor) {
    // Six spaces are appended first so that substr always finds six characters: "101" becomes "101
    // ". With a one-character letter this fills the seven-character name column, the width that
    // continuation rows fill with spaces.
    std::string name = common::ElementName(number, divisor) + "      ";
    return common::ElementLetter(letter) + name.substr(0, 6);
}

double Concrete() { return common::ConcreteStrength(common::Materials.CurrentConcreteClass); }

// The five cells of one shear: V, r with its marker and Cb.
std::string Cells(double V, double A, std::string_view gap) {
    const double r = engineering::ShearStressRatio(V, A, std::sqrt(Concrete()), engineering::ViewerShearStressRatioRules);
    std::string marker;
    // Kept as its own statement because the call fills marker, which the return expression reads;
    // within a single expression the order of the two would not be guaranteed.
    const double cb = ConcreteDamageFactor(r, marker);
    // Widths are tied to the frame strings. Ten digits plus the gap's leading spaces fill the
    // shear column: two spaces give the 12 characters of the beam table, one space the 11 of the
    // column table. The shear is printed without its sign.
    return FieldNum(std::abs(V), 10, 3) + std::string(gap) + FieldNum(r, 6, 4) + marker + "   ¡" + FieldNum(cb, 6, 3) + " ¡";
}

}  // namespace

double ConcreteDamageFactor(double r, std::string& marker) {
    // The marker is chosen from the ratio rounded to float, so 0.6500000001 is classed exactly
    // like 0.65. The reduction call receives the unrounded value.
    const float rs = static_cast<float>(r);
    marker = engineering::DamageLimitClassText(rs);
    return engineering::DamageLimitReduction(r);
}

// Only flags, factors and counts are copied. The writer still reads member tables and records from
// the global model, so the inputs must describe the project that is loaded.
ConcreteDamageInputs LoadConcreteDamageInputs() {
    const model::ProjectModel& m = model::Model;
    ConcreteDamageInputs in;
    in.SeismicCodeGroupFlag = m.SpectrumCodeFlag;
    in.PerformanceCheckOptions = model::Options.PerformanceCheckOptions;
    in.RetrofitProject = model::RetrofitProject(m);
    in.RiskyBuildingRules = model::RiskyBuildingRules(m);
    in.LiveLoadFactor = m.PackedFactor1;
    // A factor of zero is read as 1; otherwise the earthquake part of every shear would vanish
    // from the sums.
    in.BehaviourFactorX = m.BehaviourFactorX != 0 ? m.BehaviourFactorX : 1.0;
    in.BeamCount = m.BeamCount;
    in.LineMemberCount = m.BeamTotal;
    in.PanelCount = model::ResultFiles.PanelRecordCount;
    // Record number that column 0 would have in the second set, so column i is found there at this
    // offset plus i. The column loop also uses it as its upper bound.
    in.ColumnSetOffset = model::SecondSetColumnRecord(m, 0);
    in.BeamDivisor = m.BeamDivisor;
    in.ColumnDivisor = m.ColumnDivisor;
    return in;
}

void WriteConcreteDamageLimits(ReportLines& out, const ConcreteDamageInputs& in, std::int32_t mode) {
    if (in.SeismicCodeGroupFlag == 0) {
        // Under the older codes no member group takes Cb, and the rotation
        // upper-limit report is off with them until the options are read again.
        model::Options.PerformanceCheckOptions = 0;
        return;
    }
    const model::ProjectModel& m = model::Model;
    out.AddItem("");
    // Live load is reduced only for a retrofit project not under the risky-building rules. With
    // dead 10, live 5, earthquake 2, a live factor of 0.3 and R = 4, the shear is 10 + 1.5 + 8 =
    // 19.5; in other projects it is 23.
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    const double R = in.BehaviourFactorX;
    const bool second = mode != 0;
    // Dead and live shears (cases 1 and 2) come from the member's own record and only case c from
    // quake, so the two arguments may belong to different result sets.
    auto shear = [&](const VM& own, const VM& quake, rt::LoadCaseField f, int c) {
        return own.Get(f, 1) + n * own.Get(f, 2) + R * quake.Get(f, c);
    };
    // Panels are counted among the line members as well, so a surplus means that at least one line
    // member is a real beam. The lines explaining Cb are written only in this branch.
    if (in.LineMemberCount > in.PanelCount) {
        out.AddItem(LangText("Cb : Kesme gerilme oranına göre beton hasar üst sınır azaltma çarpanı",
                             "Concrete damage upper limit reduction factor based on shear stress ratio"));
        out.AddItem(LangText("êc(GO) = Cb·( 0.0035 + 0.04·ûì ), êc(KH) = Cb·( 0.75·êc(GO) ),     êc(SH) = Cb·0.0025",
                             "êc(CP) = Cb·( 0.0035 + 0.04·ûì ), êc(LS) = Cb·( 0.75·êc(CP) ),     êc(IO) = Cb·0.0025"));
        out.AddItem("");
        if (model::ShearRatioReducesBeamDamageLimits(in.PerformanceCheckOptions)) {
            out.AddItem(LangText(" KİRİŞLERİN KESME GERİLMESİNE GÖRE BETON HASAR ÜST SINIR AZALTMASI KONTROLU",
                                 " CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE BEAMS") +
                            "  TBDY2018- 15.7.1.4)",
                        12);
            out.AddItem(std::string(BeamTop));
            out.AddItem(LangText("¡ KİRİŞ ¡Komb.¡Vel=Vg+Vq+Ve¡Vel/(bw×d×fctm)<0.65¡  Cbl  ¡Ver=Vg+Vq+Ve¡Ver/(bw×d×fctm)<0.65¡  Cbr  ¡",
                                 "¡ BEAM  ¡Comb.¡Vel=Vg+Vq+Ve¡Vel/(bw×d×fctm)<0.65¡  Cbl  ¡Ver=Vg+Vq+Ve¡Ver/(bw×d×fctm)<0.65¡  Cbr  ¡"));
            out.AddItem(std::string(BeamBetween));
            std::int32_t last = -1;
            bool any = false;
            for (std::int32_t e = 1; e <= in.BeamCount; ++e) {
                const model::BeamEntry& be = m.BeamTable[e];
                // Neighbouring entries with one number form a single beam and are printed once:
                // numbers 101, 101, 102 give two blocks of rows.
                if (be.Number == last) continue;
                B rec;
                rt::Get(model::BeamFileNo, e, rec);
                // A line member that has a panel record is left to the panel loop below.
                if (rec.Get(B::PanelRecord) >= 1) continue;
                // Must precede both the steel class test and Cells, which read the material state
                // this call sets.
                common::SetElementMaterial(be.MaterialNumber);
                if (common::Materials.CurrentSteelClass == 7) continue;
                const double A = static_cast<double>(be.Width) * be.Depth;
                double d1 = 0, d2 = 0, d3 = 0, d4 = 0, span = 0;
                std::int16_t w = 0, h1 = 0, h2 = 0, c1 = 0, c2 = 0;
                // BeamLine.ChainFirst and ChainLast are read just below and nothing else in this
                // loop touches BeamLine, so keep this call ahead of those reads.
                BeamCapacity(e, 1, d1, d2, d3, d4, span, w, h1, h2, c1, c2);
                // The end records of the beam, those of the second result set
                // after the line members' records: all three shears of a cell
                // come from the one record.
                const std::int32_t offset = second ? in.LineMemberCount : 0;
                B L, Rr;
                // The left shear is taken from the first entry of the chain and the right shear
                // from the last. For a chain of entries 3 to 5 among 40 line members, the second
                // set is read at records 43 and 45.
                rt::Get(model::BeamFileNo, BeamLine.ChainFirst + offset, L);
                rt::Get(model::BeamFileNo, BeamLine.ChainLast + offset, Rr);
                if (any) out.AddItem(std::string(BeamBetween));
                any = true;
                for (int k = 1; k <= 4; ++k) {
                    const double VL = L.Get(B::LeftShear, 1) + n * L.Get(B::LeftShear, 2) + R * L.Get(B::LeftShear, 8 + k);
                    const double VR = Rr.Get(B::RightShear, 1) + n * Rr.Get(B::RightShear, 2) + R * Rr.Get(B::RightShear, 8 + k);
                    const std::string name = k == 1 ? NameCell("K", be.Number, in.BeamDivisor) : std::string(7, ' ');
                    out.AddItem("¡" + name + "¡ " + std::string(Labels[k]) + "  ¡" + Cells(VL, A, "  ¡   ") +
                                Cells(VR, A, "  ¡   "));
                }
                // Set only after printing, so an entry skipped above does not hide a later one
                // with the same number.
                last = be.Number;
            }
            out.AddItem(std::string(BeamBottom));
            out.AddItem("");
        }
    }
    if (!model::ShearRatioReducesColumnDamageLimits(in.PerformanceCheckOptions) && !model::ShearRatioReducesPanelDamageLimits(in.PerformanceCheckOptions)) return;
    if (in.ColumnSetOffset != 0) {
        out.AddItem(LangText(" KOLONLARIN KESME GERİLMESİNE GÖRE BETON HASAR ÜST SINIR AZALTMASI KONTROLU",
                             " CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE COLUMNS") +
                        "  TBDY2018- 15.7.1.4)",
                    12);
        out.AddItem(std::string(ColumnTop));
        out.AddItem(LangText("¡ KOLON ¡Komb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡Komb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡",
                             "¡ COLUMN¡Comb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡Comb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡"));
        out.AddItem(std::string(ColumnBetween));
    }
    bool any = false;
    // Shared by the column and panel loops. The flag any carries over from one to the other, so
    // the first panel after a column is preceded by a separator, and the frame is closed once
    // after both loops.
    auto rows = [&](const std::string& name, const VM& own, const VM& quake, double A) {
        if (any) out.AddItem(std::string(ColumnBetween));
        any = true;
        const rt::LoadCaseField dirs[2] = {VM::ShearX, VM::ShearY};
        for (int d = 0; d < 2; ++d) {
            // Each row holds two opposite directions: d = 0 gives k = 1 with cases 9 and 10 of
            // ShearX, d = 1 gives k = 3 with cases 11 and 12 of ShearY.
            const int k = 2 * d + 1;
            out.AddItem("¡" + (d == 0 ? name : std::string(7, ' ')) + "¡ " + std::string(Labels[k]) + "  ¡" +
                        Cells(shear(own, quake, dirs[d], 8 + k), A, " ¡   ") + " " + std::string(Labels[k + 1]) + "  ¡" +
                        Cells(shear(own, quake, dirs[d], 9 + k), A, " ¡   "));
        }
    };
    if (model::ShearRatioReducesColumnDamageLimits(in.PerformanceCheckOptions)) {
        for (std::int32_t i = 1; i <= in.ColumnSetOffset; ++i) {
            const model::ColumnEntry& e = m.ColumnTable[i];
            VM own;
            rt::Get(model::ColumnFileNo, i, own);
            common::SetElementMaterial(e.MaterialNumber);
            if (common::Materials.CurrentSteelClass == 7) continue;
            double A = static_cast<double>(e.SizeX) * e.SizeY;
            const std::int32_t kind = ColumnSectionKindOf(i);
            if (kind == 2) {
                A = 3.14159265358979 * e.SizeX * e.SizeX / 4;
            } else if (kind == 3) {
                // Polygon columns are numbered after the ordinary ones: with a ColumnCount of 20,
                // column 23 is entry 3 of the polygon table.
                const std::int32_t p = i - m.ColumnCount;
                A = 0;
                if (p >= 1 && p <= m.PolygonColumnCount) {
                    common::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
                    const common::WorkPolygonState& w = common::WorkPolygon;
                    // Shoelace sum over successive points, counted from 1. No edge is added from
                    // the last point back to the first, so the outline is expected to repeat its
                    // first point. A 40 by 30 rectangle given by five points sums to 600 + 600 =
                    // 1200; the absolute value below makes the drawing direction irrelevant.
                    for (std::int32_t j = 1; j < w.WorkPolygonCount; ++j)
                        A += (static_cast<double>(w.WorkPolygonX[j]) * w.WorkPolygonY[j + 1] -
                              static_cast<double>(w.WorkPolygonX[j + 1]) * w.WorkPolygonY[j]) / 2;
                    A = std::abs(A);
                }
            }
            // Starting from a copy lets mode 0 use the column's own earthquake cases. In other
            // modes only the earthquake part changes, unlike the beams, whose dead and live shears
            // also come from the second set.
            VM quake = own;
            if (second) rt::Get(model::ColumnFileNo, in.ColumnSetOffset + i, quake);
            rows(NameCell("S", e.Number, in.ColumnDivisor), own, quake, A);
        }
    }
    if (model::ShearRatioReducesPanelDamageLimits(in.PerformanceCheckOptions)) {
        for (std::int32_t w = 1; w <= in.PanelCount; ++w) {
            VM own;
            rt::Get(model::PanelFileNo, w, own);
            const std::int32_t p = own.Get(VM::PanelLink);
            // Guards the table access below; a panel without a valid line member gets no row.
            if (p < 1 || p > in.LineMemberCount) continue;
            const model::BeamEntry& be = m.BeamTable[p];
            B beam;
            rt::Get(model::BeamFileNo, p, beam);
            common::SetElementMaterial(be.MaterialNumber);
            const double L0 = std::hypot(common::AxisCrossX(be.LineAxis, be.EndAxis) - common::AxisCrossX(be.LineAxis, be.StartAxis),
                                         common::AxisCrossY(be.LineAxis, be.EndAxis) - common::AxisCrossY(be.LineAxis, be.StartAxis));
            // Clear length between the supports, scaled by 100: 5 less 0.25 at each end gives 450.
            // A result of zero or less becomes 10, and a zero width gives an area of 100, so the
            // ratio is not formed with a zero area.
            double length = (L0 - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner)) * 100;
            if (length <= 0) length = 10;
            double A = length * be.Width;
            if (A == 0) A = 100;
            VM quake = own;
            // Second-set panels keep their record number but live in a separate file. If that file
            // is not open, the first set's earthquake shears are printed.
            if (second && rt::Files.IsOpen(model::Panel2FileNo)) rt::Get(model::Panel2FileNo, w, quake);
            rows(NameCell("P", be.Number, in.BeamDivisor), own, quake, A);
        }
    }
    out.AddItem(std::string(ColumnBottom));
    out.AddItem("");
}

void ReportConcreteDamageLimits(ReportLines& out, std::int32_t mode) {
    WriteConcreteDamageLimits(out, LoadConcreteDamageInputs(), mode);
}

}  // namespace virmon
