#pragma once
// The storey picture files: one line of picture text (see picture_text.h)
// followed by CR LF. "<base>_Kat<n>.SGL" holds the wall picture of storey n,
// "<base>_RiskKat<n>.SGL" the plan picture of storey n of the risky-building
// report and "<base>.SGL" the picture of the 3D view.

#include <string>
#include <string_view>

namespace common {

// The path of a storey's wall picture file: base + "_Kat" + n + ".SGL", the
// storey number written without a leading blank.
std::string StoreyWallPicturePath(const std::string& projectBasePath, std::string_view storey);

// The picture text of a storey picture file: its first line, empty when it
// has none.
std::string StoreyPictureLine(const std::string& path);

// Puts the wall picture of a storey into the main window's report list: the
// decoded picture on the report background, with the text "<n>. KAT
// DUVARLARI" / "<n>. STORY WALL", indent 20. A missing file adds nothing; a
// malformed picture text raises error 5 to the caller.
void ReadStoryWallFile(std::string_view storey, const std::string& projectBasePath);

}  // namespace common
