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
        {"Setting13_4 high", AnalysisSetting},
        {"Setting13_4 low", AnalysisSetting},
        {"Setting6_1", AnalysisSetting},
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
        {"option 6.1", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 6.3", "no computation is told what it is, though a change of it redesigns the foundations"},
        {"option 8.7", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 9.3", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 9.4", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 9.8", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 9.11", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 10.4", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 10.5", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 10.6", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 10.11", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.2", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.3", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.4", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.6", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.7", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.8", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.9", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 11.11", "no computation is told what it is, though a change of it redesigns the beams (the reader clears it for a project without earthquake; the writer puts back the value as read)"},
        {"option 11.12", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 13.12", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 14.3", "no computation is told what it is, though a change of it redesigns the foundations"},
        {"option 15.7", "no computation is told what it is, though a change of it redesigns the foundations"},
        {"option 17.7", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 17.10", "no computation is told what it is, though a change of it redesigns the beams and foundations"},
        {"option 20.1", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 20.5", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 25.2", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 25.3", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 26.4", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 28.1", "the beams' seismic effect is to apply only under an earthquake, but no computation is told what it is"},
        {"option 30.4", "they belong to the shear-check switch, but no check is told what they are"},
        {"option 30.7", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 30.8", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 30.9 tenths", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 30.9 whole", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 30.10", "they belong to the shear-check switch, but no check is told what they are"},
        {"option 31.2", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 31.4", "no computation is told what it is, though a change of it redesigns the beams"},
        {"option 32.5", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 32.6", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 32.8", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 33.6", "no computation is told what it is, though a change of it redesigns the columns and walls (the reader and the project completion only set it)"},
        {"option 34.8", "no computation is told what it is, though a change of it redesigns the columns and walls"},
        {"option 34.9", "a change of it writes the report summary anew, but the seismic report is not told what it is"},
        {"option 36.1", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"option 36.2", "no computation is told what it is, though a change of it redesigns the slabs"},
        {"Setting8_6", "the behaviour factors the analysis ran with are to be set against R in the reports; no report reads them"},
        {"Setting8_7", "the behaviour factors the analysis ran with are to be set against R in the reports; no report reads them"},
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
        {"option 8.8", "the design run's column and panel shear checks (they rewrite only the ties and flags of a column that fails them; no variant has one after the column run)"},
        {"option 20.6", "the column tie requirement"},
        {"option 25.7 bit 2", "the orthogonal effect of the column design, by column shape"},
        {"option 25.7 bit 4", "the orthogonal effect of the column design, by column shape"},
        {"option 25.7 bit 8", "the orthogonal effect of the column design, by column shape"},
        {"option 31.7", "the assessment of an existing building's capacities (at 0.01 in place of 0.02 it changes no performance level of the capacity-run variant)"},
        {"option 33.7 bit 2", "the node walls of the member record preparation (no computation reads the node wall flag it sets)"},
        {"option 28.8", "the time-history chapter's acceleration graphs (drawn on tab 0, which the test reads as its text print) and the viewer's time-history window"},
        {"option 32.4", "the column design's wall end bars set in pairs and the column section's cross ties of them (the demo's walls take meshes as their webs)"},
    };
    return list;
}

}  // namespace reach
