/*
 * Checks the packing of pictures into an atlas and the baking of SVG symbols into an atlas picture
 * with its JSON. The fixture writes a small art folder around the symbols of one test, bakes that
 * one sheet and returns its outputs. Malformed sheets must fail with the file's name and a reason.
 */
#include <gmock/gmock.h>

#include "bake/art/art_jobs.h"
#include "bake/art/atlas.h"
#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Picture Filled(int width, int height, Pixel colour) {
  Picture picture(width, height);
  std::ranges::fill(picture.pixels, colour);
  return picture;
}

TEST(Atlas, SurroundsEveryPictureWithItsOwnEdge) {
  std::vector<Picture> pictures;
  // The sizes vary from 1 to 90 by 1 to 70, and `i` as the red value gives each picture a colour
  // of its own, so a neighbour that reaches into a margin is noticed.
  for (uint8_t i = 1; i <= 40; ++i) pictures.push_back(Filled(1 + i * 37 % 90, 1 + i * 53 % 70, {i, 0, 0, 255}));
  const Atlas atlas = PackAtlas(pictures);

  for (size_t i = 0; i < pictures.size(); ++i) {
    // Starts and ends one margin outside the picture. As each picture has a single colour, its
    // pixel (0, 0) is right for the margin as well.
    for (int y = -Atlas::kMargin; y < pictures[i].height + Atlas::kMargin; ++y) {
      for (int x = -Atlas::kMargin; x < pictures[i].width + Atlas::kMargin; ++x) {
        ASSERT_EQ(atlas.picture.At(atlas.places[i].x + x, atlas.places[i].y + y), pictures[i].At(0, 0)) << i;
      }
    }
  }
  EXPECT_THROW(PackAtlas({Picture(2048, 8)}), std::runtime_error);
}

class Art : public testing::Test {
 protected:
  Outputs BakeSheet(const std::string& symbols) {
    const auto write = [&](const std::string& name, const std::string& body) {
      WriteFile(content / "art" / name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>");
    };
    write("shared.svg", "<rect id='dot' x='4' y='2' width='2' height='2' fill='#f80'/>");
    write("window_icon.svg", "");
    write("notification_icons.svg", "");
    write("atlases/earlier.svg", "<symbol id='taken' viewBox='0 0 1 1'/>");
    write("atlases/sheet.svg", symbols);
    Jobs jobs;
    AddArtJobs(content / "", jobs);
    // Job 0 belongs to earlier.svg, job 1 to sheet.svg.
    return jobs.at(1).run();
  }

  TempFolder content;
};

TEST_F(Art, BakesASymbolAtItsScaleWithoutDarkFringes) {
  const Outputs outputs =
      BakeSheet("<symbol id='a' viewBox='0 0 10 6' data-scale='2' data-border='1 2 3 0'><use href='#dot'/></symbol>");

  EXPECT_THAT(outputs.at("assets/atlases/sheet.json"),
              HasSubstr(R"("a":{"rect":[8,8,20,12],"border":[2,4,6,0],"pivot":[0.5,0.5],"scale":2})"));
  // The dot at (4, 2) is scaled by 2 to (8, 4) and moved by the symbol's place (8, 8), so it
  // begins at (16, 12). The pixel to its left is transparent but has the same colour, so smoothing
  // between the two brings in no black.
  const Picture atlas = DecodePng(outputs.at("assets/atlases/sheet.png"), "sheet.png");
  EXPECT_EQ(atlas.At(16, 12), (Pixel{255, 136, 0, 255}));
  EXPECT_EQ(atlas.At(15, 12), (Pixel{255, 136, 0, 0}));
}

TEST_F(Art, NamesTheFileAndTheReasonOfAMalformedSheet) {
  // In the fourth case the two borders of 4 use up all 8 units, so no middle is left.
  const std::pair<std::string, std::string> cases[] = {
      {"<symbol id='a' viewBox='0 0 8 8'><g></symbol>", "line 2"},
      {"<symbol id='a'/>", "needs an id and a viewBox"},
      {"<symbol id='a' viewBox='0 0 8 8' data-border='1 2'/>", "data-border needs 4"},
      {"<symbol id='a' viewBox='0 0 8 8' data-border='4 0 4 0'/>", "nothing to stretch"},
      {"<symbol id='a' viewBox='0 0 8 8' data-scale='0'/>", "empty"},
      {"<symbol id='a' viewBox='0 0 8 8'><path fill='url(#gol)'/></symbol>", "nothing has the id \"gol\""},
      {"<symbol id='dot' viewBox='0 0 8 8'/>", "\"dot\" is taken"},
      {"<symbol id='taken' viewBox='0 0 8 8'/>", "earlier.svg also has"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { BakeSheet(bad.first); },
                ThrowsMessage<BakeError>(AllOf(HasSubstr("sheet.svg"), HasSubstr(bad.second))));
  }
}

}  // namespace
}  // namespace Glimmet::Bake
