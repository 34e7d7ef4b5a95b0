#pragma once
// The demo project written by zovdemo into a test's own folder ("program"
// and "data" below it) and read into the model: paths, options and project
// text, as the start-up reads them. For the test programs that link the model.

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/process.h"
#include "support/temp_folder.h"

namespace testing_support {

// `extra` are further zovdemo arguments ("--isolators" ...). False when
// zovdemo cannot be started or fails; the model is then left as it was.
inline bool OpenDemoProject(const TempFolder& dir, std::vector<std::string> extra = {}) {
    const std::string program = dir.File("program"), data = dir.File("data");
    std::vector<std::string> args = {"--program", program, "--data", data};
    args.insert(args.end(), extra.begin(), extra.end());
    const rt::RunResult written = rt::RunAndWaitProgram(std::string(ZOV_BINARY_DIR) + "/bin/zovdemo", args);
    if (written.status != rt::StartStatus::Started || written.exitCode != 0) return false;
    model::Paths = model::ProjectPaths{};
    model::Paths.ProgramFolder = program;
    model::Paths.DataFolder = data;
    model::Paths.ProjectName = "DEMO.ZO4";
    model::FormProjectPaths();
    model::Options = model::OptionsState{};
    model::ReadOptionsFile();
    model::ResetProjectModel();
    model::ReadProjectText(model::Paths.ProjectPath);
    return true;
}

}  // namespace testing_support
