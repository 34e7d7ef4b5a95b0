#include "dralip/chapters/column_wall/chapter_entry.h"

#include "common/helpers/lang_text.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/chapter_index.h"
#include "platform/rt/strings.h"

namespace dralip::column_wall {

void StartChapterEntry(int entry, std::string_view turkish, std::string_view english) {
    RegisterChapterTitle(entry, turkish, english);
    ChapterIndexList[entry].Title = rt::Left(common::LangText(std::string(turkish), std::string(english)) + rt::Space(70), 70);
    slab_beam::ChapterFrame::StoreStartPage(entry);
}

}  // namespace dralip::column_wall
