#pragma once
// The result file set: the files the analysis program leaves beside the
// project (base path + extension), opened once at start-up on their fixed file
// numbers and kept open for the whole run. Every view and design run then reads
// and writes records by file number and record number.
//
// The opening is a sequence of steps that the start-up calls at its own points,
// always in the order below; each step derives the counts and flags of its
// files into `ResultFiles`. `OpenResultFileSet` runs them all in order (the
// start-up's points in between are the caller's business).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace model {

// Fixed file numbers.
enum ResultFileNumber : int {
    SlabResultFileNo = 1,          // ".FLO"  200
    BeamFileNo = 2,                // ".BEA"  900
    ColumnFileNo = 3,              // ".COL"  900
    ErrorLogFileNo = 4,            // ".ERR"  text, appending
    BmcFileNo = 5,                 // ".BMC"  70
    LoadFileNo = 8,                // ".LOA"  32
    SlabDesignFileNo = 11,         // ".DMX"  250
    BeamRebarFileNo = 12,          // ".KMX"  300
    VerticalRebarFileNo = 13,      // ".SMX"  300
    PmxFileNo = 14,                // ".PMX"  35
    PanelFileNo = 15,              // ".SWL"  900
    PanelRebarFileNo = 16,         // ".SWX"  300
    BucklingFileNo = 18,           // ".PDE"  150
    WallCriticalHeightFileNo = 19, // ".HCR"  16
    FoundationFileNo = 20,         // ".THE"  700
    FoundationDesignFileNo = 21,   // ".TMX"  250
    SoilFileNo = 22,               // ".ZEM"  92 (4 for the trailer)
    RaftFileNo = 23,               // ".RHE"  150
    RaftDesignFileNo = 24,         // ".RMX"  170
    ColumnCapacityFileNo = 25,     // ".CAP"  244
    PileFileNo = 26,               // ".PILE" 130
    ScratchFileNo = 29,            // ".GER" and short-lived files
    ExistingRebarFileNo = 30,      // ".MED"  18
    CapacityColumnFileNo = 31,     // ".GKO"  87
    CapacityBeamFileNo = 32,       // ".GKI"  97
    CapacityWallFileNo = 33,       // ".GKW"  58
    Panel2FileNo = 35,             // ".SW2"  900
    Foundation2FileNo = 36,        // ".TH2"  700
    Mc1FileNo = 38,                // ".1MC"  120
    WallMemberFileNo = 60,         // ".Wmem" 150
    WallDirectionFileNo = 61,      // ".Wdrc" 8
    FeaBackupFileNo = 77,          // ".3dBackup" 4
};

// What the opening of ".BEA" and ".COL" found: a length that is not a whole
// number of 900-byte records ends the program (the caller ends it).
enum class ResultLengthStatus { Ok, BeamLengthWrong, ColumnLengthWrong };

// Values copied from a floor's ".FLO" record at start-up.
struct FloorResultCopy {
    int32_t EdgeSupportMember[4] = {0, 0, 0, 0};  // X1, X2, Y1, Y2; 0 free edge
    int16_t EdgeNeighbourSlab[4] = {0, 0, 0, 0};
    uint8_t FloorByte = 0;
};

// Inputs of the opening that belong to the start-up.
struct ResultFileContext {
    std::string BasePath;        // the project base path
    int StartMode = 0;
    int SeismicStoreyCount = 0;  // from the seismic results (wall direction file)
};

struct ResultFileState {
    float FeaResultsFlag = 0;
    bool FeaBackupRead = false;     // ".3dBackup" was read

    int32_t LoadRecordCount = 0;
    std::vector<int32_t> LoadRefTable;  // entries 1..LoadRecordCount + 100 (index 0 unused)
    uint32_t OpenCount = 0;             // raised at every opening of the result file set
    int32_t FoundationRecordCount = 0;
    int32_t PanelRecordCount = 0;
    int32_t PileRecordCount = 0;
    int32_t WallMemberRecordCount = 0;
    int32_t RaftRecordCount = 0;
    int16_t BmcPresent = 0;
    int16_t HcrPresent = 0;
    int16_t BucklingPresent = 0;
    int32_t Mc1Present = 0;
    int32_t RaftFeaResults = 0;

    int32_t StrongColumnFailed = 0;
    int32_t DesignFlagsWord = 0;
    double PackedFactorA = 0;       // the packed pair of ".SMX" record 2
    double PackedFactorB = 0;
    // ".SMX" record 3: the existing reinforcement has been written into the
    // reinforcement records (read in a retrofit or a performance assessment).
    int32_t ThirdBuildingValue = 0;
    int32_t ExistingRebarMode = 0;

    // ".ZEM" trailer: two raft quantity values, then table entries 1..15.
    rt::Table<float, 1, 17> RaftQuantityTable;
    rt::Table<FloorResultCopy, 1, 15001> FloorResults;

    // ".Wdrc": three tables [storey 0..1111][direction 1..4] and the share
    // table [storey][column 1..12].
    rt::Table<rt::Table<double, 1, 4>, 0, 1111> WallDirectionTable1;
    rt::Table<rt::Table<double, 1, 4>, 0, 1111> WallDirectionTable2;
    rt::Table<rt::Table<double, 1, 4>, 0, 1111> WallDirectionTable3;
    rt::Table<rt::Table<double, 1, 12>, 0, 1111> WallShareTable;

    // What the main window shows because of the files found.
    bool RaftMenuEntryWanted = false;   // "Foundation beams FEA analysis result", command 14
    bool PlasticHingeCommands = false;  // Command(73), Command(74)
    bool BucklingCommand = false;       // Command(79)
    bool WallSeismicCommand = false;    // Command(82)
    bool CapacityFilesReopened = false;
    // 1: ".GKO", ".GKI" and ".GKW" were all found and opened at start-up
    // (the sheets show the member performance by it); capacity files written
    // later in the session leave it as it is.
    uint8_t CapacityFilesFlag = 0;
    int32_t StartModeBits = 0;          // bit value 8 gained from the raft record (added to StartMode)
};

extern ResultFileState ResultFiles;

// Full path of a file of the set: base path + extension.
std::string ResultPath(const std::string& basePath, const char* extension);
// Whether the open project's file of that extension exists.
bool ProjectFileExists(const char* extension);

// The steps, in opening order.
void ReadFeaBackupMarker(const std::string& basePath);                     // ".3dBackup"
void OpenSlabAndLoadFiles(const std::string& basePath);                    // ".FLO", ".LOA"
ResultLengthStatus OpenBeamAndColumnFiles(const std::string& basePath);    // ".BEA", ".COL"
void MoveStoreyMassFile(const std::string& basePath);                      // ".MAS" -> ".MASS"
void ReadStrongColumnAndFloorValues();                                     // last ".COL", ".FLO"
void OpenErrorLogAndBmc(const std::string& basePath);                      // ".ERR", ".BMC"
void OpenDesignFiles(const std::string& basePath);                         // ".DMX" .. ".PMX"
void OpenFoundationFiles(const std::string& basePath);                     // ".THE", ".TMX"
void OpenSoilFile(const std::string& basePath);                            // ".ZEM"
void OpenRaftFiles(const std::string& basePath, int& startMode);           // ".RHE", ".RMX"
void OpenSecondFoundationFile(const std::string& basePath);                // ".TH2"
void OpenPanelFiles(const std::string& basePath);                          // ".SWL", ".SWX", ".SW2"
void OpenWallCriticalHeightFile(const std::string& basePath);              // ".HCR"
// ".MED". Which projects put the surveyed bars in the designed bars' place:
// the viewer's existing buildings (the mode follows their existing-building
// option, and a new building's outside performance analysis turns it off),
// the printing program's every project whose survey is there.
enum class ExistingRebarModeRule { ExistingBuildings, EverySurvey };
void OpenExistingRebarMedFile(const std::string& basePath,
                              ExistingRebarModeRule rule = ExistingRebarModeRule::ExistingBuildings);
// 1 when the existing bars of the project's survey take the designed bars'
// place (the existing-reinforcement mode), else 0.
int32_t ExistingRebarSurveyInForce();
void OpenColumnCapacityFile(const std::string& basePath);                  // ".CAP"
void OpenBucklingFile(const std::string& basePath);                        // ".PDE"
void OpenPileFile(const std::string& basePath);                            // ".PILE"
void OpenMc1File(const std::string& basePath);                             // ".1MC"
void OpenWallMemberFiles(const std::string& basePath, int seismicStoreyCount);  // ".Wmem", ".Wdrc"
void ReadInsufficientMemberMark(const std::string& basePath, int startMode);    // ".GER" -> SaveState
// ".GKO", ".GKI", ".GKW"; the printing program keeps ".GKW" on a number of
// its own (its output file is number 33).
void ReopenCapacityFiles(const std::string& basePath, int wallFileNumber = CapacityWallFileNo);
void ReopenColumnCapacityFile(const std::string& basePath);                // ".CAP" again

// All steps of the start-up in order (F1 to F20; the capacity files are opened
// by the performance step of the start-up). Returns the length status of
// ".BEA"/".COL"; on a wrong length nothing after that step is opened.
ResultLengthStatus OpenResultFileSet(ResultFileContext& context);

// Closes every file of the set (every open file number).
void CloseResultFileSet();

// The design flags of ".SMX" record 1 (building_word.h): read from the file
// when it is open, else the copy in memory; 0 where the word holds an
// assessment value. Written back in its whole record and kept in
// ResultFiles.DesignFlagsWord, but never over an assessment value.
int32_t ReadProjectFlags();
void WriteProjectFlags(int32_t flags);

}  // namespace model
