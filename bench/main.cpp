// The launcher's benchmarks in one run: Google Benchmark's own table, the correctness checks of
// what was measured, and one line per comparison with our time, the reference's and the ratio.
// --no_checks leaves the checks out (for measuring a benchmark's memory alone).
#include "BenchCheck.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

// Each row gives a label, the name of our benchmark and the name it is set against, spelled as
// Google Benchmark registers them. Arguments and fixed iteration counts are part of a name: Arg(1
// << 20) becomes "/1048576", Arg(1 << 18) "/262144", Iterations(300) "/iterations:300". A change
// to kWhole, kQuarter or kIterations therefore has to be repeated here. The 0.046% is 31 x 31 =
// 961 of 1920 x 1080 = 2,073,600 pixels.
const std::vector<Comparison> kComparisons = {
    {"full repaint 1920x1080 vs memcpy of 8 MB", "BM_RepaintFull", "BM_Memcpy8MB"},
    {"full repaint 1920x1080 vs per-pixel oracle", "BM_RepaintFull", "BM_RepaintFullOracle"},
    {"full repaint 1920x1080 vs pixman (goal 0.7)", "BM_RepaintFull", "BM_RepaintFullPixman"},
    {"31x31 dirty repaint vs full (area 0.046%)", "BM_RepaintButton", "BM_RepaintFull"},
    {"nine-slice frame 1920x1040 rebuild vs per-pixel oracle", "BM_FrameRebuild",
     "BM_FrameRebuildOracle"},
    {"50%-alpha blend 1920x1080 vs pixman (goal 1)", "BM_BlendHalfAlpha",
     "BM_BlendHalfAlphaPixman"},
    {"opaque copy 1920x1080 vs pixman (goal 1)", "BM_CopyOpaque", "BM_CopyOpaquePixman"},
    {"stretched nine-slice vs pixman (goal 1.5)", "BM_NineSlice", "BM_NineSlicePixman"},
    {"decode 34 skin PNGs vs libpng", "DecodeSkin/ours", "DecodeSkin/libpng"},
    {"decode 34 skin PNGs vs libspng", "DecodeSkin/ours", "DecodeSkin/libspng"},
    {"decode 34 skin PNGs vs stb_image (goal 1)", "DecodeSkin/ours", "DecodeSkin/stb_image"},
    {"decode PNG test corpus vs libpng", "DecodeTestCorpus/ours", "DecodeTestCorpus/libpng"},
    {"decode PNG test corpus vs libspng", "DecodeTestCorpus/ours", "DecodeTestCorpus/libspng"},
    {"decode PNG test corpus vs stb_image (goal 1)", "DecodeTestCorpus/ours",
     "DecodeTestCorpus/stb_image"},
    {"decode 256x256 PNGs vs libpng", "DecodeGenerated/ours", "DecodeGenerated/libpng"},
    {"decode 256x256 PNGs vs libspng", "DecodeGenerated/ours", "DecodeGenerated/libspng"},
    {"decode 256x256 PNGs vs stb_image (goal 1)", "DecodeGenerated/ours",
     "DecodeGenerated/stb_image"},
    {"text \"双线12服\" vs FreeType alone", "DrawOurs/label", "DrawFreeType/label"},
    {"text of 100 characters vs FreeType alone", "DrawOurs/line100", "DrawFreeType/line100"},
    {"skin atlas of 1 MB vs splitting it at LF", "BM_SkinAtlasLoad/1048576",
     "BM_SplitAtLineFeeds/1048576"},
    {"skin atlas of 1 MB vs of 256 KB (linear: 4)", "BM_SkinAtlasLoad/1048576",
     "BM_SkinAtlasLoad/262144"},
    {"dUISystem 1379x702 vs as many plain sprites", "BM_UiSystemStartup/iterations:300",
     "BM_PlainSprites/iterations:300"},
};

} // namespace

// Our own switch is taken out first, because the library would reject it as unknown. Then the
// library reads its flags, the checks run, and the benchmarks feed the reporter before the ratios
// are printed.
int main(int argc, char** argv) {
    bool checks = true;
    std::vector<char*> args;
    // Starts at 0 so that the program name stays first, where the library expects it.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no_checks") == 0)
            checks = false;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    // Removes the flags it knows from args and lowers count to match, so from here count, not
    // args.size(), tells how many are left.
    benchmark::Initialize(&count, args.data());
    // A misspelt flag ends the run with 1 before anything is checked or measured.
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    if (checks) {
        // A check's verdict is text to read; it does not alter the exit code.
        for (const BenchCheck* check : RegisteredChecks())
            std::cout << "check: " << check->name << ": " << check->run() << '\n';
        // Flushed, so the verdicts are out even if a benchmark ends the process.
        std::cout << std::endl;
    }
    // Colour only on a terminal: the output is often kept in a log.
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout, kComparisons);
    benchmark::Shutdown();
    return 0;
}
