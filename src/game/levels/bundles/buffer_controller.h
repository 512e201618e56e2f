#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// On the first run, copies the levels that come with the application into the bundle folder, where the rest of the
/// pipeline takes them for downloaded ones.
class BufferController : public Component {
 public:
  static inline Ref<BufferController> Instance;

  void Init();

  /// The copies have ended, or start-up has waited long enough for them.
  bool isInitialized = false;
  /// The built-in levels.
  std::vector<std::string> androidBufferLevelIDs;

 private:
  void OnCreate() override { Instance = this; }

  Routine CheckInitialization();
  void MoveBuffers();
  Routine WebRequestForAndroid(std::string sourceFilePath, std::string destFilePath);
  Routine CopyFileAsync(std::string sourceFilePath, std::string destFilePath);
  void DecideBufferLevelStatus();

  int bufferLevelCount = 0;
  int counter = 0;
  bool isBufferMoved = false;
};

}  // namespace Glimmet::Pexo
