// Whatever the store, the remote configuration or a level file holds, the game starts and can be played.
// The short form spoils all keys at once; the soak also spoils each alone, which the others cannot then mask.

#include <gtest/gtest.h>

#include "engine/base/system/files.h"
#include "engine/store/store.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "game/core/system/strings.h"
#include "play/reliability/soak.h"
#include "play/reliability/solver.h"
#include "support/zip_file.h"

namespace Glimmet {
namespace {

using Vorn::Ostrel::GameData::RC;
using Vorn::Ostrel::GameData::RemoteConfigManager;
using Keys = std::vector<std::string>;

/// Its bundle is downloaded, and winning it opens a chest and brings the economy's segments in.
constexpr int kLevel = 37;
constexpr char kDigits[] = "0123456789";

/// Into the next level, so that the level end is played too.
void ExpectPlayable(Player& player) {
  Solver solver(player);
  EXPECT_NO_THROW({
    solver.WinLevel();
    solver.ReachLevel();
  });
}

/// The text with each of its numbers replaced, so that it keeps its shape and its names.
std::string WithNumbers(std::string text, std::string_view number) {
  if (text.empty()) return std::string(number);
  for (size_t at = 0; (at = text.find_first_of(kDigits, at)) != std::string::npos; ++at) {
    if (at > 0 && std::isalnum(text[at - 1])) continue;
    text.replace(at, text.find_first_not_of(kDigits, at) - at, number);
    at += number.size();
  }
  return text;
}

/// Ways to spoil a text, given the sound one.
using Spoiler = std::string (*)(const std::string&);
constexpr Spoiler kSpoilers[] = {
    [](const std::string&) -> std::string { return "\xFF\x01../{\"%s{}<b>,"; },
    [](const std::string& text) { return text.substr(0, text.size() / 2); },
    [](const std::string& text) { return WithNumbers(text, "0"); },
    [](const std::string& text) { return WithNumbers(text, "-1"); },
    [](const std::string& text) { return WithNumbers(text, "2147483647"); },
    [](const std::string& text) { return WithNumbers(text, "-2147483648"); },
    [](const std::string& text) { return WithNumbers(text, "3e38"); },
    [](const std::string& text) -> std::string { return text.starts_with('{') ? "{}" : "[null]"; },
};

constexpr int32_t kBadIntegers[] = {-1, INT32_MAX, INT32_MIN};
constexpr float kBadReals[] = {NAN, std::numeric_limits<float>::max(), -INFINITY};

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

Keys RemoteKeys() {
  Keys keys;
  for (const auto& entry : RC::Entries()) keys.push_back(entry.ToString());
  return keys;
}

/// Taken from the sources, since many are written seldom and the testers' switches never.
Keys StoredKeys() {
  std::set<std::string> keys;
  for (const auto& file : std::filesystem::recursive_directory_iterator(GLIMMET_SOURCES)) {
    const std::string text = Files::Read(file).value_or("");
    for (const char* opening : {"\"PEXO_", "\"OSK.", "\"Osk.", "\"OPV.", "\"date_extension_"}) {
      for (size_t at = 0; (at = text.find(opening, at)) != std::string::npos; ++at) {
        keys.insert(text.substr(at + 1, text.find('"', at + 1) - at - 1));
      }
    }
  }
  for (const std::string& remote : RemoteKeys()) keys.erase(remote);
  return {keys.begin(), keys.end()};
}

/// Somebody who has left a level half done, and the store as it was then.
class SpoiledStore {
 public:
  SpoiledStore() {
    player.Find(2).Miss().Restart();
    sound = Store::All();
  }

  /// A key that is not stored may be of any type.
  template <class T>
  bool MayHold(const std::string& key) const {
    return !sound.contains(key) || std::holds_alternative<T>(sound.at(key));
  }

  template <class T>
  void ExpectPlayableWith(const Keys& keys, const std::function<T(const T&)>& spoil) {
    if (std::ranges::none_of(keys, [this](const std::string& key) { return MayHold<T>(key); })) return;
    Store::DeleteAll();
    for (const auto& [key, value] : sound) Store::Set(key, value);
    for (const std::string& key : keys) {
      if (MayHold<T>(key)) Store::Set(key, spoil(sound.contains(key) ? std::get<T>(sound.at(key)) : T()));
    }
    ExpectPlayable(player);
    player.Restart();
  }

  void TryNumbers(const Keys& keys) {
    for (const int32_t number : kBadIntegers) {
      SCOPED_TRACE(number);
      ExpectPlayableWith<int32_t>(keys, [number](int32_t) { return number; });
    }
    for (const float number : kBadReals) {
      SCOPED_TRACE(number);
      ExpectPlayableWith<float>(keys, [number](float) { return number; });
    }
  }

  void TryTexts(const Keys& keys) {
    for (const Spoiler spoil : kSpoilers) {
      SCOPED_TRACE(spoil(R"({"a":1})"));
      ExpectPlayableWith<std::string>(keys, spoil);
    }
  }

 private:
  Player player = Player::AtLevel(kLevel);
  StoreValues sound;
};

TEST(BadState, NumbersInTheStore) {
  SpoiledStore().TryNumbers(StoredKeys());
}

TEST(BadState, TextsInTheStore) {
  SpoiledStore().TryTexts(StoredKeys());
}

class StoredValue : public testing::TestWithParam<std::string> {};

TEST_P(StoredValue, MayBeGarbage) {
  SpoiledStore store;
  store.TryNumbers({GetParam()});
  store.TryTexts({GetParam()});
}

INSTANTIATE_TEST_SUITE_P(BadState, StoredValue, testing::ValuesIn(IsSoaking() ? StoredKeys() : Keys()), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StoredValue);

/// Some values are read only at the start after the one that fetched them.
void TryRemoteValues(const Keys& keys) {
  std::map<std::string, std::string> defaults;
  {
    Player player;
    player.Do("step 1");
    for (const std::string& key : keys) defaults[key] = RemoteConfigManager::GetBuiltInDefault(key).value();
  }
  for (const Spoiler spoil : kSpoilers) {
    SCOPED_TRACE(spoil(R"({"a":1})"));
    std::vector<std::string> settings;
    for (const auto& [key, text] : defaults) settings.push_back("backend.remote_config." + key + "=" + spoil(text));
    Player player = Player::BeforeLevel(kLevel, settings);
    ExpectPlayable(player.Restart());
  }
}

TEST(BadState, RemoteValues) {
  TryRemoteValues(RemoteKeys());
}

class RemoteValue : public testing::TestWithParam<std::string> {};

TEST_P(RemoteValue, MayBeGarbage) {
  TryRemoteValues({GetParam()});
}

INSTANTIATE_TEST_SUITE_P(BadState, RemoteValue, testing::ValuesIn(IsSoaking() ? RemoteKeys() : Keys()), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RemoteValue);

TEST(BadState, TheLevelList) {
  Player player = Player::BeforeLevel(kLevel);
  const Files::Path file = Pexo::Strings::LocalPaths::localLevelLists() + "regularLevelList.json";
  const std::string sound = Files::Read(file).value();
  for (const Spoiler spoil : kSpoilers) {
    SCOPED_TRACE(spoil(R"({"a":1})"));
    player.Restart();
    ASSERT_TRUE(Files::Write(file, spoil(sound)));
    ExpectPlayable(player);
    if (!IsSoaking()) break;
  }
}

TEST(BadState, ABundle) {
  const Spoiler spoilers[] = {
      [](const std::string&) { return std::string(); },
      [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](const std::string& bytes) { return std::string(bytes).replace(bytes.size() / 2, 64, 64, '\x55'); },
      [](const std::string&) { return Zip({{"level.json", R"({"format":1,"differences":[]})"}}); }};
  // The tutorial's and another that come with the game, and one that is downloaded.
  for (const int level : {1, 3, kLevel}) {
    Player player = level == 1 ? Player() : Player::BeforeLevel(level);
    for (const Spoiler spoil : spoilers) {
      SCOPED_TRACE(fmt::format("from level {}", level));
      Solver(player).ReachLevel();
      const Files::Path file = Pexo::Strings::LocalPaths::LocalBundle(player.State().level->id);
      player.Restart();
      ASSERT_TRUE(Files::Write(file, spoil(Files::Read(file).value())));
      ExpectPlayable(player);
      if (!IsSoaking()) break;
    }
  }
}

}  // namespace
}  // namespace Glimmet
