/*
 * Turns the text of ZOV_COMMANDS into items and runs them one after another. The whole text is
 * parsed first, so bad words are reported before the first item runs, and they do not stop the
 * good ones. Numbers go to RunCommand; member items go to OpenMember, which sets the current
 * member that later commands work on.
 */
#include "virmon/commands/headless_commands.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "platform/gui/application.h"
#include "virmon/commands/run_command.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/view_reset.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

namespace {

// from_chars must consume the whole text, so 12x fails, as does a number too large for long long;
// both limits are allowed values.
bool WholeNumber(std::string_view text, long long lo, long long hi, long long& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi;
}

bool ParseItem(std::string_view word, HeadlessItem& item) {
    long long a = 0, b = 0;
    // m:2:15 gives kind 2, number 15. m:2 fails for want of the second colon, and m:2:1:5 because
    // 1:5 is not a whole number.
    if (word.size() > 2 && (word[0] == 'm' || word[0] == 'M') && word[1] == ':') {
        const std::string_view rest = word.substr(2);
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) return false;
        if (!WholeNumber(rest.substr(0, colon), 1, 15, a) || !WholeNumber(rest.substr(colon + 1), 1, 30001, b))
            return false;
        item.IsMember = true;
        item.MemberKind = static_cast<int32_t>(a);
        item.MemberNumber = static_cast<int32_t>(b);
        return true;
    }
    if (!WholeNumber(word, 0, 94, a)) return false;
    item.Command = static_cast<int16_t>(a);
    return true;
}

}  // namespace

void OpenMember(int32_t kind, int32_t number) {
    MainState.CurrentMemberKind = kind;
    MainState.CurrentMemberNumber = number;
    CloseToolViews(0);
    if (ZovMain* w = MainWindow()) {
        // Kind 2 uses frame 5, kind 3 frame 6 and the rest frame 4, also kinds that open no sheet
        // below.
        const int frame = kind == 2 ? 5 : kind == 3 ? 6 : 4;
        w->Frame[3].SetVisible(true);
        w->Frame[frame].SetVisible(true);
    }
    int32_t& m = MainState.CurrentMemberNumber;
    switch (kind) {
        case 1: ShowSlabResults(m, 0); break;
        case 2: BeamResults(m, 0); break;
        case 3: ColumnResults(m, 0); break;
        case 7:
        case 8:
        case 9:
        case 10: ShowFoundationResultPanel(m); break;
        case 15: DrawPileResultSheet(m); break;
        default: break;
    }
}

std::vector<HeadlessItem> ParseHeadlessCommands(std::string_view text, std::vector<std::string>* rejected) {
    std::vector<HeadlessItem> items;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
        if (j > i) {
            const std::string_view word = text.substr(i, j - i);
            HeadlessItem item;
            if (ParseItem(word, item))
                items.push_back(item);
            else if (rejected)
                rejected->emplace_back(word);
        }
        // j is the end of the word just read, or the text's end when only separators were left, so
        // the loop always moves on.
        i = j;
    }
    return items;
}

int RunHeadlessCommands() {
    const char* text = std::getenv("ZOV_COMMANDS");
    if (!text || !*text) return 0;
    std::vector<std::string> rejected;
    const std::vector<HeadlessItem> items = ParseHeadlessCommands(text, &rejected);
    for (const std::string& word : rejected) std::cerr << "ZOV_COMMANDS: not a command: " << word << "\n";
    for (const HeadlessItem& item : items) {
        if (item.IsMember) {
            OpenMember(item.MemberKind, item.MemberNumber);
        } else {
            RunCommand(item.Command);
        }
        // Pending events of one item are handled before the next one runs.
        gui::DoEvents();
    }
    return static_cast<int>(items.size());
}

}  // namespace virmon
