#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "framework/core/json/json_object.h"
#include "framework/device/cloud/cloud_prefs_config.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// A cloud value that its key cannot take: one that cannot be read as the key's type, or a number outside what the
/// game holds under the key.
class CloudValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads, compares and writes one entry of the key-value store against a value of a cloud document. A key that the
/// store lacks always loses to the cloud. Each operation but `CheckIfSuperior` converts the cloud value first, and any
/// of them throws `CloudValueError` when the value is not of the key's type.
class TypeOperator {
 public:
  virtual ~TypeOperator() = default;

  virtual JsonObject GetPrefsUntyped(std::string_view key) const = 0;
  virtual bool CheckIfDifferent(std::string_view key, const JsonObject& value) const = 0;
  /// True when it wrote.
  virtual bool SetPrefsIfDifferent(std::string_view key, const JsonObject& value) const = 0;
  /// 1 when the cloud value wins, 0 when the two are equal, -1 when the local one wins.
  virtual int CheckIfSuperior(std::string_view key, const JsonObject& value, ComparisonType comparisonType) const = 0;
  /// True when it wrote.
  virtual bool SetPrefsIfSuperior(std::string_view key, const JsonObject& value,
                                  ComparisonType comparisonType) const = 0;
  /// Throws `CloudValueError` when the value is a number outside the key's range; a text is always within.
  virtual void CheckRange(const JsonObject& value, const KeyConfig& config) const = 0;
};

/// The shared rules, over a type's own comparison, store access and conversion.
template <class T>
class TypedOperator : public TypeOperator {
 public:
  JsonObject GetPrefsUntyped(std::string_view key) const override { return Box(GetPrefs(key)); }

  bool CheckIfDifferent(std::string_view key, const JsonObject& value) const override {
    const T cloud = GetTypedValue(value);
    return !IsPresent(key) || Compare(cloud, GetPrefs(key)) != 0;
  }

  bool SetPrefsIfDifferent(std::string_view key, const JsonObject& value) const override {
    const T cloud = GetTypedValue(value);
    if (IsPresent(key) && Compare(cloud, GetPrefs(key)) == 0) return false;
    SetPrefs(key, cloud);
    return true;
  }

  int CheckIfSuperior(std::string_view key, const JsonObject& value, ComparisonType comparisonType) const override {
    if (!IsPresent(key)) return 1;
    return Verdict(Compare(GetTypedValue(value), GetPrefs(key)), comparisonType);
  }

  bool SetPrefsIfSuperior(std::string_view key, const JsonObject& value, ComparisonType comparisonType) const override {
    const T cloud = GetTypedValue(value);
    if (IsPresent(key) && Verdict(Compare(cloud, GetPrefs(key)), comparisonType) != 1) return false;
    SetPrefs(key, cloud);
    return true;
  }

  void CheckRange(const JsonObject& value, const KeyConfig& config) const override {
    if constexpr (std::is_arithmetic_v<T>) {
      const T number = GetTypedValue(value);
      if (number < config.minValue || number > config.maxValue) {
        throw CloudValueError(fmt::format("{} is outside {} to {}", number, config.minValue, config.maxValue));
      }
    }
  }

 protected:
  /// Negative, 0 or positive as the cloud value is below, equal to or above the local one.
  virtual int Compare(const T& cloud, const T& local) const = 0;
  /// The type's default for a key that the store lacks.
  virtual T GetPrefs(std::string_view key) const = 0;
  virtual void SetPrefs(std::string_view key, const T& value) const = 0;
  virtual T GetTypedValue(const JsonObject& value) const = 0;
  virtual JsonObject Box(const T& value) const = 0;

 private:
  static bool IsPresent(std::string_view key) { return Store::HasKey(key); }

  static int Verdict(int comparison, ComparisonType comparisonType) {
    if (comparison == 0) return 0;
    switch (comparisonType) {
      case ComparisonType::Latest:
      case ComparisonType::First:
        return 1;
      case ComparisonType::Higher:
        return comparison > 0 ? 1 : -1;
      case ComparisonType::Lower:
        return comparison < 0 ? 1 : -1;
    }
    return -1;
  }
};

/// Texts, ordered by their UTF-16 code units.
class StringOperator final : public TypedOperator<std::string> {
 protected:
  int Compare(const std::string& cloud, const std::string& local) const override;
  std::string GetPrefs(std::string_view key) const override;
  void SetPrefs(std::string_view key, const std::string& value) const override;
  std::string GetTypedValue(const JsonObject& value) const override;
  JsonObject Box(const std::string& value) const override { return value; }
};

class IntOperator final : public TypedOperator<int32_t> {
 protected:
  int Compare(const int32_t& cloud, const int32_t& local) const override;
  int32_t GetPrefs(std::string_view key) const override;
  void SetPrefs(std::string_view key, const int32_t& value) const override;
  /// Reals round to the nearest integer, ties to even; a text must hold a whole number.
  int32_t GetTypedValue(const JsonObject& value) const override;
  JsonObject Box(const int32_t& value) const override { return value; }
};

/// Single-precision values, equal only within the smallest step. They go into documents as doubles, which give
/// back the same float: written with a float's seven digits, a value would come back different.
class FloatOperator final : public TypedOperator<float> {
 protected:
  int Compare(const float& cloud, const float& local) const override;
  float GetPrefs(std::string_view key) const override;
  void SetPrefs(std::string_view key, const float& value) const override;
  float GetTypedValue(const JsonObject& value) const override;
  JsonObject Box(const float& value) const override { return static_cast<double>(value); }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
