#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// The framework's consent screens in the game's look: the consent panel with its three pages, the privacy notice and
/// the pre-prompt. They lie over everything, the loading screen included, and take their texts from the framework's
/// own tables.
Node& AddPrivacyPanel(Node& parent);
Node& AddPrivacyNotice(Node& parent);
Node& AddPreATTPrompt(Node& parent);

/// Under the names that the framework's resource configuration gives them.
void RegisterPrivacyTemplates();

}  // namespace Glimmet::Pexo
