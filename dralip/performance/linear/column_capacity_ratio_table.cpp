// The column capacity ratio table: per column and column-like wall panel,
// per seismic case, the shear demand and capacity with the ductile or
// brittle mark, the axial force and its ratios, the demand and capacity
// moments, the ratio r, the damage limits and the damage zone; each case
// adds to the storey tallies and the member's damage code is left in the
// column table. Then the pass of the capacity ratio tables.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/building_damage_shares.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "model/passes/member_preparation.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "engineering/capacity/column_case_behaviour.h"
#include "engineering/capacity/wall_case_ratio.h"
#include "engineering/capacity/demand_ratio_limits.h"
#include "engineering/capacity/ratio_row_shear.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"

namespace dralip::linear {

namespace {

using common::LangText;
using seismic::Converted;
using namespace ratio_table;
using VM = model::VerticalMemberRecord;

constexpr float MasonryCode = 6, JoinedTensionCode = 7, PlainConcreteCode = 8;

const char* const ZoneCodes[5] = {"", "MH", "BH", "IH", "GB"};

// A material number outside the table gives 0, which equals none of the three codes above, so such
// a column is listed and not skipped.
float MaterialCode(std::int32_t material) {
    const model::ProjectModel& m = model::Model;
    return m.MaterialTable.InRange(material) ? m.MaterialTable[material].SteelClass : 0.0f;
}

// The rules share their cell widths with Header and CaseCells; a field widened there needs the
// same change in all four rules, or the verticals no longer meet.
const char* const TopRule = "ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
const char* const HeadSeparator = "ÃÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÂÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";

}  // namespace

namespace ratio_table {

const char* const MiddleRule = "ÃÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
const char* const BottomRule = "ÀÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";

// Moves down before printing, so Engine.LineY is the position of the last line printed, which
// BlockRules::End compares with the page height. The left edge is the shared PerformanceLineX, not
// Engine.LineX.
void Line(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

void Header() {
    Line(TopRule);
    Line(Converted(PrintableText(LangText("¡ KOLON    ¡    Ve  ¡    Vr     ¡    N   ¡N/(Ac.fc)¡V/(Ac.fct)¡    Md   ¡    Mr   ¡  r  ¡ MN ¡ GV ¡ GC ¡Hasar¡",
                                          "¡ COLUMN   ¡    Ve  ¡    Vr     ¡    N   ¡N/(Ac.fc)¡V/(Ac.fct)¡    Md   ¡    Mr   ¡  r  ¡ MN ¡ GV ¡ GC ¡ Dmg.¡"))));
    Line(HeadSeparator);
}

// Builds the part of a case row to the right of its first cell. Forces and moments are converted
// to the print units here, ratios are printed as they come. k and zone must lie in 0..4, since
// both index fixed arrays unchecked.
std::string CaseCells(int k, double ve, double vr, bool ductile, double n, double axialRatio, double shearRatio, double md, double mr,
                      double r, double mn, double gv, double gc, int zone) {
    static const char* const Cases[5] = {"", "¡-X¡", "¡+X¡", "¡-Y¡", "¡+Y¡"};
    const bool english = common::Language.EnglishFlag != 0;
    const std::string mark = ductile ? (english ? "DC" : "SN") : (english ? "BR" : "GV");
    const double kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    return std::string(Cases[k]) + FieldNum(ve * kf, 8, 2) + "¡" + FieldNum(vr * kf, 8, 2) + "¡" + mark + "¡" + FieldNum(n * kf, 8, 2) + "¡" +
           FieldNum(axialRatio, 8, 3) + " ¡ " + FieldNum(shearRatio, 8, 3) + " ¡" + FieldNum(md * km, 9, 2) + "¡" + FieldNum(mr * km, 9, 2) +
           "¡" + FieldNum(r, 5, 2) + "¡" + FieldNum(mn, 4, 2) + "¡" + FieldNum(gv, 4, 2) + "¡" + FieldNum(gc, 4, 2) + "¡  " +
           common::DamageCodeText(ZoneCodes[zone]) + " ¡";
}

// Pads with blanks and cuts to exactly four characters, so the cell width holds for any value: 5
// becomes one digit and three blanks, and 12.34 loses its last digit.
std::string Four(double value, const char* pattern) { return (common::FormatNum(value, pattern) + "    ").substr(0, 4); }

std::string DriftCode(std::int32_t cls) { return cls >= 1 && cls <= 3 ? ZoneCodes[cls] : "GB"; }

// The rule above a block is printed when that block opens, not when the one before ends, because
// only then is it certain that another row follows. A separator is owed within a page, the whole
// head after a page break. Clearing the debt keeps a second Open from printing it again.
void BlockRules::Open() {
    if (owed_ == Owed::Separator) Line(separator_);
    else if (owed_ == Owed::Head) head_();
    owed_ = Owed::Nothing;
}

// room is the height kept free for the next block. With UsablePageHeight 280 and room 25, a block
// ending at 256 closes the table and starts a page, while one ending at 255 owes only a separator.
// Text file output takes no page break here.
void BlockRules::End(double room) {
    if (Engine.LineY > Engine.UsablePageHeight - room && Engine.OutputMode != OutputTextFile) {
        Line(bottom_);
        PrintPageHeader(0);
        owed_ = Owed::Head;
    } else {
        owed_ = Owed::Separator;
    }
}

// After a page break the bottom rule is already drawn and the head still owed, so nothing is
// printed then. The Closed state makes a repeated call print nothing.
void BlockRules::Close() {
    if (owed_ == Owed::Separator || owed_ == Owed::FirstBlock) Line(bottom_);
    owed_ = Owed::Closed;
}

BlockRules ColumnTableRules(MiddleRule, BottomRule, Header);

}  // namespace ratio_table

// Takes each column's demands and capacities from ColumnCapacityValues and puts every case through
// the shear test, the ratio, the limits, the overrides and the zone before its row is printed. The
// storey drift classes are only read and the tallies only added to, so the run has to be prepared
// beforehand.
void PrintColumnCapacityRatioRows(std::int32_t mode) {
    model::ProjectModel& m = model::Model;
    const ScheduleParameters s = LoadScheduleParameters();
    CapacityRatioRun& run = RatioRun;
    CapacityRatioTallyTables& t = RatioTallies;
    const bool english = common::Language.EnglishFlag != 0;
    const bool performance = mode == 1 && s.PerformanceAnalysis;
    // 1. to 3. Title and legend.
    if (Engine.LineY > Engine.UsablePageHeight - 100 && Engine.OutputMode != OutputTextFile) PrintPageHeader(1);
    Engine.LineY += 3;
    PrintLine(Converted(PrintableText(LangText("KOLONLARIN r KAPASİTE ORANI", "COLUMNS r CAPACITY RATIO   "))), Engine.LineX, Engine.LineY, 10, 1);
    const char* const legend[3][2] = {
        {"(r=Md/Mr)  SN:Sünek(Ve/Vr<1)/GV:Gevrek(Ve/Vr>1)", "(r=Md/Mr)  DC:Ductilty(Ve/Vr<1)/BR:Brittle(Ve/Vr>1)"},
        {"KK>GV:Kiriş-kolon birleşim kesme kontrolu nedeniyle gevrek eleman", "CJ>BR:Brittle member due to beam-column connection shear check"},
        {"KO:Göreli Kat Ötelemesi hasar durumu,  /P:Perde", "SD:Relatif Story Drift damage case,    /P:RC. Shear Wall"}};
    for (int i = 0; i < 3; ++i) {
        Engine.LineY += i == 0 ? 4 : 3;
        PrintLine(Converted(legend[i][english ? 1 : 0]), Engine.LineX, Engine.LineY, 8, 0);
    }
    // 4. The header.
    Header();
    // A new object drops the state left by an earlier print, which would otherwise decide how the
    // first block here opens.
    ColumnTableRules = BlockRules(MiddleRule, BottomRule, Header);
    // 5. Columns by member number.
    const int saved = Engine.MemberPrintOrder;
    // The order is forced only while the list is built and then restored, because Engine is shared
    // and the value 2 would stay in force for later printing.
    Engine.MemberPrintOrder = 2;
    BuildMemberOrder(OrderColumns);
    Engine.MemberPrintOrder = saved;
    const bool jointMarks = s.JointCheck && s.Assessment;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        // The list ends at its first entry without a valid, numbered column, so this leaves the
        // loop and does not skip on.
        if (c < 1 || !m.ColumnTable.InRange(c) || m.ColumnTable[c].Number == 0) break;
        model::ColumnEntry& e = m.ColumnTable[c];
        const std::int32_t material = e.MaterialNumber;
        // The user's ductile mark of the column keeps it out of the shear
        // tests, as in the viewer's table.
        const bool ductileMark = e.DuctileMark != 0;
        // 6.
        if (material == 0) run.DefaultMaterialUsed = 1;
        const float code = MaterialCode(material);
        // Columns of these two codes get no row, tally or damage code. The test stands before
        // Open, so the owed rule waits for the next printed column.
        if (code == MasonryCode || code == PlainConcreteCode) continue;
        ColumnTableRules.Open();
        // 7.
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        const std::int32_t L = rec.Get(VM::DiaphragmRow);
        AddToTally(t.StoreyMemberTally[L][0]);
        const ColumnRatioValues v = ColumnCapacityValues(c, mode, s);
        rt::Get(model::ColumnFileNo, c, rec);
        ColumnCapacityRow& cap = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c));
        const std::int32_t wallFlag = model::ColumnWallFlagOf(c);
        const std::int32_t companion = rec.Get(VM::LinkedMember);
        const std::int32_t companionMaterial = companion > 0 && m.ColumnTable.InRange(companion) ? m.ColumnTable[companion].MaterialNumber : 0;
        bool brittleMember = false;
        std::int32_t damageCode = 0, worst = 0;
        // 8. The four cases.
        for (int k = 1; k <= 4; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k);
            const bool x = k <= 2;
            // a. and b.
            double Vr = x ? v.VrX : v.VrY;
            bool caseBrittle = false;
            // The test gets Vr before the cap: the next line lowers it to Vmax for the ratio and
            // the printed cell, after which a capacity above Vmax could not be told from one equal
            // to it.
            if (!ductileMark && engineering::CaseShearBrittle(v.Ve[kk], Vr, v.Vmax)) caseBrittle = true;
            if (Vr > v.Vmax) Vr = v.Vmax;
            // c.
            const double r = engineering::ColumnCaseRatio(v.WallPanel, v.HwLw, v.Md[kk], v.Mr[kk], v.Ve[kk], Vr);
            // d.
            double mn = 0, gv = 0, gc = 0;
            // A wall panel's limits depend on its confinement alone; a column's also take the
            // axial and shear ratios, so they can differ from case to case.
            if (v.WallPanel) engineering::WallDemandRatioLimits(cap.ConfinementFlag, mn, gv, gc);
            else engineering::ColumnDemandRatioLimits(cap.ConfinementFlag, v.AxialRatio[kk], v.ShearRatio[kk], mn, gv, gc);
            // e.
            const engineering::ColumnCaseBehaviour b = engineering::ColumnCaseOverrides(caseBrittle, {
                .SteelClass = code == JoinedTensionCode,
                .JointFlag = cap.CapacityFileCode,
                .PanelEnd = rec.Get(VM::PanelLink) >= 1,
                .WallFlag = wallFlag,
                .CompanionMaterial = companionMaterial,
                .CompanionSteelClass = MaterialCode(companionMaterial) == JoinedTensionCode});
            // The code is kept in the row, so the next case receives it as JointFlag and the joint
            // mark printed with case 2 reflects it.
            cap.CapacityFileCode = b.JointFlag;
            caseBrittle = b.Brittle;
            // f.
            if (caseBrittle) {
                brittleMember = true;
                run.BrittleCaseCount += 1;
                const engineering::BrittleCaseSlot slot = engineering::BrittleCaseSlotOf(k, wallFlag, material);
                if (slot.Slot > 0) AddToTally(slot.Wall ? t.StoreyFlaggedTally[L][slot.Slot] : t.StoreyMemberTally[L][slot.Slot]);
            }
            // g. to i.
            const std::int32_t d = x ? run.StoreyDriftDamageX[L] : run.StoreyDriftDamageY[L];
            const std::int32_t z = engineering::DemandRatioZone(r, mn, gv, gc, d);
            const float shear = std::fabs(cap.EndShear[kk]);
            // Index z collects the shear of one zone, index 0 the storey total of the case. Shears
            // of 30 in zone 2 and 10 in zone 3 leave 40 in index 0. The sign was dropped first, as
            // opposite shears would cancel.
            t.StoreyShearSum[L][kk][static_cast<std::size_t>(z)] += shear;
            t.StoreyShearSum[L][kk][0] += shear;
            if (z >= 3) {
                AddToTally(t.StoreyMemberTally[L][kk]);
                if (const int slot = engineering::DamagedCaseSlotOf(k, wallFlag, material); slot > 0) AddToTally(t.StoreyMemberTally[L][slot]);
            }
            // j. The case line.
            std::string first;
            if (k == 1) {
                first = "¡" + common::ElementLetter("S") + seismic::Pad(seismic::MemberLabel(e.Number, m.ColumnDivisor), 6);
            } else if (k == 2) {
                if (jointMarks) first = cap.CapacityFileCode != 0 ? LangText("¡KK>GV ñ", "¡CJ>BR ñ") : LangText("¡KK ò   ", "¡CJ ò   ");
                else first = "¡       ";
            } else if (k == 3) {
                first = cap.ConfinementFlag > 0 ? LangText("¡Sargıò ", "¡Conf.ò ") : LangText("¡Sargıñ ", "¡Conf.ñ ");
            } else {
                // The worse of the two directions' drift classes is printed; in the performance
                // analysis the class is left out.
                if (performance) first = "¡     ";
                else first = LangText("¡KO:", "¡SD:") + common::DamageCodeText(DriftCode(std::max(run.StoreyDriftDamageX[L], run.StoreyDriftDamageY[L])));
                first += v.WallPanel ? "/P" : "  ";
            }
            Line(first + CaseCells(k, v.Ve[kk], Vr, !caseBrittle, v.N[kk], v.AxialRatio[kk], v.ShearRatio[kk], v.Md[kk], v.Mr[kk], r, mn, gv, gc, z));
            // k. The end-pair code.
            const std::int32_t upper = rec.Get(VM::TopJoint), lower = rec.Get(VM::BottomJoint);
            // True when the columns are stronger than 1.2 times the beams at the joint in this
            // case. Beams of 100 ask for more than 120: columns of 125 pass, columns of 115 do
            // not.
            auto strongColumns = [&](std::int32_t joint) { return 1.2 * JointBeamCapacitySum(k, joint) < JointColumnCapacitySum(k, joint); };
            // Without a lower joint the && skips the lookup, and HasBottom tells that Bottom holds
            // no result.
            const engineering::ColumnJointStrength joints{.Top = strongColumns(upper), .HasBottom = lower >= 1, .Bottom = lower >= 1 && strongColumns(lower)};
            const double ro = engineering::WallMomentRatio({v.MdOther[kk], v.MrOther[kk]});
            const std::int32_t pair = engineering::ColumnEndPairCode(z, joints, ro, mn, gv, gc);
            t.StoreyShearSum[L][kk][static_cast<std::size_t>(4 + pair)] += shear;
            // l.
            const std::int32_t caseCode = 10 * (brittleMember ? 1 : 0) + z;
            // The tens digit marks a brittle member, the ones digit is the zone, and the largest
            // code wins. As brittleMember stays set, ductile zone 2, brittle zone 1 and ductile
            // zone 3 give 2, 11 and 13. A brittle code outranks a ductile one, 11 over 4, so worst
            // follows the plain zone separately.
            if (caseCode > damageCode) damageCode = caseCode;
            if (z > worst) worst = z;
        }
        // 9. The second line.
        std::string second = LangText("¡Korozyon  ¡   %", "¡Corrosion ¡   %") + Four(v.Corrosion, "##0");
        // The text names the ratio that applies to the panel: moments for Hw/Lw from 2 up, shears
        // below, as at 1.8.
        if (v.WallPanel)
            second += "¡        ¡  ¡        ¡         ¡Hw/Lw=" + Four(v.HwLw, "#0.00") + "¡" + (v.HwLw >= 2 ? "> r=Md/Mr" : "> r=Vd/Vr") + "¡";
        else
            second += "¡        ¡  ¡        ¡         ¡          ¡  r=Md/Mr¡";
        Line(second + "         ¡     ¡    ¡    ¡    ¡     ¡");
        // 10. The end of the block; the wall rows go on with the table and
        // close it after the last block printed.
        ColumnTableRules.End(25);
        // 11.
        e.ColumnDamageCode = static_cast<std::uint8_t>(damageCode);
        // Row 0 gathers columns of all storeys; a column counts once here, however many of its
        // cases reach zone 4.
        if (worst == 4) AddToTally(t.StoreyMemberTally[0][10]);
    }
}

// The column rows come before the wall rows, because those continue the same table and close it.
// An rt::VbError from any step abandons the remaining ones and is reported in a message box; other
// exceptions pass on to the caller.
void PrintCapacityRatioTables(std::int32_t mode) {
    try {
        const bool members = PrepareCapacityRatioTallies(mode);
        if (members) {
            PrintColumnCapacityRatioRows(mode);
            PrintWallCapacityRatioRows(mode);
            PrintBeamCapacityRatioRows(mode);
        }
        if (model::BuildingClass.MasonryClass != 2) {
            PrintDriftAndDamageDistributions();
            PrintBuildingPerformanceDecision();
            if (PrintLifeSafetyAndAverageStress()) PrintColumnShearAndWallChecks();
        }
        CloseCapacityRatioTables(mode);
    } catch (const rt::VbError& error) {
        gui::MsgBox(LangText("Kapasite oran tabloları durdu: ", "The capacity ratio tables stopped: ") + error.description,
                    gui::vbCritical | gui::vbOKOnly);
    }
}

}  // namespace dralip::linear
