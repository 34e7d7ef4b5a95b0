#pragma once
// The values that change no printed report and no result file in any demo
// variant, each with what reads it instead: a window or a button of the
// viewer (drawn headless where it can be, and shown to change there:
// window_reach_test.cpp), or another program of the package; or a value
// whose only reader is the options reload (which starts a redesign that is
// given no meaning for it) or a flag the member record preparation sets and
// nothing reads, each shown by a test of its own. A value that nothing reads
// is not one of these: it fails the test, unless it is on the list of known
// faults, kept until it is mended, or on the list of values whose reader no
// demo variant reaches yet.

#include <string>
#include <vector>

namespace reach {

// A value read by a window or a button of the viewer. `commands` draw it
// headless (ZOV_COMMANDS of a viewer run on start argument 64); "" where
// the first screen shows it; "-" where it cannot be drawn headless (an
// input, a file written by a button of a dialog).
struct WindowReader {
    std::string value;
    std::string reader;
    std::string commands;
};

inline const std::vector<WindowReader>& WindowReaders() {
    static const std::vector<WindowReader> list = {

        {"option 3.5", "the mouse wheel over the plan and the sheets: its direction", "-"},
        {"option 16.1", "the DXF export of the 3D view (the picture output window's DXF button): the drawing limits of the file's header", "-"},
        {"option 16.2", "the DXF export of the 3D view (the picture output window's DXF button): the drawing limits of the file's header", "-"},
        {"option 18", "the DXF export of the 3D view: the text style and its font file", "-"},
        {"option 19", "the DXF export of the 3D view: the text style and its font file", "-"},
        {"option 21.4", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.1", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.2", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.3", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.6", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.7", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.8", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 9.8", "the reinforcement options window, through the reader: it is the lower bound of options 29.6 to 29.8, least bar diameters that the window shows", "1"},
        {"option 25.4", "the storey plan of the main window: its background colour", ""},
        {"option 25.5", "the storey plan of the main window: its drawing colour", ""},
        {"option 30.3", "the column shear check sheet (command 31): on a plan narrower than the sheet, drawn whole beside it with the page-move button (the headless screen is wider)", "-"},
        {"option 24.4", "the beam result sheet: the behaviour factor of a beam that keeps its own (Req=), the top storey's inner X beam of the members with their own factors", "m:2:39"},
        {"Setting8_8", "the reinforcement options' help picture: its ratio note", "-"},
        {"Setting9_1", "the load-combination window (command 54): its construction-stage combination 16, offered with the stage files", "54"},
        {"option 30.9 whole", "the beam tool and the beam edit screen: the least length of the confinement zone (the beam design's stirrups take it too, for a beam that needs denser end zones: no beam of the demo does)", "-"},
        {"option 30.9 tenths", "the beam tool and the beam edit screen: the confinement zone as a multiple of the depth (the beam design's stirrups take it too, for a beam that needs denser end zones: no beam of the demo does)", "-"},
        {"Setting8_6", "the viewer's seismic report (its irregularity line sets the R first given against the R of the analysis) and the behaviour-factor arrangement dialog", "-"},
        {"Setting8_7", "the viewer's seismic report (its irregularity line sets the R first given against the R of the analysis) and the behaviour-factor arrangement dialog", "-"},
        {"option 31.7", "the viewer's capacity ratio report (the report window's capacity button, and the start-up's own run): the performance decision's tolerance on the shares of the storey column shear in the damage zones; on the capacity-tolerance variant a column at significant damage carries 1.5 % of its storey's shear, so 0.02 keeps immediate occupancy and 0.01 gives life safety (CapacityToleranceOnDemo); in this test's cases (the printing program first, then the design run) no report or result file keeps the level", "-"},
        {"Setting6_1", "the slab sheet of a prestressed catalogue panel: the strand grade of its material line and of its strand line (no variant of this test has such a panel; the panel design writes the value back)", "-"},
    };
    return list;
}

// A value read by another program of the package, with the reason.
struct OtherReader {
    std::string value;
    std::string reader;
};

inline const std::vector<OtherReader>& OtherReaders() {
    static const std::string AnalysisOption =
        "the analysis program: the options program writes it for the analysis's own design rules; the viewer and the printing program keep it only to write it back";
    static const std::string AnalysisSetting =
        "the analysis program wrote it: the viewer and the printing program carry it unchanged in the project text";
    static const std::string WrittenBack =
        "the options program: kept only to be written back (36.7 to 36.10 are cleared before every read)";
    static const std::vector<OtherReader> list = {
        {"option 1", "the options program: the file's version, which only decides the reader's corrections of older files"},
        {"option 2.5 sign", "the options program: the sign only carries the flag that the writer puts back; every reader takes the magnitude"},
        {"option 3.4", WrittenBack},
        {"option 6.4", AnalysisOption},
        {"option 6.5", AnalysisOption},
        {"option 6.6", AnalysisOption},
        {"option 6.7", AnalysisOption},
        {"option 7.4", AnalysisOption},
        {"option 7.5", AnalysisOption},
        {"option 7.6", AnalysisOption},
        {"option 7.7", AnalysisOption},
        {"option 7.8", AnalysisOption},
        {"option 7.9", AnalysisOption},
        {"option 7.10", AnalysisOption},
        {"option 8.1", AnalysisOption},
        {"option 8.2", AnalysisOption},
        {"option 8.5", "the analysis program: a change of it has no effect on the viewer, which clears it in files older than version 14.02"},
        {"option 8.10", AnalysisOption},
        {"option 9.9", AnalysisOption},
        {"option 11.10", AnalysisOption},
        {"option 12.12", AnalysisOption},
        {"option 13.1", "the analysis program: a change of it asks for a new analysis"},
        {"option 13.2", "the analysis program: a change of it asks for a new analysis"},
        {"option 14.8", AnalysisOption},
        {"option 14.9", AnalysisOption},
        {"option 15.1", AnalysisOption},
        {"option 16.3", AnalysisOption},
        {"option 16.4", AnalysisOption},
        {"option 16.5", AnalysisOption},
        {"option 16.6", AnalysisOption},
        {"option 16.7", AnalysisOption},
        {"option 16.8", AnalysisOption},
        {"option 17.2", AnalysisOption},
        {"option 17.6", AnalysisOption},
        {"option 17.8", AnalysisOption},
        {"option 20.3", AnalysisOption},
        {"option 22.5", AnalysisOption},
        {"option 22.6", AnalysisOption},
        {"option 22.7", AnalysisOption},
        {"option 22.8", AnalysisOption},
        {"option 23.1", AnalysisOption},
        {"option 23.2", AnalysisOption},
        {"option 23.3", AnalysisOption},
        {"option 23.4", AnalysisOption},
        {"option 23.5 bit 16", AnalysisOption},
        {"option 23.6", AnalysisOption},
        {"option 23.7", AnalysisOption},
        {"option 24.1", AnalysisOption},
        {"option 24.2", AnalysisOption},
        {"option 24.5", AnalysisOption},
        {"option 24.6", AnalysisOption},
        {"option 24.7", AnalysisOption},
        {"option 25.6", AnalysisOption},
        {"option 25.8", AnalysisOption},
        {"option 26.1", AnalysisOption},
        {"option 26.2", AnalysisOption},
        {"option 26.3", AnalysisOption},
        {"option 26.5", AnalysisOption},
        {"option 26.6", AnalysisOption},
        {"option 26.8", AnalysisOption},
        {"option 28.3", AnalysisOption},
        {"option 28.4", AnalysisOption},
        {"option 28.9", AnalysisOption},
        {"option 28.10", AnalysisOption},
        {"option 29.4", AnalysisOption},
        {"option 29.9 thousands", AnalysisOption},
        {"option 29.10 thousands", AnalysisOption},
        {"option 30.1", AnalysisOption},
        {"option 30.2", AnalysisOption},
        {"option 30.6", AnalysisOption},
        {"option 31.1", AnalysisOption},
        {"option 31.5", AnalysisOption},
        {"option 31.6", AnalysisOption},
        {"option 31.8", AnalysisOption},
        {"option 31.9", AnalysisOption},
        {"option 32.2", AnalysisOption},
        {"option 32.3", AnalysisOption},
        {"option 32.9", AnalysisOption},
        {"option 32.10", AnalysisOption},
        {"option 33.8", AnalysisOption},
        {"option 33.9", AnalysisOption},
        {"option 33.10", "the analysis program: a change of it asks for a new analysis"},
        {"option 34.1", AnalysisOption},
        {"option 34.2", AnalysisOption},
        {"option 34.3", AnalysisOption},
        {"option 34.4", AnalysisOption},
        {"option 34.5", AnalysisOption},
        {"option 34.6", AnalysisOption},
        {"option 34.7", AnalysisOption},
        {"option 34.10", AnalysisOption},
        {"option 35.1", AnalysisOption},
        {"option 35.5", AnalysisOption},
        {"option 35.6", AnalysisOption},
        {"option 35.7", WrittenBack},
        {"option 35.8", WrittenBack},
        {"option 35.9", WrittenBack},
        {"option 35.10", WrittenBack},
        {"option 36.3", AnalysisOption},
        {"option 36.4", AnalysisOption},
        {"option 36.5", AnalysisOption},
        {"option 36.6", AnalysisOption},
        {"option 36.7", WrittenBack},
        {"option 36.8", WrittenBack},
        {"option 36.9", WrittenBack},
        {"option 36.10", WrittenBack},
        {"OptionBits bit 8", AnalysisSetting},
        {"Setting10_1", AnalysisSetting},
        {"Setting10_10", AnalysisSetting},
        {"Setting10_2", AnalysisSetting},
        {"Setting10_3", AnalysisSetting},
        {"Setting12_10", AnalysisSetting},
        {"Setting12_9", AnalysisSetting},
        {"Setting13_1", AnalysisSetting},
        {"Setting13_2", AnalysisSetting},
        {"Setting13_3", AnalysisSetting},
        {"Setting6_7", AnalysisSetting},
        {"Setting7_1", AnalysisSetting},
        {"Setting8_3", AnalysisSetting},
        {"Setting8_4", AnalysisSetting},
        {"Setting8_5", AnalysisSetting},
        {"Setting8_9", AnalysisSetting},
        {"Setting9_2", AnalysisSetting},
        {"Setting9_5", AnalysisSetting},
    };
    return list;
}

// A value found reading nothing (or read from another input than its own),
// kept here until it is mended, with the reason (none is left).
struct KnownFault {
    std::string value;
    std::string reason;
};

inline const std::vector<KnownFault>& KnownFaults() {
    static const std::vector<KnownFault> list = {};
    return list;
}

// A value whose only reader is the options window's reload (the main
// window's project-options command): a change of it starts the redesign
// named, but the design is given no meaning for the place, so the value
// changes nothing it computes. `mask` holds the redesign bits the reload
// sets for it (1 slabs, 2 beams, 4 columns and walls, 8 foundations);
// `shearChecks` that it runs the column and wall shear checks again;
// `summary` that it writes the report summary anew. The reload's own test
// (tests/tools/slab/reload_only_options_test.cpp) moves each of them on the
// demo and requires just that.
struct ReloadOnlyReader {
    std::string value;
    std::string reader;
    int mask = 0;
    bool shearChecks = false;
    bool summary = false;
};

inline const std::vector<ReloadOnlyReader>& ReloadOnlyReaders() {
    static const std::string Slabs =
        "read only by the options window's reload, which starts the redesign of the slabs; the slab design is given no meaning for the place";
    static const std::string Beams =
        "read only by the options window's reload, which starts the redesign of the beams; the beam design is given no meaning for the place";
    static const std::string Columns =
        "read only by the options window's reload, which starts the redesign of the columns and walls; the column and wall design is given no meaning for the place";
    static const std::string Foundations =
        "read only by the options window's reload, which starts the redesign of the foundations; the foundation design is given no meaning for the place";
    static const std::string ShearChecks =
        "read only by the options window's reload, which runs the column and wall shear checks again; no check is given a meaning for the place";
    static const std::vector<ReloadOnlyReader> list = {
        {"option 6.1", Beams, 2},
        {"option 6.3", Foundations + "; the reader clears a value above 1 to 0.333", 8},
        {"option 8.7", Beams + "; the snapshot keeps it, the line's one double, in single precision", 2},
        {"option 9.3", Slabs, 1},
        {"option 9.4", Slabs + "; the reader also copies it into options 21.1 to 21.3 and 29.6 to 29.8 as their value when the file ends before them", 1},
        {"option 9.11", Slabs, 1},
        {"option 10.4", Beams, 2},
        {"option 10.5", Beams, 2},
        {"option 10.6", Beams, 2},
        {"option 10.11", Beams, 2},
        {"option 11.6", Beams, 2},
        {"option 11.7", Beams + "; the reader also lowers option 30.8 to the whole part of its half", 2},
        {"option 11.8", Beams, 2},
        {"option 11.9", Beams, 2},
        {"option 11.11", Beams + "; the reader clears it for a project without earthquake and the writer puts back the value as read", 2},
        {"option 11.12", Beams + "; the reader keeps its magnitude at 0.8 or more", 2},
        {"option 13.12", Columns, 4},
        {"option 14.3", Foundations, 8},
        {"option 15.7", Foundations, 8},
        {"option 17.7", Beams, 2},
        {"option 17.10",
         "read only by the options window's reload, which starts the redesign of the beams and the foundations; neither design is given a meaning for the place",
         10},
        {"option 20.1", Beams, 2},
        {"option 20.5", Columns, 4},
        {"option 25.2", Columns, 4},
        {"option 25.3", Columns + "; the reader sets 1.4 for a 0", 4},
        {"option 26.4", Beams, 2},
        {"option 28.1", Beams + " (the reload starts it only for a project with an earthquake); the reader sets 1 when the line is missing", 2},
        {"option 30.4", ShearChecks, 0, true},
        {"option 30.8", Beams + "; the reader sets 30 for a 0 and lowers it to the whole part of half of option 11.7 and 1", 2},
        {"option 30.10", ShearChecks + "; the reader raises it to 1", 0, true},
        {"option 31.2", Beams, 2},
        {"option 31.4", Beams, 2},
        {"option 32.5", Slabs + "; the reader clears a value outside 0 to 3", 1},
        {"option 32.6", Slabs + "; the reader sets 0.001 for a value outside 0.0005 to 0.005", 1},
        {"option 32.8", Columns, 4},
        {"option 33.6", Columns + "; the reader and the project completion set it (15 or 0 with the column rules of an existing building)", 4},
        {"option 34.8", Columns, 4},
        {"option 34.9",
         "read only by the options window's reload, which writes the report summary anew (the seismic report with its summary lines); the seismic report is given no meaning for the place; the reader sets 2 for a 0",
         0, false, true},
        {"option 36.1", Slabs + "; the reader keeps it within 8 to 14 (10 for a 0)", 1},
        {"option 36.2", Slabs + "; the reader keeps it within 8 to 14 (10 for a 0)", 1},
    };
    return list;
}

// A flag bit of an option that the member record preparation copies into
// the members' records, where no computation, window or report is given the
// copied flag to read. Its own test (tests/tools/startup/
// node_wall_flag_test.cpp) shows the preparation setting the flag.
struct PreparedOnlyFlag {
    std::string value;
    std::string reader;
};

inline const std::vector<PreparedOnlyFlag>& PreparedOnlyFlags() {
    static const std::vector<PreparedOnlyFlag> list = {
        {"option 33.7 bit 2",
         "the member record preparation sets the node wall flag from it (a wall of node kind 1 with a wall direction, a polygon column of node kind 3 whose sixteenth value is 2 or more); no computation, window or report is given that flag to read"},
    };
    return list;
}

// A value read by a computation whose branch no demo variant takes, so that
// moving it changes nothing the test sees: the demo needs a variant for it.
struct DemoGap {
    std::string value;
    std::string reader;
};

inline const std::vector<DemoGap>& DemoGaps() {
    static const std::vector<DemoGap> list = {
        {"Setting12_8", "the masonry wall assessment of a masonry building under TBDY2018 and IBC2015: the flexible-diaphragm storeys of its Hd/t limit table and of its slenderness check"},
    };
    return list;
}

}  // namespace reach
