#pragma once

#include "engine/webview/WebView.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

using rill::experimental::ui::WebView;

/// Adds a web view between two heights, as wide as the window however that is resized. It is hidden until a page has
/// loaded; each load ends by taking the busy indicator away and calling one of the two functions.
WebView* addPageView(rill::Node* parent, float bottom, float top, Callback onLoaded, Callback onFailed);

} // namespace bramfin
