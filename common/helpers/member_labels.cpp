#include "common/helpers/member_labels.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace common {

MemberLabelState MemberLabels;

namespace {
MainWindowPort* g_port = nullptr;
}  // namespace

void SetMainWindowPort(MainWindowPort* port) { g_port = port; }
MainWindowPort* CurrentMainWindowPort() { return g_port; }

std::string ElementName(std::int32_t number, std::int32_t divisor) {
    long digits;
    switch (divisor) {
        case 100: digits = 2; break;
        case 1000: digits = 3; break;
        case 10000: digits = 4; break;
        // Checked before the storey is looked up, so that an odd divisor
        // never reads past the storey table.
        default: return StrDot(number);
    }
    const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor));
    std::string prefix = MemberLabels.StoreyName[storey];
    if (prefix.empty()) prefix = StrDot(storey);
    return prefix + rt::Right(rt::Str(number), digits);
}

namespace {

// The caption " letter[number] " when it has at most eight bytes: put
// together in a word and stored into `out` at once, for the window reads it
// back at once to keep its copy, which a run of byte stores would hold up
// until every store before them reached the cache. Its length, else 0.
std::size_t CaptionInWord(std::string_view letter, std::int32_t number, char* out) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    std::size_t digits = 0;
    for (std::int32_t n = number; n > 0; n /= 10) ++digits;
    const std::size_t size = 2 + letter.size() + digits;
    if (size > sizeof(std::uint64_t)) return 0;
    const auto byteAt = [](unsigned char c, std::size_t at) { return static_cast<std::uint64_t>(c) << (8 * at); };
    std::uint64_t word = byteAt(' ', 0) | byteAt(' ', size - 1);
    std::size_t at = 1;
    for (const char c : letter) word |= byteAt(static_cast<unsigned char>(c), at++);
    for (std::int32_t n = number, k = static_cast<std::int32_t>(digits); k > 0; n /= 10, --k)
        word |= byteAt(static_cast<unsigned char>('0' + n % 10), at + static_cast<std::size_t>(k) - 1);
    std::memcpy(out, &word, sizeof word);
    return size;
}

// " letter[number] " on the status line, and the main window's repaint at
// most every 5 seconds while MemberLabels.RefreshClock is set. Asked for
// member by member in the design runs: the caption is made in place on the
// stack and handed to the window as a view, which keeps its own copy (a
// whole number's digits are its StrDot text). Only a label too long for the
// place on the stack (a foundation's name) is made in a string.
void ShowMemberInWork(std::string_view letter, std::int32_t number) {
    MainWindowPort* port = g_port;
    if (port == nullptr) return;
    constexpr std::size_t Around = 2 + 10;  // the two blanks and the digits of the largest number
    char inPlace[64];
    // One reading of the clock for the status line and the repaint.
    const double now = rt::CoarseMonotonicSeconds();
    if (const std::size_t size = CaptionInWord(letter, number, inPlace)) {
        port->ShowStatus(std::string_view(inPlace, size), now);
    } else {
        std::string longer;
        char* caption = inPlace;
        if (letter.size() > sizeof inPlace - Around) {
            longer.resize(letter.size() + Around);
            caption = longer.data();
        }
        char* end = caption;
        *end++ = ' ';
        if (!letter.empty()) {
            std::memcpy(end, letter.data(), letter.size());
            end += letter.size();
        }
        if (number > 0) end = std::to_chars(end, end + 10, number).ptr;
        *end++ = ' ';
        port->ShowStatus(std::string_view(caption, static_cast<std::size_t>(end - caption)), now);
    }
    double& clock = MemberLabels.RefreshClock;
    if (clock > 0 && now - clock > 5) {
        clock = now;
        port->RepaintMainWindow();
        port->DoEvents();
    }
}

}  // namespace

void StatusText(std::string& letter, std::int32_t number) {
    const std::string_view shown = ElementLetterView(letter);
    // Only a replaced letter changes the caller's text (the view is then a literal).
    if (shown.data() != letter.data()) letter.assign(shown);
    ShowMemberInWork(letter, number);
}

void StatusText(std::string_view letter, std::int32_t number) { ShowMemberInWork(ElementLetterView(letter), number); }

void ShowBeamChoiceList(float x, float y) {
    MainWindowPort* port = g_port;
    if (port == nullptr) return;
    std::int32_t& current = port->CurrentMemberNumber();
    std::int32_t& second = MemberLabels.SecondMemberNumber;
    auto lowerEnd = [port](std::int32_t beam) {
        const BeamChoiceEntry b = port->Beam(beam);
        return std::min(b.StartLevel, b.EndLevel);
    };
    if (lowerEnd(current) < lowerEnd(second)) std::swap(current, second);

    const float storeyLevel = port->StoreyLevel(port->CurrentStorey());
    std::vector<std::string> lines;
    for (const std::int32_t beam : {current, second}) {
        const BeamChoiceEntry b = port->Beam(beam);
        const float h = std::min(b.StartLevel, b.EndLevel);
        lines.push_back(ElementLetter(b.V15 != 0 ? "P" : "K") + StrDot(b.Number) + "  (+" +
                        FormatNum(storeyLevel + h / 100.0f, "###0.0#") + ")");
    }
    const int width = std::max(90 * static_cast<int>(rt::Len(lines[1])), 1200);
    const int height = 16 * static_cast<int>(lines.size());
    port->OpenBeamChoiceList(lines, width, height, x, y);
    MemberLabels.PickListOpen = 1;
    MemberLabels.PickListChoice = 0;
    MemberLabels.PickListValue = 0;
}

void SetEdgeWallMode(std::int16_t mode) {
    MainWindowPort* port = g_port;
    if (mode == 0) {
        MemberLabels.EdgeWallMode = 1;
        if (port == nullptr) return;
        port->PlaceEdgeWallFrame();
        port->ShowFrame(0, false);
        port->ShowFrame(1, false);
        port->ShowFrame(2, true);
        port->SetButtonPressed(93, true);
        port->SetButtonPressed(94, false);
        if (port->EdgeColumnCount() == 0) port->EdgeColumnPerformance(1);
        if (port->Fea3DShownFlag() == 1) port->ShowFea3D(false);
        port->SetTimer2Interval(500);
        const std::int32_t storey = MemberLabels.EdgeWallStorey;
        port->MarkEdgeWalls(storey);
        if (storey < 1 || storey == port->CurrentStorey()) {
            port->DrawStoreyPlan(port->CurrentStorey());
        } else {
            port->SelectStoreyInList(storey);
        }
        port->EnableStoreyList(false);
        return;
    }
    MemberLabels.EdgeWallMode = 0;
    if (port == nullptr) return;
    port->SetTimer2Interval(100);
    port->ShowFrame(0, true);
    port->ShowFrame(1, true);
    if (port->CurrentStorey() <= 0) port->ShowFrame(10, true);
    port->ShowFrame(2, false);
    port->SetButtonPressed(93, false);
    port->SetButtonPressed(94, false);
    port->UnloadEdgeWallWindow();
    port->EnableStoreyList(true);
    if (port->Fea3DShownFlag() == 1) port->ShowFea3D(true);
    port->DrawStoreyPlan(port->CurrentStorey());
    port->EdgeColumnPerformanceEnd();
}

}  // namespace common
