/*
 * Keeps the start page and title of each chapter in ChapterIndexList and moves them to and from
 * the index file. Titles come from a separate table by language, so only pages are taken from the
 * file. PageOrder gives both the file and the index window their sequence.
 */
#include "dralip/engine/chapter_index.h"

#include <algorithm>
#include <map>

#include "common/helpers/lang_text.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

rt::Table<ChapterIndexEntry, 1, ChapterIndexCount> ChapterIndexList;

namespace {

// A function-local table, so that it exists by the first registration, however early that comes.
// Two entries are there from the start; a later registration of the same entry replaces its
// titles.
std::map<int, std::pair<std::string, std::string>>& Titles() {
    static std::map<int, std::pair<std::string, std::string>> titles = {
        {HeadingChapter, {"ZOV4  PROGRAMI  GIRIS", "ZOV4 SOFTWARE HEADING"}},
        {TotalPagesEntry, {"TOPLAM SAYFA", "TOTAL PAGES"}},
    };
    return titles;
}

// The order in which the entries go to the file.
std::vector<int> PageOrder() {
    std::vector<int> order;
    for (int k = 1; k < TotalPagesEntry; ++k) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const auto key = [](int k) {
            // Page 0 becomes 1048576, above any 16-bit page number, which puts chapters not
            // printed last. The stable sort keeps chapter order among equals: with pages 0, 5 and
            // 2 for chapters 1 to 3, the order is 3, 2, then 1 among the unprinted.
            const int p = ChapterIndexList[k].StartPage;
            return p > 0 ? p : 1 << 20;
        };
        return key(a) < key(b);
    });
    order.push_back(TotalPagesEntry);
    return order;
}

void WriteIndex() {
    rt::Close(IndexFileNumber);
    // Written beside the old index and renamed over it: a full disk or a
    // failing rename leaves the old index whole.
    rt::ReplaceFileWith(IndexPath(), IndexFileNumber, [](const std::string& fresh) {
        // The record length must equal the 74 bytes of ChapterIndexRecord, here and in
        // OpenOutputIndex.
        rt::Open(IndexFileNumber, fresh, rt::OpenMode::Random, 74);
        long record = 1;
        for (int k : PageOrder()) {
            ChapterIndexRecord r;
            r.Set(ChapterIndexRecord::Title, ChapterIndexList[k].Title);
            r.Set(ChapterIndexRecord::StartPage, ChapterIndexList[k].StartPage);
            r.Set(ChapterIndexRecord::Chapter, k);
            rt::Put(IndexFileNumber, record++, r);
        }
    });
}

}  // namespace

std::string IndexPath() { return Engine.OutputBasePath + ".IDX"; }

void RegisterChapterTitle(int entry, std::string_view turkish, std::string_view english) {
    if (entry < 1 || entry > ChapterIndexCount) rt::Raise(rt::ErrSubscript);
    Titles()[entry] = {std::string(turkish), std::string(english)};
}

void SetChapterTitles() {
    for (int k = 1; k <= ChapterIndexCount; ++k) {
        const auto it = Titles().find(k);
        const std::string title = it == Titles().end() ? std::string() : common::LangText(it->second.first, it->second.second);
        // Seventy blanks are added and the result cut to 70, so a short title is padded, a long
        // one cut and an entry without a title is all blanks.
        ChapterIndexList[k].Title = rt::Left(title + rt::Space(70), 70);
    }
}

void OpenOutputIndex() {
    const std::string path = IndexPath();
    if (!Engine.OutputBasePath.empty() && rt::FileExists(path)) {
        rt::Close(IndexFileNumber);
        rt::Open(IndexFileNumber, path, rt::OpenMode::Random, 74);
        // Whole records only: a file of 150 bytes counts as 2, and the 2 bytes left over are
        // ignored.
        const long long records = rt::LOF(IndexFileNumber) / 74;
        for (long long n = 1; n <= records && n <= ChapterIndexCount; ++n) {
            ChapterIndexRecord r;
            rt::Get(IndexFileNumber, n, r);
            int k = r.Get(ChapterIndexRecord::Chapter);
            // A chapter number outside 1 to 80 falls back to the record's position, so record 7
            // fills entry 7. Entries that no record names keep the page they had in memory.
            if (k < 1 || k > ChapterIndexCount) k = static_cast<int>(n);
            const std::int16_t page = r.Get(ChapterIndexRecord::StartPage);
            ChapterIndexList[k].StartPage = page >= 0 ? page : 0;
        }
        rt::Close(IndexFileNumber);
    }
    SetChapterTitles();
}

void CloseOutputIndex() {
    if (Engine.OutputBasePath.empty()) return;
    WriteIndex();
}

void ClearIndexPages() {
    for (int k = 1; k <= ChapterIndexCount; ++k) ChapterIndexList[k].StartPage = 0;
    // Without an output path the pages are cleared in memory alone.
    if (!Engine.OutputBasePath.empty()) WriteIndex();
}

std::vector<std::string> PrintPageCount() {
    std::vector<std::string> lines;
    for (int k : PageOrder()) {
        // The total pages entry is skipped in the loop because it gets its own closing line,
        // printed even when it is 0.
        if (k == TotalPagesEntry || ChapterIndexList[k].StartPage <= 0) continue;
        const std::string page = rt::Left(rt::Str(ChapterIndexList[k].StartPage) + rt::Space(6), 6);
        lines.push_back(common::LangText("Sayfa", "Page ") + page + "-" + rt::Left(ChapterIndexList[k].Title + rt::Space(70), 70));
    }
    lines.push_back(common::LangText("Toplam sayfa : ", "    Total Pages: ") + rt::Str(ChapterIndexList[TotalPagesEntry].StartPage));
    return lines;
}

}  // namespace dralip
