#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask::Admin {

/// The three slots of the admin page's pin strip, and None for the first free one.
GLIMMET_ENUM(AdminPinPosition, Left = 0, Middle = 1, Right = 2, None = 3);

}  // namespace Glimmet::Vorn::Brask::Admin
