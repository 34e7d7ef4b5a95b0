#include "zur/editor_state.h"

namespace zur {

ZurEditorState Editor;

}  // namespace zur
