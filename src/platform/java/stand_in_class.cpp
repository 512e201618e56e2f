/*
 * Runs Java-style calls from tables of C++ functions: registration stores a function under a name,
 * and a later call or field read looks that name up and runs what it finds.
 */
#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kNoMethod = "java.lang.NoSuchMethodError";
constexpr std::string_view kNoField = "java.lang.NoSuchFieldError";

// Hands back a reference into the map, so the stored function is not copied. A miss throws with
// owner and member joined, such as "android.net.Uri.getFoo".
template <class Map>
const auto& Find(const Map& members, std::string_view owner, std::string_view member, std::string_view error) {
  const auto found = members.find(member);
  if (found == members.end()) throw JavaException(error, std::string(owner) + "." + std::string(member));
  return found->second;
}

}  // namespace

JavaValue StandInObject::Invoke(std::string_view method, const JavaArgs& args) {
  return Find(methods, className, method, kNoMethod)(args);
}

JavaValue StandInObject::ReadField(std::string_view field) {
  return Find(fields, className, field, kNoField)();
}

StandInClass& StandInClass::Constructs(Constructor make) {
  construct = std::move(make);
  return *this;
}

// Registering a name again replaces the earlier body; returning the class lets registrations
// chain.
StandInClass& StandInClass::OnStatic(std::string method, Method body) {
  methods.insert_or_assign(std::move(method), std::move(body));
  return *this;
}

StandInClass& StandInClass::HasStatic(std::string field, Field read) {
  fields.insert_or_assign(std::move(field), std::move(read));
  return *this;
}

JavaHandle StandInClass::New(const JavaArgs& args) {
  // Checked first because calling an empty std::function would throw std::bad_function_call, not a
  // Java error.
  if (!construct) throw JavaException("java.lang.InstantiationException", name);
  return construct(args);
}

JavaValue StandInClass::CallStatic(std::string_view method, const JavaArgs& args) {
  return Find(methods, name, method, kNoMethod)(args);
}

JavaValue StandInClass::GetStatic(std::string_view field) {
  return Find(fields, name, field, kNoField)();
}

}  // namespace Glimmet::Platform::Java
