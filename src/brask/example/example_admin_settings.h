#pragma once

/// The example of admin members: a few settings of a player and the methods that change them, in the groups
/// "Player" and "PlayerTools", and a tool that closes its own context, in the group "Tools".

#include <string>

#include "brask/example/example_module.h"
#include "brask/types/type.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask::Example {

GLIMMET_ENUM(ExampleDifficulty, Easy, Normal, Hard);

class ExampleAdminSettings {
 public:
  static void Describe(TypeBuilder<ExampleAdminSettings>& type) {
    type.In(ExampleModule())
        .AdminValue("name", "Player/Name", &ExampleAdminSettings::name)
        .AdminValue("lives", "Player/Lives", &ExampleAdminSettings::lives)
        .AdminValue("speed", "Player/Speed", &ExampleAdminSettings::speed)
        .AdminValue("sound", "Player/Sound", &ExampleAdminSettings::sound)
        .AdminValue("difficulty", "Player/Difficulty", &ExampleAdminSettings::difficulty)
        .AdminValue("skin", "Player/Skin", &ExampleAdminSettings::skin,
                    std::vector<std::string>{"Violet", "Green", "Orange"})
        .AdminMethod("AddLives", "Player/Add a life", &ExampleAdminSettings::AddLives, {"count"}, 1)
        .AdminMethod("AddLives", "PlayerTools/Add five lives", &ExampleAdminSettings::AddLives, {"count"}, 5)
        .AdminMethod("Reset", "Player/Reset", &ExampleAdminSettings::Reset);
  }

  void AddLives(int count);
  void Reset();

  std::string name = "Robin";
  int lives = 3;
  float speed = 1.5f;
  bool sound = true;
  ExampleDifficulty difficulty = ExampleDifficulty::Normal;
  std::string skin = "Violet";
};

/// Lives in a context of its own, which its method destroys: the admin page follows.
class ExampleAdminTools {
 public:
  static void Describe(TypeBuilder<ExampleAdminTools>& type) {
    type.In(ExampleModule())
        .AdminValue("counter", "Tools/Counter", &ExampleAdminTools::counter)
        .AdminMethod("CloseContext", "Tools/Close this context", &ExampleAdminTools::CloseContext);
  }

  void CloseContext();

  int counter = 0;
};

}  // namespace Glimmet::Vorn::Brask::Example
