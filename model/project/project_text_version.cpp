/*
 * Keeps one number for the whole program, which each set call overwrites.
 */
#include "model/project/project_text_version.h"

namespace model {

namespace {

double version = 0;

}  // namespace

double ProjectTextVersion() { return version; }
void SetProjectTextVersion(double v) { version = v; }

}  // namespace model
