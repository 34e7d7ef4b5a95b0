#pragma once
// The review forms of the risky-building detection report, written beside the
// project from the form fields and opened for the user: the reinforced-
// concrete form ("_RBTF", or "_RBTF1" for a mixed building) and the masonry
// form of a masonry or mixed building ("_RBTF"), each in the edition of the
// 2013 rules or, under TBDY2018, of the 2019 rules.

namespace office_export {

// The reinforced-concrete form. The 2019 form rewrites field 15 in place
// (its line break becomes " (").
void WriteRiskForms();

// The masonry form.
void WriteMasonryRiskForms();

}  // namespace office_export
