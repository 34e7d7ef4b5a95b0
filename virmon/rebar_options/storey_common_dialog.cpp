/*
 * Keeps the state behind the storey grouping dialog and carries out its arrange and cancel steps.
 * OpenStoreyCommonDialog builds the state, the small functions derive captions, choices and
 * positions, and ArrangeFromStoreyDialog stores the groups and starts the pass. Current is what
 * the dialog edits and Saved is what the last read or arrange left, so their difference tells
 * which storeys need their marks cleared. Storeys and records count from 1. The project model, the
 * record files and SimilarStoreys are shared with the rest of the program.
 */
#include "virmon/rebar_options/storey_common_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/storey_group_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_options/similar_storeys.h"

namespace virmon {

namespace {

using model::Model;

std::string GroupFilePath() { return model::Paths.ProjectBasePath + ".GRP"; }

// A negative count gives 0 and one above 99 gives 99, so storey loops stay inside the range
// StoreyRowCaption looks up.
int StoreyCount() { return std::clamp<int>(Model.StoreyCount, 0, 99); }

// Sets both fields of one record to 0, the record read and written back at once.
template <typename R>
void ClearMarks(int file, std::int32_t record, model::I16 source, model::I16 marks) {
    // Only whole records already in the file qualify: a length of 1000 with a size of 400 gives 2,
    // so record 3 is skipped and the file does not grow.
    if (!rt::Files.IsOpen(file) || record < 1 || record > rt::LOF(file) / static_cast<long long>(R::Size)) return;
    R r;
    rt::Get(file, record, r);
    r.Set(source, std::int16_t{0});
    r.Set(marks, std::int16_t{0});
    rt::Put(file, record, r);
}

}  // namespace

StoreyCommonDialogState OpenStoreyCommonDialog(const StoreyCommonDialogState& before) {
    // A 0 for storey 1 stands for a detection that has not run yet.
    if (SimilarStoreys.SimilarStoreyTable[1] == 0) DetectSimilarStoreys();
    const int n = StoreyCount();
    StoreyCommonDialogState s;
    s.Current.assign(static_cast<std::size_t>(n) + 1, 0);
    s.Saved.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) s.Current[static_cast<std::size_t>(k)] = k;
    model::StoreyGroupState file;
    file.Groups.assign(static_cast<std::size_t>(n) + 1, 0);
    // Earlier groups are laid in before the read, so a file with fewer lines than storeys leaves
    // them in place for the rest. They count only if the read succeeds; otherwise each storey
    // stays its own group and Saved stays 0.
    for (int k = 1; k <= n && static_cast<std::size_t>(k) < before.Current.size(); ++k)
        file.Groups[static_cast<std::size_t>(k)] = before.Current[static_cast<std::size_t>(k)];
    if (model::ReadStoreyGroupFile(GroupFilePath(), file)) {
        s.FileRead = true;
        s.Settings = file.Settings;
        for (int k = 1; k <= n; ++k) s.Current[static_cast<std::size_t>(k)] = s.Saved[static_cast<std::size_t>(k)] = file.Groups[static_cast<std::size_t>(k)];
    } else {
        // The boxes' defaults: every kind, the backup and copy rule 1.
        s.Settings = {0, 1, 1, 1, 1, 1, 0, 0};
    }
    return s;
}

std::string StoreyRowCaption(int storey) {
    std::string t = std::to_string(storey);
    // Storey 5 with table value 3 reads "5  => 3"; a 0 or the storey's own number leaves the plain
    // number.
    const std::int32_t similar = storey >= 1 && storey <= 99 ? SimilarStoreys.SimilarStoreyTable[storey] : 0;
    if (similar != 0 && similar != storey) t += "  => " + std::to_string(similar);
    return t;
}

std::vector<std::string> StoreyGroupChoices(const StoreyCommonDialogState& state, int storey) {
    // With group 2 at storey 3, storey 4 may choose 2 or 4. A storey outside the state gets an
    // empty list.
    if (storey <= 1 || static_cast<std::size_t>(storey) >= state.Current.size()) return {};
    return {std::to_string(state.Current[static_cast<std::size_t>(storey - 1)]), std::to_string(storey)};
}

double PickListTop(double listViewTop, double listViewHeight, double rowTop, int entries, bool placedAgain) {
    const double height = 240.0 * entries + 60;
    // With list view top 1000, height 5000 and 2 entries, a row at 600 gives 1000 + 600 - 480 +
    // 270 = 1390, which lies within 1300 to 5460. A row at 400 gives 1190 and, when placed again,
    // -1000.
    const double top = listViewTop + rowTop - 240.0 * entries + 270;
    if (!placedAgain) return top;
    const bool visible = top >= listViewTop + 300 && top <= listViewTop + listViewHeight - height && rowTop >= 0 &&
                         rowTop <= listViewTop + listViewHeight;
    return visible ? top : -1000;
}

bool StoreyArrangeOffered(const StoreyCommonDialogState& state, bool slabs, bool beams, bool columnsAndPanels) {
    if (!slabs && !beams && !columnsAndPanels) return false;
    for (std::size_t k = 1; k < state.Current.size(); ++k)
        if (state.Current[k] != static_cast<int>(k)) return true;
    return false;
}

void ClearStoreyCommonMarks(int storey, const std::array<int, 8>& settings) {
    using D = model::SlabDesignRecord;
    using K = model::BeamRebarRecord;
    using VR = model::VerticalRebarRecord;
    // The table index is also the record number, so a match leads straight to its record. The slab
    // walk ends at the first entry numbered 0, while beams and columns go by their totals.
    if (settings[1] > 0)
        for (std::int32_t i = 1; i <= 15001 && Model.FloorTable[i].Number != 0; ++i)
            if (model::MemberStorey(Model.FloorTable[i].Number, Model.SlabDivisor) == storey)
                ClearMarks<D>(model::SlabDesignFileNo, i, D::CommonSourceMember, D::CommonChangeMarks);
    if (settings[2] > 0)
        for (std::int32_t i = 1; i <= std::min<std::int32_t>(Model.BeamTotal, 30001); ++i)
            if (model::MemberStorey(Model.BeamTable[i].Number, Model.BeamDivisor) == storey)
                ClearMarks<K>(model::BeamRebarFileNo, i, K::CommonSourceMember, K::CommonChangeMarks);
    if (settings[3] > 0) {
        for (std::int32_t i = 1; i <= std::min<std::int32_t>(Model.ColumnTotal, 15001); ++i)
            if (model::MemberStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor) == storey)
                ClearMarks<VR>(model::VerticalRebarFileNo, i, VR::CommonSourceMember, VR::CommonChangeMarks);
        if (rt::Files.IsOpen(model::PanelFileNo))
            for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
                // A panel takes its storey from the linked beam, while p addresses both panel
                // files. A link outside 1 to 30001 is passed over before it can index the beam
                // table.
                model::VerticalMemberRecord m;
                rt::Get(model::PanelFileNo, p, m);
                const std::int32_t beam = m.Get(model::VerticalMemberRecord::PanelLink);
                if (beam < 1 || beam > 30001) continue;
                if (model::MemberStorey(Model.BeamTable[beam].Number, Model.BeamDivisor) == storey)
                    ClearMarks<VR>(model::PanelRebarFileNo, p, VR::CommonSourceMember, VR::CommonChangeMarks);
            }
    }
}

bool ArrangeFromStoreyDialog(StoreyCommonDialogState& state, StoreyCommonCounts& counts) {
    model::StoreyGroupState file;
    file.Settings = state.Settings;
    file.Groups = state.Current;
    try {
        model::WriteStoreyGroupFile(GroupFilePath(), file);
    } catch (const rt::VbError& e) {
        gui::MsgBox(common::LangText("Kat gruplari yazilamadi: ", "The storey groups could not be written: ") + e.description,
                    gui::vbCritical);
        return false;
    }
    // Marks are cleared before the pass, because a storey that left its group may not be visited
    // again and would keep its old source. Saved 2 with Current 4 clears the storey; Saved 0, with
    // no earlier arrange, does not.
    for (std::size_t k = 1; k < state.Current.size(); ++k)
        if (state.Current[k] != state.Saved[k] && state.Saved[k] > 0)
            ClearStoreyCommonMarks(static_cast<int>(k), state.Settings);
    StoreyCommonInputs in;
    in.Groups = state.Current;
    in.Slabs = state.Settings[1] > 0;
    in.Beams = state.Settings[2] > 0;
    in.ColumnsAndPanels = state.Settings[3] > 0;
    in.Backup = state.Settings[4] > 0;
    in.CopyRule = state.Settings[5] == 1 ? 1 : 0;
    counts = ArrangeStoreyCommonRebar(in);
    // The next arrange then compares with these groups and does not clear the same storeys again.
    state.Saved = state.Current;
    state.FileRead = true;
    return true;
}

void CancelStoreyGroups() {
    const std::string path = GroupFilePath();
    if (rt::FileExists(path)) rt::Kill(path);
}

std::string StoreyCommonNotes() {
    using common::LangText;
    std::string t;
    for (const std::string& line :
         {LangText("Notlar:", "Notes: "),
          LangText("Plak, kiriş, kolon ve panellerin benzer katlara göre donatı düzenlemesi yapılacaktır.",
                   "The rebar of slabs, beams, columns and panels will be changed according to similar stories"),
          LangText("Sadece benzer olanların donatıları düzenlenir.", "Only similar members rebar will be changed."),
          LangText("Benzer donatıların yetersizlik durumunda, yeterli olan donatılar tercih edilir.",
                   "If the members rebar is insufficient, similar members rebar will be selected"),
          LangText("Yüksek süneklilik kontrolu, yeniden yapılacaktır.", "Highly ductility checks will be calculated again."),
          LangText("Yeniden donatı düzenlemesi yapıldığında, benzer donatılar değişecektir.",
                   "If the structure is re-designed, similar rebar will be changed."),
          LangText("=> Katın plan ve boyutsal benzer katı", "Plan and dimensionally similar floor of the floor"),
          std::string(), std::string(), std::string()})
        t += line + "\n";
    return t;
}

}  // namespace virmon
