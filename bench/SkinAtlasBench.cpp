// Reading a skin atlas text of 1 MB: the atlas reader, character by character through the
// platform's text services, against cutting the same bytes into lines at LF. A quarter of the
// text is read too: a reader that stays linear takes four times as long for the whole.
#include "BenchCheck.h"
#include "_dInterface.h"
#include "dUIImageSet.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Records as a skin description holds them: a part name, its sheet, its rectangle. A thousand
// names, so later records replace earlier ones as a reloaded atlas would.
std::string AtlasText(size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        const int x = i % 64 * 12;
        const int y = i / 64 % 64 * 12;
        text += "按钮正常" + std::to_string(i % 1000) + "\r\nbtn_" + std::to_string(i % 34) +
                ".png\r\n" + std::to_string(x) + "," + std::to_string(y) + "," +
                std::to_string(x + 12) + "," + std::to_string(y + 12) + "\r\n";
    }
    return text;
}

constexpr int kWhole = 1 << 20;
constexpr int kQuarter = 1 << 18;

// The text of at least `bytes` bytes, for kWhole or kQuarter; made once.
const std::string& Text(int64_t bytes) {
    static const std::string quarter = AtlasText(kQuarter);
    static const std::string whole = AtlasText(kWhole);
    return bytes == kQuarter ? quarter : whole;
}

// The platform whose text services the reader uses, installed while a benchmark runs.
class InstalledPlatform {
public:
    InstalledPlatform() : previous(g_interface) { g_interface = &Platform(); }
    ~InstalledPlatform() { g_interface = previous; }

private:
    static _dInterface& Platform() {
        static _dInterface* platform = [] {
            auto* p = new _dInterface();
            p->Init();
            return p;
        }();
        return *platform;
    }
    dInterface* previous;
};

void BM_SkinAtlasLoad(benchmark::State& state) {
    InstalledPlatform installed;
    const std::string& bytes = Text(state.range(0));
    const String text(bytes);
    for (auto _ : state) {
        dPtr<dUIImageSet> atlas = MakePtr<dUIImageSet>();
        atlas->Load(text);
        benchmark::DoNotOptimize(atlas->rects->Length());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_SplitAtLineFeeds(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::string_view rest(text);
        for (size_t end; (end = rest.find('\n')) != std::string_view::npos;
             rest.remove_prefix(end + 1))
            lines.emplace_back(rest.substr(0, end));
        lines.emplace_back(rest);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK(BM_SkinAtlasLoad)->Arg(kWhole)->Arg(kQuarter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitAtLineFeeds)->Arg(kWhole)->Unit(benchmark::kMillisecond);

std::string CheckAtlas() {
    InstalledPlatform installed;
    const std::string& text = Text(kWhole);
    dPtr<dUIImageSet> atlas = MakePtr<dUIImageSet>();
    atlas->Load(String(text));
    const dPtr<dRect> rect = atlas->FindRect(String("按钮正常999"), true);
    return std::to_string(text.size()) + " bytes give " + std::to_string(atlas->rects->Length()) +
           " parts (1000 expected); 按钮正常999 is " +
           (rect ? std::to_string(rect->Width()) + " x " + std::to_string(rect->Height()) +
                       " (12 x 12 expected)"
                 : std::string("missing"));
}
const BenchCheck atlasCheck("skin atlas", CheckAtlas);

} // namespace
