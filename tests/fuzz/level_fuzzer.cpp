#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/levels/bundles/level_content.h"
#include "game/levels/bundles/level_manifest.h"
#include "game/levels/lists/explorer_list.h"

using namespace Glimmet;

// The input is taken for each of the three things that the pipeline reads. A manifest is also tried on its own, because
// few changes to one inside a zip get past the checksum.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (const auto list = Pexo::LevelList::Parse(input)) {
    if (Pexo::CreateExplorerLevelList(*list).Count() != 2 * list->Count()) std::abort();
    if (!Pexo::LevelList::Parse(list->ToDocument())) std::abort();
  }
  Pexo::LevelManifest::Parse(input);
  Bundle bundle(ZipArchive::Open(input));
  Pexo::LevelContent::Read(bundle);
  return 0;
}
