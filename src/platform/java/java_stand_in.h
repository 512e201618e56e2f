#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/routine/serial_thread.h"
#include "platform/java/android/android_device.h"
#include "platform/java/java_bridge.h"
#include "platform/java/stand_in_class.h"
#include "platform/stand_in/call_value.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform::Java {

class AndroidActivity;

/// The device's Java runtime, played on the desktop: the Android classes that the framework's device services call,
/// and the plug-ins that they stand on. The phone is the one that the "device." settings describe.
///
/// Like Java, it runs proxies' methods on its own threads: `UiThread` for dialogs, views and `runOnUiThread`,
/// `TaskThread` for the results of asynchronous work, which it delivers a little later. What the program does
/// through it is logged to `sdk/java.jsonl`; `sdk.java.fail` names classes whose every call fails.
class JavaStandIn : public JavaBridge {
 public:
  JavaStandIn();
  ~JavaStandIn() override;

  std::shared_ptr<JavaClassObject> FindClass(std::string_view name) override;

  /// For the classes of the runtime, while it is being made: a new class under `name`.
  StandInClass& Define(std::string name);

  const AndroidDevice& Device() const { return device; }
  /// The application's one activity, which the player class publishes.
  AndroidActivity& Activity() const { return *activity; }
  JavaHandle ActivityHandle() const;
  SerialThread& UiThread() { return uiThread; }
  SerialThread& TaskThread() { return taskThread; }
  /// Reads the stand-in's settings; any thread may ask.
  const StandIn& Switches() const { return *standIn; }

  /// Appends a line to the call log. Any thread may call it; the line is written on the main thread.
  void Record(std::string call, CallFields fields = {});

 private:
  /// Shared with the log lines that are on their way to the main thread.
  std::shared_ptr<StandIn> standIn = std::make_shared<StandIn>("java");
  AndroidDevice device = AndroidDevice::FromSettings();
  std::shared_ptr<AndroidActivity> activity;
  std::mutex classesMutex;
  std::map<std::string, std::shared_ptr<StandInClass>, std::less<>> classes;
  // Last, so that they end before what their jobs use.
  SerialThread uiThread{"Java UI"};
  SerialThread taskThread{"Java task"};
};

}  // namespace Glimmet::Platform::Java
