// Runs a fuzz target over saved inputs without libFuzzer: each argument is a file or a folder of
// files, every file one input; a path that does not exist holds no inputs. This is how the native
// and sanitizer builds replay the regression inputs; a broken property or a crash fails the run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // An input of no bytes is still an input; give the target a valid pointer.
    const uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int failures = 0, inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        // A target without regression inputs has no folder for them.
        if (!std::filesystem::exists(path))
            continue;
        if (!std::filesystem::is_directory(path)) {
            failures += Replay(path);
            ++inputs;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.')
                continue;
            failures += Replay(entry.path());
            ++inputs;
        }
    }
    std::printf("replayed %d inputs\n", inputs);
    return failures ? 1 : 0;
}
