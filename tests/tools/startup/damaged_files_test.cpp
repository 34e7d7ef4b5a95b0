// The start-up on a project one of whose files is damaged: cut short, bytes
// flipped, empty, a folder in its place, or not readable. The start either
// carries on (with the defaults its rules give) or ends, silently where its
// rules say so, or with a message that names the file; it never crashes, hangs
// or changes the project text file, and closing the viewer afterwards
// rewrites that file only whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/dialogs.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/settings.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/steel_profile_state.h"
#include "common/helpers/stroke_font.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_supplement.h"
#include "model/libraries/isolator_library.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/libraries/profile_lists.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/settings/code_table.h"
#include "model/project/project_text.h"
#include "startup_fixture.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;

enum class Folder { Program, Data, Settings };

struct StartupFile {
    Folder folder;
    const char* name;
};

// Every file of the generated program and data folders, and the settings store.
const StartupFile StartupFiles[] = {
    {Folder::Program, "WORKING.DIR"},  {Folder::Program, "ZOVCARD.OPS"},  {Folder::Program, "ZOV4.COD"},
    {Folder::Program, "FIYAT.BIL"},    {Folder::Program, "LOAD.USE"},     {Folder::Program, "ISOLATOR.DAT"},
    {Folder::Program, "ZOVprofil.lst"}, {Folder::Program, "ROMANS.FON"},  {Folder::Program, "TDY75.SPC"},
    {Folder::Program, "TDY97.SPC"},    {Folder::Program, "ZOV4.TXT"},     {Folder::Program, "ZOV4$.TXT"},
    {Folder::Program, "LIB/CAMERA.WAV"},
    {Folder::Program, "RBTF103.RTF"},  {Folder::Program, "RBTF104.RTF"},  {Folder::Program, "RBTF107.RTF"},
    {Folder::Program, "RBTF108.RTF"},
    {Folder::Data, "WORKING"},         {Folder::Data, "DEMO.ZO4"},        {Folder::Data, "DEMO.AKS"},
    {Folder::Data, "DEMO.OPS"},        {Folder::Data, "DEMO.FLO"},        {Folder::Data, "DEMO.LOA"},
    {Folder::Data, "DEMO.BEA"},        {Folder::Data, "DEMO.COL"},        {Folder::Data, "DEMO.BMC"},
    {Folder::Data, "DEMO.ERR"},        {Folder::Data, "DEMO.DMX"},        {Folder::Data, "DEMO.KMX"},
    {Folder::Data, "DEMO.SMX"},        {Folder::Data, "DEMO.PMX"},        {Folder::Data, "DEMO.THE"},
    {Folder::Data, "DEMO.TMX"},        {Folder::Data, "DEMO.ZEM"},        {Folder::Data, "DEMO.EAR"},
    {Folder::Data, "DEMO.DIS"},        {Folder::Data, "DEMO.MASS"},       {Folder::Data, "DEMO.CQC"},
    {Folder::Data, "DEMO.TP1"},        {Folder::Data, "DEMO.SWL"},        {Folder::Data, "DEMO.SWX"},
    {Folder::Data, "DEMO.RHE"},        {Folder::Data, "DEMO.RTE"},        {Folder::Data, "DEMO.RMX"},
    {Folder::Data, "DEMO.YORUM"},      {Folder::Data, "DEMO.KSF"},        {Folder::Data, "DEMO.HST"},
    {Folder::Data, "DEMO.PDE"},        {Folder::Data, "DEMO.VMod"},       {Folder::Data, "DEMO.SSM"},
    {Folder::Data, "DEMO.HCR"},        {Folder::Data, "DEMO.USE"},        {Folder::Data, "DEMO.BLK"},
    {Folder::Data, "DEMO.1MC"},
    {Folder::Settings, "settings"},
};

enum class Damage { CutToAThird, CutToTwoThirds, LastByteCut, FewBytesFlipped, ManyBytesFlipped, Empty, Folder, Unreadable };

const Damage Damages[] = {Damage::CutToAThird,      Damage::CutToTwoThirds, Damage::LastByteCut, Damage::FewBytesFlipped,
                          Damage::ManyBytesFlipped, Damage::Empty,          Damage::Folder,      Damage::Unreadable};

const char* DamageName(Damage d) {
    switch (d) {
        case Damage::CutToAThird: return "cut to a third";
        case Damage::CutToTwoThirds: return "cut to two thirds";
        case Damage::LastByteCut: return "last byte cut";
        case Damage::FewBytesFlipped: return "a few bytes flipped";
        case Damage::ManyBytesFlipped: return "every seventh byte flipped";
        case Damage::Empty: return "empty";
        case Damage::Folder: return "a folder";
        case Damage::Unreadable: return "unreadable";
    }
    return "";
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A settings store as an earlier run leaves it.
const char* const SettingsText =
    "[Melvora V14.0\\Settings]\nZOVlanguage=0\nTaskBar=0\n\n[Melvora V14.0\\VIRMON]\nZOV4NAME=DEMO.ZO4\n"
    "LftFrmLock=1\n\n[Melvora V14.0\\Melvora]\nScrAreaRatio=0.35\n";

class DamagedFileTest : public StartupFixture, public ::testing::WithParamInterface<StartupFile> {
protected:
    // What one start leaves in the model's states, which a program runs only
    // once, so that each damage starts as a fresh program.
    static void ResetModelStates() {
        model::ResetProjectModel();
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::BuildingClass = model::BuildingClassState{};
        model::BeamTrim = model::BeamTrimState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::PrepWork = model::PreparationWork{};
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        model::Supplement = model::ModelSupplement{};
        model::Ductility = model::DuctilityState{};
        model::BarLibraries = model::BarLibraryState{};
        model::LoadUse = model::LoadUseState{};
        model::Isolators = model::IsolatorLibrary{};
        model::DeckPlates = model::DeckPlateList{};
        model::CodeTables = model::CodeTableState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::NumberText = common::NumberTextState{};
        common::Materials = common::MaterialState{};
        common::SteelProfiles = common::SteelProfileState{};
        common::StrokeFont = common::StrokeFontState{};
    }

    // The bytes of a file; "(folder)" for a folder.
    static std::string Contents(const std::string& path) {
        return fs::is_directory(path) ? "(folder)" : testing_support::ReadFile(path);
    }

    std::string PathOf(const StartupFile& f) const {
        switch (f.folder) {
            case Folder::Program: return program + "/" + f.name;
            case Folder::Data: return data + "/" + f.name;
            case Folder::Settings: return rt::SettingsFilePath();
        }
        return "";
    }

    // The message names a file of the program or data folder that does not
    // exist: the file a damaged one (a cut current-project name) led to.
    bool NamesAMissingFile(const std::string& message) const {
        for (const std::string& folder : {program, data}) {
            const std::size_t at = message.find(folder + "/");
            if (at == std::string::npos) continue;
            std::size_t end = message.find_first_of(" )\"", at);
            if (end == std::string::npos) end = message.size();
            if (!fs::exists(message.substr(at, end - at))) return true;
        }
        return false;
    }

    // Damages the file at `path` whose sound bytes are `sound`.
    static void Spoil(const std::string& path, const std::string& sound, Damage d) {
        std::string bytes = sound;
        switch (d) {
            case Damage::CutToAThird: bytes.resize(sound.size() / 3); break;
            case Damage::CutToTwoThirds: bytes.resize(sound.size() * 2 / 3); break;
            case Damage::LastByteCut: bytes.resize(sound.empty() ? 0 : sound.size() - 1); break;
            case Damage::FewBytesFlipped:
                for (std::size_t k = 1; k <= 5 && !bytes.empty(); ++k) bytes[bytes.size() * k / 6] ^= '\xff';
                break;
            case Damage::ManyBytesFlipped:
                for (std::size_t k = 3; k < bytes.size(); k += 7) bytes[k] = static_cast<char>(bytes[k] * 31 + 17);
                break;
            case Damage::Empty: bytes.clear(); break;
            case Damage::Folder:
                fs::remove(path);
                fs::create_directory(path);
                return;
            case Damage::Unreadable: return;
        }
        testing_support::WriteFile(path, bytes);
    }
};

TEST_P(DamagedFileTest, TheStartCarriesOnOrEndsNamingTheFile) {
    const StartupFile& f = GetParam();
    const std::string path = PathOf(f);
    if (f.folder == Folder::Settings) {
        fs::create_directories(settings);
        testing_support::WriteFile(path, SettingsText);
    }
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    const std::string sound = testing_support::ReadFile(path);
    const std::string projectPath = data + "/DEMO.ZO4";
    const std::string name = Upper(fs::path(path).filename().string());

    // Each damage starts from the folders as generated: a start writes into
    // the result records and closing may rewrite the project text.
    const std::string pristine = dir.SubFolder("pristine");
    fs::copy(program, pristine + "/program", fs::copy_options::recursive);
    fs::copy(data, pristine + "/data", fs::copy_options::recursive);

    for (const Damage d : Damages) {
        SCOPED_TRACE(std::string(f.name) + " " + DamageName(d));
        for (const auto& [folder, copy] : {std::pair{program, pristine + "/program"}, std::pair{data, pristine + "/data"}}) {
            fs::remove_all(folder);
            fs::copy(copy, folder, fs::copy_options::recursive);
        }
        ResetStates();
        ResetModelStates();
        Startup.ExeFolder = program;
        Spoil(path, sound, d);
        const std::string project = Contents(projectPath);
        rt::FileFaultPlan plan;
        if (d == Damage::Unreadable) plan.UnreadableFile = path;
        StartOutcome outcome;
        gui::DialogResponder responder;
        for (int k = 0; k < 5; ++k) responder.AnswerMsgBox(gui::vbOK);
        {
            rt::ScopedFileFaults faults(plan);
            outcome = Start();
        }
        // The start-up wrote nothing into the project text file.
        EXPECT_EQ(Contents(projectPath), project);
        if (outcome == StartOutcome::Failed) {
            ASSERT_FALSE(responder.Asked().empty());
            const std::string message = responder.Asked().back().prompt;
            // The record passes take member references from the project text:
            // one that a damaged text gives them ends the start while they
            // read the result file of that member, which the message names.
            const bool passOfTheProject = f.folder == Folder::Data && name == "DEMO.ZO4" &&
                                          Upper(message).find(Upper(data) + "/DEMO.") != std::string::npos;
            EXPECT_TRUE(Upper(message).find(name) != std::string::npos || NamesAMissingFile(message) ||
                        passOfTheProject)
                << message;
        }
        if (::testing::Test::HasFailure()) return;
        if (outcome == StartOutcome::Started) window->TopBarClose.RaiseClick();
        window.reset();
        CloseViewerRun();
        // Closing saves what the run derived from the result records (the
        // members' performance codes): the text is then rewritten whole.
        if (Contents(projectPath) != project) {
            EXPECT_EQ(outcome, StartOutcome::Started);
            model::ResetProjectModel();
            model::ReadProjectTextFile(projectPath);
            EXPECT_TRUE(model::Model.ProjectTextComplete) << "the text saved on closing reads back in part only";
        }

        if (fs::is_directory(path)) fs::remove_all(path);
        testing_support::WriteFile(path, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(StartupFiles),
                         [](const ::testing::TestParamInfo<StartupFile>& info) {
                             std::string n;
                             for (const char c : std::string(info.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

// The table above names every file the generated folders hold, so a file that
// the generator (and so the start-up) starts to use is damaged too.
TEST_F(StartupFixture, EveryGeneratedFileIsInTheDamagedFileTable) {
    for (const auto& [folder, where] : {std::pair{program, Folder::Program}, std::pair{data, Folder::Data}}) {
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            // A sub-folder's files are listed with the folder's name before them.
            std::vector<std::string> files;
            if (e.is_directory()) {
                for (const fs::directory_entry& f : fs::directory_iterator(e.path()))
                    files.push_back(e.path().filename().string() + "/" + f.path().filename().string());
            } else {
                files.push_back(e.path().filename().string());
            }
            for (const std::string& file : files) {
                const bool listed = std::any_of(std::begin(StartupFiles), std::end(StartupFiles), [&](const StartupFile& s) {
                    return s.folder == where && file == s.name;
                });
                EXPECT_TRUE(listed) << file;
            }
        }
    }
}

}  // namespace
}  // namespace virmon::test
