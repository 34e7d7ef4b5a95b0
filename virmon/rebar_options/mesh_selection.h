#pragma once
// The mesh side of the rebar selection dialog donsec: which welded meshes of
// the library "HASIR.LIB" the design may use, the named choices of mesh
// makers ("<company>.HAS" in the program folder), the steel class of the
// meshes and the mesh-library editor. The choice lives in the dialog's list
// until OK copies it into the mesh table and the bar table file.
// Tests reset the state with `MeshSelection = MeshSelectionState{}`.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct MeshSelectionState {
    bool Filled = false;                 // the library is available and the side was filled
    std::vector<std::string> Lines;      // List1, one line per mesh of the table
    std::vector<std::uint8_t> Selected;  // its selection
    std::int32_t ListIndex = -1;
    std::vector<std::string> Companies;  // Combo1
    std::int32_t CompanyIndex = 0;
    std::vector<std::string> SteelItems;  // Combo2: "fyk=... kg/cm²"
    std::int32_t SteelIndex = 0;          // the mesh steel class less 1
    // The two mesh flags when the dialog opened.
    std::uint8_t SlabMeshAtOpening = 0, WallMeshAtOpening = 0;
    // The list's tooltip: 0 ready, -1 shown (since TooltipShownAt, whole seconds), -2 taken down.
    std::int32_t TooltipState = 0;
    std::int64_t TooltipShownAt = 0;
};

extern MeshSelectionState MeshSelection;

// The company list's items at design time.
std::vector<std::string> DesignTimeCompanies();
// The mesh company name: the one the bar table file names, else the default.
std::string MeshCompanyName();
void SetMeshCompanyName(const std::string& name);

// The list line of mesh k of the table (38 characters and the 3-character
// selection mark).
std::string MeshLine(int k, bool selected);

// The mesh part of the fill. False when the library is not available: the
// side is then left as it was.
bool FillMeshSide();

// A click on list line `index` with the selection it now has: the line's
// mark follows it and the bar table file is to be written.
void ClickMeshLine(int index, bool selected);

// A company picked from the list: the selection read from its file. Item 0
// ("GENEL" / "TOTAL") does nothing. A name that is not a plain file name,
// or a file that cannot be read, keeps the selection and gives the message
// in `message`; false then.
bool ChooseCompany(int item, std::string& message);

// Enter in the company box: the list's selection copied into the mesh
// table and written as the company's file; the name added to the list
// when it is new. False with a message when the name is no plain file name
// or the file cannot be written (the list is then unchanged).
bool SaveCompanyList(const std::string& typed, std::string& message);

// The list's selection into the mesh table's selected flags.
void CopyListSelection();

// "HASIR.LIB" read again after the mesh-library editor ran.
void ReloadMeshLibrary();

// The tooltip state after a mouse move over the list at `nowSeconds`:
// 1 when the tip is to be shown, -1 when it is to be taken down, 0 nothing.
int MeshListMouseMove(std::int64_t nowSeconds);
// A move over the dialog's background: the tip may show again.
void DialogMouseMove();

}  // namespace virmon
