/*
 * Follows the three example events through the object's context and writes a log line in each
 * handler. Initialize subscribes the handlers. From then on a first event makes EventFiredFirst
 * send the second, and the second makes EventFiredSecond send the third, where the chain ends.
 */
#include "brask/example/example_class.h"

#include "brask/context/context_extensions.h"
#include "brask/example/example_events.h"
#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

using ServiceLocator::ContextExtensions;

ExampleClass::ExampleClass() {
  EngineLog::Info("new class initialized");
}

// The first and second events get two followers, one that carries the chain on and one that just
// logs. The third has a logging one alone, so a single first event gives five log lines.
void ExampleClass::Initialize() {
  ContextExtensions::FollowEvent<ExampleFirstEventClass>(*this, Tools::Action<>([this] { EventFiredFirst(); }), 0);
  ContextExtensions::FollowEvent<ExampleFirstEventClass>(*this, Tools::Action<>([this] { EventFiredFirstDeadEnd(); }),
                                                         0);
  ContextExtensions::FollowEvent<ExampleSecondEventClass>(*this, Tools::Action<>([this] { EventFiredSecond(); }), 0);
  ContextExtensions::FollowEvent<ExampleSecondEventClass>(*this, Tools::Action<>([this] { EventFiredSecondDeadEnd(); }),
                                                          0);
  ContextExtensions::FollowEvent<ExampleThirdEventClass>(*this, Tools::Action<>([this] { EventFiredThirdDeadEnd(); }),
                                                         0);
}

// The send stands above the log call, so a delivery that ran at once would put the second event's
// lines before this one.
void ExampleClass::EventFiredFirst() {
  ContextExtensions::SendEvent<ExampleSecondEventClass>(*this, ExampleSecondEventClass());
  EngineLog::Info("event received first");
}

void ExampleClass::EventFiredFirstDeadEnd() {
  EngineLog::Info("event received first dead end");
}

void ExampleClass::EventFiredSecond() {
  ContextExtensions::SendEvent<ExampleThirdEventClass>(*this, ExampleThirdEventClass());
  EngineLog::Info("event received second");
}

void ExampleClass::EventFiredSecondDeadEnd() {
  EngineLog::Info("event received second dead end");
}

void ExampleClass::EventFiredThirdDeadEnd() {
  EngineLog::Info("event received third dead end");
}

}  // namespace Glimmet::Vorn::Brask::Example
