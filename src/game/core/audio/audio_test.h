#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

namespace Glimmet::Pexo {

/// The workings of a panel for listening to the game's sounds and music; its buttons call the methods below.
class AudioTest : public Component {
 public:
  /// The one that `soundDropdown` shows.
  void PlaySound() const;
  static void PlayMainMenuMusic();
  static void PlayGameplayMusic();
  static void StopMusic();
  /// The find that `differenceSlider` points at, in a level of ten differences.
  void PlayDifferenceSound() const;
  /// To the share that `volumeSlider` shows.
  void FadeMusic() const;

  Ref<Dropdown> soundDropdown;
  Ref<Slider> differenceSlider;
  Ref<Slider> volumeSlider;

 private:
  void Start() override;
};

}  // namespace Glimmet::Pexo
