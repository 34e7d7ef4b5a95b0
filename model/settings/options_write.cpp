#include "model/settings/options_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "model/settings/options_file.h"
#include "model/project/working_folder.h"

namespace model {

OptionsWriteState OptionsWrite;

namespace {

// The shortest text that reads back as the same value, with a point and an
// upper-case exponent.
template <typename T>
std::string NumberText(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string ValueText(char type, double v) {
    switch (type) {
        case 'r':
            return NumberText(static_cast<float>(v));
        case 'd':
            return NumberText(v);
        default:
            return std::to_string(static_cast<long long>(rt::RoundEven(v)));
    }
}

// Lines 18 and 19 hold one text each, written bare. An empty text, or one
// with a comma, is written in quotes: bare, the reader would take the next
// line's value or only the part before the comma.
std::string TextLine(const std::string& text) {
    if (text.empty() || text.find(',') != std::string::npos) return "\"" + text + "\"";
    return text;
}

void WriteLine(rt::TextWriter& w, int line, int behaviourMode) {
    const char* types = OptionValueTypes(line);
    std::string text;
    for (int k = 1; types[k - 1] != 0; ++k) {
        double v = Options.Value[line][k];
        // A value out of its range is written as the file held it: the
        // default stands in for it only while the program runs (unless the
        // program has since given the option a value of its own).
        for (const OptionsState::OutOfRangeValue& held : Options.OutOfRange)
            if (held.Line == line && held.K == k && v == held.Default) v = held.Read;
        if (line == 24 && k == 4) v = behaviourMode;
        if (line == 27) v = Options.BarDiameters[k];
        if (k > 1) text += ',';
        text += ValueText(types[k - 1], v);
    }
    w.Put(text);
    w.NewLine();
}

// The 36 lines of the file, as the reader takes them.
void PutOptionLines(rt::TextWriter& w, const OptionsState& o, int behaviourMode) {
    for (int line = 1; line <= 36; ++line) {
        if (line == 1 || line == 18 || line == 19) {
            w.Put(line == 1 ? o.OptionsVersion : TextLine(line == 18 ? o.DxfTextStyle : o.DxfFontFile));
            w.NewLine();
            continue;
        }
        WriteLine(w, line, behaviourMode);
    }
}

// The file at `path` holds exactly `bytes`; false when it differs or cannot
// be read.
bool FileHolds(const std::string& path, const std::string& bytes) {
    const int fd = ::open(rt::ToOsPath(rt::ResolvePath(path)).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == bytes.size();
    if (same) {
        std::string held(bytes.size() + 1, '\0');
        std::size_t got = 0;
        for (ssize_t n; got < held.size() && (n = ::read(fd, held.data() + got, held.size() - got)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        same = got == bytes.size() && held.compare(0, got, bytes) == 0;
    }
    ::close(fd);
    return same;
}

}  // namespace

void WriteOptionsFile() {
    OptionsState& o = Options;
    if (Paths.ProjectBasePath.empty()) return;

    if (o.Option2_5NegativeFlag == 1) o.Value[2][5] = -std::fabs(o.Value[2][5]);
    int behaviourMode = static_cast<int>(rt::RoundEven(o.MemberBehaviourMode()));
    if (behaviourMode == 2) behaviourMode = 1;
    o.Value[11][11] = o.Option11_11Saved;
    const std::string path = Paths.ProjectBasePath + ".OPS";

    rt::FileTimes before;
    const bool existed = rt::FileExists(path) && rt::GetFileTimes(path, before);

    if (o.OptionsVersion.size() < 5) o.OptionsVersion = "Ver14.02";
    if (o.BarDiameters[1] == 0) o.BarDiameters[1] = 6;
    for (long i = 2; i <= 15; ++i)
        if (o.BarDiameters[i] == 0) o.BarDiameters[i] = o.BarDiameters[i - 1] + 2;

    rt::TextWriter text;
    PutOptionLines(text, o, behaviourMode);
    // The file keeps its times through a rewrite: when it already holds these
    // bytes, the rewrite would leave it as it is, and it is not made again
    // (only the last-access time its reading may have moved is set back). A
    // half-written file of an earlier rewrite beside it is cleared by the rewrite.
    if (existed && !rt::FileExists(path + ".new") && FileHolds(path, text.Buffer())) {
        OptionsWrite.OptionsChanged = 0;
        rt::SetFileTimes(path, before);
        return;
    }

    // Written beside the old file and renamed over it: a failed write leaves
    // the project's options as they were.
    rt::ReplaceFileWith(path, OptionsFileNumber, [&](const std::string& fresh) {
        rt::Open(OptionsFileNumber, fresh, rt::OpenMode::Output);
        rt::Files.Writer(OptionsFileNumber).Put(text.Buffer());
    });
    OptionsWrite.OptionsChanged = 0;

    if (existed) rt::SetFileTimes(path, before);
}

}  // namespace model
