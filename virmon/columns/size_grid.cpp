/*
 * Draws the grid of candidate column sizes around the current one: seven by seven cells for kind
 * 2, a single row of seven for kind 1. Each cell gets a bar for its cost and coloured marks where
 * the axial force or the stored result rules the size out. The costs must already be in
 * ColumnSizeTool before ColumnSizeGrid runs; it stores the candidate sizes there and registers
 * each cell's rectangle. The axial force comes from SizeGridAxialDemand, under the project rules
 * as SizeGridAxialDemandRules adjusts them.
 */
#include "virmon/columns/size_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Shared between the grid and the code that fills the costs. Cost is indexed by second size, then
// first size, both from 1.
ColumnSizeToolState ColumnSizeTool;

namespace {

// Rounds halves away from zero and puts a blank before numbers that are not negative: 32.5 gives "
// 33". Plain leaves the blank out.
std::string Number(double v) { return (v >= 0 ? " " : "") + std::to_string(static_cast<long>(std::lround(v))); }
std::string Plain(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

engineering::ColumnAxialDemandRules SizeGridAxialDemandRules() {
    engineering::ColumnAxialDemandRules r = engineering::ColumnAxialDemandRulesFromProject();
    const int code = model::Options.SeismicCodeIndex();
    r.ReducedLimit = code == 6 || code == 8;
    r.AxialCheck = model::Options.Value[7][1] > 0;
    return r;
}

engineering::ColumnAxialDemand SizeGridAxialDemand(const model::VerticalMemberRecord& member) {
    using VM = model::VerticalMemberRecord;
    return engineering::ColumnAxialDemandOf(member, LiveLoadReductionFactor(member, 2), member.Get(VM::WallDirection) > 0,
                                            SizeGridAxialDemandRules());
}

void ColumnSizeGrid(int kind, double first, double second, std::int32_t column, const model::VerticalMemberRecord& member) {
    using VM = model::VerticalMemberRecord;
    gui::Picture* p = SheetHost.Tool3Surface;
    ColumnSizeToolState& t = ColumnSizeTool;
    if (column < 1 || column > 15001) return;
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    const int n = kind == 1 ? 1 : 7;
    double vmax = 0, vmin = 1000000;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= n; ++j) {
            // The sign of a cost is a mark, not part of its size, so extremes are taken from
            // absolute values. Zero entries are kept out of the minimum, or they would flatten the
            // differences between the real costs.
            const double v = std::fabs(t.Cost[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
            vmax = std::max(vmax, v);
            if (v > 0) vmin = std::min(vmin, v);
        }
    // Stretches the cost range over 20 pixels: costs from 200 to 600 give 0.05, so 500 draws 15
    // high and the cheapest has no height. Equal costs, or none at all, give scale 0 instead of a
    // division by zero.
    const double scale = vmax - vmin > 0 ? 20 / (vmax - vmin) : 0;
    const int x0 = 45, y0 = 13;
    const auto box = [p](double x1, double y1, double x2, double y2, gui::Color c, gui::BoxMode m) {
        if (p) p->Line(x1, y1, x2, y2, c, m);
    };

    // First-size labels along the bottom, the current one red on white.
    int current = 0;
    for (int i = 1; i <= 7; ++i) {
        const double size = first + 5 * (i - 1);
        t.FirstSizes[static_cast<std::size_t>(i)] = size;
        // The comparison is exact, so a size is marked as current only when it falls on one of the
        // steps of 5 from the first.
        const bool here = size == e.SizeX;
        if (here) {
            current = i;
            box(x0 + 31 * (i - 1) - 2, y0 + 31 * n - 2, x0 + 31 * i - 2, y0 + 31 * n + 15, gui::QBColor(15), gui::BoxMode::Filled);
        }
        Tool3Text(Plain(size), x0 + 31 * (i - 1) + 5, y0 + 31 * n + 10, here ? 4 : 1);
    }
    box(x0 + 31 * (current - 1) - 2, y0 - 2, x0 + 31 * (current - 1) + 29, y0 + 31 * n + 15, gui::QBColor(1), gui::BoxMode::Box);
    const int wallCode = WallDirectionCode(member);
    if (kind == 2)
        Tool3Text("By/Bx:" + Number(e.SizeY) + "/" + Number(e.SizeX) + "      " +
                      (wallCode > 0 ? common::LangText("PERDE", "S.WALL") : common::LangText("KOLON", "COLUMN")),
                  x0 + 180, y0 + 31 * n + 30, 2);
    else
        Tool3Text("R:" + Number(e.SizeX), x0 + 180, y0 + 31 * n + 30, 2);
    if (kind == 2) {
        int row = 0;
        for (int j = 1; j <= 7; ++j) {
            const double size = second + 5 * (j - 1);
            t.SecondSizes[static_cast<std::size_t>(j)] = size;
            const bool here = size == e.SizeY;
            if (here) {
                row = j;
                box(x0 - 36, y0 - 2 + 31 * (j - 1), x0 - 3, y0 - 2 + 31 * j, gui::QBColor(15), gui::BoxMode::Filled);
            }
            Tool3Text(Plain(size), 13, 31 * j, here ? 4 : 1);
        }
        box(x0 - 36, y0 - 2 + 31 * (row - 1), x0 + 215, y0 - 2 + 31 * (row - 1) + 31, gui::QBColor(1), gui::BoxMode::Box);
    }

    // The axial force the section must carry.
    const double R = SizeGridAxialDemand(member).Required;

    const auto& mat = common::Materials;
    const double strength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double W = model::Options.Value[12][11];
    const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    const long position = e.Number % div;
    const int type = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 1;
    ClearSizeCells();
    for (int i = 1; i <= 7; ++i) {
        SetSizeCandidate(1, i, t.FirstSizes[static_cast<std::size_t>(i)]);
        SetSizeCandidate(2, i, t.SecondSizes[static_cast<std::size_t>(i)]);
    }
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= n; ++j) {
            // Cells are 27 wide at a pitch of 31, leaving gaps of 4: the second cell of the top
            // row runs from 76 to 103 across and 13 to 40 down.
            const int left = 31 * (i - 1) + x0, top = 31 * (j - 1) + y0, right = left + 27, bottom = top + 27;
            AddSizeCell(left, top, right, bottom);
            box(left, top, right, top, gui::vb3DHighlight, gui::BoxMode::Line);
            box(left, top, left, bottom, gui::vb3DHighlight, gui::BoxMode::Line);
            box(left, bottom, right, bottom, gui::vbButtonShadow, gui::BoxMode::Line);
            box(right, top, right, bottom, gui::vbButtonShadow, gui::BoxMode::Line);
            const double B1 = t.FirstSizes[static_cast<std::size_t>(i)], B2 = kind == 2 ? t.SecondSizes[static_cast<std::size_t>(j)] : B1;
            if (type == 1) {
                // Tints sizes whose proportions no longer suit the member's present wall code, W
                // being the limiting ratio of the sides. With W = 4 and code 0, 25 by 105 is
                // tinted because 100 < 105, but 25 by 100 is not; with code 1, 95 by 25 is tinted
                // because 100 > 95.
                const bool turns = wallCode == 0 ? (W * B1 < B2 || W * B2 < B1) : wallCode == 1 ? W * B2 > B1 : W * B1 > B2;
                if (turns) box(left + 2, top + 2, right - 2, bottom - 2, gui::RGB(0xFF, 0xE0, 0xC0), gui::BoxMode::Filled);
            }
            // Comes after the tint so that white covers it on the current size; swapping the light
            // and dark edges makes that cell look pressed in.
            if (B1 == e.SizeX && (kind == 1 || B2 == e.SizeY)) {
                box(left + 2, top + 2, right - 2, bottom - 2, gui::QBColor(15), gui::BoxMode::Filled);
                box(left, top, right, top, gui::vb3DDKShadow, gui::BoxMode::Line);
                box(left, top, left, bottom, gui::vb3DDKShadow, gui::BoxMode::Line);
                box(left, bottom, right, bottom, gui::vb3DHighlight, gui::BoxMode::Line);
                box(right, top, right, bottom, gui::vb3DHighlight, gui::BoxMode::Line);
            }
            const double ac = kind == 2 ? B1 * B2 : 3.14 * B1 * B1 / 4;
            t.LastArea = ac;
            const double capacity = ac * strength / 1000;
            const double entry = t.Cost[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            // Both sides are compared in single precision, so differences too small for a float
            // raise no mark. Steel classes from 6 up, except 9, and members with a panel link skip
            // the axial mark.
            const bool axial = static_cast<float>(R) > static_cast<float>(capacity) && (mat.CurrentSteelClass < 6 || mat.CurrentSteelClass == 9) &&
                               member.Get(VM::PanelLink) == 0;
            const bool check = entry <= 0;
            const int E = left + 8, G = top + 24;
            const gui::Color axialColour = gui::RGB(0x00, 0x8D, 0xCA), checkColour = gui::RGB(0x00, 0xCE, 0x10);
            if (axial && check) {
                box(E - 5, G - 20, E + 5, G, axialColour, gui::BoxMode::Filled);
                box(E + 6, G - 20, E + 15, G, checkColour, gui::BoxMode::Filled);
            } else if (axial) {
                box(E - 5, G - 20, E + 15, G, axialColour, gui::BoxMode::Filled);
            } else if (check) {
                box(E - 5, G - 20, E + 15, G, checkColour, gui::BoxMode::Filled);
            }
            // A zero entry also passes the check test above, so grey is painted last to cover
            // those marks. Its bar then takes vmax, the full height, rather than looking like the
            // cheapest size.
            if (entry == 0) box(E - 5, G - 20, E + 15, G, gui::QBColor(8), gui::BoxMode::Filled);
            const double v = entry == 0 ? vmax : std::fabs(entry);
            box(E, G, E + 10, G - (v - vmin) * scale, gui::QBColor(12), gui::BoxMode::Filled);
        }
    }
}

}  // namespace virmon
