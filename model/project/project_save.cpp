#include "model/project/project_save.h"

#include <string>
#include <vector>

#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_text_io.h"
#include "model/project/startup_log.h"
#include "model/settings/options_write.h"
#include "model/results/records.h"
#include "model/libraries/libraries.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"

namespace model {

ProjectSaveState SaveState;
SaveProjectHooks SaveHooks;

namespace {

// A change found in the result records counts as a derived change unless the
// project was already changed by editing.
void MarkDerivedChange() {
    if (SaveState.ProjectModified == 0) SaveState.ProjectModified = 2;
}

// The performance codes of records 1..count of a vertical-rebar file, read
// once; none when the file is damaged: shorter than the records it must
// hold, or holding a code that cannot be a wrap (layers without a product,
// a product without layers, a units part above 99, or a product the loaded
// ZUR library does not have). Such a file is logged and nothing of it
// reaches the project text.
std::vector<float> WholeFileCodes(int fileNo, int32_t count, const char* what) {
    std::vector<float> codes;
    if (count <= 0) return codes;
    bool whole = rt::LOF(fileNo) >= static_cast<long long>(count) * VerticalRebarRecordLength;
    VerticalRebarRecord rebar;
    const int products = BarLibraries.ZurCount;
    for (int32_t i = 1; whole && i <= count; ++i) {
        rt::Get(fileNo, i, rebar);
        const int hundreds = rebar.Get(VerticalRebarRecord::ZurLayers), units = rebar.Get(VerticalRebarRecord::ZurProduct);
        if (units > 99 || (hundreds == 0) != (units == 0) || (products > 0 && units > products)) whole = false;
        codes.push_back(static_cast<float>(rebar.PerformanceCode()));
    }
    if (whole) return codes;
    LogProjectError(std::string("DAMAGED ") + what + ", ITS PERFORMANCE CODES ARE NOT SAVED: " + Paths.ProjectPath);
    return {};
}

void TakePerformanceCodes() {
    const std::vector<float> columnCodes = WholeFileCodes(VerticalRebarFileNo, Model.ColumnTotal, ".SMX");
    for (int32_t i = 1; i <= static_cast<int32_t>(columnCodes.size()); ++i) {
        const float code = columnCodes[static_cast<std::size_t>(i - 1)];
        if (code != Model.ColumnTable[i].PerformanceCode) {
            MarkDerivedChange();
            Model.ColumnTable[i].PerformanceCode = code;
            if (i > Model.ColumnCount) Model.PolygonColumnTable[i - Model.ColumnCount].PerformanceCode = code;
        }
    }
    for (int32_t i = 1; i <= Model.BeamTotal; ++i)
        if (Model.BeamTable[i].PerformanceCode > 100 && Model.BeamTable[i].V15 == 0) MarkDerivedChange();
    VerticalMemberRecord panel;
    const std::vector<float> panelCodes = WholeFileCodes(PanelRebarFileNo, ResultFiles.PanelRecordCount, ".SWX");
    for (int32_t i = 1; i <= static_cast<int32_t>(panelCodes.size()); ++i) {
        rt::Get(PanelFileNo, i, panel);
        const int b = panel.Get(VerticalMemberRecord::PanelLink);
        if (b < 1 || b > Model.BeamTotal) continue;  // a panel without a beam of the model
        const float code = panelCodes[static_cast<std::size_t>(i - 1)];
        if (code != Model.BeamTable[b].PerformanceCode) {
            MarkDerivedChange();
            Model.BeamTable[b].PerformanceCode = code;
        }
    }
}

// Looks a list entry up; false when its member is not found. An entry of
// another kind keeps its kind and takes the index of the entry written
// before it (`index` holds that index on the call).
bool FindMember(int32_t code, int& kind, int& index) {
    const int32_t k = static_cast<int32_t>(rt::Int(code / 1000000.0));
    const int32_t d = code - 1000000 * k;
    switch (k) {
        case 0: {
            const int32_t a = static_cast<int32_t>(rt::Int(code / 1000.0));
            FoundationRecord f;
            for (int32_t r = 1; r <= ResultFiles.FoundationRecordCount; ++r) {
                rt::Get(FoundationFileNo, r, f);
                if (f.Get(FoundationRecord::FoundationKind) == a &&
                    f.Get(FoundationRecord::FoundationNumber) == code - 1000 * a) {
                    kind = a + 6;
                    index = f.Get(FoundationRecord::FoundationNumber);
                    return true;
                }
            }
            return false;
        }
        case 1:
            for (int32_t i = 1; i <= Model.FloorCount; ++i)
                if (Model.FloorTable[i].Number == d) {
                    kind = 1;
                    index = i;
                    return true;
                }
            return false;
        case 2:
        case 4:
            for (int32_t i = 1; i <= Model.BeamTotal; ++i)
                if (Model.BeamTable[i].Number == d) {
                    kind = 2;
                    index = i;
                    return true;
                }
            return false;
        case 3:
            for (int32_t i = 1; i <= Model.ColumnTotal; ++i)
                if (Model.ColumnTable[i].Number == d) {
                    if (i > Model.ColumnCount) {
                        kind = 4;
                        index = i - Model.ColumnCount;
                    } else {
                        kind = 3;
                        index = i;
                    }
                    return true;
                }
            return false;
        case 5:
            for (int32_t i = 1; i <= rt::Table<SlabBeamEntry, 1, 20002>::Upper; ++i) {
                if (Model.SlabBeamTable[i].Number == 0) return false;
                if (Model.SlabBeamTable[i].Number == d) {
                    kind = 5;
                    index = i;
                    return true;
                }
            }
            return false;
        default:
            kind = k;
            return true;
    }
}

}  // namespace

std::string BackupPath(const std::string& projectPath) {
    return rt::Left(projectPath, static_cast<long>(projectPath.size()) - 4) + ".BAK";
}

void WriteInsufficientMemberFile() {
    rt::Close(ScratchFileNo);
    const std::string path = Paths.ProjectBasePath + ".GER";
    if (SaveState.DuctilityRecheckFlag == 0 && SaveState.InsufficientMemberCount == 0) {
        if (rt::FileExists(path)) rt::Kill(path);
        return;
    }
    // The list is written beside the old one and renamed over it, so a failed
    // write leaves the old list whole.
    rt::ReplaceFileWith(path, ScratchFileNo, [&](const std::string& fresh) {
        rt::Open(ScratchFileNo, fresh, rt::OpenMode::Random, 4);
        // Record i holds entry i; an entry whose member is not found leaves
        // its record unwritten (zeros in the fresh file).
        const int32_t n = SaveState.InsufficientMemberCount;
        int lastIndex = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const InsufficientMember& e = SaveState.InsufficientMemberList[i];
            int kind = 0, index = lastIndex;
            if (!FindMember(e.Code, kind, index)) continue;
            lastIndex = index;
            int mark = e.Mark;
            if (mark & 256) mark -= 256;
            InsufficientMemberRecord r;
            r.Set(InsufficientMemberRecord::Kind, kind);
            r.Set(InsufficientMemberRecord::Index, index);
            r.Set(InsufficientMemberRecord::Mark, mark);
            rt::Put(ScratchFileNo, i, r);
        }
        InsufficientMemberRecord end;
        end.Set(InsufficientMemberRecord::Mark, SaveState.DuctilityRecheckFlag);
        rt::Put(ScratchFileNo, static_cast<long long>(n) + 1, end);
    });
}

SaveOutcome SaveProject() {
    TakePerformanceCodes();
    WriteInsufficientMemberFile();
    SaveOutcome outcome = SaveOutcome::NothingChanged;
    if (SaveState.ProjectModified > 0) {
        const bool partial = !Model.ProjectTextComplete;
        if (partial && Model.ProjectTextStopSection <= project_text::HeaderSection) {
            // The reading stopped in the header: nothing of the model can be
            // written without losing the file, which stays as it was.
            outcome = SaveOutcome::NotWrittenPartial;
            LogProjectError("PROJECT NOT SAVED, ITS TEXT WAS READ ONLY IN PART: " + Paths.ProjectPath);
            rt::CloseAll();
        } else {
            if (partial)
                LogProjectError("PROJECT TEXT READ ONLY UP TO SECTION " +
                                std::to_string(Model.ProjectTextStopSection) +
                                ", THE REST KEPT AS IT WAS: " + Paths.ProjectPath);
            rt::CloseAll();
            const std::string& path = Paths.ProjectPath;
            // The backup is copied beside the old one and renamed over it, so
            // a failed copy leaves the old backup whole.
            rt::ReplaceFileWith(BackupPath(path), ScratchFileNo,
                                [&](const std::string& fresh) { rt::FileCopy(path, fresh); });
            rt::FileTimes times;
            const bool keepTimes = SaveState.ProjectModified == 2 && rt::GetFileTimes(path, times);
            WriteProjectText(path);
            if (keepTimes) rt::SetFileTimes(path, times);
            SaveState.ProjectModified = 0;
            outcome = partial ? SaveOutcome::WrittenKeepingUnread : SaveOutcome::Written;
        }
    }
    if (OptionsWrite.OptionsChanged == 1) WriteOptionsFile();
    if (SaveHooks.ReleaseWindowState) SaveHooks.ReleaseWindowState();
    rt::CloseAll();
    return outcome;
}

}  // namespace model
