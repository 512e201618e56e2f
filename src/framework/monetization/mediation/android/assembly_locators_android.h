/*
 * Binds the interpreter interfaces to their Android classes. There are two locators of the same
 * name in different namespaces, one for each module, and each overrides a single lookup, so the
 * choice of platform stays out of the code that uses the interpreters.
 */
#pragma once

#include <string_view>

#include "framework/monetization/mediation/android/amazon_interpreter_android.h"
#include "framework/monetization/mediation/android/max_interpreter_android.h"
#include "framework/monetization/mediation/module_locators.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The mediation module's Android part.
class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
 public:
  // The namespace and the module name in this string are what tell it from the other locator's, as
  // the class names are equal.
  static constexpr std::string_view kTypeName =
      "Vorn.Ostrel.Monetization.Internal.AssemblyLocatorAndroid, Ostrel.Mediation.Android, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null";

 protected:
  ServiceType<BaseAmazonInterpreter> AmazonInterpreter() const override {
    return Implementation<AmazonInterpreterAndroid>();
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter module's Android part.
class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
 public:
  static constexpr std::string_view kTypeName =
      "Vorn.Ostrel.Monetization.Internal.Max.AssemblyLocatorAndroid, Ostrel.Mediation.Max.Android, Version=1.0.0.0, "
      "Culture=neutral, PublicKeyToken=null";

 protected:
  ServiceType<BaseMaxInterpreter> MaxInterpreter() const override { return Implementation<MaxInterpreterAndroid>(); }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
