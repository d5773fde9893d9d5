// Every pane of the view windows: a viewer in the code font that fills each line's strip with
// its background colour and has both scroll bars.
#pragma once

namespace tidemark::gui {

class TBigText;

void SetUpCodePane(TBigText& pane, const char* name);

}  // namespace tidemark::gui
