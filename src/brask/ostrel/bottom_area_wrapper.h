/*
 * Declares the `IBottomAreaWrapper` backed by the first framework. Listeners come in matching add
 * and remove pairs, and removal takes a listener to compare with, so whoever adds one has to hold
 * on to a copy.
 */
#pragma once

#include "brask/ostrel/bottom_area.h"

namespace Glimmet::Vorn::Brask::Ostrel {

/// The banner's bottom strip of the first framework.
class BottomAreaWrapper final : public IBottomAreaWrapper {
 public:
  float RelativeSafeHeight() override;
  void AddListener(Listener<float, float> action) override;
  void RemoveListener(const Listener<float, float>& action) override;
  void AddPersistentListener(Listener<float, float> action) override;
  void RemovePersistentListener(const Listener<float, float>& action) override;
  void AddCloseButtonListener(Listener<> action) override;
  void RemoveCloseButtonListener(const Listener<>& action) override;
  void TriggerVisibilityChanged() override;
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
