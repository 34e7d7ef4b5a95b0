// A start on a project whose ".SMX" is damaged, then a close, leaves the
// project text file as it was: values read out of a damaged result file
// never reach it. A damaged project text file that the start cannot use
// ends the start with a message that names that file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "tests/tools/startup/startup_fixture.h"

namespace virmon::test {
namespace {

// The lines of `after` that differ from those of `before`, with their numbers.
std::string ChangedLines(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& t) {
        std::vector<std::string> v;
        for (std::size_t at = 0; at < t.size();) {
            const std::size_t end = std::min(t.find('\n', at), t.size());
            v.push_back(t.substr(at, end - at));
            at = end + 1;
        }
        return v;
    };
    const std::vector<std::string> a = lines(before), b = lines(after);
    std::string out;
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "(none)", y = k < b.size() ? b[k] : "(none)";
        if (x != y) out += std::to_string(k + 1) + ": " + x + " -> " + y + "\n";
    }
    return out;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

enum class Spoilt { Sound, CutToAThird, CutToTwoThirds, FewBytesFlipped, ManyBytesFlipped };

std::string Spoil(std::string bytes, Spoilt how) {
    switch (how) {
        case Spoilt::Sound: break;
        case Spoilt::CutToAThird: bytes.resize(bytes.size() / 3); break;
        case Spoilt::CutToTwoThirds: bytes.resize(bytes.size() * 2 / 3); break;
        case Spoilt::FewBytesFlipped:
            for (std::size_t k = 1; k <= 5 && !bytes.empty(); ++k) bytes[bytes.size() * k / 6] ^= '\xff';
            break;
        case Spoilt::ManyBytesFlipped:
            for (std::size_t k = 3; k < bytes.size(); k += 7) bytes[k] = static_cast<char>(bytes[k] * 31 + 17);
            break;
    }
    return bytes;
}

const Spoilt AllSpoilt[] = {Spoilt::CutToAThird, Spoilt::CutToTwoThirds, Spoilt::FewBytesFlipped,
                            Spoilt::ManyBytesFlipped};

class DamagedProjectSave : public StartupFixture {
protected:
    // Starts on the folders as generated with `file` of the data folder
    // spoilt; closes the viewer when it started. The message of a failed
    // start, or "".
    std::string StartAndClose(const std::string& file, Spoilt how, StartOutcome& outcome) {
        const std::string path = data + "/" + file;
        testing_support::WriteFile(path, Spoil(testing_support::ReadFile(path), how));
        gui::DialogResponder responder;
        for (int k = 0; k < 8; ++k) responder.AnswerMsgBox(gui::vbOK);
        outcome = Start();
        std::string message;
        if (outcome == StartOutcome::Failed && !responder.Asked().empty()) message = responder.Asked().back().prompt;
        if (outcome == StartOutcome::Started) window->TopBarClose.RaiseClick();
        window.reset();
        CloseViewerRun();
        return message;
    }
    // Puts the generated folders back.
    void Restore(const std::string& pristine) {
        for (const auto& [folder, copy] : {std::pair{program, pristine + "/program"}, std::pair{data, pristine + "/data"}}) {
            std::filesystem::remove_all(folder);
            std::filesystem::copy(copy, folder, std::filesystem::copy_options::recursive);
        }
        ResetStates();
        Startup.ExeFolder = program;
    }
    std::string Pristine() {
        const std::string pristine = dir.SubFolder("pristine");
        std::filesystem::copy(program, pristine + "/program", std::filesystem::copy_options::recursive);
        std::filesystem::copy(data, pristine + "/data", std::filesystem::copy_options::recursive);
        return pristine;
    }
};

TEST_F(DamagedProjectSave, ADamagedSmxNeverReachesTheProjectText) {
    const std::string pristine = Pristine();
    const std::string projectPath = data + "/DEMO.ZO4";
    for (const Spoilt how : {Spoilt::Sound, Spoilt::CutToAThird, Spoilt::CutToTwoThirds, Spoilt::FewBytesFlipped,
                             Spoilt::ManyBytesFlipped}) {
        SCOPED_TRACE(static_cast<int>(how));
        Restore(pristine);
        const std::string project = testing_support::ReadFile(projectPath);
        StartOutcome outcome;
        StartAndClose("DEMO.SMX", how, outcome);
        EXPECT_EQ(ChangedLines(project, testing_support::ReadFile(projectPath)), "");
    }
}

TEST_F(DamagedProjectSave, ADamagedProjectTextEndsTheStartNamingIt) {
    const std::string pristine = Pristine();
    for (const Spoilt how : AllSpoilt) {
        SCOPED_TRACE(static_cast<int>(how));
        Restore(pristine);
        StartOutcome outcome;
        const std::string message = StartAndClose("DEMO.ZO4", how, outcome);
        if (outcome != StartOutcome::Failed) continue;
        EXPECT_NE(Upper(message).find("DEMO.ZO4"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace virmon::test
