/*
 * Gathers into RiskMembers, in one pass over the panel file and the opening table, which beam line
 * each wall panel hangs on and how much opening each member has. PanelSectionOf later works out
 * one panel's section from its beam line and the opening widths stored here, so IndexRiskMembers
 * has to run first; without it a section is taken as having no openings.
 */
#include "dralip/chapters/risk/risk_member_index.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace risk {

RiskMemberIndex RiskMembers;

void IndexRiskMembers() {
    const model::ProjectModel& m = model::Model;
    RiskMemberIndex& x = RiskMembers;
    x = RiskMemberIndex{};
    const std::int32_t panels = std::max(0, model::ResultFiles.PanelRecordCount);
    // Entry 0 is a spare, so record numbers index the vector directly and its size less one is the
    // panel count.
    x.PanelBeam.assign(static_cast<std::size_t>(panels) + 1, 0);
    if (rt::Files.IsOpen(model::PanelFileNo)) {
        model::VerticalMemberRecord rec;
        for (std::int32_t p = 1; p <= panels; ++p) {
            rt::Get(model::PanelFileNo, p, rec);
            const std::int32_t b = rec.Get(model::VerticalMemberRecord::PanelLink);
            // A link outside 1 to BeamTotal leaves 0, which readers take as a panel without a beam
            // line.
            if (b >= 1 && b <= m.BeamTotal) x.PanelBeam[static_cast<std::size_t>(p)] = b;
        }
    }
    const std::size_t beams = static_cast<std::size_t>(std::max(0, m.BeamTotal)) + 1;
    const std::size_t walls = static_cast<std::size_t>(decltype(m.WallTable)::Upper) + 1;
    x.PanelOpeningWidth.assign(beams, 0);
    x.BeamOpeningWidth.assign(beams, 0);
    x.BeamOpeningArea.assign(beams, 0);
    x.WallOpeningWidth.assign(walls, 0);
    x.WallOpeningArea.assign(walls, 0);
    for (std::int32_t k = 1; k <= decltype(m.OpeningTable)::Upper; ++k) {
        const model::OpeningEntry& o = m.OpeningTable[k];
        // A zero host ends the list, while a negative one is only passed over.
        if (o.V1 == 0) break;
        if (o.V1 < 0) continue;
        const std::size_t host = static_cast<std::size_t>(o.V1);
        const double width = o.V4 / 100.0, area = model::OpeningArea(o);
        if (o.V2 == 0 && host < walls) {
            x.WallOpeningWidth[host] += width;
            x.WallOpeningArea[host] += area;
        } else if (o.V2 == 1 && host < beams) {
            x.BeamOpeningWidth[host] += width;
            x.BeamOpeningArea[host] += area;
        } else if (o.V2 == 2 && host < beams) {
            // Panel openings stay in cm, unlike the two kinds above, because PanelSectionOf
            // multiplies them by a thickness in cm.
            x.PanelOpeningWidth[host] += o.V4;
        }
    }
}

PanelSection PanelSectionOf(std::int32_t b) {
    using BR = model::BeamRecord;
    const model::BeamEntry& e = model::Model.BeamTable[b];
    BR line;
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, b, line);
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double l = common::Hypot(x2 - x1, y2 - y1);
    const double e1 = line.Get(BR::StartSupportOuter), e2 = line.Get(BR::EndSupportOuter);
    PanelSection s;
    // Below 2001 the length runs along Y. A 25 cm wall with 4 m between axes and 0.25 m extensions
    // is 25 by 450; 100 cm of openings leave 11250 - 2500 = 8750 cm2.
    if (e.LineAxis < 2001) {
        s.DimX = e.Width;
        s.DimY = (e1 + l + e2) * 100;
        s.WallFlag = 2;
    } else {
        s.DimX = (l + e1 + e2) * 100;
        s.DimY = e.Width;
        s.WallFlag = 1;
    }
    const double openings =
        static_cast<std::size_t>(b) < RiskMembers.PanelOpeningWidth.size() ? RiskMembers.PanelOpeningWidth[static_cast<std::size_t>(b)] : 0.0;
    s.Area = s.DimX * s.DimY - e.Width * openings;
    return s;
}

}  // namespace risk
