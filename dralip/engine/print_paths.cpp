#include "dralip/engine/print_paths.h"

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"

namespace dralip {

StartFlagState StartFlags;

std::string ProgramFolder() { return model::Paths.ProgramFolder; }
std::string ProjectBasePath() { return model::Paths.ProjectBasePath; }
int SeismicCodeIndex() { return model::Options.SeismicCodeIndex(); }
int StoreyCount() { return model::Model.StoreyCount; }

}  // namespace dralip
