/*
 * Opens a project's analysis results on fixed file numbers and fills the shared ResultFiles with
 * the counts, flags and tables read on the way. OpenResultFileSet drives the steps, and later ones
 * lean on earlier ones: the foundation count needs .THE open, and the raft mark can change the
 * start mode that the .GER step tests. Where a file is optional its existence is tested first,
 * because a random open creates what is missing. ReadProjectFlags and WriteProjectFlags work on
 * the first .SMX record, falling back to the copy in memory while that file is closed.
 */
#include "model/results/result_files.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "model/project/working_folder.h"
#include "model/results/building_word.h"
#include "model/results/ductility.h"
#include "model/results/existing_rebar_file.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/wall_direction_file.h"

namespace model {

ResultFileState ResultFiles;

namespace {

bool Exists(const std::string& basePath, const char* ext) { return rt::FileExists(ResultPath(basePath, ext)); }

// Creates the file when it is missing, so callers test Exists first wherever absence has a
// meaning. The record length is in bytes and holds until the number is closed.
void OpenRandom(int number, const std::string& basePath, const char* ext, int recordLength) {
    rt::Open(number, ResultPath(basePath, ext), rt::OpenMode::Random, recordLength);
}

// Whole records of an open random file, rounded down.
int32_t WholeRecords(int number, int recordLength) {
    return static_cast<int32_t>(rt::LOF(number) / recordLength);
}

}  // namespace

// The extension brings its own dot; nothing is put between the two parts.
std::string ResultPath(const std::string& basePath, const char* extension) { return basePath + extension; }

bool ProjectFileExists(const char* extension) { return rt::FileExists(ResultPath(Paths.ProjectBasePath, extension)); }

void ReadFeaBackupMarker(const std::string& basePath) {
    // Both fields are reset first, so a project without the marker does not keep the values of the
    // one before.
    ResultFiles.FeaResultsFlag = 0;
    ResultFiles.FeaBackupRead = false;
    if (Exists(basePath, ".3dBackup") && FiniteElementAnalysis(Model) == 1) {
        OpenRandom(FeaBackupFileNo, basePath, ".3dBackup", 4);
        SingleRecord r;
        // With 4-byte records, record 50 is the four bytes at offset 196.
        rt::Get(FeaBackupFileNo, 50, r);
        ResultFiles.FeaResultsFlag = r.Get(SingleRecord::Value);
        rt::Close(FeaBackupFileNo);
        ResultFiles.FeaBackupRead = true;
    }
}

void OpenSlabAndLoadFiles(const std::string& basePath) {
    OpenRandom(SlabResultFileNo, basePath, ".FLO", 200);
    OpenRandom(LoadFileNo, basePath, ".LOA", 32);
    ResultFiles.LoadRecordCount = WholeRecords(LoadFileNo, 32);
    // Index 0 is unused and 100 zero entries follow the records read. A .LOA of 100 bytes has 100
    // / 32 = 3 whole records, so the table gets 104 elements, indices 0 to 103.
    ResultFiles.LoadRefTable.assign(static_cast<std::size_t>(ResultFiles.LoadRecordCount) + 101, 0);
    // Every record is read in order: the file is read once.
    const rt::HeldReads held({LoadFileNo});
    MemberLoadRecord r;
    for (int32_t i = 1; i <= ResultFiles.LoadRecordCount; ++i) {
        rt::Get(LoadFileNo, i, r);
        ResultFiles.LoadRefTable[static_cast<std::size_t>(i)] = r.Get(MemberLoadRecord::LoadRef);
    }
}

ResultLengthStatus OpenBeamAndColumnFiles(const std::string& basePath) {
    OpenRandom(BeamFileNo, basePath, ".BEA", BeamRecordLength);
    OpenRandom(ColumnFileNo, basePath, ".COL", VerticalMemberRecordLength);
    // An empty file passes, since 0 leaves no remainder; 1800 bytes pass as two records and 1801
    // fail. The beam file is tested first, so its status is the one returned when both lengths are
    // wrong. Both files stay open on either failure.
    if (rt::LOF(BeamFileNo) % BeamRecordLength != 0) return ResultLengthStatus::BeamLengthWrong;
    if (rt::LOF(ColumnFileNo) % VerticalMemberRecordLength != 0) return ResultLengthStatus::ColumnLengthWrong;
    return ResultLengthStatus::Ok;
}

void MoveStoreyMassFile(const std::string& basePath) {
    if (!Exists(basePath, ".MAS")) return;
    // The copy comes before the delete, so .MAS is removed only once the copy call has returned. A
    // later opening finds no .MAS and leaves .MASS alone.
    rt::FileCopy(ResultPath(basePath, ".MAS"), ResultPath(basePath, ".MASS"));
    rt::Kill(ResultPath(basePath, ".MAS"));
}

// Needs .COL and .FLO open and the counts in Model filled, because those counts serve as record
// numbers here.
void ReadStrongColumnAndFloorValues() {
    if (Model.ColumnTotal > 0) {
        VerticalMemberRecord c;
        rt::Get(ColumnFileNo, Model.ColumnTotal, c);
        // Only the last column's record is looked at, and both of its checks must reach 1. Without
        // columns the flag is not touched, which is why OpenResultFileSet clears it beforehand.
        ResultFiles.StrongColumnFailed = (c.Get(VerticalMemberRecord::StrongColumnCheck1) >= 1.0f &&
                                          c.Get(VerticalMemberRecord::StrongColumnCheck2) >= 1.0f)
                                             ? 1
                                             : 0;
    }
    SlabResultRecord s;
    for (int32_t m = 1; m <= Model.FloorCount; ++m) {
        rt::Get(SlabResultFileNo, m, s);
        FloorResultCopy& f = ResultFiles.FloorResults[m];
        for (int k = 0; k < 4; ++k) {
            // The record's accessors count edges from 1, the copy's arrays from 0.
            f.EdgeNeighbourSlab[k] = s.Get(SlabResultRecord::EdgeNeighbourSlab(k + 1));
            f.EdgeSupportMember[k] = s.Get(SlabResultRecord::EdgeSupportMember(k + 1));
        }
        f.FloorByte = rt::CByte(s.Get(SlabResultRecord::FloorByteValue));
    }
}

void OpenErrorLogAndBmc(const std::string& basePath) {
    // Append mode keeps the text already in the log.
    rt::Open(ErrorLogFileNo, ResultPath(basePath, ".ERR"), rt::OpenMode::Append);
    if (Exists(basePath, ".BMC")) {
        ResultFiles.BmcPresent = 1;
        OpenRandom(BmcFileNo, basePath, ".BMC", 70);
    } else {
        ResultFiles.BmcPresent = 0;
    }
}

void OpenDesignFiles(const std::string& basePath) {
    OpenRandom(SlabDesignFileNo, basePath, ".DMX", 250);
    OpenRandom(BeamRebarFileNo, basePath, ".KMX", 300);
    OpenRandom(VerticalRebarFileNo, basePath, ".SMX", VerticalRebarRecordLength);
    OpenRandom(PmxFileNo, basePath, ".PMX", 35);
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    // Kept in memory so that ReadProjectFlags has an answer while .SMX is closed.
    ResultFiles.DesignFlagsWord = r.Get(VerticalRebarRecord::BuildingValue);
    if (Model.ColumnTotal > 2) {
        rt::Get(VerticalRebarFileNo, 2, r);
        const int32_t p = r.Get(VerticalRebarRecord::BuildingValue);
        // One integer holds two values in hundredths. For p = 1250325, whole is 125, so A is 1.25
        // and B is (1250325 - 1250000) / 100 = 3.25. Rounding to the nearest lets B be negative: p
        // = 1249700 also gives whole 125 and A 1.25, but B is -3.
        const double whole = rt::RoundEven(p / 10000.0);
        ResultFiles.PackedFactorA = whole / 100.0;
        ResultFiles.PackedFactorB = (p - 10000.0 * whole) / 100.0;
    }
    if (Model.Nonlinear == 1 || Model.OptionBit1 == 1) {
        rt::Get(VerticalRebarFileNo, 3, r);
        ResultFiles.ThirdBuildingValue = r.Get(VerticalRebarRecord::BuildingValue);
    }
    ApplyStoredDuctilitySelection();
}

void OpenFoundationFiles(const std::string& basePath) {
    OpenRandom(FoundationFileNo, basePath, ".THE", FoundationRecordLength);
    OpenRandom(FoundationDesignFileNo, basePath, ".TMX", 250);
}

void OpenSoilFile(const std::string& basePath) {
    if (Exists(basePath, ".ZEM")) {
        const long long length = rt::FileLen(ResultPath(basePath, ".ZEM"));
        OpenRandom(SoilFileNo, basePath, ".ZEM", 4);
        // The first 4-byte record after the last whole 92-byte record.
        const long long first = (length / 92) * 92 / 4 + 1;
        // Example: 988 bytes are ten 92-byte records (920 bytes) and a 68-byte trailer, so first
        // is 920 / 4 + 1 = 231.
        rt::Seek(SoilFileNo, first);
        for (int k = 1; k <= 17; ++k) {
            float v = 0;
            // Without a record number each Get takes the next record, so in that example the 17
            // values come from records 231 to 247, the end of the file.
            rt::Get(SoilFileNo, v);
            ResultFiles.RaftQuantityTable[k] = v;
        }
        // The same number is opened again below with 92-byte records, so the 4-byte opening has to
        // end first.
        rt::Close(SoilFileNo);
    }
    OpenRandom(SoilFileNo, basePath, ".ZEM", 92);
}

// The presence of .RTE decides whether the raft files are opened. The start mode is changed in
// place, so the caller's later steps see the added bit.
void OpenRaftFiles(const std::string& basePath, int& startMode) {
    ResultFiles.RaftRecordCount = 0;
    ResultFiles.RaftFeaResults = 0;
    if (!Exists(basePath, ".RTE")) return;
    OpenRandom(RaftFileNo, basePath, ".RHE", 150);
    OpenRandom(RaftDesignFileNo, basePath, ".RMX", 170);
    ResultFiles.RaftRecordCount = WholeRecords(RaftFileNo, 150);
    RaftRecord r;
    rt::Get(RaftFileNo, 1, r);
    const float mark = r.Get(RaftRecord::FeaResultMark);
    // A mark of exactly 1 adds bit 8 to the start mode, while the test below takes any positive
    // mark. A mark of 2 therefore gives the menu entry and the results flag without the bit.
    if (mark == 1.0f) {
        startMode = startMode | 8;
        ResultFiles.StartModeBits |= 8;
    }
    if (mark > 0) {
        ResultFiles.RaftMenuEntryWanted = true;
        ResultFiles.RaftFeaResults = 1;
    }
}

void OpenSecondFoundationFile(const std::string& basePath) {
    // Measured on the open .THE, so OpenFoundationFiles has to come first.
    ResultFiles.FoundationRecordCount = WholeRecords(FoundationFileNo, FoundationRecordLength);
    // Cleared here for OpenWallCriticalHeightFile, which only ever sets it to 1; calling that step
    // alone would keep an old value.
    ResultFiles.HcrPresent = 0;
    if (Exists(basePath, ".TH2") && ResultFiles.FoundationRecordCount > 0 && Model.Nonlinear > 0)
        OpenRandom(Foundation2FileNo, basePath, ".TH2", FoundationRecordLength);
}

void OpenPanelFiles(const std::string& basePath) {
    ResultFiles.PanelRecordCount = 0;
    if (!Exists(basePath, ".SWL")) return;
    OpenRandom(PanelFileNo, basePath, ".SWL", VerticalMemberRecordLength);
    OpenRandom(PanelRebarFileNo, basePath, ".SWX", VerticalRebarRecordLength);
    // Stays 0 without .SWL, and then neither panel number has been opened by this step.
    ResultFiles.PanelRecordCount = WholeRecords(PanelFileNo, VerticalMemberRecordLength);
    if (Exists(basePath, ".SW2") && Model.Nonlinear > 0)
        OpenRandom(Panel2FileNo, basePath, ".SW2", VerticalMemberRecordLength);
}

void OpenWallCriticalHeightFile(const std::string& basePath) {
    if (!Exists(basePath, ".HCR")) return;
    OpenRandom(WallCriticalHeightFileNo, basePath, ".HCR", 16);
    ResultFiles.HcrPresent = 1;
}

// Under EverySurvey an existing .MED leaves ExistingRebarMode as the caller set it; a missing one
// clears it under both rules.
void OpenExistingRebarMedFile(const std::string& basePath, ExistingRebarModeRule rule) {
    // A performance assessment takes every member of the building as existing.
    ExistingRebar.EveryMemberExisting = Model.Nonlinear != 0;
    const bool everySurvey = rule == ExistingRebarModeRule::EverySurvey;
    // The viewer puts the surveyed bars in the designed bars' place wherever
    // the survey flag stays on, a performance assessment of a building that
    // is no existing one included.
    ExistingRebar.SurveyFlagSwitches = !everySurvey;
    if (Exists(basePath, ".MED")) {
        OpenRandom(ExistingRebarFileNo, basePath, ".MED", 18);
        LinkExistingRebarFile();
        // The viewer's existing bars take the designed bars' place only in an
        // existing building; the printing program's wherever they were surveyed.
        if (!everySurvey) ResultFiles.ExistingRebarMode = RetrofitProject(Model);
        Model.AnalysisVariantFlag = 1.0;
    } else {
        ResultFiles.ExistingRebarMode = 0;
        Model.AnalysisVariantFlag = 0;
    }
    // Comes after both branches so that it has the last word: a project that is no retrofit but
    // has an outside performance analysis ends with AnalysisVariantFlag 0 even when .MED was found
    // and opened.
    if (RetrofitProject(Model) == 0 && Model.Nonlinear > 0 && OutsidePerformanceAnalysis(Model) == 1) {
        if (!everySurvey) ResultFiles.ExistingRebarMode = 0;
        Model.AnalysisVariantFlag = 0;
    }
}

int32_t ExistingRebarSurveyInForce() { return ResultFiles.ExistingRebarMode != 0 ? 1 : 0; }

void OpenColumnCapacityFile(const std::string& basePath) {
    if (Exists(basePath, ".CAP")) OpenRandom(ColumnCapacityFileNo, basePath, ".CAP", 244);
    // Depends on the model's settings alone, not on whether .CAP was found.
    if (Model.Nonlinear > 0 && Model.OptionFlag2B == 0) ResultFiles.PlasticHingeCommands = true;
}

void OpenBucklingFile(const std::string& basePath) {
    ResultFiles.BucklingPresent = 0;
    if (!Exists(basePath, ".PDE")) return;
    OpenRandom(BucklingFileNo, basePath, ".PDE", 150);
    ResultFiles.BucklingCommand = true;
    ResultFiles.BucklingPresent = 1;
}

void OpenPileFile(const std::string& basePath) {
    // The file counts only when the model has pile entries; otherwise it stays unopened and the
    // record count is 0.
    if (Exists(basePath, ".PILE") && Model.PileEntryCount > 0) {
        OpenRandom(PileFileNo, basePath, ".PILE", 130);
        ResultFiles.PileRecordCount = WholeRecords(PileFileNo, 130);
    } else {
        ResultFiles.PileRecordCount = 0;
    }
}

void OpenMc1File(const std::string& basePath) {
    ResultFiles.Mc1Present = 0;
    if (Exists(basePath, ".1MC") && Model.AnalysisVariant > 0) {
        OpenRandom(Mc1FileNo, basePath, ".1MC", 120);
        ResultFiles.Mc1Present = 1;
    }
}

// The tables are zeroed before the file is looked for, so false means all zeros, not values of an
// earlier project.
bool ReadWallDirectionTables(const std::string& basePath, int seismicStoreyCount) {
    ResultFiles.WallDirectionTable1 = {};
    ResultFiles.WallDirectionTable2 = {};
    ResultFiles.WallDirectionTable3 = {};
    ResultFiles.WallShareTable = {};
    if (!Exists(basePath, ".Wdrc")) return false;
    // Frees the number first, so the tables can be read again whatever was left open on it.
    rt::Close(WallDirectionFileNo);
    OpenRandom(WallDirectionFileNo, basePath, ".Wdrc", 8);
    // 1111 is the last storey index of the tables; a larger count would write past them. S is also
    // the stride between directions in the file.
    const int S = std::clamp(seismicStoreyCount, 0, 1111);
    WallDirectionRecord r;
    for (int d = 1; d <= 4; ++d) {
        for (int s = 1; s <= S; ++s) {
            // Each direction holds S storeys of six values. With S = 5, direction 2 and storey 3
            // start at 6 * (1 * 5 + 2) + 1 = 43 and take records 43 to 48.
            const long long first = 6LL * ((d - 1) * S + (s - 1)) + 1;
            double v[6];
            for (int k = 0; k < 6; ++k) {
                rt::Get(WallDirectionFileNo, first + k, r);
                v[k] = r.Get(WallDirectionRecord::Value);
            }
            ResultFiles.WallDirectionTable1[s][d] = v[0];
            ResultFiles.WallDirectionTable2[s][d] = v[1];
            ResultFiles.WallDirectionTable3[s][d] = v[2];
            // Three share columns per direction: direction 1 fills 1 to 3, direction 4 fills 10 to
            // 12.
            ResultFiles.WallShareTable[s][3 * d - 2] = v[3];
            ResultFiles.WallShareTable[s][3 * d - 1] = v[4];
            ResultFiles.WallShareTable[s][3 * d] = v[5];
        }
    }
    rt::Close(WallDirectionFileNo);
    return true;
}

void OpenWallMemberFiles(const std::string& basePath, int seismicStoreyCount) {
    ResultFiles.WallMemberRecordCount = 0;
    // Either both option bits are 1, which makes their product 1, or the setting is positive.
    const bool wanted = Model.OptionBit2 * Model.OptionBit1 == 1 || Model.Setting8_10 > 0;
    if (!Exists(basePath, ".Wmem") || !wanted) return;
    OpenRandom(WallMemberFileNo, basePath, ".Wmem", 150);
    // The result is not tested: without .Wdrc the tables are zero and the wall command is still
    // offered.
    ReadWallDirectionTables(basePath, seismicStoreyCount);
    ResultFiles.WallSeismicCommand = true;
    ResultFiles.WallMemberRecordCount = rt::CLng(static_cast<double>(rt::LOF(WallMemberFileNo)) / 150.0);
}

void ReadInsufficientMemberMark(const std::string& basePath, int startMode) {
    // The start mode is the one left by OpenRaftFiles, so a raft mark of 1 also skips this step.
    if (startMode != 0 || !Exists(basePath, ".GER")) return;
    OpenRandom(ScratchFileNo, basePath, ".GER", 4);
    const long long n = rt::LOF(ScratchFileNo) / 4;
    if (n > 0) {
        InsufficientMemberRecord r;
        // The mark is taken from the last whole record: 12 bytes give n = 3. An empty file leaves
        // SaveState alone.
        rt::Get(ScratchFileNo, n, r);
        SaveState.DuctilityRecheckFlag = r.Get(InsufficientMemberRecord::Mark);
    }
    rt::Close(ScratchFileNo);
}

void ReopenCapacityFiles(const std::string& basePath, int wallFileNumber) {
    // A project without them has none open, whatever an earlier one had.
    ResultFiles.CapacityFilesReopened = false;
    ResultFiles.CapacityFilesFlag = 0;
    if (!Exists(basePath, ".GKO") || rt::FileLen(ResultPath(basePath, ".GKO")) <= 0) return;
    // Opening makes a missing file: whether the other two were there is asked first.
    const bool found = Exists(basePath, ".GKI") && Exists(basePath, ".GKW");
    // Each number is closed before its opening, so this step can run again with the files already
    // open.
    rt::Close(CapacityColumnFileNo);
    OpenRandom(CapacityColumnFileNo, basePath, ".GKO", 87);
    rt::Close(CapacityBeamFileNo);
    OpenRandom(CapacityBeamFileNo, basePath, ".GKI", 97);
    rt::Close(wallFileNumber);
    OpenRandom(wallFileNumber, basePath, ".GKW", 58);
    ResultFiles.CapacityFilesReopened = true;
    const bool open = rt::Files.IsOpen(CapacityColumnFileNo) && rt::Files.IsOpen(CapacityBeamFileNo) &&
                      rt::Files.IsOpen(wallFileNumber);
    // With .GKW missing at the start, the opening above creates it and all three numbers are open,
    // yet found is false and the flag stays 0, while CapacityFilesReopened is true.
    ResultFiles.CapacityFilesFlag = found && open ? 1 : 0;
}

void ReopenColumnCapacityFile(const std::string& basePath) {
    // Any nonzero Nonlinear leaves the number as OpenColumnCapacityFile left it.
    if (!Exists(basePath, ".CAP") || Model.Nonlinear != 0) return;
    rt::Close(ColumnCapacityFileNo);
    OpenRandom(ColumnCapacityFileNo, basePath, ".CAP", 244);
}

ResultLengthStatus OpenResultFileSet(ResultFileContext& context) {
    const std::string& base = context.BasePath;
    // Raised before the length check, so an opening that stops there is counted too.
    ++ResultFiles.OpenCount;
    ReadFeaBackupMarker(base);
    OpenSlabAndLoadFiles(base);
    const ResultLengthStatus status = OpenBeamAndColumnFiles(base);
    // The first four numbers are still open on this return; closing them is left to the caller.
    if (status != ResultLengthStatus::Ok) return status;
    ResultFiles.StrongColumnFailed = 0;
    MoveStoreyMassFile(base);
    ReadStrongColumnAndFloorValues();
    OpenErrorLogAndBmc(base);
    OpenDesignFiles(base);
    OpenFoundationFiles(base);
    OpenSoilFile(base);
    OpenRaftFiles(base, context.StartMode);
    OpenSecondFoundationFile(base);
    OpenPanelFiles(base);
    OpenWallCriticalHeightFile(base);
    OpenExistingRebarMedFile(base);
    OpenColumnCapacityFile(base);
    OpenBucklingFile(base);
    OpenPileFile(base);
    OpenMc1File(base);
    OpenWallMemberFiles(base, context.SeismicStoreyCount);
    ReadInsufficientMemberMark(base, context.StartMode);
    return ResultLengthStatus::Ok;
}

void CloseResultFileSet() { rt::CloseAll(); }

int32_t ReadProjectFlags() {
    // An open file is read afresh at each call, so its record takes precedence over the copy in
    // memory.
    if (!rt::Files.IsOpen(VerticalRebarFileNo)) return DesignFlagsOf(ResultFiles.DesignFlagsWord);
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    return DesignFlagsOf(r.Get(VerticalRebarRecord::BuildingValue));
}

void WriteProjectFlags(int32_t flags) {
    if (!rt::Files.IsOpen(VerticalRebarFileNo)) {
        if (!IsAssessmentValue(ResultFiles.DesignFlagsWord)) ResultFiles.DesignFlagsWord = flags;
        return;
    }
    VerticalRebarRecord r;
    // The whole record is read first so that the Put changes BuildingValue and keeps the rest of
    // the record.
    rt::Get(VerticalRebarFileNo, 1, r);
    // Returns before the copy in memory is set, so neither the file nor DesignFlagsWord changes.
    if (IsAssessmentValue(r.Get(VerticalRebarRecord::BuildingValue))) return;
    ResultFiles.DesignFlagsWord = flags;
    r.Set(VerticalRebarRecord::BuildingValue, flags);
    rt::Put(VerticalRebarFileNo, 1, r);
}

}  // namespace model
