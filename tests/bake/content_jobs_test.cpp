/*
 * Bakes a small content folder twice, first with broken settings and then with repaired ones, to
 * show that JSON is checked while other resources are copied as they are.
 */
#include "bake/content_jobs.h"

#include <gmock/gmock.h>

#include "bake/core/baker.h"
#include "bake/core/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ContentJobs, CopySettingsAndTablesButRefuseJsonThatDoesNotParse) {
  TempFolder folder;
  // ContentJobs bakes the art as well and needs these three files, so they are copied from the
  // real content.
  for (const char* art : {"art/shared.svg", "art/window_icon.svg", "art/notification_icons.svg"}) {
    WriteFile(folder / "content" / art, ReadFile(std::filesystem::path(GLIMMET_CONTENT_SOURCES) / art));
  }
  // The trailing comma is what makes this JSON invalid.
  WriteFile(folder / "content/settings.json", R"({"app.version": "1.0",})");
  WriteFile(folder / "content/resources/strings/English.json", R"({"Play": "Play"})");
  // The same kind of broken text in a .txt file must pass unchecked.
  WriteFile(folder / "content/resources/Defaults.txt", "{");
  const BakeOptions options{folder / "out", folder / "cache", 2};

  const BakeReport report = RunJobs(ContentJobs(folder / "content"), options);
  EXPECT_THAT(report.errors, ElementsAre(HasSubstr("content/settings.json: [json.exception.parse_error")));
  // One bad file does not keep the others from being written.
  EXPECT_EQ(ReadFile(folder / "out/assets/resources/strings/English.json"), R"({"Play": "Play"})");
  EXPECT_EQ(ReadFile(folder / "out/assets/resources/Defaults.txt"), "{");

  WriteFile(folder / "content/settings.json", R"({"app.version": "1.0"})");
  EXPECT_THAT(RunJobs(ContentJobs(folder / "content"), options).errors, testing::IsEmpty());
  EXPECT_EQ(ReadFile(folder / "out/assets/settings.json"), R"({"app.version": "1.0"})");
}

}  // namespace
}  // namespace Glimmet::Bake
