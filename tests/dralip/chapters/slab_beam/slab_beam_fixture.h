#pragma once
// The demo project started in the printing program, with helpers that print
// one chapter to a text or graphic page file and that replace the member
// load file with records of the test's own.

#include <functional>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {

class SlabBeamFixture : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
    }

    // Runs `chapter` into a text file and returns the file.
    std::string PrintText(const std::function<void()>& chapter) {
        const std::string path = dir.File("chapter.PRN");
        Engine.OutputMode = OutputTextFile;
        BeginNewOutputFile(path);
        chapter();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }

    // Runs `chapter` into a graphic page file and returns the file.
    std::string PrintGraphic(const std::function<void()>& chapter) {
        const std::string path = dir.File("chapter.GPR");
        Engine.OutputMode = OutputGraphicFile;
        BeginNewOutputFile(path);
        chapter();
        FlushGraphicPage();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }

    // The print job of `tab` run into a text file: its result, the messages
    // it told, whether it opened a dialog, and the file's text.
    struct TextJob {
        bool ok = false;
        std::vector<std::string> told;
        bool asked = false;
        std::string text;
    };
    TextJob RunTextJob(int tab) {
        TextJob job;
        JobMessage = [&](const std::string& message) { job.told.push_back(message); };
        gui::DialogResponder responder;
        Engine.OutputMode = OutputTextFile;
        const std::string output = dir.File("job.PRN");
        BeginNewOutputFile(output);
        job.ok = RunPrintJob(tab);
        rt::Close(OutputFileNumber);
        JobMessage = nullptr;
        job.asked = !responder.Asked().empty();
        job.text = testing_support::ReadFile(output);
        return job;
    }

    // The member load file replaced by these records.
    void WriteLoads(const std::vector<slab_beam::MemberLoad>& loads) {
        const std::string path = base + ".LOA";
        rt::Close(model::LoadFileNo);
        std::string bytes;
        for (const slab_beam::MemberLoad& l : loads) {
            model::MemberLoadRecord r;
            r.Set(model::MemberLoadRecord::Start, l.A1);
            r.Set(model::MemberLoadRecord::Length, l.A2);
            r.Set(model::MemberLoadRecord::DeadStart, l.G1);
            r.Set(model::MemberLoadRecord::DeadEnd, l.G2);
            r.Set(model::MemberLoadRecord::LiveStart, l.Q1);
            r.Set(model::MemberLoadRecord::LiveEnd, l.Q2);
            r.Set(model::MemberLoadRecord::LoadRef, l.Member);
            r.Set(model::MemberLoadRecord::SourceCode, static_cast<std::int16_t>(l.SourceCode));
            r.Set(model::MemberLoadRecord::LoadKind, static_cast<std::int16_t>(l.Kind));
            bytes.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
        }
        testing_support::WriteFile(path, bytes);
        rt::Open(model::LoadFileNo, path, rt::OpenMode::Random, 32);
    }

    // Lines of a text, CR LF dropped.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
};

}  // namespace dralip::test
