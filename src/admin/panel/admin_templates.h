#pragma once

namespace Glimmet::Vorn::Ostrel::Admin {

/// Registers the framework's templates of the testers' tools: the floating admin button, the header area and the
/// admin panel, and the screenshot button.
void RegisterAdminTemplates();

}  // namespace Glimmet::Vorn::Ostrel::Admin
