// The program revision check of the start-up.

#include "dralip/startup/program_revisions.h"

#include <algorithm>
#include <ctime>
#include <random>

#include <QPainter>

#include "common/helpers/lang_text.h"
#include "dralip/engine/page_header.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"

namespace dralip {

// Keeps this text until CheckProgramRevisions replaces it.
std::string ProgramRevisionText = "  Rev.(..)";

namespace {

constexpr int StampWidth = 30;
constexpr int StampHeight = 101;
constexpr int PartOffsetY = 48;

// Five weights per file (year, month, day, minute, second); with a year up
// to 9999 each sum stays below 2^31.
constexpr std::int64_t Weights[2][5] = {
    {200000, 15000, 400, 61, 1},
    {190000, 14000, 300, 67, 3},
};

// Gives local time, so codes and revision date depend on the machine's time zone.
std::tm LocalTime(rt::FileTime time) {
    const std::time_t t = rt::FileClock::to_time_t(time);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

// Bits run down columns of eight at a pitch of 6 pixels: bit 1 sits at (6, 6), bit 9 at (12, 6),
// bit 30 at (24, 36). Part 1 starts at (6, 54), one pitch below bit 8 of part 0.
void DotCentre(int part, int bit, int& x, int& y) {
    const int column = (bit - 1) / 8 + 1;
    const int row = (bit - 1) % 8 + 1;
    x = 6 * column;
    y = 6 * row + (part == 1 ? PartOffsetY : 0);
}

// Leaves `time` untouched when it returns false; CheckProgramRevisions relies on this for its
// start values.
bool FileTimeOf(const std::string& path, rt::FileTime& time) {
    rt::FileTimes times;
    if (!rt::FileExists(path) || !rt::GetFileTimes(path, times)) return false;
    time = times.lastWrite;
    return true;
}

}  // namespace

// With set 0, 5.3.2024 at minute 7, second 9 gives 2024*200000 + 3*15000 + 5*400 + 7*61 + 9 =
// 404847436.
std::int32_t FileTimeCode(rt::FileTime time, int which) {
    const std::tm t = LocalTime(time);
    // The clamp keeps the sum within the 32-bit result.
    const std::int64_t year = std::clamp(t.tm_year + 1900, 0, 9999);
    const std::int64_t* w = Weights[which == 0 ? 0 : 1];
    const std::int64_t sum = year * w[0] + (t.tm_mon + 1) * w[1] + t.tm_mday * w[2] + t.tm_min * w[3] + t.tm_sec * w[4];
    return static_cast<std::int32_t>(sum);
}

QImage DrawFileTimeStamp(std::int32_t codeA, std::int32_t codeB) {
    QImage image(StampWidth, StampHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Without antialiasing the dot centres stay full black, which StampDotSet's grey limit counts
    // on.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const std::int32_t codes[2] = {codeA, codeB};
    for (int part = 0; part < 2; ++part) {
        for (int bit = 1; bit <= 30; ++bit) {
            if (((static_cast<std::uint32_t>(codes[part]) >> bit) & 1U) == 0) continue;
            int x = 0, y = 0;
            DotCentre(part, bit, x, y);
            p.drawEllipse(QPoint(x, y), 2, 2);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    // The right and bottom edges fall on the last pixels, x = 29 and y = 100, clear of the
    // outermost dots centred at x = 24 and y = 96.
    p.drawRect(2, 2, 27, 98);
    p.end();
    return image;
}

bool StampDotSet(const QImage& stamp, int part, int bit) {
    int x = 0, y = 0;
    DotCentre(part, bit, x, y);
    // A null stamp has size 0 and ends here as no dot.
    if (x >= stamp.width() || y >= stamp.height()) return false;
    // Dots read 0, the frame 192 and the ground 255, so 64 parts them.
    return qGray(stamp.pixel(x, y)) < 64;
}

std::string ProgramFileName(int entry, std::string_view runningProgram) {
    static const char* const Names[16] = {"ZOV4.SPE", "ZOVSCR", "VESKA1", "VESKA2", "VESKA3", "VESKA4",
                                          "VIRMON",   "DRALIP", "GOSKAR", "ZOVKAL", "ZOVKOL", "ZOVKIR",
                                          "ZOVTEM",   "ZOVASM", "TUMBEL", "PIRDO"};
    if (entry < 1 || entry > 16) return {};
    // Entry 1 has its own extension and takes no "$"; entry 8 becomes DRALIP.EXE or DRALIP$.EXE.
    if (entry == 1) return Names[0];
    const std::string suffix = runningProgram.find('$') != std::string_view::npos ? "$" : "";
    return std::string(Names[entry - 1]) + suffix + ".EXE";
}

std::string NewestProgramRevision(const std::string& folder, std::string_view runningProgram) {
    // Dates compare as dates: a key with 31 days to the month and 372 to the
    // year keeps every later date above every earlier one.
    long newestKey = 0;
    std::tm newest{};
    for (int entry = 1; entry <= 16; ++entry) {
        rt::FileTime time;
        if (!FileTimeOf(folder + "/" + ProgramFileName(entry, runningProgram), time)) continue;
        const std::tm t = LocalTime(time);
        // 31.1.2024 gives 752990 and 1.2.2024 gives 752991.
        const long key = (t.tm_year + 1900L) * 372 + (t.tm_mon + 1) * 31 + t.tm_mday;
        if (key > newestKey) {
            newestKey = key;
            newest = t;
        }
    }
    // Real dates give positive keys, so 0 means that no listed file gave a time.
    if (newestKey == 0) return "  Rev.(..)";
    return "  Rev.(" + std::to_string(newest.tm_mday) + "." + std::to_string(newest.tm_mon + 1) + "." +
           std::to_string(newest.tm_year + 1900) + ")";
}

void CheckProgramRevisions(const std::string& basePath, const std::string& programFolder,
                           std::string_view runningProgram, const RevisionWarning& warn) {
    std::mt19937 random(static_cast<unsigned>(std::time(nullptr)));
    std::uniform_int_distribution<std::int32_t> anyCode(0, 1000000000);
    // Random codes stand in for missing files: both are drawn first and replaced only where a file
    // time can be read.
    std::int32_t codeA = anyCode(random);
    std::int32_t codeB = anyCode(random);
    rt::FileTime timeA{}, timeB{};
    if (FileTimeOf(basePath + ".EAR", timeA)) codeA = FileTimeCode(timeA, 0);
    if (FileTimeOf(basePath + ".ZO4", timeB)) codeB = FileTimeCode(timeB, 1);
    // Stamp and revision text are set before the warning, so they already hold while the message
    // box waits.
    PagePictures.Stamp = DrawFileTimeStamp(codeA, codeB);
    ProgramRevisionText = NewestProgramRevision(programFolder, runningProgram);
    // The times themselves are compared, as the codes leave out the hour and use different
    // weights. Two missing files keep equal start times and give no warning.
    if (timeA < timeB) {
        const std::string text = common::LangText("Analiz sonrası eleman boyutlarında değişim nedeniyle,",
                                                  "After analysis of change in size due to the elements,") +
                                 "\r" +
                                 common::LangText("mutlaka yeniden analiz yapılmalıdır.", "re-analysis should be made to do.   ");
        const std::string title = common::LangText("ÖNEMLİ UYARI", "WARNING IMPORTANT");
        if (warn) warn(title, text);
        else gui::MsgBox(text, gui::vbCritical | gui::vbOKOnly, title);
    }
}

}  // namespace dralip
