#pragma once
// The version number of the project text file read last: the number of its
// version line ("MELVORA VER.14.1" gives 14.1). A project text of a version
// above 14 carries header groups 12 and 13, which older ones lack.

namespace model {

// 0 before a project text has been read.
double ProjectTextVersion();
void SetProjectTextVersion(double version);

}  // namespace model
