/*
 * Translates floor and wall type names between Turkish and English with a table of name pairs kept
 * in the shared LoadNames state. TranslateLoadUseNames walks the records of the load-use file and
 * hands their texts to TranslateLoadName, which fills the table on first use, tries the whole text
 * and then goes word by word. The direction follows common::Language.EnglishFlag, so the language
 * has to be set before the names are translated.
 */
#include "dralip/office_export/load_names.h"

#include <string_view>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/libraries/load_use.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace office_export {

LoadNameState LoadNames;

namespace {

// A name of exactly 21 words is still accepted; the 22nd raises the subscript error.
constexpr int MaxWords = 21;

// The order of the rows matters, because the first matching row wins. The Turkish "MARLEY" stands
// in two rows and gives "VINYL COVER" from the earlier one; the later row serves the way back from
// "VINYL FLOOR".
const LoadNamePair BuiltInNames[] = {
    {"MARLEY KAPLAMA", "VINYL FLOOR COVERING"},
    {"FAYANS KAPLAMA", "FAIENCE FLOOR COVERING"},
    {"KARO KAPLAMA", "SQUARE CEMENT FLOOR TILE"},
    {"DUSUK DOSEME", "FALLEN FLOOR"},
    {"CATI DOSEMESI", "ROOF FLOOR"},
    {"MERDIVEN", "STAIRS"},
    {"SAHANLIK", "STAIRHEAD"},
    {"MARLEY", "VINYL COVER"},
    {"FAYANS", "FAIENCE"},
    {"KARO MOZAIK", "SQUARE CEMENT MOSAIC"},
    {"IZOLASYON", "ISOLATION"},
    {"MERMER", "MARBLE"},
    {"Tugla", "Brick"},
    {"Tug. pen", "Bri.+win."},
    {"Cam Bolme", "Plate glass"},
    {"GazBeton", "GasConc."},
    {"GazB.pen.", "GasC+win."},
    {"Panel duvar", "Panel wall"},
    {"FabrikPan.", "FabricPan."},
    {"Tas duvar", "Stone wall"},
    {"Tug.", "Bri."},
    {"pen", "win."},
    {"Cam", "glass"},
    {"Bolme", "Pane"},
    {"Bolme", "Pane"},
    {"Tas", "Stone"},
    {"duvar", "wall"},
    {"MARLEY", "VINYL FLOOR"},
    {"KAPLAMA", "COVERING"},
    {"FAYANS", "FAIENCE FLOOR"},
    {"MARLEY KAP. OD", "VINYL FLOOR COVERING"},
    {"FAYANS KAP. OD", "FAIENCE FLOOR COVERING"},
    {"KARO KAP. ODA", "SQUARE CEMENT FLOOR TILE"},
};

// Source and target entries of a row: the names are looked up in the other
// language than the program's.
const std::string& Source(const LoadNamePair& p, bool english) { return english ? p.Turkish : p.English; }
const std::string& Target(const LoadNamePair& p, bool english) { return english ? p.English : p.Turkish; }

// Two blanks in a row give an empty word between them, and an empty text gives one empty word. As
// the rebuilt name puts a blank behind each word, inner runs of blanks keep their length.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

}  // namespace

void FillLoadNameTable() {
    int row = 0;
    // The row is raised before it is used, so the names start at row 1 and row 0 stays unused.
    for (const LoadNamePair& p : BuiltInNames) LoadNames.Table[++row] = p;
    LoadNames.LoadNameCount = row;
}

std::string TranslateLoadName(std::string& name) {
    const std::string upper = rt::UCase(name);
    const std::string trimmed = rt::RTrim(name);
    // A count of 0 marks the table as not yet filled, so no caller has to fill it beforehand.
    if (LoadNames.LoadNameCount == 0) FillLoadNameTable();
    const bool english = common::Language.EnglishFlag != 0;
    const int count = LoadNames.LoadNameCount;

    for (int row = 1; row <= count; ++row) {
        const LoadNamePair& p = LoadNames.Table[row];
        if (upper == rt::UCase(Source(p, english))) return Target(p, english);
    }

    const std::vector<std::string> words = SplitAtBlanks(trimmed);
    if (words.size() < 2) return name;
    if (static_cast<int>(words.size()) > MaxWords) rt::Raise(rt::ErrSubscript);

    std::vector<std::string> slots(words.size());
    std::vector<std::string> upperWords;
    upperWords.reserve(words.size());
    for (const std::string& w : words) upperWords.push_back(rt::UCase(w));
    // Source entries that contain a blank can't equal a single word, so they take effect only in
    // the whole-text pass above.
    for (int row = 1; row <= count; ++row) {
        const LoadNamePair& p = LoadNames.Table[row];
        const std::string key = rt::UCase(Source(p, english));
        // An empty slot means the word has no translation yet; once filled it is left alone, so
        // the earliest row wins here too. In English, "Cam duvar" matches no whole row and becomes
        // "glass wall " with its closing blank.
        for (size_t i = 0; i < words.size(); ++i)
            if (slots[i].empty() && upperWords[i] == key) slots[i] = Target(p, english);
    }

    std::string rebuilt;
    for (size_t i = 0; i < words.size(); ++i) rebuilt += (slots[i].empty() ? words[i] : slots[i]) + " ";
    name = rebuilt;
    return rebuilt;
}

void TranslateLoadUseNames() {
    model::LoadUseState& u = model::LoadUse;
    // FileLanguage is not changed here, so a second call would look up the already translated
    // names again.
    if (u.FileLanguage == common::Language.EnglishFlag) return;
    auto replace = [](std::string& text) {
        try {
            // The assignment is needed for whole-text matches, where TranslateLoadName returns the
            // translation but leaves its argument as it was.
            text = TranslateLoadName(text);
        } catch (const rt::VbError&) {
            // the name stays as read
        }
    };
    // The count comes from the file's data, so the walk also stops at record 20.
    for (long i = 1; i <= u.UseRecordCount && i <= 20; ++i) {
        replace(u.UseRecords[i].Text1);
        replace(u.UseRecords[i].Text2);
        replace(u.UseRecords[i].Text3);
    }
    for (long i = 1; i <= u.SlabTypeRecordCount && i <= 20; ++i) {
        replace(u.SlabTypeRecords[i].Text);
        replace(u.SlabTypeRecords[i].Caption);
    }
}

}  // namespace office_export
