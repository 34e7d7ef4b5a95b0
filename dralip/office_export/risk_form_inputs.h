#pragma once
// The building values of the risk forms taken from the project model, its
// result files and the selection dialog's study-storey box.

namespace office_export {

// Fills FormInputs from the model; the risk chapters add their own tables
// (floor areas, masonry results) before they write the forms.
void LoadRiskFormInputs();

}  // namespace office_export
