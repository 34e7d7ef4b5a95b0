#pragma once
// The project text file "<base>.ZO4" and the axis label file "<base>.AKS".
//
// The text file holds the version line, the remark, the title, thirteen
// groups of header values and thirty sections in a fixed order (materials,
// storeys, axes, nodes, every kind of member, foundations, walls, openings,
// piles, the ground outline, the steel construction, time-history records,
// linked projects and notes). Values are comma-separated (a line end
// separates values like a comma); whole lines are read where a name or a
// marker stands.
//
// Reading stops without a message at a missing section marker or an early
// end of the file; what was read stays in the model. Blank lines where a
// section marker is due are passed over. The model's ProjectTextComplete
// then tells whether every section present in the file was read: it is false
// when the reading stopped before the end of the file or in the middle of a
// section. The model then also keeps the file's text from the section where
// the reading stopped on (ProjectTextStopSection, ProjectTextUnread), and the
// writer writes the sections before that one from the model and puts that
// text back after them, so that nothing the reader left is lost.
// A value that does not fit its field, a list longer than its table or a
// file that cannot be opened raises rt::VbError (6, 9, 53, 62 ...) with the
// file, the section and the entry named in its description.

#include <string>

namespace model {

// Reads `projectPath` into the model (which must be freshly reset), then
// completes the model: CompleteProjectModel, which also reads the options
// again and the axis label file. ProjectBasePath is first set from the
// path's file name (cut at its first point) when that name has a point.
void ReadProjectText(const std::string& projectPath);

// Only the reading of the text file into the model (no completion, no axis
// labels). Sets Model.ProjectTextComplete.
void ReadProjectTextFile(const std::string& projectPath);

// Reads the axis labels of "<ProjectBasePath>.AKS" when the file exists.
void ReadAxisLabelFile();

// Writes the whole model to `projectPath` (after a partial read: the sections
// read, then the unread text as it was): the text is written to a new file
// beside it and renamed over the old one, so a failed write leaves the old
// file whole. Changes the model where the file format asks for it (node ids
// put in order, tiny axis slopes cleared, storey names trimmed, beam V15
// capped at 1).
void WriteProjectText(const std::string& projectPath);

// The text WriteProjectText writes (CR LF line ends, code-page bytes).
std::string ProjectTextImage();

}  // namespace model
