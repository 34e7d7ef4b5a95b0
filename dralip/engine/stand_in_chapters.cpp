/*
 * Answers a request for a chapter by recording it in two lists that last as long as the process.
 * One holds each chapter once, restarts with every job and supplies the closing message. The other
 * keeps repeated calls by name and outlasts a job until it is cleared separately.
 */
#include "dralip/engine/stand_in_chapters.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_registry.h"
#include "platform/rt/codepage.h"

namespace dralip {

std::function<void(const std::string& text)> LeftOutNotice;

namespace {

std::vector<common::StandIn>& LeftOut() {
    static std::vector<common::StandIn> leftOut;
    return leftOut;
}

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

void ReachStandInChapter(common::StandIn chapter, double argument) {
    // The cast drops the fraction, so 2.9 is noted as 2; the argument must fit 32 bits.
    common::NoteStandIn(chapter, static_cast<std::int32_t>(argument));
    Calls().emplace_back(common::StandInRowOf(chapter).Name);
    std::vector<common::StandIn>& l = LeftOut();
    if (std::find(l.begin(), l.end(), chapter) == l.end()) l.push_back(chapter);
}

void RegisterStandInChapter(common::StandIn chapter) {
    RegisterChapter(common::StandInRowOf(chapter).Name, [chapter](double argument) { ReachStandInChapter(chapter, argument); });
}

void RegisterStandInChapters() {
    const std::span<const common::StandInRow> rows = common::StandInRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A name already registered keeps its handler, so the real chapters must register before
        // this loop runs.
        if (rows[i].Program != common::StandInProgram::Chapter || ChapterRegistered(rows[i].Name)) continue;
        // The row index becomes the enum value, so the rows must stand in enum order.
        RegisterStandInChapter(static_cast<common::StandIn>(i));
    }
}

bool StandInChapterCalled(std::string_view name) {
    return std::find(Calls().begin(), Calls().end(), name) != Calls().end();
}

void ClearStandInChapterCalls() { Calls().clear(); }

void BeginChapterJob() { LeftOut().clear(); }

std::string LeftOutChaptersText() {
    if (LeftOut().empty()) return {};
    std::string names;
    for (common::StandIn c : LeftOut()) {
        const common::StandInRow& r = common::StandInRowOf(c);
        if (!names.empty()) names += ", ";
        names += common::LangText(r.FeatureTurkish, r.FeatureEnglish);
    }
    return common::LangText("Basılmayan bölümler (henüz hazır değil): ", "Chapters left out (not available yet): ") + names;
}

void TellLeftOutChapters() {
    const std::string text = LeftOutChaptersText();
    if (text.empty()) return;
    // The handler receives the text unconverted; only standard error gets it through ToUnicode.
    if (LeftOutNotice) LeftOutNotice(text);
    else std::cerr << "dralip: " << rt::ToUnicode(text) << '\n';
}

}  // namespace dralip
