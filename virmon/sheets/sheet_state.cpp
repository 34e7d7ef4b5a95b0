/*
 * Defines the state objects shared by the sheet routines and looks up the result picture by
 * ResultPictureIndex at each call, so changing the index redirects later drawing; the entry may be
 * null, which callers must test.
 */
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace virmon {

SheetHostState SheetHost;
SheetState Sheets;

gui::Picture* CurrentResultPicture() { return SheetHost.ResultPictures[SheetHost.ResultPictureIndex]; }

}  // namespace virmon
