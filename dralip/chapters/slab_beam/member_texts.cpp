/*
 * Builds the member names and load case texts of the table cells and decides by storey whether a
 * member is printed. Beam and slab indexes are checked before the project tables are read, and one
 * out of range gives an empty or blank text, so a bad code from a load file costs only the name.
 */
#include "dralip/chapters/slab_beam/member_texts.h"

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"

namespace dralip::slab_beam {

using model::Model;

// The storey is the whole part of number / divisor: with a divisor of 100, member 305 belongs to
// storey 3. A divisor of 0 or a storey outside the flag table counts as not selected.
bool StoreySelected(std::int32_t number, std::int32_t divisor) {
    if (divisor <= 0) return false;
    const double storey = rt::Int(static_cast<double>(number) / divisor);
    if (storey < 0 || storey > decltype(Engine.StoreyPrintFlags)::Upper) return false;
    return Engine.StoreyPrintFlags[static_cast<long>(storey)] != 0;
}

namespace {

bool ValidBeam(std::int32_t index) { return index >= 1 && index <= decltype(Model.BeamTable)::Upper; }

std::string Label(std::int32_t number, std::int32_t divisor) { return common::ElementName(number, divisor); }

}  // namespace

std::string BeamText(std::int32_t index) {
    if (!ValidBeam(index)) return {};
    const model::BeamEntry& b = Model.BeamTable[index];
    std::string letter = "K";
    // The position in the table goes before V15: an entry beyond BeamCount gets M even when its
    // V15 is set.
    if (index > Model.BeamCount) letter = "M";
    else if (b.V15 != 0) letter = "P";
    return common::ElementLetter(letter) + Label(b.Number, Model.BeamDivisor);
}

// The range of the code tells the source: 0 none, negative a beam table index, 1 to 10000 a slab,
// above that a beam (10012 is beam 12, with the letter K whatever its V15). Missing sources give
// 11 blanks, so the cell keeps its width.
std::string LoadMemberText(std::int32_t code, float q1, float q2) {
    if (code == 0) return std::string(11, ' ');
    if (code < 0) {
        const std::int32_t index = -code;
        if (!ValidBeam(index)) return std::string(11, ' ');
        const model::BeamEntry& b = Model.BeamTable[index];
        std::string letter = "K";
        if (b.V15 != 0) letter = "P";
        else if (index > Model.BeamCount) letter = "M";
        return PadText(common::ElementLetter(letter) + PadText(Label(b.Number, Model.BeamDivisor), 10), 11);
    }
    if (code <= 10000) {
        if (code > decltype(Model.FloorTable)::Upper) return std::string(11, ' ');
        std::string text = Label(Model.FloorTable[code].Number, Model.SlabDivisor);
        // A slab load without any live part is labelled as a wall.
        if (q1 + q2 == 0) text += common::LangText(" Duvar", " Wall ");
        // Ten blanks are added before the cut, so that short names are filled up and long ones
        // shortened to exactly 10 characters.
        text += std::string(10, ' ');
        return common::ElementLetter("D") + text.substr(0, 10);
    }
    const std::int32_t index = code - 10000;
    if (!ValidBeam(index)) return std::string(11, ' ');
    return PadText(common::ElementLetter("K") + PadText(Label(Model.BeamTable[index].Number, Model.BeamDivisor), 10), 11);
}

std::string LoadCaseText(std::int32_t code) {
    switch (code) {
        case 0: return common::LangText("Olu yuk", "Dead load");
        case 1: return common::LangText("Hareketli yuk", "Live load    ");
        case 2: return common::LangText("Zemin yuk", "Soil load");
        case 3: return common::LangText("Deprem", "Seismic");
        case 4: return common::LangText("Ruzgar", "Wind  ");
        case 5: return common::LangText("Isi yuku", "Thermal load");
        default: return {};
    }
}

std::string AxisCell(std::int32_t id) {
    const std::int32_t n = common::AxisIndex(id);
    std::string text = (n >= 0 ? " " : "") + std::to_string(n) + (id < 2001 ? "x" : "y");
    // Right-aligned to 5 characters: index 3 in the x direction gives three blanks and 3x. Longer
    // texts are not cut.
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

}  // namespace dralip::slab_beam
