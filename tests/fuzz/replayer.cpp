// Stands in for libFuzzer: feeds each file of a corpus folder to the fuzz target, whole and then cut short.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr size_t kCuts = 8;

void Replay(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
  for (size_t cut = 0; cut < kCuts; ++cut) {
    // A buffer of the exact size lets the address sanitizer see a read past the end.
    const std::vector<uint8_t> input(bytes.begin(), bytes.end() - bytes.size() * cut / kCuts);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1]) || std::filesystem::is_empty(argv[1])) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER (which must hold at least one file)\n", argv[0]);
    return 2;
  }
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::printf("%s\n", entry.path().c_str());
    std::fflush(stdout);
    Replay(entry.path());
  }
}
