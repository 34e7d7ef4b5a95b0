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
#include "engineering/risk/bar_diameter_slots.h"
#include "engineering/risk/column_risk_check.h"
#include "engineering/risk/risk_wall_height.h"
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

// Reads the steel class held in the shared material state, so the element's material must be
// selected with SetElementMaterial before this is asked. Classes 6 and 8 take a column out of the
// check.
bool Masonry() { return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8; }

// Only indexes 0 to 10 are looked up; a number outside that range gives 0. Examined lets a kind of
// 0 through, since it rejects kind 2 alone.
std::int32_t MaterialKind(std::int32_t material) {
    return material >= 0 && material <= 10 ? Model.MaterialTable[material].V5 : 0;
}

// A rectangle or circle with a partner under the rules that jacket it.
bool JacketedColumn(std::int32_t c, std::int32_t partner, const RiskyReportInputs& in) {
    const std::int32_t kind = ColumnSectionKindOf(c);
    // A partner of 0 or less means there is none. A polygon (kind 3) with a partner is not covered
    // here: it is the other side of the pair and is marked by k.Jacket in the main loop.
    return in.SeismicCode == 6 && in.RiskyRules == 1 && (kind == 1 || kind == 2) && partner > 0;
}

// Has a side effect: the column's material stays selected in the shared state afterwards, because
// Masonry reads it from there. Code that needs another material has to select it again.
bool Examined(std::int32_t c) {
    const model::ColumnEntry& e = Model.ColumnTable[c];
    common::SetElementMaterial(e.MaterialNumber);
    return !Masonry() && MaterialKind(e.MaterialNumber) != 2;
}

// lround takes halves away from zero, so 24.5 prints as 25, and LTrim removes any blank in front
// so the number can be joined to other text.
std::string Whole(double v) { return rt::LTrim(rt::Str(static_cast<std::int64_t>(std::lround(v)))); }

// The bar text of the detail line; empty when no bar is entered.
std::string BarText(std::int32_t c, std::int32_t kind, const VR& bars) {
    // For a rectangle or circle the product of count and diameter is tested, so a zero in either
    // one counts as no bars entered and gives the empty text the caller looks for.
    const std::int32_t n1 = bars.Get(VR::MainBarCount), d1 = bars.Get(VR::MainBarDiameter);
    if (kind == 1) return n1 * d1 == 0 ? std::string() : RiskPairBarText(n1, d1, bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode));
    if (kind == 2) return n1 * d1 == 0 ? std::string() : Whole(n1) + "\xF8" + Whole(d1);
    // A polygon: the bars tallied by diameter, 6 to 30 mm in steps of 2.
    engineering::risk::BarSlotTally tally;
    // Bars listed one by one take precedence, each added by its diameter. Only when that list is
    // empty are the column's stored lines used, where one line stands for l.Bars bars.
    // ExistingRebar is shared state, so the caller must have loaded this column's reinforcement
    // first.
    if (!model::ExistingRebar.SectionBars.empty()) {
        for (const model::SectionBar& b : model::ExistingRebar.SectionBars) tally.Add(b.Diameter);
    } else {
        for (const model::StoredBarLine& l : model::ReadStoredBarLines(c)) tally.Add(l.Diameter, l.Bars);
    }
    return engineering::risk::BarSlotText(tally, "\xF8");
}

}  // namespace

void CheckColumnRiskLimits(ReportLines& out, const RiskyReportInputs& in) {
    RiskyReportState& r = RiskyReport;
    const std::int32_t t = r.CheckedStorey;
    // The clamp only keeps the index into RiskMembers inside its rows; whether the storey is
    // checked at all is decided below from the unclamped t.
    const std::size_t st = static_cast<std::size_t>(std::clamp(t, 0, RiskStoreyRows - 1));
    // Resetting before the storey test keeps a table opened by an earlier pass from counting as
    // open now. A storey outside 1 to 100, or one with a member count of 0, then ends at the
    // Opened test.
    RiskCheckTable = RiskCheckTableState{};
    if (t >= 1 && t <= 100 && model::BuildingClass.StoreyMemberCounts[1][t] > 0) OpenRiskCheckTable(out, in);
    if (!RiskCheckTable.Opened || !rt::Files.IsOpen(model::ColumnFileNo) || !rt::Files.IsOpen(model::VerticalRebarFileNo))
        return;
    // Shared flag, held at 2 while the columns are worked out and put back to 0 at the end. The
    // early return above comes before it is set; a return added further down would have to reset
    // it.
    ColumnCapacities.RiskyBuildingRun = 2;

    const ColumnTieOptionValues tieOptions = ColumnTieOptions();
    const double cover = tieOptions.Cover;
    const double elongated = model::NamedSettingValue("ElongatedColumnsAsWalls");
    const std::vector<std::int32_t>& columns = RiskMembers.Columns[st];
    // Both are references to shared work buffers, not copies. Other routines read records into the
    // same buffers, so a value needed later is copied out or the record is read again.
    VM& rec = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];

    // The columns the check examines, in number order, each with the column
    // that follows it in the storey's order (examined or not), for the
    // separators; 0 after the storey's last column.
    std::vector<std::int32_t> examined, nextOf;
    examined.reserve(columns.size());
    nextOf.reserve(columns.size());
    // With storey columns 4, 5, 6 and column 5 not examined, examined becomes 4, 6 and nextOf
    // becomes 5, 0: the follower of 4 is still 5.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (Examined(columns[i])) {
            examined.push_back(columns[i]);
            nextOf.push_back(i + 1 < columns.size() ? columns[i + 1] : 0);
        }
    // Entries without a follower keep 0, which counts as no partner. Each read here overwrites
    // rec, which the main loop fills again for its own column.
    std::vector<std::int32_t> partnerOfNext(examined.size());
    for (std::size_t i = 0; i < examined.size(); ++i) {
        if (nextOf[i] <= 0) continue;
        rt::Get(model::ColumnFileNo, nextOf[i], rec);
        partnerOfNext[i] = rec.Get(VM::LinkedMember);
    }

    namespace er = engineering::risk;
    // Holds pointers into the report state's arrays, so AddRowShears adds straight to the totals
    // of the pass.
    const er::RiskShearSums sums{r.ShearSumAll.data(), r.ShearSumOverLimit.data(), r.ShearSumOverDrift.data()};
    for (std::size_t idx = 0; idx < examined.size(); ++idx) {
        const std::int32_t c = examined[idx];
        const model::ColumnEntry& e = Model.ColumnTable[c];
        const std::int32_t numberInStorey = model::MemberInStorey(e.Number, Model.ColumnDivisor);
        const std::int32_t kind = ColumnSectionKindOf(c);
        common::SetElementMaterial(e.MaterialNumber);
        // Both factors are put to 1 after the material is selected and before the strengths below
        // are read.
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        er::ColumnRiskInputs k;
        k.Kind = kind;
        k.Own = {common::ConcreteStrength(common::Materials.CurrentConcreteClass),
                 common::SteelStrength(common::Materials.CurrentSteelClass)};
        // The partner's strengths start equal to the column's own and are replaced only for a
        // jacket whose partner number lies within the column table.
        k.Partner = k.Own;
        rt::Get(model::ColumnFileNo, c, rec);
        // Copied out at once, because rec is read again further down.
        const std::int32_t partner = rec.Get(VM::LinkedMember);
        // The jacket side of a pair: a polygon with a partner. Unlike JacketedColumn, this does
        // not ask for RiskyRules to be 1.
        k.Jacket = in.SeismicCode == 6 && kind == 3 && partner > 0;
        if (k.Jacket && partner <= Model.ColumnTotal) {
            common::SetElementMaterial(Model.ColumnTable[partner].MaterialNumber);
            k.Partner = {common::ConcreteStrength(common::Materials.CurrentConcreteClass),
                         common::SteelStrength(common::Materials.CurrentSteelClass)};
        }
        const bool jacketed = JacketedColumn(c, partner, in);

        // Section; an elongated rectangle becomes wall-like and keeps it.
        rt::Get(model::VerticalRebarFileNo, c, bars);
        std::int32_t wallFlag = 0;
        // Fills the area, tie legs and side lengths of k and sets wallFlag, all through its
        // reference arguments.
        SectionTieLegs(c, numberInStorey, k.Area, k.LegsX, k.LegsY, k.Bx, k.By, wallFlag);
        // A reference into the prepared members, so an orientation assigned below outlasts this
        // call.
        auto& direction = model::PreparedMembers.Columns[c].WallDirection;
        if (elongated == 1 && kind == 1) {
            direction = static_cast<std::int16_t>(er::ElongatedColumnOrientation(k.Bx, k.By, direction));
            // The second run comes after the orientation has been stored and only when the first
            // found no wall; its results replace those of the first, wallFlag included.
            if (direction > 0 && wallFlag == 0) SectionTieLegs(c, numberInStorey, k.Area, k.LegsX, k.LegsY, k.Bx, k.By, wallFlag);
        }
        k.WallLike = wallFlag == 1;
        const double area = k.Area;

        // Shear demand of an ordinary column: its balanced plastic shear.
        // A wall without its critical height takes its own forces too.
        k.WallHeight = engineering::risk::RiskWallHeight(numberInStorey);
        // A wall-like column skips this and leaves BalancedShear as it was initialised. With a
        // report flag of 0 no rows are written, which is why the output may be null.
        if (!k.WallLike) {
            double spare1 = 0, spare2 = 0;
            ReportColumnPlasticShear(c, k.BalancedShear, spare1, spare2, 0, nullptr);
        }

        // Reinforcement as found: a polygon's by its polygon-column index.
        rt::Get(model::ColumnFileNo, c, rec);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        k.Area = area;
        int existingKind = kind == 3 ? 2 : 1;
        // Polygon columns follow the first ColumnCount columns in the numbering: with ColumnCount
        // 40, column 43 is polygon column 3.
        model::UseExistingRebar(existingKind, kind == 3 ? c - Model.ColumnCount : c, 0);
        // Without the capacity file the buffer is emptied, so the curves of the column before
        // cannot be taken for this one.
        if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, c, ColumnCurves.ColumnCapacityBuffer);
        else ColumnCurves.ColumnCapacityBuffer = model::ColumnCapacityRecord{};
        k.TableOrientation = direction;
        k.PanelEnd = model::PreparedMembers.Columns[c].PanelBeamCount != 0;
        k.Cover = cover;
        k.HookOption = in.HookConditionMet;
        k.LiveLoadFactor = in.LiveLoadFactor;
        k.DataLevelFactor = in.DataLevelFactor;
        k.CeX = RiskyResults.CeX;
        k.CeY = RiskyResults.CeY;
        k.Rx = in.Rx;
        k.Ry = in.Ry;
        k.Rules2019 = r.RiskRuleYear == 2019;
        // The drifts are taken by the storey found from the column's own number, clamped to the
        // table's rows, not by the storey t of the pass.
        const std::size_t storey = static_cast<std::size_t>(std::clamp(model::MemberStorey(e.Number, Model.ColumnDivisor), 0, RiskStoreyRows - 1));
        k.StoreyDriftX = r.StoreyDriftRatio[storey][0];
        k.StoreyDriftY = r.StoreyDriftRatio[storey][1];
        k.ParticipationX = r.WallParticipationX;
        k.ParticipationY = r.WallParticipationY;
        // These three are pointers to shared buffers. Reading another record between here and
        // CheckColumnRisk would change the column being checked.
        k.Forces = &rec;
        k.Bars = &bars;
        k.Curves = &ColumnCurves.ColumnCapacityBuffer;
        const er::ColumnRiskResult v = er::CheckColumnRisk(k, er::ViewerColumnRiskRules);
        // False when the section has no area or the concrete strength is 0; the flag goes to the
        // row text with the values.
        const bool defined = k.Area > 0 && v.Fc > 0;

        // Rows.
        const std::string name = common::ElementName(e.Number, Model.ColumnDivisor);
        std::string section;
        if (kind == 1) section = Whole(k.Bx) + "×" + Whole(k.By);
        else if (kind == 2) section = "D=" + Whole(k.Bx);
        else section = common::LangText("Poligon", "Polygon");
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        const double height = rec.Get(VM::Height);
        // Rows are numbered from 1, and the same number picks the label, the note of a jacketed
        // column and the entry of v.Rows. Labels are padded with blanks and then cut, so short and
        // long names take the same width.
        for (std::int32_t row = 1; row <= 4; ++row) {
            std::string member;
            if (row == 1) member = "¡" + common::ElementLetter("S") + (name + "      ").substr(0, 6);
            else if (row == 2) member = "¡" + (section + "       ").substr(0, 7);
            else if (row == 3) member = k.Jacket ? common::LangText("¡Manto  ", "¡Jacket ") : "¡       ";
            else member = common::LangText("¡Kor.%", "¡Cor.%") + (common::FormatNum(corrosion, "##0") + "  ").substr(0, 2);
            // A jacketed column gets notes in place of values. The continue below also passes over
            // AddRowShears, so its shears stay out of the sums.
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
            const er::ColumnRiskRow& x = v.Rows[static_cast<std::size_t>(row)];
            RiskRow w{member, row, v.Class, x, height > 0};
            // Only the copy held by the row is marked; the sums below are taken from x itself.
            w.Values.Defined = defined;
            out.AddItem(RiskRowText(w, in));
            er::AddRowShears(x, row, sums);
        }
        // Each limit is counted once per column, however many rows exceed it. Jacketed columns are
        // left out of both counts.
        if (!jacketed) {
            if (v.OverMoment) ++r.MembersOverMomentLimit;
            if (v.OverDrift) ++r.MembersOverDriftLimit;
        }

        // Detail line.
        std::string text = BarText(c, kind, bars);
        // An empty bar text counts as missing reinforcement for a rectangle or circle. A polygon
        // is reported only when its material kind is 0 or 4; with another kind its text stays
        // empty and it is not counted.
        if (text.empty() && (kind != 3 || MaterialKind(e.MaterialNumber) == 0 || MaterialKind(e.MaterialNumber) == 4)) {
            text = common::LangText("DONATI GIRILMEMIS", "REBAR HAS NOT BEEN ENTERED");
            ++r.ColumnsWithoutRebar;
        }
        std::string first = k.WallLike ? common::LangText("¡PERDE  ¡", "¡S.WALL ¡") : common::LangText("¡KOLON  ¡", "¡COLUMN ¡");
        // Material numbers start at 0 but are printed from 1, so material 0 appears as E1.
        // Diameter and spacing lose their fractions in the cast.
        first += "E" + Whole(e.MaterialNumber + 1) + RiskStirrupText(static_cast<std::int32_t>(v.Phi), static_cast<std::int32_t>(v.Spacing));
        // An end zone is shown only when its spacing is at least 1 and tighter than the general
        // one: 10 against 20 prints 10, while 20 against 20 prints the text for none.
        const bool noZone = v.EndSpacing >= v.Spacing || v.EndSpacing < 1;
        if (k.WallLike)
            first += noZone ? common::LangText(" Başlık yok", " EndZone not") : common::LangText(" Başlık:", "EndZone:") + Whole(v.EndSpacing);
        else
            first += noZone ? common::LangText(" Sargı yok", " Hoops not") : common::LangText(" Sargı:", " Hoops:") + Whole(v.EndSpacing);
        // The first part is filled with blanks and cut to exactly 41 so the following columns line
        // up. A wall length of 0 gives a ratio of 0 instead of a division by zero.
        std::string detail = (first + std::string(41, ' ')).substr(0, 41) + "¡ ¡" +
                             RiskDetailMiddle(v.LegsX, v.LegsY, v.AshX, v.AshY, k.WallLike, v.Lw > 0 ? v.Hw / v.Lw : 0.0) +
                             common::PadRight(text, 17) + "¡";
        out.AddItem(jacketed ? RiskShortLine(detail) : detail);

        // The separator: the vertical lines of a jacketed column's note rows
        // stop and start at it.
        std::string rule = RiskSeparatorRule();
        // The storey's last column has no follower and keeps the plain rule.
        if (nextOf[idx] > 0) {
            const std::int32_t next = nextOf[idx];
            const std::int32_t nextPartner = partnerOfNext[idx];
            const char* with = nullptr;
            // After a jacketed column, the sign depends on whether the follower has note rows too:
            // a polygon or a column without a partner does not. The code and rule settings need no
            // second test, since this column has already met them.
            if (jacketed)
                with = ColumnSectionKindOf(next) == 3 || nextPartner <= 0 ? "Â" : "Ä";
            else if (JacketedColumn(next, nextPartner, in))
                with = "Á";
            if (with != nullptr) {
                // The first 12 characters, under the member label, keep their crossings; only
                // those in the rest of the rule are replaced.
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
