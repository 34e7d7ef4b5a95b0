/*
 * Enters a chapter in the index with its title and start page, and prints two one-line notes in
 * the report language. The notes print at the engine's current position and move LineY, so their
 * place in the calling order decides where they appear.
 */
#include "dralip/chapters/column_wall/chapter_entry.h"

#include "common/helpers/lang_text.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/strings.h"

namespace dralip::column_wall {

void StartChapterEntry(int entry, std::string_view turkish, std::string_view english) {
    // Adding 70 blanks before the cut makes every title exactly 70 characters: one of 20 grows to
    // 90 and is cut to 70, a longer one loses its end.
    ChapterIndexList[entry].Title = rt::Left(common::LangText(std::string(turkish), std::string(english)) + rt::Space(70), 70);
    slab_beam::ChapterFrame::StoreStartPage(entry);
}

void PrintCrackedSectionNote() {
    Engine.LineY += 4;
    double x = Engine.LineX;
    PrintLine(Converted(common::LangText(" ANALİZLERDE, ÇATLAMIŞ KESİT ETKİN KESİT RİJİTLİK ÇARPANI DİKKATE ALINMIŞTIR",
                                         " IN ANALYZES, CRACKED CROSS-EFFECTIVE CIRCULAR RIGIDITY HAS BEEN RECOMMENDED")) +
                  " TBDY2018 4.5.8",
              x, Engine.LineY, 7, 0);
    // Takes back 1 of the 4 added above the note.
    Engine.LineY -= 1;
}

void PrintRetrofitNote() {
    double x = Engine.LineX;
    PrintLine(Converted(common::LangText("GUCLENDIRME YAPISINDA, SADECE YENI (E1) ELEMANLARIN BETONARME SONUCLARI VERILMEKTEDIR",
                                         "ONLY NEW (E1) MEMBER GIVEN DESIGN RESULT AT RETROFITTING PROJECT                     ")),
              x, Engine.LineY, 8, 0);
    Engine.LineY += 3;
}

}  // namespace dralip::column_wall
