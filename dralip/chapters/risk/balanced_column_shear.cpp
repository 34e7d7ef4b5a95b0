// The column shear by balanced plastic capacity and its chapter.

#include "dralip/chapters/risk/balanced_column_shear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/chapters/risk/risk_figures.h"
#include "dralip/chapters/risk/risk_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/joints/balanced_column_shear_terms.h"
#include "engineering/joints/balanced_joint_sums.h"
#include "engineering/joints/column_clear_heights.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/critical_height_option.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace risk {

namespace {

using common::FieldNum;
using common::LangText;
using dralip::Engine;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// State shared by the functions below: Last is cleared at the start of each column's call,
// HeaderDone turns 1 once the table head is out, and LastColumn is the column whose rows close the
// table.
BalancedShearValues Last;
std::int32_t HeaderDone = 0;
std::int32_t LastColumn = 0;

// Leaves this material as the current one in the shared material state, so the steel class read
// afterwards is that of the last column asked about.
bool MasonryKind(std::int32_t material) {
    common::SetElementMaterial(material);
    return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8;
}
bool MaterialUseTwo(std::int32_t material) { return material >= 0 && material <= 10 && model::Model.MaterialTable[material].V5 == 2; }

// The wall direction flag of an elongated rectangle: 1 along X, 2 along Y.
std::int32_t ElongatedFlag(std::int32_t c) {
    // Applies only to section kind 1 with the named setting at 1. A 150 by 30 column gives 1, a 30
    // by 150 column gives 2, and 30 by 140 stays a column with 0.
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    if (dralip::ColumnSectionKind(c) != 1 || model::NamedSettingValue("ElongatedColumnsAsWalls") != 1) return 0;
    if (e.SizeX >= 5 * e.SizeY) return 1;
    if (e.SizeY >= 5 * e.SizeX) return 2;
    return 0;
}

// Fills both the caller's records and slot 0 of the shared work buffers. It is called again
// whenever another column's joint has been worked out in between, because that leaves the other
// column in slot 0. Without an open rebar file the bars are all default values.
void ReadColumn(std::int32_t c, VM& rec, VR& bars) {
    rt::Get(model::ColumnFileNo, c, rec);
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
    else bars = VR{};
    model::WorkBuffers.Vertical[0] = rec;
    model::WorkBuffers.Rebar[0] = bars;
}

bool CriticalHeightKnown(std::int32_t position) {
    const auto file = model::WallCriticalHeightFileNo;
    // Records are 16 bytes and numbered from 1, so position 3 needs a file of at least 48 bytes; a
    // shorter file counts as height not known. The product is taken in 64 bits.
    if (!rt::Files.IsOpen(file) || position < 1 || position * 16LL > rt::LOF(file)) return false;
    model::WallCriticalHeightRecord h;
    rt::Get(file, position, h);
    using H = model::WallCriticalHeightRecord;
    return h.Get(H::ZeroMomentHeight) != 0 && h.Get(H::CriticalHeight) != 0;
}

// The largest share of the column's end moment at a joint of the two seismic cases.
double Share(const VM& own, model::CaseArray ownEnd, const VM* other, model::CaseArray otherEnd, int c1, int c2) {
    // Without a column on the far side of the joint there is nothing to share with, and the result
    // is 0.
    return other ? engineering::BalancedEndShareOf(own, ownEnd, *other, otherEnd, c1, c2) : 0.0;
}

void TableHead(double titleSize) {
    RiskLine(LangText(" KOLON-KIRIS DENGELENMIS PLASTIK KAPASITEYE GORE KOLON KESME KUVVETI",
                      " COLUMN SHEAR FORCE ACCORDING TO COLUMN-BEAM BALANCED PLASTIC CAPACITY") +
                 (model::RiskyBuildingRules(model::Model) == 1 && model::Options.SeismicCodeIndex() == 6 ? "  RBTY2019-ek D" : ""),
             titleSize, 1, 0);
    RiskFrameLine(RiskFrame("Ú", "Â", "¿", {9, 22, 22, 22, 22}));
    RiskLine("¡         ¡          +X          ¡          -X          ¡          +Y          ¡          -Y          ¡");
    RiskLine(LangText("¡Kolon    ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡",
                      "¡Column   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡"));
    RiskFrameLine(RiskFrame("Ã", "Å", "´", {9, 22, 22, 22, 22}));
}

void PrintRows(std::int32_t c, const BalancedShearValues& v) {
    const model::ProjectModel& m = model::Model;
    // From the second column on, the six rows are kept on one page: with less than 27 left, the
    // frame is closed, a new page started and the head repeated with a smaller title. Text output
    // has no page breaks.
    if (HeaderDone != 0) {
        if (!TextOutput() && Engine.LineY > Engine.UsablePageHeight - 27) {
            RiskFrameLine(RiskFrame("À", "Á", "Ù", {9, 22, 22, 22, 22}));
            dralip::PrintPageHeader(1);
            TableHead(8);
        }
    } else {
        // Printed once, ahead of the first table head, and only for the code indexes above 5.
        if (model::Options.SeismicCodeIndex() > 5) {
            RiskPageCheck(120, 1);
            RiskLine(LangText("RBTY2019 kolon deprem kesme kuvveti hesabi", "RBTY2019 column seismic shear force"), 8, 0, 3);
            Engine.LineY += 3;
            PlaceColumnShearFigure();
            RiskLine("           Ve=min [ Ve(G+nQ±E/2), Ve2(Ra=2) ]", 8, 0, 0);
            Engine.LineY += 5;
        }
        HeaderDone = 1;
        TableHead(10);
    }
    const model::ColumnEntry& e = m.ColumnTable[c];
    const std::string label = common::PadRight("¡" + common::ElementLetter("S") + dralip::column_wall::MemberLabel(e.Number, m.ColumnDivisor), 8);
    const auto F = [](double x) { return FieldNum(x, 6, 2); };
    std::string mark;
    if (decltype(model::PreparedMembers.Columns)::InRange(c) && model::PreparedMembers.Columns[c].PanelBeamCount > 0) mark = "Panel";
    const std::int32_t s = model::MemberStorey(e.Number, m.ColumnDivisor);
    const double level = m.StoreyTable[std::clamp(s, 0, 99)].Level;
    // The basement mark replaces the panel mark. With a seismic load level of 3.0, a storey at
    // level 3.0 is a basement since 3.5 > 3.0, and one at 3.6 is not.
    if (m.SeismicLoadLevel + 0.5 > level || m.Setting7_6 + 0.5 > level) mark = LangText("Bodrum", "Basement");
    static const int order[] = {1, 2, 3, 4};
    // The six lines follow the column from top to bottom: the column above, the beams with Mu,
    // this column, the beams of the lower joint with Ma, the column below, and last the shears Ve
    // and Ve2.
    std::string l1 = label + "  ¡", l2 = "¡         ¡", l3 = "¡Lnx=" + FieldNum(v.Lnx, 5, 2) + "¡",
                l4 = "¡Lny=" + FieldNum(v.Lny, 5, 2) + "¡", l5 = "¡" + common::PadRight(mark, 9) + "¡", l6 = "¡         ¡";
    for (int d : order) {
        const std::size_t i = static_cast<std::size_t>(d);
        l1 += "      " + F(v.Top.McAbove[i]) + "          ¡";
        l2 += " " + F(v.Top.MpSum[i]) + "  Å  Mu=" + F(v.Mu[i]) + " ¡";
        l3 += "      " + F(v.Top.McThis[i]) + "          ¡";
        l4 += " " + F(v.Bottom.MpSum[i]) + "  Å  Ma=" + F(v.Ma[i]) + " ¡";
        l5 += "      " + F(v.Bottom.McThis[i]) + "          ¡";
        l6 += "Ve=" + F(v.VeCap[i]) + "   Ve2=" + F(d <= 2 ? v.Ve2X : v.Ve2Y) + "¡";
    }
    // Overwrites eight characters from a position counted from 1, and leaves a line too short for
    // that alone. The positions 12, 35, 58 and 81 come from a label of 11 characters followed by
    // blocks of 23.
    const auto blank = [](std::string& l, std::size_t from) {
        if (l.size() >= from + 7) l.replace(from - 1, 8, std::string(8, ' '));
    };
    // A short column does not show its beam sums in that direction; X covers the first two blocks
    // and Y the last two.
    if (v.ShortX > 0) {
        blank(l2, 12), blank(l2, 35), blank(l4, 12), blank(l4, 35);
    }
    if (v.ShortY > 0) {
        blank(l2, 58), blank(l2, 81), blank(l4, 58), blank(l4, 81);
    }
    for (const std::string* l : {&l1, &l2, &l3, &l4, &l5, &l6}) RiskLine(*l);
    // The last listed column closes the frame, so LastColumn must be set before the first row is
    // printed.
    if (c == LastColumn) RiskFrameLine(RiskFrame("À", "Á", "Ù", {9, 22, 22, 22, 22}));
    else if (TextOutput() || Engine.LineY < Engine.UsablePageHeight - 29) RiskFrameLine(RiskFrame("Ã", "Å", "´", {9, 22, 22, 22, 22}));
}

}  // namespace

// Runs the strong-column check at the column's top joint and takes the column capacities from its
// result, but sums the beam moments anew from the beam lists which that check leaves in the shared
// state. Slot 0 of the work buffers holds this column afterwards, so a caller working on another
// column must read its own record again.
JointMomentCapacities ColumnJointMomentCapacities(std::int32_t column) {
    JointMomentCapacities j;
    VM rec;
    VR bars;
    ReadColumn(column, rec, bars);
    dralip::joints::EnsureJointBeamIndex();
    // The plastic capacities: class strengths, the columns' existing bars,
    // and no beam of a shear-wall panel among the joint's beams.
    dralip::joints::StrongColumnJointResult r;
    // The result structure also carries the choices into the check, so they are set before the
    // call; BeamCount is read back afterwards as the number of joint beams.
    r.BeamCount = 1;
    r.ExistingBars = true;
    dralip::joints::StrongColumnJointCheck(column, 1, r);
    j.BeamCount = r.BeamCount;
    for (int d = 1; d <= 4; ++d) {
        // The check counts the four directions from 0 and this chapter from 1, so Cap[0] becomes
        // McThis[1], the +X value.
        j.McThis[static_cast<std::size_t>(d)] = r.Cap[d - 1];
        j.McAbove[static_cast<std::size_t>(d)] = r.UpCap[d - 1];
    }
    // The beam sums by the plain cosine and sine of each beam's angle (the
    // strong-column rule's cut-off near an axis does not apply here).
    const dralip::joints::StrongColumnState& st = dralip::joints::StrongColumns;
    std::vector<engineering::BalancedJointBeam> list;
    // The beam lists start at 1 and belong to the check just made; another check before this loop
    // would put a different joint's beams in them. The size test stops the loop if the count runs
    // past the list.
    for (std::int32_t i = 1; i <= r.BeamCount && static_cast<std::size_t>(i) < st.JointBeamAngle.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A straight beam along Y is set at 1.57 here (the strong-column list
        // keeps pi / 2): its moments leave cos 1.57 = 0.0008 on X.
        const double angle = st.JointBeamAngle[k] == 2 * std::atan(1.0) ? 1.57 : st.JointBeamAngle[k];
        list.push_back({angle, st.JointBeamMomentPos[k], st.JointBeamMomentNeg[k]});
    }
    const std::array<double, 4> sums = engineering::BalancedJointBeamSums(
        r.ColumnAngle, engineering::PrinterStrongJointRules.DegreesPerRadian, list);
    for (std::size_t d = 0; d < 4; ++d) j.MpSum[d + 1] = sums[d];
    j.AboveLabel = r.UpperLabel;
    return j;
}

const BalancedShearValues& LastBalancedShear() { return Last; }

// Works out one column in one of two ways. A wall-like column gets its shears straight from the
// analysis forces; any other gets end moments from the capacities at its two joints, divided by
// the clear height and, where the rules ask for it, capped by the analysis shear. Outputs and Last
// are cleared first, so a column that leaves early has zero shears and Skipped still true.
void PrintColumnShearBalancedCapacity(std::int32_t c, std::array<double, 5>& shear, double& extra1, double& extra2,
                                      std::int32_t printFlag) {
    const model::ProjectModel& m = model::Model;
    shear = {};
    extra1 = extra2 = 0;
    Last = BalancedShearValues{};
    if (c < 1 || c > m.ColumnTotal || !rt::Files.IsOpen(model::ColumnFileNo)) return;
    const model::ColumnEntry& e = m.ColumnTable[c];
    VM rec;
    VR bars;
    ReadColumn(c, rec, bars);
    common::SetElementMaterial(e.MaterialNumber);
    const std::int32_t position = model::MemberInStorey(e.Number, m.ColumnDivisor);
    const dralip::ColumnShearSectionValues section =
        dralip::ColumnShearSection(c, position, rec, bars, dralip::joints::JointSettings.ColumnCover,
                                   dralip::joints::JointSettings.TieSpacingLimit, dralip::joints::JointSettings.TieLegFactor);
    std::int32_t wallFlag = section.WallFlag;
    // The elongated-rectangle rule overrides the direction found from the section.
    if (const std::int32_t f = ElongatedFlag(c); f > 0) wallFlag = f;
    const bool masonry = MasonryKind(e.MaterialNumber);
    const double n = m.LiveLoadFactor;
    const bool rules2019 = model::Options.SeismicCodeIndex() > 5;
    // With the critical height option at 1, a wall needs a known critical height to come this way.
    // One without it goes on through the column branch and gets the 1.4 factor there.
    if (wallFlag > 0 && !masonry && (model::CriticalHeightOption() != 1 || CriticalHeightKnown(position))) {
        // The seismic shear is scaled by half the behaviour factor, so 6 gives 3. Before the 2019
        // rules the multiplier set by FindCriticalStorey is used when it is smaller, so that
        // function has to run first.
        const double fX = rules2019 ? m.BehaviourFactorX / 2.0 : std::min<double>(RiskForceMultiplierX, m.BehaviourFactorX / 2.0);
        const double fY = rules2019 ? m.BehaviourFactorY / 2.0 : std::min<double>(RiskForceMultiplierY, m.BehaviourFactorY / 2.0);
        // Load case 1 plus the reduced case 2; cases 9 and 10 are seismic along X, 11 and 12 along
        // Y. With shears of 3 and 2 t and n = 0.3 the static part is 3.6 t, and a case 9 shear of
        // 10 t at a factor of 3 makes shear[1] = 33.6 t.
        const double gx = std::fabs(rec.Get(VM::ShearX, 1) + n * rec.Get(VM::ShearX, 2));
        const double gy = std::fabs(rec.Get(VM::ShearY, 1) + n * rec.Get(VM::ShearY, 2));
        shear[1] = gx + std::fabs(rec.Get(VM::ShearX, 9)) * fX;
        shear[2] = gx + std::fabs(rec.Get(VM::ShearX, 10)) * fX;
        shear[3] = gy + std::fabs(rec.Get(VM::ShearY, 11)) * fY;
        shear[4] = gy + std::fabs(rec.Get(VM::ShearY, 12)) * fY;
        Last.WallPiece = true;
        Last.Skipped = false;
        return;
    }
    // The column branch with its existing bars.
    shear = {};
    ReadColumn(c, rec, bars);
    int medKind = 1;
    model::UseExistingRebar(medKind, c, 0);
    const std::int32_t steel = static_cast<std::int32_t>(common::Materials.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)].SteelClass);
    common::SetElementMaterial(e.MaterialNumber);
    // Steel classes above 5 and columns linked to a panel get no capacity shear. The chapter's
    // list makes the same class and panel tests, so that the column closing the table is one that
    // prints.
    if (common::Materials.CurrentSteelClass > 5 || steel > 5 || rec.Get(VM::PanelLink) > 0) return;
    BalancedShearValues& v = Last;
    v.Skipped = false;
    double lnx = 0, lny = 0;
    float shx = 0, shy = 0;
    model::WorkBuffers.Vertical[0] = rec;
    engineering::PrintedColumnClearHeights(c, dralip::joints::JointSettings.InfillWallOption, lnx, lny, shx, shy);
    // The clear heights are at least 0.6 m; a short column's clear height
    // below them replaces them.
    lnx = std::max(lnx, 0.6);
    lny = std::max(lny, 0.6);
    // Taken after the 0.6 m minimum on purpose: a short column height of 0.4 m is used as it is,
    // while a computed clear height of 0.4 m becomes 0.6 m.
    if (shx > 0 && shx < lnx) lnx = shx;
    if (shy > 0 && shy < lny) lny = shy;
    v.Lnx = lnx;
    v.Lny = lny;
    v.ShortX = shx;
    v.ShortY = shy;
    // The lower joint of this column is the top joint of the column below, so the same function
    // serves both ends. With no column below, Bottom keeps its zeros.
    v.Top = ColumnJointMomentCapacities(c);
    const std::int32_t below = rec.Get(VM::MemberBelow);
    const std::int32_t above = rec.Get(VM::MemberAbove);
    VM belowRec, aboveRec;
    if (below > 0 && below <= m.ColumnTotal) {
        v.Bottom = ColumnJointMomentCapacities(below);
        rt::Get(model::ColumnFileNo, below, belowRec);
    }
    if (above > 0 && above <= m.ColumnTotal) rt::Get(model::ColumnFileNo, above, aboveRec);
    // Working out the lower joint left the column below in the shared buffers; this column and its
    // existing bars are put back before its moments are used.
    ReadColumn(c, rec, bars);
    medKind = 1;
    model::UseExistingRebar(medKind, c, 0);

    const VM* up = above > 0 && above <= m.ColumnTotal ? &aboveRec : nullptr;
    const VM* down = below > 0 && below <= m.ColumnTotal ? &belowRec : nullptr;
    // Each share compares this column's end moment with the one its neighbour has at the same
    // joint: its top with the bottom of the column above, its bottom with the top of the column
    // below.
    const double kTopX = Share(rec, VM::TopMomentX, up, VM::BottomMomentX, 9, 10);
    const double kTopY = Share(rec, VM::TopMomentY, up, VM::BottomMomentY, 11, 12);
    const double kBotX = Share(rec, VM::BottomMomentX, down, VM::TopMomentX, 9, 10);
    const double kBotY = Share(rec, VM::BottomMomentY, down, VM::TopMomentY, 11, 12);
    // Codes before the 2019 rules raise the end moments by 1.2. The 1.4 of the next line is for
    // wall-like columns that did not qualify for the wall branch.
    const double gamma = rules2019 ? 1.0 : 1.2;
    const engineering::BalancedShearRules rules{wallFlag > 0 ? 1.4 : 1.0};
    for (int d = 1; d <= 4; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        const double kt = d <= 2 ? kTopX : kTopY, kb = d <= 2 ? kBotX : kBotY;
        v.Mu[i] = engineering::BalancedEndMoment(v.Top.MpSum[i], v.Top.McThis[i] + v.Top.McAbove[i], kt, v.Top.McThis[i], gamma, rules);
        // At the bottom joint the column below is the joint's own column and
        // this one its column above.
        v.Ma[i] = engineering::BalancedEndMoment(v.Bottom.MpSum[i], v.Bottom.McThis[i] + v.Bottom.McAbove[i], kb, v.Top.McThis[i],
                                                 gamma, rules);
        // Mu = 12 t·m and Ma = 8 t·m over a clear height of 2.5 m give 8 t. VeCap keeps this value
        // uncapped for the table even when the returned shear is limited below.
        v.VeCap[i] = (v.Mu[i] + v.Ma[i]) / (d <= 2 ? v.Lnx : v.Lny);
        shear[i] = v.VeCap[i];
    }
    if (dralip::joints::JointSettings.ShearLimitOption == 1 || model::RiskyBuildingRules(m) == 1) {
        const engineering::BalancedShearCap cap = engineering::BalancedAnalysisShearCap(
            model::CaseValuesOf(rec, VM::ShearX), model::CaseValuesOf(rec, VM::ShearY), m.BehaviourFactorX, m.BehaviourFactorY, model::CodeTables.DesignDeadFactor, model::CodeTables.DesignLiveFactor);
        v.Ve2X = cap.X;
        v.Ve2Y = cap.Y;
        // One cap serves both senses of an axis: a VeCap of 8 t with Ve2X = 6 t returns 6 t. Where
        // the cap is not asked for, Ve2X and Ve2Y stay 0 and do not limit anything.
        shear[1] = std::min(v.VeCap[1], v.Ve2X);
        shear[2] = std::min(v.VeCap[2], v.Ve2X);
        shear[3] = std::min(v.VeCap[3], v.Ve2Y);
        shear[4] = std::min(v.VeCap[4], v.Ve2Y);
    }
    if (printFlag != 0) PrintRows(c, v);
}

void PlaceColumnShearFigure() { PlaceRiskFigure(ColumnShearFigure(), 20); }

void PrintColumnShearBalancedCapacityChapter() {
    const model::ProjectModel& m = model::Model;
    RiskModeScope mode(false);
    // Cleared on each run, so that a second run of the chapter prints its own table head.
    HeaderDone = 0;
    LastColumn = 0;
    dralip::BuildMemberOrder(dralip::OrderColumns);
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return;
    // The columns the table lists, in print order: a wall-like column, a
    // masonry one or one of a material kept out has no rows, and the table
    // closes with the last column that has them.
    std::vector<std::int32_t> listed;
    VM rec;
    for (int i = 1; i <= m.ColumnTotal; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        // The order list ends at the first empty entry or at a column without a number.
        if (c <= 0 || m.ColumnTable[c].Number == 0) break;
        const std::int32_t material = m.ColumnTable[c].MaterialNumber;
        if (MasonryKind(material) || MaterialUseTwo(material)) continue;
        const std::int32_t flag = ElongatedFlag(c);
        // The direction is stored in the prepared members and stays there after the chapter,
        // although the column itself gets no rows.
        if (flag > 0 && decltype(model::PreparedMembers.Columns)::InRange(c)) model::PreparedMembers.Columns[c].WallDirection = flag;
        if (flag > 0) continue;
        if (decltype(model::PreparedMembers.Columns)::InRange(c) && model::PreparedMembers.Columns[c].WallDirection > 0) continue;
        rt::Get(model::ColumnFileNo, c, rec);
        common::SetElementMaterial(material);
        if (common::Materials.CurrentSteelClass > 5 || rec.Get(VM::PanelLink) > 0) continue;
        listed.push_back(c);
    }
    // Two passes are needed because the closing frame line depends on knowing the last column
    // before any row is printed.
    if (!listed.empty()) LastColumn = listed.back();
    dralip::PrintPageHeader(0);
    std::array<double, 5> work{};
    double a = 0, b = 0;
    for (const std::int32_t c : listed) PrintColumnShearBalancedCapacity(c, work, a, b, 1);
}

}  // namespace risk
