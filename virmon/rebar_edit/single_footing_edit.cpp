/*
 * Holds the working copy of a single footing's bar layers between its design record and the
 * screen. Reading fills the layers and their requirements, a panel choice changes one layer and
 * its spacing, and saving checks the bottom layers before it writes. Reading and writing go
 * through the same table of record fields, so both agree on which field belongs to which layer.
 * Saving writes to MainState.CurrentMemberNumber, which must still be the footing that was read.
 */
#include "virmon/rebar_edit/single_footing_edit.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

SingleFootingEditState SingleFootingEdit;

namespace {

using TD = model::FoundationDesignRecord;
using FR = model::FoundationRecord;

// Fields of a layer: count, diameter, spacing, requirement.
struct LayerFields {
    model::I16 Count, Diameter, Spacing;
    model::R32 Required;
};
// Bottom layers take their requirement from the tension areas and top layers from the compression
// areas, element 1 for X and 3 for Y. A layer outside 1..4 is treated as layer 1.
const LayerFields& Fields(int layer) {
    static const LayerFields fields[5] = {
        {TD::BottomXCount, TD::BottomXDiameter, TD::BottomXSpacing, TD::TensionArea(1)},
        {TD::BottomXCount, TD::BottomXDiameter, TD::BottomXSpacing, TD::TensionArea(1)},
        {TD::BottomYCount, TD::BottomYDiameter, TD::BottomYSpacing, TD::TensionArea(3)},
        {TD::TopXCount, TD::TopXDiameter, TD::TopXSpacing, TD::CompressionArea(1)},
        {TD::TopYCount, TD::TopYDiameter, TD::TopYSpacing, TD::CompressionArea(3)},
    };
    return fields[layer >= 1 && layer <= 4 ? layer : 1];
}

int LayerOf(int group) { return group >= 1 && group <= 4 ? group : 1; }

}  // namespace

// A zero count is caught before the division. 200 cm over 12 bars is 16.67 and gives 17; 250 cm
// over 20 bars is 12.5 and gives 12.
float LayerSpacing(double width, double count) {
    return count == 0 ? 0.0f : static_cast<float>(rt::CInt(width / count));
}

void ReadSingleFootingEdit(std::int32_t record) {
    SingleFootingEditState& s = SingleFootingEdit;
    s.Layers = {};
    s.Required = {};
    s.Bx = s.By = 0;
    s.Name.clear();
    FR f;
    TD d;
    // Without a table row the name stays empty and the sizes 0, and a later choice then gets
    // spacing 0.
    if (const std::int32_t row = ReadFoundationPair(record, f, d)) {
        const model::SingleFootingEntry& e = model::Model.SingleFootingTable[row];
        s.Name = e.Label.substr(0, 5);
        s.Bx = e.V2;
        s.By = e.V3;
    }
    for (int k = 1; k <= 4; ++k) {
        const LayerFields& fl = Fields(k);
        s.Required[k] = d.Get(fl.Required);
        FootingLayer l{static_cast<float>(d.Get(fl.Count)), static_cast<float>(d.Get(fl.Diameter)),
                       static_cast<float>(d.Get(fl.Spacing))};
        // Half-filled top layers are cleared whole, spacing included, but keep their requirement.
        // Bottom layers stay as read.
        if (k >= 3 && !(l.Count > 0 && l.Diameter > 0)) l = FootingLayer{};
        s.Layers[k] = l;
    }
}

void ComputeSingleFootingAreas() {
    SingleFootingEditState& s = SingleFootingEdit;
    for (int k = 1; k <= 4; ++k) s.Areas[k] = BarArea(s.Layers[k].Count, s.Layers[k].Diameter);
}

// The area shown is the one from the last ComputeSingleFootingAreas run, so that must be called
// after a layer changes and before this.
std::string SingleFootingLineText(int layer) {
    const SingleFootingEditState& s = SingleFootingEdit;
    const int k = LayerOf(layer);
    const FootingLayer& l = s.Layers[k];
    const std::string label = k == 1 || k == 3 ? common::LangText("X yonu:", "X dir.:") : common::LangText("Y yonu:", "Y dir.:");
    return label + rt::Str(l.Count) + "ø" + NumText(l.Diameter) + "/" + NumText(l.Spacing) + "^As=" +
           common::FieldNum(s.Areas[k], 6, 2);
}

EditorMenu SingleFootingMenu(int layer) {
    const SingleFootingEditState& s = SingleFootingEdit;
    const int k = LayerOf(layer);
    EditorMenu m;
    static const char* const titles[5][2] = {
        {"", ""},
        {"X YONU ALT DONATI TERCIHI", "ASSIGN X DIR BOTTOM REBAR"},
        {"Y YONU ALT DONATI TERCIHI", "ASSIGN Y DIR BOTTOM REBAR"},
        {"X YONU UST DONATI TERCIHI", "ASSIGN X DIR TOP REBAR"},
        {"Y YONU UST DONATI TERCIHI", "ASSIGN Y DIR TOP REBAR"},
    };
    m.Title = common::LangText(titles[k][0], titles[k][1]);
    m.Required = s.Required[k];
    m.Diameter = s.Layers[k].Diameter;
    m.Count = s.Layers[k].Count;
    // The lower limit is two bars for a bottom layer and none for a top layer.
    m.MinCount = k <= 2 ? 2 : 0;
    m.MinDiameter = FoundationBar(FoundationMinBarRow());
    return m;
}

void ApplySingleFootingChoice(int layer, int cell, EditorChoices& choices) {
    SingleFootingEditState& s = SingleFootingEdit;
    const int k = LayerOf(layer);
    const ChoicePick p = PickOfCell(cell);
    FootingLayer& l = s.Layers[k];
    // The cell gives one index for the count and one for the diameter, and index 2 is the present
    // value. A pick with count index 2 and diameter index 3 changes the diameter only.
    l.Count = choices.Counts[p.Count];
    l.Diameter = choices.Diameters[p.Diameter];
    // X bars lie across By, Y bars across Bx.
    l.Spacing = LayerSpacing(k == 1 || k == 3 ? s.By : s.Bx, l.Count);
    // The pick becomes the middle choice, from which the next panel starts.
    choices.Counts[2] = choices.Counts[p.Count];
    choices.Diameters[2] = choices.Diameters[p.Diameter];
}

void SaveSingleFootingBars(std::int16_t& cancel) {
    SingleFootingEditState& s = SingleFootingEdit;
    // Recomputed here so the test uses the layers as they now stand, not as they were last drawn.
    ComputeSingleFootingAreas();
    cancel = 0;
    // The areas are cast to float to compare in the precision of the requirement; otherwise a tiny
    // difference in the double could refuse an area equal to it. Top layers are not tested.
    if (static_cast<float>(s.Areas[1]) < s.Required[1] || static_cast<float>(s.Areas[2]) < s.Required[2]) cancel = 1;
    if (cancel != 0) return;
    const std::int32_t record = MainState.CurrentMemberNumber;
    TD d;
    // The record is read again so that its other fields go back to the file as they were.
    rt::Get(model::FoundationDesignFileNo, record, d);
    for (int k = 1; k <= 4; ++k) {
        const LayerFields& fl = Fields(k);
        d.Set(fl.Count, Whole16(s.Layers[k].Count));
        d.Set(fl.Diameter, Whole16(s.Layers[k].Diameter));
        d.Set(fl.Spacing, Whole16(s.Layers[k].Spacing));
    }
    rt::Put(model::FoundationDesignFileNo, record, d);
}

}  // namespace virmon
