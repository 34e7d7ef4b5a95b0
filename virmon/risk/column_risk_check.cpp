// The column check of a pass of the risky-building report: every
// reinforced-concrete column of the storey examined, its shear demand and
// capacity, its class, and per earthquake row its axial force, moment ratio
// and chord rotation against the limits of its class, written into the
// pass's check table with the counts and shear sums the conclusion reads.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/risk/column_plastic_shear.h"
#include "virmon/risk/risky_building_check_table.h"
#include "virmon/risk/risky_building_checks.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/sheets/report_fields.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using model::Model;

bool Masonry() { return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8; }

std::int32_t MaterialKind(std::int32_t material) {
    return material >= 0 && material <= 10 ? Model.MaterialTable[material].V5 : 0;
}

// A rectangle or circle with a partner under the rules that jacket it.
bool JacketedColumn(std::int32_t c, std::int32_t partner, const RiskyReportInputs& in) {
    const std::int32_t kind = ColumnSectionKindOf(c);
    return in.SeismicCode == 6 && in.RiskyRules == 1 && (kind == 1 || kind == 2) && partner > 0;
}

bool Examined(std::int32_t c) {
    const model::ColumnEntry& e = Model.ColumnTable[c];
    common::SetElementMaterial(e.MaterialNumber);
    return !Masonry() && MaterialKind(e.MaterialNumber) != 2;
}

// The wall height of the column's position (m) and whether its critical
// height is known: both values of its ".HCR" record nonzero.
bool CriticalHeight(std::int32_t numberInStorey, double& hw) {
    hw = 0;
    const auto file = model::WallCriticalHeightFileNo;
    if (!rt::Files.IsOpen(file) || numberInStorey < 1 || numberInStorey * 16LL > rt::LOF(file)) return false;
    model::WallCriticalHeightRecord hcr;
    rt::Get(file, numberInStorey, hcr);
    using H = model::WallCriticalHeightRecord;
    hw = hcr.Get(H::ZeroMomentHeight);
    return hcr.Get(H::ZeroMomentHeight) != 0 && hcr.Get(H::CriticalHeight) != 0;
}

std::string Whole(double v) { return rt::LTrim(rt::Str(static_cast<std::int64_t>(std::lround(v)))); }

// The bar text of the detail line; empty when no bar is entered.
std::string BarText(std::int32_t c, std::int32_t kind, const VR& bars) {
    const std::int32_t n1 = bars.Get(VR::MainBarCount), d1 = bars.Get(VR::MainBarDiameter);
    if (kind == 1) return n1 * d1 == 0 ? std::string() : RiskPairBarText(n1, d1, bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode));
    if (kind == 2) return n1 * d1 == 0 ? std::string() : Whole(n1) + "\xF8" + Whole(d1);
    // A polygon: the bars tallied by diameter, 6 to 30 mm in steps of 2.
    std::array<std::int32_t, 14> tally{};
    auto add = [&](double diameter, std::int32_t count) {
        if (diameter <= 5) return;
        const long slot = std::lround(diameter / 2 - 2);
        if (slot >= 1 && slot <= 13) tally[static_cast<std::size_t>(slot)] += count;
    };
    if (!model::ExistingRebar.SectionBars.empty()) {
        for (const model::SectionBar& b : model::ExistingRebar.SectionBars) add(b.Diameter, 1);
    } else {
        for (const model::StoredBarLine& l : model::ReadStoredBarLines(c)) add(l.Diameter, l.Bars);
    }
    std::string s;
    for (std::size_t k = 1; k <= 13; ++k) {
        if (tally[k] == 0) continue;
        if (!s.empty()) s += "+";
        s += Whole(tally[k]) + "\xF8" + Whole(2.0 * (static_cast<double>(k) + 2));
    }
    return s;
}

struct ColumnCheck {
    double Ac = 0, bx = 0, by = 0, fcm = 0, fctm = 0, fywm = 0;
    double legsX = 2, legsY = 2, ashX = 0, ashY = 0, s = 25, sEnd = 0, phi = 0;
    double VrX = 0, VrY = 0;
    std::array<double, 5> Ve{};
    bool wall = false;
    std::int32_t orientation = 0;
    double hw = 0, lw = 0;
    std::int32_t cls = 1;
};

}  // namespace

void CheckColumnRiskLimits(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const std::int32_t t = r.CheckedStorey;
    const std::size_t st = static_cast<std::size_t>(std::clamp(t, 0, RiskStoreyRows - 1));
    RiskCheckTable = RiskCheckTableState{};
    if (t >= 1 && t <= 100 && model::BuildingClass.StoreyMemberCounts[1][t] > 0) OpenRiskCheckTable(out, in);
    if (!RiskCheckTable.Opened || !rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::VerticalRebarFileNo))
        return;
    ColumnCapacities.RiskyBuildingRun = 2;

    const ColumnTieOptionValues tieOptions = ColumnTieOptions();
    const double cover = tieOptions.Cover;
    const double elongated = model::NamedSettingValue("ElongatedColumnsAsWalls");
    const std::vector<std::int32_t>& columns = RiskMembers.Columns[st];
    VM& rec = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];

    // The columns the check examines, in number order, each with the column
    // that follows it in the storey's order (examined or not), for the
    // separators; 0 after the storey's last column.
    std::vector<std::int32_t> examined, nextOf;
    examined.reserve(columns.size());
    nextOf.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (Examined(columns[i])) {
            examined.push_back(columns[i]);
            nextOf.push_back(i + 1 < columns.size() ? columns[i + 1] : 0);
        }
    std::vector<std::int32_t> partnerOfNext(examined.size());
    for (std::size_t i = 0; i < examined.size(); ++i) {
        if (nextOf[i] <= 0) continue;
        rt::Get(model::ColumnFileNo, nextOf[i], rec);
        partnerOfNext[i] = rec.Get(VM::LinkedMember);
    }

    for (std::size_t idx = 0; idx < examined.size(); ++idx) {
        const std::int32_t c = examined[idx];
        const model::ColumnEntry& e = Model.ColumnTable[c];
        const std::int32_t numberInStorey = model::MemberInStorey(e.Number, Model.ColumnDivisor);
        const std::int32_t kind = ColumnSectionKindOf(c);
        common::SetElementMaterial(e.MaterialNumber);
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        rt::Get(model::ColumnFileNo, c, rec);
        const std::int32_t partner = rec.Get(VM::LinkedMember);
        const bool jacket = in.SeismicCode == 6 && kind == 3 && partner > 0;
        if (jacket && partner <= Model.ColumnTotal) common::SetElementMaterial(Model.ColumnTable[partner].MaterialNumber);
        const bool jacketed = JacketedColumn(c, partner, in);

        ColumnCheck k;
        k.fcm = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        k.fctm = 1.106 * std::sqrt(std::max(0.0, k.fcm));
        k.fywm = common::SteelStrength(common::Materials.CurrentSteelClass);

        // Section; an elongated rectangle becomes wall-like and keeps it.
        rt::Get(model::VerticalRebarFileNo, c, bars);
        std::int32_t wallFlag = 0;
        double legsB = 2, legsH = 2;
        SectionTieLegs(c, numberInStorey, k.Ac, legsB, legsH, k.bx, k.by, wallFlag);
        auto& direction = model::PreparedMembers.Columns[c].WallDirection;
        if (elongated == 1 && kind == 1) {
            if (k.bx >= 5 * k.by) direction = 1;
            else if (k.by >= 5 * k.bx) direction = 2;
            if (direction > 0 && wallFlag == 0) SectionTieLegs(c, numberInStorey, k.Ac, legsB, legsH, k.bx, k.by, wallFlag);
        }
        k.wall = wallFlag == 1;
        const double area = k.Ac;

        // Shear demand: a wall-like column from its own forces.
        double hcr = 0;
        CriticalHeight(numberInStorey, hcr);  // a wall without its critical height takes its own forces too
        if (!k.wall) {
            double spare1 = 0, spare2 = 0;
            ReportColumnPlasticShear(c, k.Ve, spare1, spare2, 0, nullptr);
        } else {
            const double kx = r.RiskRuleYear == 2019 ? in.Rx / 2.0 : std::min<double>(RiskyResults.CeX, in.Rx / 2.0);
            const double ky = r.RiskRuleYear == 2019 ? in.Ry / 2.0 : std::min<double>(RiskyResults.CeY, in.Ry / 2.0);
            for (int row = 1; row <= 4; ++row) {
                const model::CaseArray v = row <= 2 ? VM::ShearX : VM::ShearY;
                k.Ve[static_cast<std::size_t>(row)] =
                    std::fabs(rec.Get(v, 1) + in.LiveLoadFactor * rec.Get(v, 2)) + std::fabs(rec.Get(v, 8 + row)) * (row <= 2 ? kx : ky);
            }
        }

        // Reinforcement as found.
        rt::Get(model::ColumnFileNo, c, rec);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        k.Ac = area;
        int existingKind = 1;
        model::UseExistingRebar(existingKind, c, 0);
        k.phi = bars.Get(VR::TieDiameter);
        k.s = bars.Get(VR::TieSpacing);
        if (k.s == 0) k.s = 25;
        k.sEnd = bars.Get(VR::TieSpacingConfined);
        if (kind == 1) {
            const std::int32_t code = bars.Get(VR::TieLegCode), tens = code / 10 % 10, units = code % 10;
            const std::int32_t side = bars.Get(VR::LayoutSide);
            double tiesX = 0, tiesY = 0;
            if (k.bx < k.by || (k.bx == k.by && side == 2)) {
                tiesY = tens;
                tiesX = units;
            } else if (k.by < k.bx || (k.bx == k.by && side == 1)) {
                tiesX = tens;
                tiesY = units;
            }
            k.legsX = 2 * tiesX + 2 + bars.Get(VR::ExtraLegsX);
            k.legsY = 2 * tiesY + 2 + bars.Get(VR::ExtraLegsY);
        } else {
            k.legsX = legsB;
            k.legsY = legsH;
        }
        k.ashX = 0.00785 * k.phi * k.phi * k.legsX;
        k.ashY = 0.00785 * k.phi * k.phi * k.legsY;

        // Shear capacity.
        const bool defined = k.Ac > 0 && k.fcm > 0;
        const double ng = rec.Get(VM::AxialForce, 1), nq = rec.Get(VM::AxialForce, 2);
        const double vcr = defined ? 0.65 * k.fctm * k.Ac / 1000 * (1 + 0.7 * (ng + nq) / k.Ac) : 0.0;
        const double vwx = k.s > 0 ? k.ashX * k.bx * k.fywm / k.s / 1000 : 0.0;
        const double vwy = k.s > 0 ? k.ashY * k.by * k.fywm / k.s / 1000 : 0.0;
        const double share = k.wall || model::PreparedMembers.Columns[c].PanelBeamCount != 0 ? 1.0 : 0.8;
        k.VrX = (share * vcr + vwx) * in.DataLevelFactor;
        k.VrY = (share * vcr + vwy) * in.DataLevelFactor;
        const double veX = std::max(k.Ve[1], k.Ve[2]), veY = std::max(k.Ve[3], k.Ve[4]);
        auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };

        // Class.
        std::int32_t boundary = 0;
        if (k.wall) {
            const std::int32_t table = direction;
            k.orientation = table == 1 ? 1 : (table == 2 || k.bx <= k.by) ? 2 : 1;
            k.lw = k.orientation == 1 ? k.bx : k.by;
            k.hw = hcr * 100;
            const double veVr = k.orientation == 1 ? ratio(veX, k.VrX) : ratio(veY, k.VrY);
            k.cls = WallLikeRiskClass(k.lw > 0 ? k.hw / k.lw : 0.0, veVr);
            boundary = k.sEnd >= 1 && k.sEnd <= 10 ? 1 : 0;
        } else {
            const double governing = std::max(ratio(veX, k.VrX), ratio(veY, k.VrY));
            const std::int32_t ductile =
                DuctileDetailingFlag(k.s, k.sEnd, k.bx, k.by, cover, k.ashX, k.ashY, k.fcm, k.fywm, in.HookConditionMet);
            k.cls = ColumnRiskClass(governing, ductile);
        }

        // Rows.
        const double ngq = ng + in.LiveLoadFactor * nq;
        if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, c, ColumnCurves.ColumnCapacityBuffer);
        else ColumnCurves.ColumnCapacityBuffer = model::ColumnCapacityRecord{};
        bool overM = false, overD = false;
        const std::string name = common::ElementName(e.Number, Model.ColumnDivisor);
        std::string section;
        if (kind == 1) section = Whole(k.bx) + "×" + Whole(k.by);
        else if (kind == 2) section = "D=" + Whole(k.bx);
        else section = common::LangText("Poligon", "Polygon");
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        const double height = rec.Get(VM::Height);
        const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
        const std::int32_t top = rec.Get(VM::DiaphragmRow), bottom = rec.Get(VM::SecondDiaphragmRow);
        const std::size_t storey = static_cast<std::size_t>(std::clamp(model::MemberStorey(e.Number, Model.ColumnDivisor), 0, RiskStoreyRows - 1));
        for (std::int32_t row = 1; row <= 4; ++row) {
            std::string member;
            if (row == 1) member = "¡" + common::ElementLetter("S") + (name + "      ").substr(0, 6);
            else if (row == 2) member = "¡" + (section + "       ").substr(0, 7);
            else if (row == 3) member = jacket ? common::LangText("¡Manto  ", "¡Jacket ") : "¡       ";
            else member = common::LangText("¡Kor.%", "¡Cor.%") + (common::FormatNum(corrosion, "##0") + "  ").substr(0, 2);
            if (jacketed) {
                std::string note;
                if (row == 1)
                    note = common::LangText("RBTY 4.3.5.a maddesi nedeniyle, mantolanan kolon donatıları ihmal edilecektir.",
                                            "Due to the article, jacketed column reinforcements will be neglected.");
                else if (row == 2)
                    note = common::ElementLetter("S") +
                           (common::ElementName(Model.ColumnTable[std::clamp(partner, 1, 15001)].Number, Model.ColumnDivisor) + "      ").substr(0, 6) +
                           common::LangText("manto kolonuna bakın", "look at the jacket column");
                else if (row == 3)
                    note = common::LangText("Mantolanan kolonda Mr=0 alınacaktır. Manto Mr, 0.9 ile çarpılacaktır.",
                                            "Mr=0 will be taken in the jacketed column. Mantle Mr will be multiplied by 0.9.");
                else
                    note = common::LangText("Ve kesme hesabında, sadece manto donatıları alınacaktır.",
                                            "Ve in the shear calculation, only the jacket reinforcements will be taken.");
                out.AddItem(RiskNoteRow(member, row, note));
                continue;
            }
            const double sign = row == 1 || row == 3 ? -1 : 1;
            const bool alongX = row <= 2;
            const double ce = alongX ? RiskyResults.CeX : RiskyResults.CeY;
            const int quake = 8 + row;
            RiskRow w;
            w.Member = member;
            w.Row = row;
            w.Class = k.cls;
            w.N = ngq + sign * (ce / 6) * rec.Get(VM::AxialForce, quake);
            double mr = 0;
            std::int32_t outside = 0;
            InterpolateCurve10(c, alongX ? 1 : 2, w.N, mr, outside);
            if (outside != 0) mr = 0;
            const model::CaseArray end1 = alongX ? VM::TopMomentX : VM::TopMomentY;
            const model::CaseArray end2 = alongX ? VM::BottomMomentX : VM::BottomMomentY;
            const double m1 = rec.Get(end1, 1) + in.LiveLoadFactor * rec.Get(end1, 2) + sign * ce * rec.Get(end1, quake);
            const double m2 = rec.Get(end2, 1) + in.LiveLoadFactor * rec.Get(end2, 2) + sign * ce * rec.Get(end2, quake);
            w.Moment = std::fabs(m2) >= std::fabs(m1) ? std::fabs(m2) : std::fabs(m1);
            if (mr == 0) mr = w.Moment > 0 ? w.Moment / 10 : 1.0;
            if (jacket) mr *= 0.9;
            w.Capacity = mr;
            w.M = w.Moment / mr;
            w.Nu = defined ? w.N * 1000 / k.fcm / k.Ac : 0.0;
            w.Ve = k.Ve[static_cast<std::size_t>(row)];
            w.Vr = alongX ? k.VrX : k.VrY;
            w.Tau = defined && k.fctm > 0 ? w.Ve * 1000 / (k.Ac * k.fctm) : 0.0;
            if (k.wall) {
                w.Limits = WallLikeRiskLimits(k.cls, w.Nu, w.Tau, boundary);
                const bool matches = (k.orientation == 1 && alongX) || (k.orientation == 2 && !alongX);
                if (ParticipationRuleHolds(r.StoreyDriftRatio[storey][alongX ? 0 : 1], matches,
                                           alongX ? r.WallParticipationX : r.WallParticipationY, r.RiskRuleYear, ratio(w.Ve, w.Vr)))
                    w.Limits.MomentLimit = 100.0;
            } else {
                const double ash = alongX ? k.ashY : k.ashX;
                const double dim = alongX ? k.by : k.bx;
                const double bk = dim - 2 * (cover - 2 + k.phi / 20);
                w.Limits = ColumnRiskLimits(k.cls, w.Nu, bk > 0 && k.s > 0 ? ash / (k.s * bk) : 0.0);
            }
            const double u1 = alongX ? JointDisplacementX(x, y, top, row + 8) : JointDisplacementY(x, y, top, row + 8);
            const double u2 = alongX ? JointDisplacementX(x, y, bottom, row + 8) : JointDisplacementY(x, y, bottom, row + 8);
            const bool measured = height > 0;
            w.Drift = measured ? std::fabs(u1 - u2) * (alongX ? in.Rx : in.Ry) / height : 0.0;
            w.Defined = defined;
            w.DriftDefined = measured;
            out.AddItem(RiskRowText(w, in));
            if (!w.Defined) continue;  // no section: no verdict
            const bool rowOverM = w.M >= w.Limits.MomentLimit;
            const bool rowOverD = w.DriftDefined && w.Drift >= w.Limits.DriftLimit;
            overM = overM || rowOverM;
            overD = overD || rowOverD;
            const std::size_t kk = static_cast<std::size_t>(row);
            r.ShearSumAll[kk] += static_cast<float>(w.Ve);
            if (rowOverM || rowOverD) r.ShearSumOverLimit[kk] += static_cast<float>(w.Ve);
            if (rowOverD) r.ShearSumOverDrift[kk] += static_cast<float>(w.Ve);
        }
        if (!jacketed) {
            if (overM) ++r.MembersOverMomentLimit;
            if (overD) ++r.MembersOverDriftLimit;
        }

        // Detail line.
        std::string text = BarText(c, kind, bars);
        if (text.empty() && (kind != 3 || MaterialKind(e.MaterialNumber) == 0 || MaterialKind(e.MaterialNumber) == 4)) {
            text = common::LangText("DONATI GIRILMEMIS", "REBAR HAS NOT BEEN ENTERED");
            ++r.ColumnsWithoutRebar;
        }
        std::string first = k.wall ? common::LangText("¡PERDE  ¡", "¡S.WALL ¡") : common::LangText("¡KOLON  ¡", "¡COLUMN ¡");
        first += "E" + Whole(e.MaterialNumber + 1) + RiskStirrupText(static_cast<std::int32_t>(k.phi), static_cast<std::int32_t>(k.s));
        const bool noZone = k.sEnd >= k.s || k.sEnd < 1;
        if (k.wall)
            first += noZone ? common::LangText(" Başlık yok", " EndZone not") : common::LangText(" Başlık:", "EndZone:") + Whole(k.sEnd);
        else
            first += noZone ? common::LangText(" Sargı yok", " Hoops not") : common::LangText(" Sargı:", " Hoops:") + Whole(k.sEnd);
        std::string detail = (first + std::string(41, ' ')).substr(0, 41) + "¡ ¡" +
                             RiskDetailMiddle(k.legsX, k.legsY, k.ashX, k.ashY, k.wall, k.lw > 0 ? k.hw / k.lw : 0.0) +
                             common::PadRight(text, 17) + "¡";
        out.AddItem(jacketed ? RiskShortLine(detail) : detail);

        // The separator: the vertical lines of a jacketed column's note rows
        // stop and start at it.
        std::string rule = RiskSeparatorRule();
        if (nextOf[idx] > 0) {
            const std::int32_t next = nextOf[idx];
            const std::int32_t nextPartner = partnerOfNext[idx];
            const char* with = nullptr;
            if (jacketed)
                with = ColumnSectionKindOf(next) == 3 || nextPartner <= 0 ? "Â" : "Ä";
            else if (JacketedColumn(next, nextPartner, in))
                with = "Á";
            if (with != nullptr) {
                std::string head = rule.substr(0, 12), rest = rule.substr(12);
                const std::string cross = "Å";
                for (std::size_t p = rest.find(cross); p != std::string::npos; p = rest.find(cross, p + 1)) rest.replace(p, cross.size(), with);
                rule = head + rest;
            }
        }
        out.AddItem(rule);
    }
    ColumnCapacities.RiskyBuildingRun = 0;
}

}  // namespace virmon
