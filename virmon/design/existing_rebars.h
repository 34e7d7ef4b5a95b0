#pragma once
// The bars found in the members of an existing building (".MED") put into
// the reinforcement records in place of the designed ones: beams (".KMX")
// with the web and end bars of their wall panels (".SWX"), columns (".SMX")
// and the bar lines of polygon columns (".PMX"). Only members that count as
// existing are taken (their own material set, or every member in a
// performance assessment); the joint shear check follows when the project
// asks for it.

namespace virmon {

void ApplyExistingRebars();

}  // namespace virmon
