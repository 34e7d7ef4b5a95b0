#pragma once
// The values that change no printed report and no result file in any demo
// variant, each with what reads it instead: a window or a button of the
// viewer (drawn headless where it can be, and shown to change there:
// window_reach_test.cpp), or another program of the package. A value that
// nothing reads is not one of these: it fails the test, unless it is on the
// list of known faults, kept until it is mended, or on the list of values
// whose reader no demo variant reaches yet.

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
        {"option 21.5", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.1", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.2", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.3", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.6", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.7", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
        {"option 29.8", "the reinforcement options window: the least bar diameters of each member kind, and the default bars of the edit screens", "1"},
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
        {"option 33.1", AnalysisOption},
        {"option 33.2", AnalysisOption},
        {"option 33.3", AnalysisOption},
        {"option 33.4", AnalysisOption},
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
        {"Setting12_8", AnalysisSetting},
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
// kept here until it is mended, with the reason.
struct KnownFault {
    std::string value;
    std::string reason;
};

inline const std::vector<KnownFault>& KnownFaults() {
    static const std::vector<KnownFault> list = {
        // The options reload (a change of each of these starts the redesign
        // named) shows that the viewer's design reads them; the design's
        // options are known only by their role, and no role is tied to
        // these places yet.
        {"option 6.1", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 6.3", "a change of it redesigns the foundations, but the foundation design is told no meaning for its place; the reader clears a value above 1 to 0.333"},
        {"option 8.7", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 9.3", "a change of it redesigns the slabs, but the slab design is told no meaning for its place"},
        {"option 9.4", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader also copies it into options 21.1 to 21.3 and 29.6 to 29.8 as their value when the file ends before them"},
        {"option 9.8", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader also raises options 29.6 to 29.8 to it (the rebar options window shows them)"},
        {"option 9.11", "a change of it redesigns the slabs, but the slab design is told no meaning for its place"},
        {"option 10.4", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 10.5", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 10.6", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 10.11", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.2", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.3", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.4", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.6", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.7", "a change of it redesigns the beams, but the beam design is told no meaning for its place; the reader also lowers option 30.8 to the whole part of its half"},
        {"option 11.8", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.9", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 11.11", "a change of it redesigns the beams, but the beam design is told no meaning for its place; the reader clears it for a project without earthquake and the writer puts back the value as read"},
        {"option 11.12", "a change of it redesigns the beams, but the beam design is told no meaning for its place; the reader keeps its magnitude at 0.8 or more"},
        {"option 13.12", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 14.3", "a change of it redesigns the foundations, but the foundation design is told no meaning for its place"},
        {"option 15.7", "a change of it redesigns the foundations, but the foundation design is told no meaning for its place"},
        {"option 17.7", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 17.10", "a change of it redesigns the beams and the foundations, but the beam and foundation design is told no meaning for its place"},
        {"option 20.1", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 20.5", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 25.2", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 25.3", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 26.4", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 28.1", "under an earthquake a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 30.4", "a change of it runs the column and wall shear checks again, but no check is told what it is"},
        {"option 30.7", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader sets 20.2 for a 0"},
        {"option 30.8", "a change of it redesigns the beams, but the beam design is told no meaning for its place; the reader sets 30 for a 0 and lowers it to the whole part of half of option 11.7 and 1"},
        {"option 30.10", "a change of it runs the column and wall shear checks again, but no check is told what it is; the reader raises it to 1"},
        {"option 31.2", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 31.4", "a change of it redesigns the beams, but the beam design is told no meaning for its place"},
        {"option 32.5", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader clears a value outside 0 to 3"},
        {"option 32.6", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader sets 0.001 for a value outside 0.0005 to 0.005"},
        {"option 32.8", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 33.6", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place; the reader and the project completion set it (15 or 0 with the column rules of an existing building)"},
        {"option 34.8", "a change of it redesigns the columns and walls, but the column and wall design is told no meaning for its place"},
        {"option 34.9", "a change of it writes the report summary anew, but the seismic report is not told what it is; the reader sets 2 for a 0"},
        {"option 36.1", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader keeps it within 8 to 14 (10 for a 0)"},
        {"option 36.2", "a change of it redesigns the slabs, but the slab design is told no meaning for its place; the reader keeps it within 8 to 14 (10 for a 0)"},
        // The member record preparation sets a member's node wall flag from
        // it (walls of node kind 1, polygon columns of kind 3), but no
        // computation, window or report is told to read that flag.
        {"option 33.7 bit 2", "it sets the node wall flag of the member record preparation, which nothing reads"},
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
    };
    return list;
}

}  // namespace reach
