/*
 * Works out a column's shear from the moments that the beams and columns at its two joints can
 * develop, divided by its clear height and, under some rules, limited by the analysis shear.
 * ReportColumnPlasticShear drives it: it gathers the top joint, takes the bottom joint as the top
 * joint of the column below, forms the end moments and optionally prints the table rows. Records
 * pass through shared work buffers, so the column loaded last is the one they hold. Between
 * KeepBalancedCapacities(true) and (false), joints, capacities and whole results are reused, which
 * requires bars and forces to stay unchanged.
 */
#include "virmon/risk/column_plastic_shear.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "engineering/joints/balanced_column_shear_terms.h"
#include "engineering/joints/balanced_joint_sums.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/strong_column_joint_core.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

// Shared state of the printed table. The heading code sets BalancedTableStarted to 1 and nothing
// here resets it, so a new table needs it at 0 to get its heading; BalancedTableLastColumn decides
// which row gets the closing rule.
BalancedTableState BalancedTable;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;

// Overwritten by each ReportColumnPlasticShear call, so a reference from LastColumnPlasticShear
// shows the latest column, not the one it was fetched for.
ColumnPlasticShearValues Last;

// The column capacities of a report's run: each column is asked for up to
// four times (as the column, the column above and the column below), and
// nothing a run does changes its bars or forces. They hang on the axial
// forces of the capacity routine, which the limit check switches to its own
// (ColumnCapacities.RiskyBuildingRun): a value is kept with the switch it
// was worked out under and serves only under the same one.
struct KeptCapacity {
    // -1 marks a slot that has not been filled yet.
    std::int32_t Run = -1;
    std::array<double, 4> Values{};
};
std::vector<KeptCapacity> KeptCapacities;

// Likewise a column's joint beams (asked for as the column's own top joint
// and as the bottom joint of the column above), which hang on no switch, and
// its whole balanced shear.
struct KeptJoint {
    bool Ready = false;
    // Kept so that the capacities of the column above can be fetched again under the current
    // switch when the joint is reused.
    std::int32_t Above = 0;
    BalancedJoint Joint;
};
std::vector<KeptJoint> KeptJoints;
struct KeptShear {
    std::int32_t Run = -1;
    ColumnPlasticShearValues Values;
    std::array<double, 5> Ve{};
};
std::vector<KeptShear> KeptShears;

// False for each column while nothing is kept, since the vectors are then empty. JointOf indexes
// KeptJoints on the strength of this test, so the two vectors must always have the same size.
bool Kept(std::int32_t column) { return column >= 1 && static_cast<std::size_t>(column) < KeptShears.size(); }
std::int32_t CapacityRun() { return ColumnCapacities.RiskyBuildingRun; }

void CapacitiesOf(std::int32_t column, std::int32_t mode, std::array<double, 4>& out) {
    // Only mode 1 is kept, because a slot doesn't record the mode it was worked out with.
    const bool keep = mode == 1 && column >= 1 && static_cast<std::size_t>(column) < KeptCapacities.size();
    if (keep && KeptCapacities[static_cast<std::size_t>(column)].Run == CapacityRun()) {
        out = KeptCapacities[static_cast<std::size_t>(column)].Values;
        return;
    }
    double rx = 0, ry = 0;
    JointColumnCapacities(-column, out[0], out[1], out[2], out[3], rx, ry, mode);
    if (keep) KeptCapacities[static_cast<std::size_t>(column)] = {CapacityRun(), out};
}

void JointOf(std::int32_t column, BalancedJoint& joint) {
    if (Kept(column) && KeptJoints[static_cast<std::size_t>(column)].Ready) {
        const KeptJoint& k = KeptJoints[static_cast<std::size_t>(column)];
        joint = k.Joint;
        // The beam sums are reused as they stand, but the column capacities depend on the switch
        // and are fetched anew. Above is zeroed first, so a joint with no column above adds
        // nothing.
        joint.Above = {};
        if (k.Above >= 1) CapacitiesOf(k.Above, 1, joint.Above);
        CapacitiesOf(column, 1, joint.Own);
        return;
    }
    BalancedJointCapacities(column, 1, 1, joint);
    if (Kept(column)) {
        // Read into a local record, so that looking up the column above leaves the shared buffer
        // alone.
        VM record;
        rt::Get(model::ColumnFileNo, column, record);
        KeptJoints[static_cast<std::size_t>(column)] = {true, record.Get(VM::MemberAbove), joint};
    }
}

// The reinforcement record of beam i with its existing bars in place.
void ReadBeamBars(std::int32_t i, KR& out) {
    // The existing bars are put in place in this shared buffer, so the record has to be loaded
    // here first and copied out afterwards.
    KR& k = model::WorkBuffers.BeamRebar[0];
    rt::Get(model::BeamRebarFileNo, i, k);
    int kind = 0;
    model::UseExistingRebar(kind, i, 0);
    out = k;
}

double BeamDirectionOnPlan(std::int32_t i, double x1, double y1, double x2, double y2) {
    const model::BeamEntry& e = model::Model.BeamTable[i];
    // A nonzero V16 is divided by 1000 and changes sign for line axes below 2000, so 500 on axis
    // 1001 gives -0.5 for the arc routine.
    if (e.V16 != 0) {
        double rise = e.V16 / 1000.0;
        if (e.LineAxis < 2000) rise = -rise;
        double tx = 0, ty = 0;
        return ArcCentrePoints(x1, y1, x2, y2, rise, tx, ty);
    }
    // A beam parallel to Y would divide by zero, so it gets a rounded quarter turn. The arctangent
    // below ignores which end comes first: (0,0) to (1,1) and the reverse both give 0.785.
    if (x2 - x1 == 0) return 1.57;
    return std::atan((y2 - y1) / (x2 - x1));
}

// Loads a column's two records into the shared buffers and puts its existing bars in place.
// Callers that visit another column call this again to get their own back.
void ReadColumn(std::int32_t c) {
    rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
    rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
    int kind = 1;
    model::UseExistingRebar(kind, c, 0);
}

// ---- The table ----

std::string Rule(const char* left, const char* tee, const char* right) {
    std::string s = left;
    // The cell widths match the table rows: 9 + 4 * 22 plus six corner and tee signs makes 103
    // signs.
    const int cells[5] = {9, 22, 22, 22, 22};
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k < cells[i]; ++k) s += "Ä";
        s += i < 4 ? tee : right;
    }
    return s;
}

std::string F6(double v) { return common::FieldNum(v, 6, 2); }

// Blanks over `width` characters from position `from` (1-based).
void BlankOut(std::string& line, int from, int width) {
    // Blanks replace the same number of characters, so later cells don't shift; a line too short
    // for the whole range is left as it is.
    if (static_cast<int>(line.size()) >= from - 1 + width) line.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width), std::string(static_cast<std::size_t>(width), ' '));
}

void WriteTableHead(ReportLines& out) {
    const bool rules2019 = common::Materials.SeismicCodeIndex == 6 && model::RiskyBuildingRules(model::Model) == 1;
    out.AddItem(common::LangText(" KOLON-KIRIS DENGELENMIS PLASTIK KAPASITEYE GORE KOLON KESME KUVVETI",
                                 " COLUMN SHEAR FORCE ACCORDING TO COLUMN-BEAM BALANCED PLASTIC CAPACITY") +
                    (rules2019 ? "  RBTY2019-ek D" : ""),
                12);
    if (common::Materials.SeismicCodeIndex > 5) {
        const QImage& source = DetailPicture("Picture1", 31);
        if (source.width() > 0) {
            gui::Picture figure(source.width(), source.height());
            figure.PaintPicture(source, 0, 0);
            // Starts as failed, so the figure is added only if RecolourBitmap sets this to 0.
            std::int32_t failed = 1;
            common::RecolourBitmap(common::ReportBackColour, figure, failed);
            if (failed == 0) {
                out.AddItem(common::LangText(" RBTY2019 kolon deprem kesme kuvveti", " RBTY2019 column seismic shear force"));
                out.AddPicture(figure.Image(), 20, true);
            }
        }
    }
    out.AddItem("           Ve=min [ Ve(G+nQ±E/2), Ve2(Ra=2) ]");
    BalancedTable.BalancedTableStarted = 1;
    out.AddItem(Rule("Ú", "Â", "¿"));
    out.AddItem("¡         ¡          +X          ¡          -X          ¡          +Y          ¡          -Y          ¡");
    out.AddItem(common::LangText(
        "¡Kolon    ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡",
        "¡Column   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡"));
    out.AddItem(Rule("Ã", "Å", "´"));
}

void WriteRows(ReportLines& out, std::int32_t column, const ColumnPlasticShearValues& v) {
    using model::Model;
    const model::ColumnEntry& e = Model.ColumnTable[column];
    const std::string label =
        ("¡" + common::ElementLetter("S") + common::ElementName(e.Number, Model.ColumnDivisor) + std::string(8, ' '))
            .substr(0, 8) +
        "  ¡";
    // The cells must add up to 22 characters: 6 + 6 + 10 here, and 1 + 6 + 5 + 9 + 1 in jointRow,
    // as long as the numbers fit their six places.
    auto capacityRow = [&](const std::string& first, const std::array<double, 4>& m) {
        std::string s = first;
        for (int d = 0; d < 4; ++d) s += std::string(6, ' ') + F6(m[static_cast<std::size_t>(d)]) + std::string(10, ' ') + "¡";
        return s;
    };
    auto jointRow = [&](const std::string& first, const std::array<double, 4>& sums, const std::array<double, 4>& end,
                        const char* name) {
        std::string s = first;
        for (int d = 0; d < 4; ++d)
            s += " " + F6(sums[static_cast<std::size_t>(d)]) + "  Å  " + name + "=" + F6(end[static_cast<std::size_t>(d)]) + " ¡";
        return s;
    };
    const int storey = model::MemberStorey(e.Number, Model.ColumnDivisor);
    const float level = Model.StoreyTable[std::clamp(storey, 0, 100)].Level;
    std::string below;
    // The half unit is a tolerance: with a load level of 0 a storey at 0.3 counts as basement and
    // one at 0.5 doesn't. Basement takes precedence over the panel note.
    if (static_cast<float>(Model.SeismicLoadLevel + 0.5) > level || static_cast<float>(Model.Setting7_6 + 0.5) > level)
        below = common::LangText("Bodrum", "Basement");
    else if (v.PanelEnd)
        below = "Panel";
    below = (below + std::string(9, ' ')).substr(0, 9);

    std::string rows[6];
    rows[0] = capacityRow(label, v.Top.Above);
    rows[1] = jointRow("¡         ¡", v.Top.Beams, v.Mu, "Mu");
    rows[2] = capacityRow("¡Lnx=" + common::FieldNum(v.Lnx, 5, 2) + "¡", v.Top.Own);
    rows[3] = jointRow("¡Lny=" + common::FieldNum(v.Lny, 5, 2) + "¡", v.Bottom.Beams, v.Ma, "Ma");
    rows[4] = capacityRow("¡" + below + "¡", v.Below);
    rows[5] = "¡         ¡";
    for (int d = 0; d < 4; ++d)
        rows[5] += "Ve=" + F6(v.Ve[static_cast<std::size_t>(d)]) + "   Ve2=" + F6(d < 2 ? v.Ve2x : v.Ve2y) + "¡";
    // A short column shows neither the column above nor the beam sums of its
    // direction: the column is held between them.
    const int first[2] = {12, 58};
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 ? v.Hsx : v.Hsy) <= 0) continue;
        for (int c = 0; c < 2; ++c) {
            // A cell and its separator take 23 characters, so the X cells start at 12 and 35 and
            // the Y cells at 58 and 81. The capacity stands further into its cell than the beam
            // sum, hence the extra 4.
            const int at = first[axis] + 23 * c;
            BlankOut(rows[0], at + 4, 8);
            BlankOut(rows[1], at, 8);
            BlankOut(rows[3], at, 8);
        }
    }
    for (const std::string& r : rows) out.AddItem(r);
    if (column == BalancedTable.BalancedTableLastColumn)
        out.AddItem(Rule("À", "Á", "Ù"));
    else
        out.AddItem(Rule("Ã", "Å", "´"));
}

}  // namespace

// Fills joint for the column's top end: its own capacities, those of the column above and the
// summed beam moments in four directions. The result is reset first, so a missing neighbour or a
// joint without beams leaves zeros. A positive panelBeams leaves out beams that carry a panel
// record.
void BalancedJointCapacities(std::int32_t column, std::int32_t mode, std::int32_t panelBeams, BalancedJoint& joint) {
    using model::Model;
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, column, col);
    joint = BalancedJoint{};
    const std::int32_t position = ColumnPositionOf(column);
    const double angle =
        ColumnSectionKindOf(column) == 1 && position >= 1 && position <= 10001 ? Model.NodeTable[position].Angle : 0.0;
    // Joint and column above are copied out now, because col refers to the shared buffer and later
    // calls may load something else into it.
    const std::int32_t J = col.Get(VM::TopJoint);
    const std::int32_t above = col.Get(VM::MemberAbove);

    // The joint's beams, their angle and moments held in single precision.
    std::vector<engineering::BalancedJointBeam> entries;
    if (J != 0) {
        EnsureJointBeamLists();
        const auto& start = engineering::JointIndex.JointStart;
        // The empty range 0 to -1 stands for a joint outside the index. Otherwise JointStart holds
        // where each joint's beams begin: with 12 for this joint and 15 for the next, entries 12
        // to 14 are read.
        std::int32_t first = 0, last = -1;
        if (J > 0 && static_cast<std::size_t>(J) + 1 < start.size()) {
            first = start[static_cast<std::size_t>(J)];
            last = start[static_cast<std::size_t>(J) + 1] - 1;
        }
        const double typeSwitch = model::Options.BeamYieldOption();
        BR beam;
        for (std::int32_t q = first; q <= last && entries.size() < static_cast<std::size_t>(MaxJointBeams); ++q) {
            const std::int32_t i = engineering::JointIndex.BeamsOfJoint[static_cast<std::size_t>(q)];
            const auto& joints = model::PreparedMembers.Beams[i];
            // A beam with the same node at both ends has no distinct end at this joint, so it is
            // passed over.
            if (joints.StartNode == joints.EndNode) continue;
            const int end = joints.StartNode == J ? 1 : 2;
            rt::Get(model::BeamFileNo, i, beam);
            if (typeSwitch == 0 && beam.Get(BR::EndCondition) >= 3 && beam.Get(BR::ColumnOnBeam) < 2) continue;
            if (panelBeams > 0 && beam.Get(BR::PanelRecord) > 0) continue;
            const model::BeamEntry& be = Model.BeamTable[i];
            const double x1 = common::AxisCrossX(be.LineAxis, be.StartAxis), y1 = common::AxisCrossY(be.LineAxis, be.StartAxis);
            const double x2 = common::AxisCrossX(be.LineAxis, be.EndAxis), y2 = common::AxisCrossY(be.LineAxis, be.EndAxis);
            engineering::BalancedJointBeam entry;
            entry.Angle = static_cast<float>(BeamDirectionOnPlan(i, x1, y1, x2, y2));
            // The two faces at the joint carry the bars of the shared strong-column
            // rule: on top the bars running through, the bent bars and the top
            // bars of this end; below the straight bars and the bottom bars of
            // this end; each with what the neighbour beyond the joint brings.
            const engineering::StrongJointBeamInput in = engineering::StrongJointBeamOf(
                i, end, beam.Get(BR::PreviousSpan), beam.Get(BR::NextSpan), Model.BeamCount, ReadBeamBars);
            const engineering::StrongJointSteel steel = engineering::StrongJointBeamSteel(in, false);
            const double b = in.Width, h = in.DepthAtJoint;
            // Beams of one joint may differ in material, so it is switched for each beam before
            // its two capacities.
            common::SetElementMaterial(be.MaterialNumber);
            double Mb = 0, Mt = 0;
            RectMomentCapacity(b, h, steel.Bottom, Mb, mode);
            RectMomentCapacity(b, h, steel.Top, Mt, mode);
            // The top bars resist the negative sense at the beam's start and the
            // bottom bars the positive; the other way round at its end.
            const double signedTop = end == 1 ? -Mt : Mt, signedBottom = end == 1 ? Mb : -Mb;
            // Sorts the two faces by sign. With Mt 80 and Mb 50 the beam's start gives Plus 50 and
            // Minus -80, its end Plus 80 and Minus -50; a zero capacity leaves the entry's
            // default.
            for (double v : {signedTop, signedBottom}) {
                if (v > 0) entry.Plus = static_cast<float>(v);
                if (v < 0) entry.Minus = static_cast<float>(v);
            }
            entries.push_back(entry);
        }
    }
    joint.BeamCount = static_cast<std::int32_t>(entries.size());

    if (above >= 1) CapacitiesOf(above, mode, joint.Above);
    CapacitiesOf(column, mode, joint.Own);

    const std::array<double, 4> sums = engineering::BalancedJointBeamSums(angle, 57.2957795130823, entries);
    for (std::size_t d = 0; d < 4; ++d) joint.Beams[d] += sums[d];
}

// The results go to ve[1] to ve[4] in the order +X, -X, +Y, -Y, with ve[0] staying 0. A column
// that is passed over returns zeros, prints no rows and isn't kept, so it is examined again on the
// next call.
void ReportColumnPlasticShear(std::int32_t column, std::array<double, 5>& ve, double& spare1, double& spare2,
                              std::int32_t reportFlag, ReportLines* out) {
    using model::Model;
    ve = {};
    spare1 = spare2 = 0;
    if (Kept(column) && KeptShears[static_cast<std::size_t>(column)].Run == CapacityRun()) {
        const KeptShear& k = KeptShears[static_cast<std::size_t>(column)];
        Last = k.Values;
        ve = k.Ve;
        // Loaded even though the values are already known, so that the shared buffers hold this
        // column just as they do after a full calculation.
        ReadColumn(column);
        if (reportFlag == 0 || out == nullptr) return;
        if (BalancedTable.BalancedTableStarted == 0) WriteTableHead(*out);
        WriteRows(*out, column, Last);
        return;
    }
    Last = ColumnPlasticShearValues{};
    ColumnPlasticShearValues& v = Last;
    ReadColumn(column);
    // The material has to be set first, since the steel class tested next belongs to the current
    // element.
    common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
    if (common::Materials.CurrentSteelClass > 5 || model::WorkBuffers.Vertical[0].Get(VM::PanelLink) > 0) return;
    v.Skipped = false;

    if (!MemberClearHeights(column, v.Lnx, v.Lny, v.Hsx, v.Hsy)) {
        v.Skipped = true;
        return;
    }
    // A positive Hsx or Hsy shortens the length, which raises the shear: end moments adding up to
    // 180 give 200 over 0.9 instead of about 69 over 2.6.
    if (v.Hsx > 0 && static_cast<float>(v.Lnx) > v.Hsx) v.Lnx = v.Hsx;
    if (v.Hsy > 0 && static_cast<float>(v.Lny) > v.Hsy) v.Lny = v.Hsy;

    const std::int32_t below = model::WorkBuffers.Vertical[0].Get(VM::MemberBelow);
    JointOf(column, v.Top);
    if (below >= 1) {
        // This replaces the column in the shared buffers, which is why it is read again after the
        // bottom joint is done.
        ReadColumn(below);
        JointOf(below, v.Bottom);
        v.Below = v.Bottom.Own;
    }
    ReadColumn(column);
    // A copy rather than a reference, so later loads into the buffer can't change the values used
    // below.
    const VM own = model::WorkBuffers.Vertical[0];
    v.PanelEnd = model::PreparedMembers.Columns[column].PanelBeamCount != 0;
    const std::int32_t above = own.Get(VM::MemberAbove);

    double topX = 0, topY = 0, botX = 0, botY = 0;
    VM other;
    if (above >= 1) {
        rt::Get(model::ColumnFileNo, above, other);
        // At the top, this column's top moment is set against the bottom moment of the column
        // above; at the bottom it is the reverse. Without a neighbour the share stays 0.
        topX = engineering::BalancedEndShareOf(own, VM::TopMomentX, other, VM::BottomMomentX, 9, 10);
        topY = engineering::BalancedEndShareOf(own, VM::TopMomentY, other, VM::BottomMomentY, 11, 12);
    }
    if (below >= 1) {
        rt::Get(model::ColumnFileNo, below, other);
        botX = engineering::BalancedEndShareOf(own, VM::BottomMomentX, other, VM::TopMomentX, 9, 10);
        botY = engineering::BalancedEndShareOf(own, VM::BottomMomentY, other, VM::TopMomentY, 11, 12);
    }
    const double k = common::Materials.SeismicCodeIndex <= 5 ? 1.2 : 1.0;
    // Indices 0 and 1 are the X senses, 2 and 3 the Y senses. The column's own capacity enters at
    // both ends, joined by the column above at the top and the one below at the bottom. End
    // moments of 120 and 60 over a clear height of 3 give a shear of 60.
    for (std::size_t d = 0; d < 4; ++d) {
        const bool x = d < 2;
        v.Mu[d] = BalancedEndMoment(v.Top.Beams[d], v.Top.Own[d] + v.Top.Above[d], x ? topX : topY, v.Top.Own[d], k);
        v.Ma[d] = BalancedEndMoment(v.Bottom.Beams[d], v.Below[d] + v.Top.Own[d], x ? botX : botY, v.Top.Own[d], k);
        v.Ve[d] = static_cast<float>((v.Mu[d] + v.Ma[d]) / (x ? v.Lnx : v.Lny));
    }
    double result[4];
    for (std::size_t d = 0; d < 4; ++d) result[d] = v.Ve[d];

    // The limit by the analysis shear at Ra = 2: the column shear option the
    // printed table and the column shear checks take, or the risky-building
    // rules.
    if (model::NamedSettingValue("ColumnWallShearFactorOption") == 1.0 || model::RiskyBuildingRules(Model) == 1) {
        const engineering::BalancedShearCap cap = engineering::BalancedAnalysisShearCap(
            model::CaseValuesOf(own, VM::ShearX), model::CaseValuesOf(own, VM::ShearY), Model.BehaviourFactorX, Model.BehaviourFactorY, model::ActiveDeadLoadFactor(), model::ActiveLiveLoadFactor());
        v.Ve2x = cap.X;
        v.Ve2y = cap.Y;
        // Only the returned value is limited: a Ve of 60 with a Ve2x of 45 returns 45, while v.Ve
        // keeps 60 so that the table can show both.
        for (std::size_t d = 0; d < 4; ++d) result[d] = std::min(result[d], d < 2 ? v.Ve2x : v.Ve2y);
    }
    for (std::size_t d = 0; d < 4; ++d) ve[d + 1] = result[d];
    // Kept before the report test, so a silent call also saves the work for a later printed one.
    if (Kept(column)) KeptShears[static_cast<std::size_t>(column)] = {CapacityRun(), v, ve};
    if (reportFlag == 0 || out == nullptr) return;
    if (BalancedTable.BalancedTableStarted == 0) WriteTableHead(*out);
    WriteRows(*out, column, v);
}

const ColumnPlasticShearValues& LastColumnPlasticShear() { return Last; }

// Either call drops what was kept. With keep set, the three vectors get one slot per column plus
// the unused slot 0, so column numbers index them directly. They have to be dropped or renewed
// once bars, forces or the column count change, or old values would be served.
void KeepBalancedCapacities(bool keep) {
    KeptCapacities.clear();
    KeptJoints.clear();
    KeptShears.clear();
    if (!keep) return;
    const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(model::Model.ColumnTotal, 0)) + 1;
    KeptCapacities.assign(n, KeptCapacity{});
    KeptJoints.assign(n, KeptJoint{});
    KeptShears.assign(n, KeptShear{});
}

}  // namespace virmon
