/*
 * Builds the JSON objects that `Execute` merges into its answers. The state, the store and the
 * notifications are read at the moment of the call, while the frame statistics are handed in by
 * the caller. Small helpers bring floats and positions into a short form first, and the fields
 * appear in the order written here.
 */
#include "drive/reports.h"

#include <nlohmann/json.hpp>

#include "drive/state.h"
#include "engine/assets/folders.h"
#include "engine/base/engine_log.h"
#include "engine/base/ref.h"
#include "engine/base/strings/number_text.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "platform/java/android/notification_spool.h"

namespace Glimmet::Drive {
namespace {

/// 0.1 and not 0.10000000149011612.
Json Real(float value) {
  // The shortest text is parsed back as a double, so that the JSON shows just those digits. If it
  // cannot be parsed, the float is widened as it is.
  return ParseDouble(ShortestText(value)).value_or(value);
}

Json Pixels(Vec2 point) {
  // `lround` rounds halves away from zero: 10.5 becomes 11 and -0.5 becomes -1.
  return {std::lround(point.x), std::lround(point.y)};
}

Json Pixels(Rect box) {
  // Position and size are rounded separately, so the far edge may shift by a pixel: x 0.5 and
  // width 9.5 become 1 and 10, which ends at 11 instead of 10.
  return {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)};
}

Json LevelReport(const LevelState& level) {
  Json differences = Json::array();
  for (const DifferenceState& difference : level.differences) {
    differences.push_back({{"index", difference.index},
                           {"found", difference.found},
                           {"upper", Pixels(difference.upper)},
                           {"lower", Pixels(difference.lower)},
                           {"box", Pixels(difference.box)}});
  }
  return {{"id", level.id},
          {"name", level.name},
          {"upper", Pixels(level.upper)},
          {"lower", Pixels(level.lower)},
          {"differences", differences}};
}

}  // namespace

Json StateReport() {
  const GameState game = ReadGameState();
  Json buttons = Json::object();
  // Keyed by name: if two buttons share one, the box of the later replaces that of the earlier.
  for (const ButtonState& button : OfferedButtons()) buttons[button.name] = Pixels(button.box);
  // A list and not an object, so that labels with equal texts each keep an entry.
  Json labels = Json::array();
  for (const LabelState& label : VisibleLabels()) {
    labels.push_back({{"text", label.text}, {"box", Pixels(label.box)}, {"fits", label.fits}});
  }
  // Without a shown level, `level` is null and not absent, so the answer has the same fields each
  // time.
  return {{"frame", Time::FrameCount()},
          {"status", game.status},
          {"menu", game.menu},
          {"popup", game.popup},
          {"panels", game.panels},
          {"lives", game.lives},
          {"hints", game.hints},
          {"zoom", Real(game.zoom)},
          {"exceptions", EngineLog::ExceptionCount()},
          {"level", game.level ? LevelReport(*game.level) : Json()},
          {"buttons", buttons},
          {"labels", labels}};
}

Json StoreReport() {
  Json values = Json::object();
  for (const auto& [key, value] : Store::All()) {
    const float* real = std::get_if<float>(&value);
    values[key] = real ? Real(*real) : std::visit([](const auto& held) { return Json(held); }, value);
  }
  // The nesting under `values` keeps a stored key such as `ok` or `error` from overwriting the
  // answer's own field when `Execute` merges the two.
  return {{"values", values}};
}

// A share of 1 picks the last rank, the longest frame. Without frames all three times are 0.
Json StatsReport(const FrameStats& stats) {
  return {{"frames", stats.Frames()},
          {"drawn", stats.Drawn()},
          {"frame_ms",
           {{"p50", Real(stats.Percentile(0.5))},
            {"p99", Real(stats.Percentile(0.99))},
            {"max", Real(stats.Percentile(1))}}},
          {"draw_calls", stats.MostDrawCalls()},
          {"objects", Object::Count()},
          {"texture_bytes", Texture::TotalBytes()},
          {"rss_bytes", ResidentBytes()}};
}

Json NotificationsReport() {
  using Platform::Java::NotificationSpool;
  std::vector<NotificationSpool::Entry> entries = NotificationSpool(Folders::Persistent()).Entries();
  // The id decides between equal fire times, which keeps the order the same from one call to the
  // next.
  std::ranges::sort(
      entries, [](const auto& a, const auto& b) { return std::tie(a.fireTime, a.id) < std::tie(b.fireTime, b.id); });
  Json list = Json::array();
  for (const NotificationSpool::Entry& entry : entries) {
    // The fire time is written as local time without an offset, so its reading depends on the time
    // zone in force.
    list.push_back({{"id", entry.id},
                    {"from", entry.sender == NotificationSpool::Sender::Module ? "game" : "framework"},
                    {"title", entry.title},
                    {"text", entry.text},
                    {"fire", entry.fireTime.ToLocalTime().ToString("yyyy-MM-dd'T'HH:mm:ss")},
                    {"repeat_seconds", entry.repeatSeconds},
                    {"shown", entry.isShown},
                    {"intent", entry.intent},
                    {"pictures", {{"small", entry.smallIcon}, {"large", entry.largeIcon}, {"big", entry.bigPicture}}}});
  }
  return {{"notifications", std::move(list)}};
}

}  // namespace Glimmet::Drive
