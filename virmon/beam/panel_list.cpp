#include "virmon/beam/panel_list.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_records.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/rebar_edit/column_size_window.h"

namespace virmon {

PanelListState PanelList;

namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

std::int32_t StoreyOf(std::int32_t beam) {
    const model::ProjectModel& m = model::Model;
    if (beam < 1 || !m.BeamTable.InRange(beam)) return 0;
    const double divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    return static_cast<std::int32_t>(std::floor(m.BeamTable[beam].Number / divisor));
}

V ReadWall(std::int32_t r) {
    V v;
    rt::Get(model::PanelFileNo, r, v);
    return v;
}

}  // namespace

void ShowPanelRebarEditor(std::int32_t panel) {
    PanelListState& s = PanelList;
    const model::ProjectModel& m = model::Model;
    const double meshLength = s.PanelMeshLength;
    s = PanelListState{};
    s.PanelMeshLength = meshLength;
    if (panel < 1 || !m.BeamTable.InRange(panel)) return;
    B rec;
    rt::Get(model::BeamFileNo, panel, rec);
    const std::int32_t a = rec.Get(B::PanelRecord);
    if (a < 1) return;
    auto place = [&](std::int32_t r) {
        const std::int32_t st = StoreyOf(ReadWall(r).Get(V::PanelLink));
        if (s.PanelStoreyList.InRange(st)) s.PanelStoreyList[st] = r;
    };
    const std::int32_t own = StoreyOf(panel);
    if (s.PanelStoreyList.InRange(own)) s.PanelStoreyList[own] = a;
    // Two chains from the wall; a chain that comes back on itself ends.
    for (auto link : {V::MemberBelow, V::MemberAbove}) {
        std::int32_t r = ReadWall(a).Get(link);
        for (int guard = 0; r > 0 && guard <= 100; ++guard) {
            place(r);
            r = ReadWall(r).Get(link);
        }
    }
    for (std::int32_t j = std::min<std::int32_t>(m.StoreyCount, 100); j >= 1; --j)
        if (s.PanelStoreyList[j] != 0 && s.PanelRowCount < 101) s.PanelRows[++s.PanelRowCount] = s.PanelStoreyList[j];
    if (s.PanelRowCount < 2) return;
    std::int32_t e = 0;
    for (std::int32_t i = 1; i <= s.PanelRowCount; ++i)
        if (s.PanelRows[i] == a) e = i - 1;
    s.PanelTopRow = 0;
    s.PanelCursorRow = e;
    if (e > 9) {
        // The current row sixth when ten rows from five above it still fit.
        if (e <= s.PanelRowCount - 9) {
            s.PanelTopRow = e - 5;
            s.PanelCursorRow = 5;
        } else {
            s.PanelTopRow = s.PanelRowCount - 10;
            s.PanelCursorRow = e - s.PanelRowCount + 10;
        }
    }
    s.CurrentPanel = panel;
    s.Shown = true;
    FillPanelRebarRows();
    PanelRebarTable();
}

void FillPanelRebarRows() {
    PanelListState& s = PanelList;
    const model::ProjectModel& m = model::Model;
    for (std::int32_t i = 0; i <= 200; ++i) s.PanelAreas[i] = 0;
    for (int r = 0; r < 10; ++r) {
        PanelRowView& view = s.Visible[static_cast<std::size_t>(r)];
        view = PanelRowView{};
        const std::int32_t i = s.PanelTopRow + r + 1;
        const std::int32_t c = s.PanelRows.InRange(i) ? s.PanelRows[i] : 0;
        const std::int32_t p = c > 0 ? ReadWall(c).Get(V::PanelLink) : 0;
        if (c < 1 || p < 1 || !m.BeamTable.InRange(p)) continue;
        if (s.PanelStoreyList.InRange(i)) s.PanelStoreyList[i] = p;
        if (p == s.CurrentPanel) s.PanelStoreyList[0] = c;
        view.Button = common::ElementLetter("P") + common::StrDot(m.BeamTable[p].Number);
        view.Visible = true;
        R bars;
        rt::Get(model::PanelRebarFileNo, c, bars);
        B rec;
        rt::Get(model::BeamFileNo, p, rec);
        const model::BeamEntry& e = m.BeamTable[p];
        double L = BeamAxisLength(p);
        if (L == 0) L = 0.5;
        const double Ln = L - rec.Get(B::StartSupportInner) - rec.Get(B::EndSupportInner);
        const std::int32_t endCount = bars.Get(R::MainBarCount), endDia = bars.Get(R::MainBarDiameter);
        std::string text;
        if (endCount * endDia > 0) text = "2\xD7" + std::to_string(endCount) + "\xF8" + std::to_string(endDia) + "+";
        const std::int32_t code = bars.Get(R::WebBarCode);
        double webDia = 0, webCount = 0;
        if (code <= 10000) {
            webDia = code;
            webCount = bars.Get(R::WebBarCount);
            if (webCount > 0)
                text += "2x" + std::to_string(bars.Get(R::WebBarCount)) + "\xF8" + std::to_string(code) +
                        common::LangText(" (gov.)", " (web.)");
        } else {
            const std::int32_t mesh = code - 10000;
            if (model::BarLibraries.MeshLibrary.InRange(mesh)) {
                const model::MeshEntry& me = model::BarLibraries.MeshLibrary[mesh];
                webDia = me.MeshDiameter1;
                webCount = me.MeshSpacing1 > 0
                               ? std::floor(s.PanelMeshLength / (me.MeshSpacing1 / 10)) * me.BarsPerPlace1 * Ln
                               : 0;
                std::string name = me.MeshName;
                while (!name.empty() && name.back() == ' ') name.pop_back();
                text += name;
            }
        }
        view.Bars = text;
        const double A = BarArea(webCount, webDia) + BarArea(endCount, endDia);
        s.PanelConcreteArea = e.Width * 100 * Ln;
        // A panel without length (its supports cover its axis) has no ratio to divide by.
        const double ratio = s.PanelConcreteArea > 0 ? 2 * A / s.PanelConcreteArea : 0;
        s.PanelAreas[i] = A;
        if (p == s.CurrentPanel) s.PanelAreas[0] = A;
        view.Ratio = "=" + common::FormatNum(ratio, "#0.0000");
    }
}

}  // namespace virmon
