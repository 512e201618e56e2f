/*
 * Builds a whole level bundle in memory, its description and both pictures, with one patch picture
 * shared by all the differences.
 */
#include "game/levels/sample_bundle.h"

#include "engine/base/strings/text_util.h"
#include "engine/render/picture.h"

namespace Glimmet::Pexo {

ZipEntries SampleBundle() {
  std::vector<std::string> differences;
  for (int index = 0; index < 10; ++index) {
    // Index 9 starts at 15 * 9 + 5 = 140 and ends at 150, within the width of 165.
    const int left = 15 * index + 5;
    differences.push_back(fmt::format(
        R"({{"index":{0},"patch":"patch.png","place":[{1},20],"outline":[[{1},20],[{2},20],[{2},30],[{1},30]],)"
        R"("ring":{{"center":[{3},24],"radius":8}}}})",
        index, left, left + 10, left + 3));
  }
  return {
      {"level.json", fmt::format(R"({{"format":1,"tags":["FOOD","NEWER"],"picture":"picture.png","differences":[{}]}})",
                                 Join(differences, ","))},
      {"picture.png", Picture(165, 110, {200, 200, 255, 255}).EncodePng()},
      {"patch.png", Picture(10, 10, {255, 0, 0, 128}).EncodePng()}};
}

}  // namespace Glimmet::Pexo
