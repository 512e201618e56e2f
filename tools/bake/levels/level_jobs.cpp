/*
 * Turns the level list into bake jobs and offers single levels for packing and for preview.
 * AddLevelJobs pairs a digest of each level's inputs with a closure that runs BakeLevel, which
 * gathers the files, checks them and zips them. Packing and preview pass through the same Checked
 * step, so a level meets the same checks on each path. The presence of a painted folder decides
 * whether a level is read as it stands or built from its scene and the kit.
 */
#include "bake/levels/level_jobs.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bake/core/files.h"
#include "bake/levels/bundle/bundle.h"
#include "bake/levels/bundle/checks.h"
#include "bake/levels/drawing/contours.h"
#include "bake/levels/drawing/emoji_font.h"
#include "bake/levels/drawing/painter.h"
#include "bake/levels/level_list.h"
#include "bake/levels/script/scene.h"

namespace Glimmet::Bake {
namespace {

// The digest of a level covers its sources and settings but not the code that bakes them, so a
// change to that code reaches the job only if this number is raised.
constexpr int kVersion = 5;
// Positions 0 to 9 of the list, which also get a copy below assets/streaming.
constexpr size_t kBuiltInLevels = 10;
constexpr int kLeastProps = 50;
constexpr std::array kPlatforms{"android", "ios"};

/// Where the sources of the levels lie.
struct Sources {
  explicit Sources(const std::filesystem::path& content) : root(content / "levels") {}

  std::filesystem::path List() const { return root / "list.txt"; }
  std::filesystem::path KitFolder() const { return root / "kit"; }
  std::filesystem::path SceneFile(const std::string& id) const { return root / "scenes" / (id + ".scene"); }
  std::filesystem::path PaintedFolder(const std::string& id) const { return root / "painted" / id; }
  // The folder alone decides, so a painted folder takes precedence over a scene file of the same
  // id.
  bool IsPainted(const std::string& id) const { return std::filesystem::is_directory(PaintedFolder(id)); }
  std::filesystem::path Of(const std::string& id) const { return IsPainted(id) ? PaintedFolder(id) : SceneFile(id); }

  std::filesystem::path root;
};

// The kit is loaded here, thus when the job runs and not when it is listed.
BundleFiles FilesOf(const Sources& sources, const ListedLevel& level) {
  const std::filesystem::path source = sources.Of(level.id);
  if (sources.IsPainted(level.id)) return ReadBundleFolder(source);
  const Scene scene = BuildScene(source, Kit::Load(sources.KitFolder()));
  // 49 props fail and 50 pass. Painted levels return above and are not counted.
  if (const int props = scene.drawing.PropCount(); props < kLeastProps) {
    throw BakeError(source, fmt::format("{} props, and a scene needs {}", props, kLeastProps));
  }
  return EncodeBundle(PickDifferences(scene.drawing, level.challenge, level.id), scene.tags);
}

// Decodes the files instead of taking the drawn scene, so that the check sees what ends up in the
// bundle.
Puzzle Checked(const BundleFiles& files, const std::filesystem::path& source) {
  Puzzle puzzle = DecodeBundle(files, source);
  CheckPuzzle(puzzle, source);
  return puzzle;
}

Outputs BakeLevel(const Sources& sources, const ListedLevel& level, bool builtIn) {
  const BundleFiles files = FilesOf(sources, level);
  // The puzzle is dropped; the call is here for its exception, which must come before anything is
  // zipped.
  Checked(files, sources.Of(level.id));
  const std::string bundle = ZipBundle(files);
  Outputs outputs;
  // Both platforms get the same bytes: four outputs for a level, or six for a built-in one.
  for (const char* platform : kPlatforms) {
    outputs[fmt::format("bucket/production/levels/bundles/{}/{}", platform, level.id)] = bundle;
    outputs[fmt::format("bucket/admin/test/levels/bundles/{}/{}", platform, level.id)] = bundle;
    if (builtIn) outputs[fmt::format("assets/streaming/bufferLevelsV2/{}/{}", platform, level.id)] = bundle;
  }
  return outputs;
}

void AddListJobs(const LevelList& list, Jobs& jobs) {
  const std::string document = ListDocument(list);
  jobs.push_back(FileJob("assets/resources/regularLevelList.json", document));
  for (const char* form : {"", "_test", "_dev"}) {
    jobs.push_back(FileJob(fmt::format("bucket/production/levellists/regularLevelList{}.json", form), document));
  }
  jobs.push_back(FileJob("bucket/admin/test/test.txt", "Glimmet\n"));
}

Shape MarksOf(const Difference& difference, bool played) {
  Shape marks;
  // Two contours of one shape, so the outline and the ring share their edge colour and width.
  marks.contours = {difference.outline, Arc(difference.ringCenter, Point(difference.ringRadius))};
  marks.edge = {{Color::FromHex(played ? 0xffffff : 0x000000)}};
  marks.edgeWidth = 3;
  return marks;
}

Shape AsShape(Picture picture) {
  Shape shape;
  shape.kind = Shape::Kind::Bitmap;
  shape.contours = {RoundedRectangle(Box::WholePicture(), 0)};
  shape.bitmap = std::make_shared<const Picture>(std::move(picture));
  return shape;
}

}  // namespace

void AddLevelJobs(const std::filesystem::path& content, Jobs& jobs) {
  const Sources sources(content);
  // Without the folder there are no jobs at all, not even those for the lists.
  if (!std::filesystem::exists(sources.root)) return;
  const LevelList list = ReadLevelList(sources.List());
  const Digest kit = Digest().AddFolder(sources.KitFolder()).AddSystemFile(EmojiFont::Locate());
  for (size_t position = 0; position < list.size(); ++position) {
    const ListedLevel& level = list[position];
    const bool builtIn = position < kBuiltInLevels;
    // A painted level does not depend on the kit or the font, so only its folder counts. The kit's
    // digest is copied for each scene, which keeps one level's file out of the next one's digest.
    Digest inputs = sources.IsPainted(level.id) ? Digest().AddFolder(sources.Of(level.id))
                                                : Digest(kit).AddFile(sources.Of(level.id));
    // These come from the list, not from the level's files. Moving a level from position 9 to 10
    // flips builtIn, and the digest changes although no source did.
    inputs.Add(fmt::format("{} {} {}", level.challenge.playedCount, level.challenge.tutorial, builtIn));
    // Captures by value, since `list`, which `level` refers to, is gone once this function
    // returns.
    jobs.push_back({"level " + level.id, kVersion, inputs, [=] { return BakeLevel(sources, level, builtIn); }});
  }
  AddListJobs(list, jobs);
}

std::string PackLevel(const std::filesystem::path& folder) {
  const BundleFiles files = ReadBundleFolder(folder);
  Checked(files, folder);
  return ZipBundle(files);
}

Picture PreviewLevel(const std::filesystem::path& content, const std::string& id) {
  const Sources sources(content);
  const LevelList list = ReadLevelList(sources.List());
  const auto level = std::ranges::find(list, id, &ListedLevel::id);
  if (level == list.end()) throw BakeError(sources.List(), id + " is not listed");
  // Goes through the encoded files, so the preview shows what the bundle would hold.
  const Puzzle puzzle = Checked(FilesOf(sources, *level), sources.Of(id));

  Picture changed = puzzle.picture;
  for (const Difference& difference : puzzle.differences) ApplyPatch(changed, difference);
  Shapes lower{AsShape(std::move(changed))};
  // With a played count of 5, the differences 0 to 4 get white marks and the later ones black.
  for (int i = 0; i < std::ssize(puzzle.differences); ++i) {
    lower.push_back(MarksOf(puzzle.differences[i], i < level->challenge.playedCount));
  }
  // The changed copy and its marks move down together by one picture height, onto the lower half
  // of a canvas twice as high.
  Shapes both = Transformed(lower, Transform::Move({0, kPictureHeight}));
  both.push_back(AsShape(puzzle.picture));
  return PaintShapes(both, {{0, 0}, {kPictureWidth, 2 * kPictureHeight}});
}

}  // namespace Glimmet::Bake
