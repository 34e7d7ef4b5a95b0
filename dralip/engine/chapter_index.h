#pragma once
// The chapter index: the page on which each chapter of the report begins,
// kept in chapter order in memory and in the file ".IDX" (74-byte records: a
// 70-character title, the start page and the chapter number), written sorted
// by page with the chapters not printed last and the total pages entry at
// the end. Reading the file back puts each record into its chapter's entry,
// so titles and pages stay together.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/record.h"
#include "platform/rt/table.h"

namespace dralip {

inline constexpr int ChapterIndexCount = 80;           // entries 1..80
inline constexpr int TotalPagesEntry = ChapterIndexCount;
inline constexpr int HeadingChapter = 1;

struct ChapterIndexRecord : rt::Record<74> {
    static constexpr rt::TextField Title{0, 70};
    static constexpr rt::Field<std::int16_t> StartPage{70};
    static constexpr rt::Field<std::int16_t> Chapter{72};
};

struct ChapterIndexEntry {
    std::string Title;         // 70 characters
    std::int16_t StartPage = 0;  // 0: not printed
};

extern rt::Table<ChapterIndexEntry, 1, ChapterIndexCount> ChapterIndexList;

// The title of a chapter's entry in both languages; the chapters name theirs.
void RegisterChapterTitle(int entry, std::string_view turkish, std::string_view english);

// Gives every entry its title in the current language.
void SetChapterTitles();

// Reads the chapter index of the output (base + ".IDX") when it exists, then
// gives the entries their titles. A damaged record is left out.
void OpenOutputIndex();

// Writes the index (base + ".IDX"): entries sorted by start page, chapters
// without a page after the others, the total pages entry last.
void CloseOutputIndex();

// Every entry's start page to 0, written to the index file at once: what
// replacing an output file does.
void ClearIndexPages();

// The lines of the output index window: one per chapter with a page, sorted
// by page, and the total pages line.
std::vector<std::string> PrintPageCount();

// The path of the index file of the output.
std::string IndexPath();

}  // namespace dralip
