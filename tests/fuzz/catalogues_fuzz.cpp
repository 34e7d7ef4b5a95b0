// The program folder's catalogues: the load-use file "LOAD.USE", one
// slab-system catalogue of each kind (".EXT", ".PRE", ".VOID"), the isolators
// "ISOLATOR.DAT", the profile lists "ZOVprofil.lst", "GRUPPRO.lst" and
// "DeckPlate.lst" and the seismic code library "TDY2007.LIB"; the input holds
// them in that order, split at record-separator bytes.

#include "fuzz/fuzz_support.h"
#include "common/helpers/steel_profile_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/libraries/isolator_library.h"
#include "model/libraries/load_use.h"
#include "model/libraries/profile_lists.h"
#include "model/libraries/seismic_code_library.h"

ZOV_FUZZ_TARGET(catalogues) {
    fuzz::ResetReaderStates();
    model::LoadUse = model::LoadUseState{};
    model::Isolators = model::IsolatorLibrary{};
    model::DeckPlates = model::DeckPlateList{};
    common::SteelProfiles = common::SteelProfileState{};
    fuzz::ClearFolders();
    static const char* const Names[] = {"LOAD.USE",      "FUZZ.EXT",    "FUZZ.PRE",     "FUZZ.VOID",
                                        "ISOLATOR.DAT",  "ZOVprofil.lst", "GRUPPRO.lst", "DeckPlate.lst",
                                        "TDY2007.LIB"};
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', std::size(Names));
    for (std::size_t k = 0; k < std::size(Names); ++k)
        if (!parts[k].empty()) fuzz::WriteFile(fuzz::ProgramFolder() + "/" + Names[k], parts[k]);
    for (void (*reader)() : {model::ReadLoadUse, model::ReadIsolatorFile, model::ReadProfileLists,
                                model::ReadSeismicCodeLibrary}) {
        try {
            reader();
        } catch (const rt::VbError&) {
        }
        rt::Files.CloseAll();
    }
}
