#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// The name under which the FAQ panel's template is registered.
inline constexpr const char* kFaqPanelTemplate = "Ostrel.FaqPanel";

/// Builds the framework's FAQ panel in the game's look: a sheet with a header (back, title, refresh, close), the
/// home, article-list, article and error screens, and a footer with the contact button. Its buttons are named
/// "FaqBack", "FaqRefresh", "FaqClose", "FaqContactUs", "FaqSection" and "Article_ID". It reads from left to right
/// whatever the game's language: its texts are in the help center's locale, and none of those is written from the
/// right.
Node& AddFaqPanel(Node& parent);

}  // namespace Glimmet::Pexo
