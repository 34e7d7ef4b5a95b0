// The column and panel axial stress table of a storey of the
// risky-building report, and the members of each storey in number order,
// gathered once per report so that a storey's table reads only its own
// members.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/walls/panel_length.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/building/report_list.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

// Filled by IndexRiskMembers and read by WriteAxialStressTable. It holds indexes into the model
// tables and the panel file, so it must be built again when those change.
RiskMemberIndex RiskMembers;

namespace {

using common::FieldNum;
using VM = model::VerticalMemberRecord;

// Answers by selecting the group's material, so the current material in common::Materials is
// changed as a side effect.
bool MasonryGroup(double group) {
    common::SetElementMaterial(group);
    return common::Materials.CurrentSteelClass == 6 || common::Materials.CurrentSteelClass == 8;
}

// Without a positive area the stress cell shows a dash, as the stress has no meaning there. The
// element letter has to be one character for the first cell to come out 7 wide.
std::string Row(const std::string& letter, const std::string& label, double ng, double nq, double n, double ac,
                double fck, double sigma, bool area) {
    return "¡" + letter + common::PadRight(label, 6) + "¡" + FieldNum(ng, 8, 2) + "¡" + FieldNum(nq, 8, 2) + "¡" +
           FieldNum(n, 8, 2) + "¡" + FieldNum(ac, 6, 0) + "¡" + FieldNum(fck, 6, 0) + "¡   " +
           (area ? FieldNum(sigma, 8, 2) : std::string("       -")) + "    ¡";
}

}  // namespace

void IndexRiskMembers() {
    using model::Model;
    RiskMemberIndex& x = RiskMembers;
    x = RiskMemberIndex{};
    const std::int32_t columns = std::max(0, Model.ColumnTotal);
    // Slot 0 is a filler so that the keys share the 1-based numbering of the column table; the
    // order that comes back is then used directly as column indexes.
    std::vector<std::int32_t> columnKeys(static_cast<std::size_t>(columns) + 1, 0);
    for (std::int32_t c = 1; c <= columns; ++c) columnKeys[static_cast<std::size_t>(c)] = Model.ColumnTable[c].Number;
    for (std::int32_t c : common::ExchangeOrder(columnKeys)) {
        const std::int32_t s = model::MemberStorey(Model.ColumnTable[c].Number, Model.ColumnDivisor);
        // Columns whose number leads to a storey outside the index are left out and so do not
        // appear in a stress table.
        if (s >= 0 && s < RiskStoreyRows) x.Columns[static_cast<std::size_t>(s)].push_back(c);
    }
    // A closed panel file counts as no panels, which leaves the panel lists empty and spares the
    // later reads.
    const std::int32_t panels = rt::Files.IsOpen(model::PanelFileNo) ? model::ResultFiles.PanelRecordCount : 0;
    x.PanelBeam.assign(static_cast<std::size_t>(std::max(0, panels)) + 1, 0);
    VM rec;
    for (std::int32_t p = 1; p <= panels; ++p) {
        rt::Get(model::PanelFileNo, p, rec);
        const std::int32_t b = rec.Get(VM::PanelLink);
        // A link outside the beam table leaves the entry at 0, which marks a panel without a beam
        // in the steps below.
        if (b >= 1 && b <= Model.BeamTotal) x.PanelBeam[static_cast<std::size_t>(p)] = b;
    }
    const auto number = [&](std::int32_t p) {
        const std::int32_t b = x.PanelBeam[static_cast<std::size_t>(p)];
        return b > 0 ? Model.BeamTable[b].Number : 0;
    };
    // A panel has no number of its own here and is sorted by that of its beam; panels without a
    // beam take part with key 0 and are skipped afterwards.
    std::vector<std::int32_t> wallKeys(static_cast<std::size_t>(std::max(0, panels)) + 1, 0);
    for (std::int32_t p = 1; p <= panels; ++p) wallKeys[static_cast<std::size_t>(p)] = number(p);
    for (std::int32_t p : common::ExchangeOrder(wallKeys)) {
        if (x.PanelBeam[static_cast<std::size_t>(p)] == 0) continue;
        const std::int32_t s = model::MemberStorey(number(p), Model.BeamDivisor);
        if (s >= 0 && s < RiskStoreyRows) x.Panels[static_cast<std::size_t>(s)].push_back(p);
    }
    // The openings of the wall panels: the table read once.
    x.PanelOpeningWidth.assign(static_cast<std::size_t>(std::max(0, Model.BeamTotal)) + 1, 0.0);
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // The first entry with V1 of 0 ends the table, so entries after a gap are not read.
        if (o.V1 == 0) break;
        // Several openings in one panel add up: widths of 90 and 120 give 210 for the beam.
        if (o.V2 == 2 && o.V1 >= 1 && o.V1 <= Model.BeamTotal) x.PanelOpeningWidth[static_cast<std::size_t>(o.V1)] += o.V4;
    }
}

// Gives the gross section, without regard to openings. The length between the two axis crossings
// is extended through the outer support values of the beam record, then multiplied by 100 to match
// the unit of the width.
double PanelSectionArea(std::int32_t beam, const model::BeamRecord& b) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double extended =
        engineering::PanelLength(length, b.Get(model::BeamRecord::StartSupportOuter), b.Get(model::BeamRecord::EndSupportOuter)) * 100;
    const double thickness = e.Width;
    return thickness * extended;
}

// Needs IndexRiskMembers for the member lists and WriteStoreyShearCheck for the average in the
// closing line.
void WriteAxialStressTable(ReportLines& out, const RiskyReportInputs& in, std::int32_t t) {
    using model::Model;
    const RiskMemberIndex& x = RiskMembers;
    const std::size_t st = static_cast<std::size_t>(std::clamp(t, 0, RiskStoreyRows - 1));
    const std::initializer_list<int> cells = {7, 8, 8, 8, 6, 6, 15};
    out.AddItem(common::LangText("KOLON ve PERDE EKSENEL GERİLMELER", "COLUMN and PANEL AXIAL STRESS") + in.ForceUnitText, 9);
    out.AddItem(TopRule("", cells));
    out.AddItem(common::LangText("¡Kolon  ¡   Ng   ¡   Nq   ¡ Ng+n.Nq¡  Ac  ¡  fck ¡å =(Ng+n.Nq)/Ac¡",
                                 "¡Column ¡   Ng   ¡   Nq   ¡ Ng+n.Nq¡  Ac  ¡  fck ¡å =(Ng+n.Nq)/Ac¡"));
    out.AddItem(SeparatorRule("", cells));
    double sum = 0;
    // This is a shared work buffer, so each column read overwrites what another routine may have
    // left in it. The panels further down use local records instead.
    model::VerticalMemberRecord& rec = model::WorkBuffers.Vertical[0];
    const bool columnsOpen = rt::Files.IsOpen(model::ColumnFileNo);
    for (std::int32_t c : x.Columns[st]) {
        if (!columnsOpen) break;
        const model::ColumnEntry& e = Model.ColumnTable[c];
        // Skipped before the sum, so these columns add neither a row nor a stress.
        if (MasonryGroup(e.MaterialNumber)) continue;
        rt::Get(model::ColumnFileNo, c, rec);
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
        const double ng = rec.Get(VM::AxialForce, 1), nq = rec.Get(VM::AxialForce, 2);
        // The live load enters with its factor: 400 + 0.3 × 200 gives 460, and with an area of
        // 2300 the stress below is 460 × 1000 / 2300 = 200.
        const double n = ng + in.LiveLoadFactor * nq;
        common::SetElementMaterial(e.MaterialNumber);
        const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        double ac = 0, legsB = 0, legsH = 0, sideB = 0, sideH = 0;
        std::int32_t wall = 0;
        // Of the values filled in here, the table uses the area ac alone.
        SectionTieLegs(c, model::MemberInStorey(e.Number, Model.ColumnDivisor), ac, legsB, legsH, sideB, sideH, wall);
        const bool area = ac > 0;
        // A member without area adds 0 to the sum.
        const double sigma = area ? n * 1000 / ac : 0;
        sum += sigma;
        out.AddItem(Row(common::ElementLetter("S"), common::ElementName(e.Number, Model.ColumnDivisor), ng, nq, n, ac,
                        fck, sigma, area));
    }
    model::VerticalMemberRecord wallRecord;
    model::BeamRecord beamRecord;
    for (std::int32_t p : x.Panels[st]) {
        // The list holds panels with a valid link, so b can index the beam table without a further
        // check.
        const std::int32_t b = x.PanelBeam[static_cast<std::size_t>(p)];
        rt::Get(model::PanelFileNo, p, wallRecord);
        rt::Get(model::BeamFileNo, b, beamRecord);
        const model::BeamEntry& e = Model.BeamTable[b];
        common::SetElementMaterial(e.MaterialNumber);
        const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        // Openings reduce the area by their width times the panel thickness. A width of 25 and an
        // extended length of 400 give 10000; openings 100 wide in total take off 2500 and leave
        // 7500.
        const double ac = PanelSectionArea(b, beamRecord) - e.Width * x.PanelOpeningWidth[static_cast<std::size_t>(b)];
        const double ng = wallRecord.Get(VM::AxialForce, 1), nq = wallRecord.Get(VM::AxialForce, 2);
        const double n = ng + in.LiveLoadFactor * nq;
        const bool area = ac > 0;
        const double sigma = area ? n * 1000 / ac : 0;
        sum += sigma;
        out.AddItem(Row(common::ElementLetter("P"), common::ElementName(e.Number, Model.BeamDivisor), ng, nq, n, ac, fck,
                        sigma, area));
    }
    out.AddItem(BottomRule("", cells));
    const std::array<double, 5>& stress = RiskyReport.StoreyStressTable[st];
    // The count and the average come from StoreyStressTable, while the sum was gathered from the
    // rows above, so the printed equation holds when both cover the same members. A count of 0 is
    // shown as 1, the same divisor WriteStoreyShearCheck uses.
    std::int32_t k = static_cast<std::int32_t>(std::lround(stress[0]));
    if (k == 0) k = 1;
    out.AddItem(common::Blanks(48) + " å = " + FieldNum(sum, 8, 2) + " /" + rt::Str(k) + " = " +
                common::FormatNum(stress[1] * in.StressUnit, "####.000") + "  " + in.StressUnitText);
    out.AddItem("");
}

}  // namespace virmon
