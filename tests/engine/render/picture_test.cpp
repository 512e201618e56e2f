/*
 * Encodes small pictures as PNG, decodes them back and compares the pixels, then feeds the decoder
 * bytes that it must turn down with an empty result.
 */
#include "engine/render/picture.h"

#include <gtest/gtest.h>

namespace Glimmet {
namespace {

TEST(Picture, SurvivesAPngWithOrWithoutTransparency) {
  for (const uint8_t alpha : {255, 90}) {
    Picture picture(3, 2, {10, 20, 30, 255});
    picture.At(2, 1) = {200, 100, 50, alpha};
    const std::string file = picture.EncodePng();
    // Signature, chunk length and type, width, height and bit depth come first: 8 + 4 + 4 + 4 + 4
    // + 1 = 25.
    constexpr int kColorTypeOffset = 25;
    EXPECT_EQ(file[kColorTypeOffset], alpha == 255 ? 2 : 6);
    const std::optional<Picture> read = Picture::Decode(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), picture.Pixels()));
    // A picture that is done with packs its own rows, and gives the same file.
    EXPECT_EQ(Picture(picture).EncodePng(), file);
  }
}

TEST(Picture, RefusesWhatIsDamagedForeignOrHuge) {
  using namespace std::string_literals;
  const std::string png = Picture(64, 64).EncodePng();
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
  const std::string hugeWebp = "RIFF\x16\0\0\0WEBPVP8L\x0a\0\0\0\x2f\xff\xff\xff\x0f\0\0\0\0\0"s;
  for (const std::string& bytes :
       {""s, "GIF89a"s, png.substr(0, png.size() / 2), Picture(Picture::kMaxSide + 1, 1).EncodePng(), hugeWebp}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
}

}  // namespace
}  // namespace Glimmet
