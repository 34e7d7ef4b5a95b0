/*
 * Draws the heading of a mesh list, finds the library row of a list entry and lays that mesh on a
 * slab's bar line. MeshRowOfListEntry gives the row that ApplyMeshToSlab expects, and its 0 for an
 * unknown name ends there as Nothing. ApplyMeshToSlab changes only the SlabMeshBars it is given,
 * and its result tells the caller whether to redraw or to show the message.
 */
#include "virmon/rebar_edit/mesh_choice.h"

#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "model/libraries/libraries.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/numtext.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

int MeshTableWidth() { return MainState.ScreenWidthPx >= 1000 ? 280 : 240; }

void MeshTable(gui::Picture& p, std::string_view title, double x, double y) {
    const int w = MeshTableWidth();
    const gui::Color band = p.BackColor() == gui::vbButtonFace ? gui::RGB(0, 0, 128) : gui::RGB(48, 96, 184);
    p.SetFontName("Tahoma");
    p.SetFontBold(true);
    p.Line(x, y - 30, x + w, y - 15, band, gui::BoxMode::Filled);
    // Title and column heads are written opaquely, over the band; the form's
    // text mode is given back afterwards.
    const bool transparent = p.FontTransparent();
    p.SetFontTransparent(false);
    p.SetForeColor(gui::RGB(255, 255, 255));
    p.SetCurrentX(x + 10);
    p.SetCurrentY(y - 30);
    p.Print(title);
    p.SetFontName("Courier ZOV");
    p.Line(x, y - 16, x + w, y, band, gui::BoxMode::Filled);
    p.SetCurrentX(x + 5);
    p.SetCurrentY(y - 14);
    p.Print(common::LangText("Hasır     Boy      En    Kesit alanı", "Grid      Len     Wid     Sect. area"));
    p.SetFontTransparent(transparent);
}

std::int32_t MeshRowOfListEntry(std::string_view entry) {
    // A name shorter than eight characters stands padded with blanks in the
    // list: the blanks are no part of the key.
    std::string_view key = entry.substr(0, 8);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    // An empty key would match the first mesh, because comparing zero characters counts as equal.
    if (key.empty()) return 0;
    const auto& lib = model::BarLibraries;
    for (std::int32_t i = 1; i <= lib.MeshCount && i <= 1000; ++i)
        if (lib.MeshLibrary[i].MeshName.compare(0, key.size(), key) == 0) return i;
    return 0;
}

namespace {

std::string NeighbourText(std::int32_t slab) {
    return common::ElementLetter("D") + rt::Str(static_cast<double>(slab)) + common::LangText(" Dosemesi", " Slab");
}

// Steel area in cm² per metre for diameter d in mm and spacing s in cm. One 8 mm wire every 15 cm
// gives 64 / 127.3 * 100 / 15, about 3.35. Spacing 0 means no bars and must not reach the
// division.
float SpanArea(float wires, float d, float s) {
    return s == 0 ? 0.0f : static_cast<float>(std::fabs(wires) * d * d / 127.3 * 100 / s);
}

}  // namespace

MeshChoiceResult ApplyMeshToSlab(SlabMeshBars& slab, int line, std::int32_t row) {
    const auto& lib = model::BarLibraries;
    if (row < 1 || row > lib.MeshCount || row > 1000) return MeshChoiceResult::Nothing;
    const model::MeshEntry& m = lib.MeshLibrary[row];
    float w1 = m.BarsPerPlace1, w2 = m.BarsPerPlace2, d1 = m.MeshDiameter1, d2 = m.MeshDiameter2;
    // The slab holds its spacings in cm, so a library value of 150 becomes 15.
    float s1 = m.MeshSpacing1 / 10, s2 = m.MeshSpacing2 / 10;
    const bool tr = m.MeshName.compare(0, 2, "TR") == 0;
    // Swaps the mesh's two wire directions, that is wires, diameter and spacing together, so that
    // a set is never mixed from both.
    auto exchange = [&] {
        std::swap(w1, w2);
        std::swap(d1, d2);
        std::swap(s1, s2);
    };
    slab.Message.clear();
    // A mesh laid on the straight bars replaces the bent bars of both directions.
    auto noBent = [&] {
        slab.BentX = slab.BentY = SlabSpacedBars{};
        slab.BentAreaX = slab.BentAreaY = 0;
    };
    switch (line) {
        case 20:
            slab.DistributionDiameter = d1;
            slab.DistributionSpacing = s1;
            slab.DistributionMeshRow = row;
            return MeshChoiceResult::Redraw;
        case 4:
            if (slab.RequiredSpanX < slab.RequiredSpanY) exchange();
            slab.StraightX = {d1, s1, w1};
            slab.StraightY = {d2, s2, w2};
            noBent();
            slab.SpanAreaY = SpanArea(w2, d2, s2);
            return MeshChoiceResult::Redraw;
        case 13:
            if (slab.RequiredSpanX > slab.RequiredSpanY) exchange();
            slab.StraightY = {d1, s1, w1};
            slab.StraightX = {d2, s2, w2};
            noBent();
            slab.SpanAreaX = SpanArea(w2, d2, s2);
            return MeshChoiceResult::Redraw;
        case 3: case 9: case 12: case 18: {
            const int k = line == 3 ? 0 : line == 9 ? 1 : line == 12 ? 2 : 3;
            if (slab.NeighbourSlab[k] == 0) return MeshChoiceResult::Nothing;
            slab.Message = NeighbourText(slab.NeighbourSlab[k]);
            return MeshChoiceResult::Message;
        }
        case 2: case 5: case 6: case 8: case 11: case 14: case 15: case 17:
            return MeshChoiceResult::Nothing;
        default: {
            // Additional bars: 1 X left (any other line as 1), 7 X right, 10 Y left, 16 Y right.
            const int k = line == 7 ? 1 : line == 10 ? 2 : line == 16 ? 3 : 0;
            // Bars that belong to the neighbouring slab are left as they are; the message names
            // that slab, though the result is Redraw.
            if (slab.NeighbourOwns[k]) {
                slab.Message = NeighbourText(slab.NeighbourSlab[k]);
                return MeshChoiceResult::Redraw;
            }
            slab.TrFlag[k] = tr ? 1.0f : 0.0f;
            // A "TR" mesh lays its second wire direction as the additional bars, other meshes
            // their first.
            if (tr) exchange();
            slab.Additional[k] = {d1, s1, w1};
            return MeshChoiceResult::Redraw;
        }
    }
}

}  // namespace virmon
