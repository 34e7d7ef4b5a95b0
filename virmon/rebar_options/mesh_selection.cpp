/*
 * Keeps the state behind the mesh list: which library rows are ticked, which company lists exist
 * and which mesh steel is chosen. FillMeshSide builds it from the library and the program folder,
 * clicks change just the list's own copy, and CopyListSelection carries the ticks back into the
 * library. Choosing a company works the other way round, setting the library first and rebuilding
 * the list from it. List index k - 1 belongs to library row k throughout.
 */
#include "virmon/rebar_options/mesh_selection.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/libraries/mesh_company_file.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/whole_text_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/rebar_options_services.h"

namespace virmon {

MeshSelectionState MeshSelection;

namespace {

using model::BarLibraries;

std::string NumberText(float v) { return rt::LTrim(rt::Str(v)); }

// Three characters after a direction's diameter: blanks for single bars,
// "d" and two blanks for double bars.
std::string BarKindText(std::int16_t kind) { return kind == 1 ? "   " : "d  "; }

std::string CompanyFile(const std::string& name) {
    return rt::ResolvePath(rt::JoinPath(model::Paths.ProgramFolder, name + ".HAS"));
}

// Tested with the extension attached, as the name becomes part of a path in the program folder.
bool PlainCompanyName(const std::string& name) { return !name.empty() && rt::IsPlainFileName(name + ".HAS"); }

std::string NotAPlainName(const std::string& name) {
    return common::LangText("Firma adi bir dosya adi olmalidir: ", "The company name must be a file name: ") + name;
}

// Rebuilds lines and ticks from the library, so ticks not yet copied there are lost. Rows beyond
// 1000 are not listed.
void FillList() {
    MeshSelectionState& m = MeshSelection;
    m.Lines.clear();
    m.Selected.clear();
    for (int k = 1; k <= std::min(BarLibraries.MeshCount, 1000); ++k) {
        const bool selected = BarLibraries.MeshLibrary[k].MeshUsable == 1;
        m.Lines.push_back(MeshLine(k, selected));
        m.Selected.push_back(selected ? 1 : 0);
    }
    // Setting the index is a list click: the bar table file is then written at OK.
    m.ListIndex = -1;
    if (!m.Lines.empty()) {
        m.ListIndex = 0;
        ClickMeshLine(0, m.Selected[0] != 0);
    }
    // Resets the company too; a caller that wants another entry selected must set it afterwards.
    m.CompanyIndex = 0;
}

}  // namespace

std::vector<std::string> DesignTimeCompanies() { return {"GENEL", "CESAN", "DEMMA"}; }

// The name read with the bar table comes first, then the configured default, then a built-in one.
std::string MeshCompanyName() {
    if (!BarLibraries.BarFileText.empty()) return BarLibraries.BarFileText;
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    return RebarOptions.DefaultMeshName.empty() ? std::string("\xC7" "ESAN") : RebarOptions.DefaultMeshName;
}

void SetMeshCompanyName(const std::string& name) { BarLibraries.BarFileText = name; }

// Builds fixed columns: 8 for the name, 10 for each direction and 10 for the two numbers make 38,
// followed by three for the tick. ClickMeshLine depends on that 38.
std::string MeshLine(int k, bool selected) {
    const model::MeshEntry& e = BarLibraries.MeshLibrary[k];
    const std::string name = rt::Left(e.MeshName + std::string(10, ' '), 10);
    std::string line = rt::Left(name, 8);
    // Cut to four places, so diameter 12 shows as "12  " for single bars and "12d " for double
    // ones.
    line += "\xA1\xF8" + rt::Left(NumberText(e.MeshDiameter1) + BarKindText(e.BarsPerPlace1), 4) + "/" +
            rt::Left(NumberText(e.MeshSpacing1) + "   ", 3);
    line += "\xA1\xF8" + rt::Left(NumberText(e.MeshDiameter2) + BarKindText(e.BarsPerPlace2), 4) + "/" +
            rt::Left(NumberText(e.MeshSpacing2) + "   ", 3);
    line += "\xA1" + common::FieldNum(e.V9, 4, 1) + "\xA1" + common::FieldNum(e.V10, 4, 1);
    return line + (selected ? "  \xF2" : "   ");
}

bool FillMeshSide() {
    MeshSelectionState& m = MeshSelection;
    // Leaves the lists as they were when meshes are not permitted.
    if (BarLibraries.MeshAllowed == 0) {
        m.Filled = false;
        return false;
    }
    m.Filled = true;
    const std::vector<std::string> files = rt::DirList(rt::JoinPath(model::Paths.ProgramFolder, "*.HAS"));
    if (!files.empty()) {
        // Entry 0 is the general one and has no file, which is why ChooseCompany ignores it.
        m.Companies = {common::LangText("GENEL", "TOTAL")};
        for (const std::string& f : files) m.Companies.push_back(rt::UCase(rt::Left(f, rt::Len(f) - 4)));
    } else if (m.Companies.empty()) {
        m.Companies = DesignTimeCompanies();
    }
    FillList();
    m.SteelItems.clear();
    const auto& fyk = common::Materials.SteelClassStrength;
    const bool special5 = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0;
    // Class 5 is left out when both option values are set and the floors already use class 5.
    const int classes = special5 && model::Model.FloorSteelClass == 5 ? 4 : 5;
    for (int c = 1; c <= classes; ++c) m.SteelItems.push_back("fyk=" + NumberText(fyk[c]) + " kg/cm\xB2");
    // A reference, so the corrections below also change the stored class: 0 becomes 4, and so does
    // 5 when it is not offered. Class 4 then selects entry 3.
    float& steel = BarLibraries.BarFileValue3;
    if (steel == 0) steel = 4;
    if (steel == 5 && classes < 5) steel = 4;
    m.SteelIndex = std::clamp(static_cast<int>(steel) - 1, 0, classes - 1);
    return true;
}

void ClickMeshLine(int index, bool selected) {
    MeshSelectionState& m = MeshSelection;
    // Set before the range check, so a click outside the list also requests the save.
    RebarSelection.SaveFlag = true;
    if (index < 0 || index >= static_cast<int>(m.Lines.size())) return;
    m.Selected[static_cast<std::size_t>(index)] = selected ? 1 : 0;
    std::string& line = m.Lines[static_cast<std::size_t>(index)];
    // Replaces just the tick behind the 38 fixed columns; the library row stays as it is until the
    // selection is copied.
    line = rt::Left(line, 38) + (selected ? "  \xF2" : "   ");
}

bool ChooseCompany(int item, std::string& message) {
    MeshSelectionState& m = MeshSelection;
    if (item <= 0 || item >= static_cast<int>(m.Companies.size())) return true;
    const std::string name = m.Companies[static_cast<std::size_t>(item)];
    if (!PlainCompanyName(name)) {
        message = NotAPlainName(name);
        return false;
    }
    std::vector<std::string> fields;
    // Read before the ticks are cleared below, so a file that cannot be read leaves the selection
    // intact.
    if (!model::ReadMeshCompanyFile(CompanyFile(name), fields)) {
        message = common::LangText("Firma listesi okunamadi, secim degismedi: ",
                                   "The company list cannot be read; the selection is kept: ") +
                  name + ".HAS";
        return false;
    }
    const int count = std::min(BarLibraries.MeshCount, 1000);
    for (int k = 1; k <= count; ++k) BarLibraries.MeshLibrary[k].MeshUsable = 0;
    SetMeshCompanyName(name);
    for (const std::string& field : fields) {
        for (int k = 1; k <= count; ++k) {
            const std::string full = rt::Left(BarLibraries.MeshLibrary[k].MeshName + std::string(10, ' '), 10);
            // The field has to match the start of the name padded to ten places. "Q188" thus ticks
            // a row named "Q188" and also one named "Q188A"; a field longer than ten matches
            // nothing.
            if (full.compare(0, field.size(), field) == 0) BarLibraries.MeshLibrary[k].MeshUsable = 1;
        }
    }
    FillList();
    // Must follow FillList, which sets the index back to 0.
    m.CompanyIndex = item;
    return true;
}

bool SaveCompanyList(const std::string& typed, std::string& message) {
    MeshSelectionState& m = MeshSelection;
    const std::string name = typed;
    if (!PlainCompanyName(name)) {
        message = NotAPlainName(name);
        return false;
    }
    std::string text;
    // Limited by the ticks' count as well, so the index k - 1 below stays inside Selected.
    const int count = std::min({BarLibraries.MeshCount, 1000, static_cast<int>(m.Selected.size())});
    for (int k = 1; k <= count; ++k)
        if (m.Selected[static_cast<std::size_t>(k - 1)]) text += rt::RTrim(BarLibraries.MeshLibrary[k].MeshName) + "\r\n";
    try {
        // Comes before the changes in memory: if writing fails, library and company name remain as
        // they were.
        model::WriteWholeTextFile(CompanyFile(name), text);
    } catch (const rt::VbError& e) {
        message = common::LangText("Firma listesi yazilamadi: ", "The company list was not written: ") + name +
                  ".HAS (" + e.description + ")";
        return false;
    }
    CopyListSelection();
    SetMeshCompanyName(name);
    // Trailing blanks do not count, so saving under a listed name adds no second entry.
    const bool known = std::any_of(m.Companies.begin(), m.Companies.end(),
                                   [&](const std::string& c) { return rt::RTrim(c) == rt::RTrim(name); });
    if (!known) m.Companies.push_back(name);
    return true;
}

// The step that makes the ticks effective in the library; rows beyond the list keep their former
// setting.
void CopyListSelection() {
    const MeshSelectionState& m = MeshSelection;
    const int count = std::min({BarLibraries.MeshCount, 1000, static_cast<int>(m.Selected.size())});
    for (int k = 1; k <= count; ++k) BarLibraries.MeshLibrary[k].MeshUsable = m.Selected[static_cast<std::size_t>(k - 1)];
}

void ReloadMeshLibrary() {
    model::SetMeshPermission();
    model::ReadMeshLibrary();
}

// Returns 1 to show the tooltip, -1 to hide it and 0 for no change. Shown at second 100, a move at
// 102 gives 0 and one at 103 gives -1. After that it stays hidden until DialogMouseMove resets the
// state.
int MeshListMouseMove(std::int64_t nowSeconds) {
    MeshSelectionState& m = MeshSelection;
    if (m.TooltipState == 0) {
        m.TooltipState = -1;
        m.TooltipShownAt = nowSeconds;
        return 1;
    }
    if (m.TooltipState == -1 && nowSeconds - m.TooltipShownAt > 2) {
        m.TooltipState = -2;
        return -1;
    }
    return 0;
}

// Leaving the list for the dialog's surface arms the tooltip again.
void DialogMouseMove() { MeshSelection.TooltipState = 0; }

}  // namespace virmon
