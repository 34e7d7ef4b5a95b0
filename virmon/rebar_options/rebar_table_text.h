#pragma once
// The project's bar table file ("<base>.BAR") as the rebar selection dialog
// writes it at OK: the allowed diameters of the four families, the mesh
// flags and mesh steel class, the mesh company and one selected flag per
// mesh of the dialog's list. Every number is written with its sign place
// before it and a blank after it; lines end with CR LF.

#include <string>

namespace virmon {

// The file's text from the dialog's state; the list's selection also
// becomes the mesh table's selected flags.
std::string FormatRebarTable();

// Writes the file whole (a new file renamed over the old) and then its copy
// "ZOV4.BAR" in the program folder. False with the message when the file
// cannot be written: the old file is then unchanged.
bool SaveRebarTable(std::string& message);

}  // namespace virmon
