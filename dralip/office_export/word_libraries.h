#pragma once
// The word processor's type library files that the risk forms need beside
// the program: "Msword9.olb" and "office.dll", copied into the program
// folder from its "MORBEK" folder when the program folder lacks them.

namespace office_export {

// Copies each of the two files from "<program folder>/MORBEK" into the
// program folder when the program folder holds no such file and the
// "MORBEK" folder does; a file in the program folder is never replaced. A
// failing copy raises its rt error.
void CopyWordLibraries();

}  // namespace office_export
