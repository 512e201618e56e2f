/*
 * Listens to the engine log while the component exists and redraws its label on each message.
 */
#include "brask/example/example_log_panel.h"

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Brask::Example {

void ExampleLogPanel::OnCreate() {
  EngineLog::OnMessage.Add(Bind<&ExampleLogPanel::Take>(this));
}

// Binds the same method and object as OnCreate, so that the removal matches the subscription.
void ExampleLogPanel::OnDestroy() {
  EngineLog::OnMessage.Remove(Bind<&ExampleLogPanel::Take>(this));
}

// Keeps the first line of a message: "a\nb" is stored as "a". Lines are collected even while no
// label is set.
void ExampleLogPanel::Take(const LogMessage& message) {
  recent.push_back(message.text.substr(0, message.text.find('\n')));
  while (recent.size() > kShownLines) recent.pop_front();
  if (!lines) return;
  std::string text;
  for (const std::string& line : recent) text += (text.empty() ? "" : "\n") + line;
  lines->SetText(std::move(text));
}

}  // namespace Glimmet::Vorn::Brask::Example
