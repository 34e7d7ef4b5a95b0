/*
 * Holds the bars of one raft while they are edited, from reading its records to writing them back.
 * ReadRaftEdit fills RaftEdit, and ComputeRaftAreas must follow before RaftLineText or RaftMenu
 * uses the areas. A menu goes through SpacingChoices to the panel, and ApplyRaftChoice puts the
 * picked diameter and spacing into RaftEdit. Nothing reaches the file until SaveRaftBars finds
 * every requirement met. Screen lines map to eight bar groups through RaftGroupOfLine, and several
 * lines can share one group.
 */
#include "virmon/rebar_edit/raft_edit.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

RaftEditState RaftEdit;

namespace {

using RD = model::RaftDesignRecord;
using RR = model::RaftRecord;

struct GroupFields {
    model::I16 Diameter, Spacing;
};
// Indexed by bar group, so the rows must stay in the order of the group numbers. Both reading and
// saving go through this table.
const GroupFields kFields[RaftGroupCount] = {
    {RD::XStraightDia, RD::XStraightSpacing}, {RD::XBentDia, RD::XBentSpacing},
    {RD::XLeftAddDia, RD::XLeftAddSpacing},   {RD::XRightAddDia, RD::XRightAddSpacing},
    {RD::YStraightDia, RD::YStraightSpacing}, {RD::YBentDia, RD::YBentSpacing},
    {RD::YLeftAddDia, RD::YLeftAddSpacing},   {RD::YRightAddDia, RD::YRightAddSpacing},
};

SpacedBars ReadBars(const RD& d, int group) {
    return {static_cast<float>(d.Get(kFields[group].Diameter)), static_cast<float>(d.Get(kFields[group].Spacing))};
}

// A group without a spacing counts as no steel, which also keeps a zero spacing out of the area
// formula.
double PartArea(const SpacedBars& b) { return b.Spacing > 0 ? BarAreaPerMetre(b.Diameter, b.Spacing, 0) : 0.0; }

}  // namespace

void ReadRaftEdit(std::int32_t record) {
    RaftEditState& s = RaftEdit;
    // The open menu outlives the reset, because RaftMenu takes the choice from it when a neighbour
    // line is selected.
    const EditorMenu menu = s.Menu;
    s = RaftEditState{};
    s.Menu = menu;
    if (record >= 1 && record <= 1001) {
        const model::SlabFoundationEntry& e = model::Model.SlabFoundationTable[record];
        s.Name = e.Label.substr(0, 5);
        s.Thickness = e.V1;
    }
    RR r;
    RD d;
    // A failed read leaves an empty record, so the screen still opens. The save reads the design
    // record again for itself and does not rely on this one.
    ReadEditRecord(model::RaftFileNo, record, r);
    ReadEditRecord(model::RaftDesignFileNo, record, d);
    for (int g = 0; g < RaftGroupCount; ++g) s.Bars[g] = ReadBars(d, g);
    s.ReqXLeft = d.Get(RD::SteelLeft);
    s.ReqXRight = d.Get(RD::SteelRight);
    s.ReqXSpan = d.Get(RD::SteelSpanX);
    s.ReqYLeft = d.Get(RD::SteelTop);
    s.ReqYRight = d.Get(RD::SteelBottom);
    s.ReqYSpan = d.Get(RD::SteelSpanY);
    // Each neighbour's bent bars and its additional bars over the common support.
    const model::I16 links[4] = {RR::NeighbourX1, RR::NeighbourX2, RR::NeighbourY1, RR::NeighbourY2};
    const int bent[4] = {XBent, XBent, YBent, YBent};
    // The neighbour's bars at the common support lie on its opposite side: the left neighbour adds
    // its right additional bars, the right one its left.
    const int add[4] = {XRightAdd, XLeftAdd, YRightAdd, YLeftAdd};
    for (int k = 0; k < 4; ++k) {
        const std::int32_t n = r.Get(links[k]);
        // No neighbour on this side; its area stays at the initial value.
        if (n <= 0) continue;
        RD nd;
        ReadEditRecord(model::RaftDesignFileNo, n, nd);
        RaftNeighbour& nb = s.Neighbours[k];
        nb.Bent = ReadBars(nd, bent[k]);
        nb.Additional = ReadBars(nd, add[k]);
        // Kept per support in the order X left, X right, Y left, Y right, which RaftLineText and
        // SaveRaftBars index in the same way.
        nb.Area = PartArea(nb.Bent) + PartArea(nb.Additional);
    }
}

void ComputeRaftAreas() {
    RaftEditState& s = RaftEdit;
    for (int g = 0; g < RaftGroupCount; ++g) s.Areas[g] = PartArea(s.Bars[g]);
}

int RaftGroupOfLine(int line) {
    switch (line) {
        case 1: return XLeftAdd;
        case 2: case 5: case 7: return XBent;
        case 4: return XStraight;
        case 6: return XRightAdd;
        case 9: return YLeftAdd;
        case 10: case 13: case 15: return YBent;
        case 12: return YStraight;
        case 14: return YRightAdd;
        default: return -1;
    }
}

std::string RaftLineText(int line) {
    const RaftEditState& s = RaftEdit;
    using common::FieldNum;
    using common::LangText;
    const int g = RaftGroupOfLine(line);
    if (g < 0) {
        const int k = line == 3 ? 0 : line == 8 ? 1 : line == 11 ? 2 : 3;
        const RaftNeighbour& nb = s.Neighbours[k];
        std::string t = (k == 0 || k == 2) ? LangText("Sol rad.:As=", "Lft slab:As=") : LangText("Sag rad.:As=", "Rgt slab:As=");
        t += FieldNum(nb.Area, 6, 2) + "^";
        if (nb.Bent.Diameter * nb.Bent.Spacing > 0)
            t += "ø" + NumText(nb.Bent.Diameter) + "/" + NumText(nb.Bent.Spacing) + LangText("pil.", "bend");
        else
            t += " ";
        if (nb.Additional.Diameter != 0)
            t += "+ø" + NumText(nb.Additional.Diameter) + "/" + NumText(nb.Additional.Spacing) + LangText("ila.", "add ");
        return t;
    }
    std::string label;
    switch (line) {
        case 1: case 9: label = LangText("Sol ilave :", "left add. :"); break;
        case 4: case 12: label = LangText("Duz       :", "Straight  :"); break;
        case 6: case 14: label = LangText("Sag ilave :", "Right addn.:"); break;
        default: label = LangText("Pilye     :", "bent bar  :"); break;
    }
    // Diameter 12 at spacing 15 gives "ø12/15^As=" after the label, followed by the area from the
    // last ComputeRaftAreas.
    return label + "ø" + NumText(s.Bars[g].Diameter) + "/" + NumText(s.Bars[g].Spacing) + "^As=" +
           FieldNum(s.Areas[g], 6, 2);
}

EditorMenu RaftMenu(int line) {
    const RaftEditState& s = RaftEdit;
    using common::LangText;
    EditorMenu m;
    // In this mode Count holds a spacing in cm, not a number of bars.
    m.AreaMode = 1;
    m.MinCount = 1;
    m.MinDiameter = 0;
    const float t = s.Thickness;
    const auto& b = s.Bars;
    const auto& a = s.Areas;
    auto set = [&](const char* tr, const char* en, double required, int group, double maxSpacing) {
        m.Title = LangText(tr, en);
        m.Required = static_cast<float>(required);
        m.Diameter = b[group].Diameter;
        m.Count = b[group].Spacing;
        m.MaxSpacing = static_cast<float>(maxSpacing);
    };
    switch (line) {
        // Bent bars also work over the support, so the additional bars need to cover just the
        // rest: a requirement of 8 with 3 from bent bars leaves 5. The result is negative when the
        // bent bars are more than enough.
        case 1: set("X - SOL ILAVE  TERCIHI", "X-ASSIGN LFT  ADD.    ", s.ReqXLeft - a[XBent], XLeftAdd, 3 * t); break;
        case 2: case 5: case 7:
            set("X - PILYE TERCIHI", "X-ASSIGN BENT BAR", s.ReqXSpan - a[XStraight], XBent, b[XStraight].Spacing);
            break;
        // Straight and bent bars share the span steel, so each is asked for what the other leaves.
        // With bent bars present the straight ones may lie up to 3 thicknesses apart, otherwise
        // 1.5: for a thickness of 40 that is 120 or 60.
        case 4:
            set("X - DUZ DONATI TERCIHI", "X -ASSIGN WITHOUT HOOK", s.ReqXSpan - a[XBent], XStraight,
                b[XBent].Spacing != 0 ? 3 * t : 1.5 * t);
            break;
        case 6: set("X - SAG ILAVE  TERCIHI", "X-ASSIGN RHT ADD.     ", s.ReqXRight - a[XBent], XRightAdd, 3 * t); break;
        case 9: set("Y - SOL ILAVE  TERCIHI", "Y-ASSIGN LFT ADD. BAR ", s.ReqYLeft - a[YBent], YLeftAdd, 3 * t); break;
        case 10: case 13: case 15:
            set("Y - PILYE TERCIHI", "Y - ASSIGN BENT BAR", s.ReqYSpan - a[YStraight], YBent, 3 * t);
            break;
        case 12:
            set("Y - DUZ DONATI TERCIHI", "Y-ASSIGN WITHOUT HOOK ", s.ReqYSpan - a[YBent], YStraight,
                b[YBent].Spacing != 0 ? 3 * t : 1.5 * t);
            break;
        case 14: set("Y - SAG ILAVE  TERCIHI", "Y-ASSIGN RGT ADD. BAR ", s.ReqYRight - a[YBent], YRightAdd, 3 * t); break;
        default:
            // A neighbour line: an empty panel; the choice and the largest spacing stay.
            m.Title.clear();
            m.Required = 0;
            m.Diameter = s.Menu.Diameter;
            m.Count = s.Menu.Count;
            m.MaxSpacing = s.Menu.MaxSpacing;
            break;
    }
    return m;
}

EditorChoices SpacingChoices(const EditorMenu& menu) {
    EditorChoices c;
    const float d = menu.Diameter, sp = menu.Count;
    const int last = FoundationBarCount();
    int a = 1;
    // Searches from row 1, unlike CountChoices, so the thin diameters are offered too. A diameter
    // that is not found counts as row 1.
    for (int r = 1; r <= last; ++r)
        if (FoundationBar(r) == d) {
            a = r;
            break;
        }
    c.Diameters[1] = a == 1 ? 0.0f : FoundationBar(a - 1);
    c.Counts[1] = sp - 1 < 0 ? 0.0f : sp - 1;
    c.Diameters[2] = d;
    c.Counts[2] = sp;
    if (d == 0) c.Diameters[3] = FoundationBar(1);
    else if (a >= last) c.Diameters[3] = FoundationBar(last);
    else c.Diameters[3] = FoundationBar(a + 1);
    // The wider spacing stops at the menu's limit: 20 with a limit of 20 stays 20. A current
    // spacing of 25 under the same limit steps to 20.
    c.Counts[3] = sp + 1 > menu.MaxSpacing ? menu.MaxSpacing : sp + 1;
    c.Area = static_cast<float>(BarAreaPerMetre(d, sp, 0));
    return c;
}

bool ApplyRaftChoice(int line, int cell, EditorChoices& choices) {
    RaftEditState& s = RaftEdit;
    const int g = RaftGroupOfLine(line);
    if (g < 0) return false;
    // With spacings the cells give the diameter index first: 1 a smaller
    // diameter, 2 a smaller spacing, 3 a larger diameter, 4 a larger spacing.
    const ChoicePick p = PickOfCell(cell);
    // The pick's two fields change roles for spacings: its count index selects the diameter and
    // its diameter index the spacing. Cell 4 gives {2, 3}, so the current diameter stays and the
    // larger spacing is taken.
    const int a = p.Count, b = p.Diameter;
    const float d = choices.Diameters[a], sp = choices.Counts[b];
    s.Bars[g] = {d, sp};
    // Straight and bent bars of a direction keep one spacing.
    const int other = g == XBent ? XStraight : g == XStraight ? XBent : g == YBent ? YStraight : g == YStraight ? YBent : -1;
    // The partner follows only if it has a spacing already; otherwise choosing straight bars would
    // give a spacing to bent bars that are not laid.
    if (other >= 0 && s.Bars[other].Spacing > 0) s.Bars[other].Spacing = sp;
    // Entries 1 and 3 and the area still belong to the former choice, so SpacingChoices has to run
    // again before the next step. RaftEdit.Areas is likewise left for ComputeRaftAreas.
    choices.Diameters[2] = d;
    choices.Counts[2] = sp;
    return true;
}

void SaveRaftBars(std::int16_t& cancel) {
    RaftEditState& s = RaftEdit;
    // The areas may date from before the last choice, so they are worked out again before the
    // checks.
    ComputeRaftAreas();
    const auto& a = s.Areas;
    const auto& nb = s.Neighbours;
    // The sum is rounded to float before it is compared, so that a requirement met to float
    // precision is not refused for a tiny difference in double.
    auto shortOf = [](double sum, float required) { return static_cast<float>(sum) < required; };
    cancel = 0;
    if (shortOf(a[XBent] + a[XStraight], s.ReqXSpan)) cancel = 1;
    // Over a support three parts count together: the raft's additional bars, its bent bars and the
    // neighbour's bars there. With 3 + 2 + 4 = 9 a requirement of 8.5 is met.
    if (shortOf(a[XLeftAdd] + a[XBent] + nb[0].Area, s.ReqXLeft)) cancel = 1;
    if (shortOf(a[XRightAdd] + a[XBent] + nb[1].Area, s.ReqXRight)) cancel = 1;
    if (shortOf(a[YBent] + a[YStraight], s.ReqYSpan)) cancel = 1;
    if (shortOf(a[YLeftAdd] + a[YBent] + nb[2].Area, s.ReqYLeft)) cancel = 1;
    if (shortOf(a[YRightAdd] + a[YBent] + nb[3].Area, s.ReqYRight)) cancel = 1;
    // A refusal writes nothing; the chosen bars stay in RaftEdit and can be changed further.
    if (cancel != 0) return;
    // The bars go to the current member, so it must still be the raft that ReadRaftEdit loaded.
    const std::int32_t record = MainState.CurrentMemberNumber;
    RD d;
    // The whole record is read again so that the fields outside the bar groups survive the write.
    // A read error is thrown to the caller here; going on with an empty record would wipe those
    // fields.
    rt::Get(model::RaftDesignFileNo, record, d);
    for (int g = 0; g < RaftGroupCount; ++g) {
        d.Set(kFields[g].Diameter, Whole16(s.Bars[g].Diameter));
        // Stored as a whole number, so a spacing of 12.5 becomes 12 and one of 7.5 becomes 8.
        d.Set(kFields[g].Spacing, Whole16(s.Bars[g].Spacing));
    }
    rt::Put(model::RaftDesignFileNo, record, d);
}

}  // namespace virmon
