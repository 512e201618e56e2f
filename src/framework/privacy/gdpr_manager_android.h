#pragma once

#include "framework/privacy/base_gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// Android's consent popup is the framework's own.
class GdprManagerAndroid final : public BaseGdprManager {};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal
