#pragma once

namespace Glimmet::Vorn::Ostrel::Admin {

/// Registers the framework's templates of the testers' tools: the floating admin button, the header area and the
/// admin panel.
void RegisterAdminTemplates();

}  // namespace Glimmet::Vorn::Ostrel::Admin
