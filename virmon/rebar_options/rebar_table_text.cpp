/*
 * Turns the bar and mesh choices held in global state into one text and saves it. SaveRebarTable
 * lets FormatRebarTable build the text and hands it over in a single write. A write error ends
 * here as a message for the caller.
 */
#include "virmon/rebar_options/rebar_table_text.h"

#include "common/helpers/lang_text.h"
#include "model/libraries/libraries.h"
#include "model/project/working_folder.h"
#include "model/results/whole_text_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/mesh_selection.h"

namespace virmon {

namespace {

// A number as a print list writes it: the sign place, the digits, a blank.
template <typename T>
std::string Number(T v) {
    return rt::Str(v) + " ";
}

}  // namespace

std::string FormatRebarTable() {
    model::BarLibraryState& b = model::BarLibraries;
    std::string text;
    for (int f = 1; f <= 4; ++f) {
        // n counts the diameters written, packed to the left in table order; the second loop fills
        // up with zeros so that each family line has 13 numbers. With entries 2 and 5 allowed, the
        // line holds those two diameters and then eleven zeros.
        int n = 0;
        for (int p = 1; p <= 13; ++p)
            if (RebarSelection.On[f][p]) {
                text += Number(model::Options.BarDiameters[p]);
                ++n;
            }
        for (; n < 13; ++n) text += Number(0);
        text += "\r\n";
    }
    text += Number(b.MeshUseFloors) + Number(b.MeshUseMembers) + Number(b.BarFileValue3) + "\r\n";
    text += MeshCompanyName() + "\r\n";
    const MeshSelectionState& m = MeshSelection;
    for (std::size_t k = 0; k < m.Selected.size(); ++k) text += Number(m.Selected[k] ? 1 : 0) + "\r\n";
    CopyListSelection();
    return text;
}

bool SaveRebarTable(std::string& message) {
    const std::string path = model::Paths.ProjectBasePath + ".BAR";
    try {
        model::WriteWholeTextFile(path, FormatRebarTable());
    } catch (const rt::VbError& e) {
        message = common::LangText("Donati tablosu yazilamadi: ", "The rebar table was not written: ") + path + " (" +
                  e.description + ")";
        return false;
    }
    // Reached when the write succeeded, so a failed one leaves the program folder's copy untouched
    // as well.
    model::CopyRebarTableToProgramFolder();
    return true;
}

}  // namespace virmon
