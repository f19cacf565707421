// Writes the frames the launcher should show, for the end-to-end tests to compare the screen
// with: the main dialog's widget work replayed over an in-memory back buffer, each frame in the
// frame file format of LauncherReplay::WriteFrame (window position 0, 0).
//
//   launcher_expected_frames DIR [--server N] [--screen W H] [--initial W H]
//
// In DIR, in the order a session reaches them:
//   launcher.bin             after creation, which ends with the first presentation
//   launcher-hover-I.bin     the pointer over button I (5, 6), then off the buttons again at
//                            (700, 150)
//   ingame.bin               after the switch with server N on a W x H screen
//   ingame-hover-I.bin       the pointer over frame button I (7 to 11), then off them again at
//                            (1000, 20)
//   restored.bin             after the restore to the background's size
//   maximized.bin            after maximising again
#include "LauncherReplay.h"
#include "LauncherState.h"
#include "dUIImageButton.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    std::string dir;
    int server{12};
    int screenWidth{1920};
    int screenHeight{1080};
    int initialWidth{480};
    int initialHeight{325};
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        auto wants = [&](const char* name, int values) {
            return std::strcmp(argv[i], name) == 0 && i + values < argc;
        };
        if (wants("--server", 1)) {
            options.server = std::atoi(argv[++i]);
        } else if (wants("--screen", 2)) {
            options.screenWidth = std::atoi(argv[++i]);
            options.screenHeight = std::atoi(argv[++i]);
        } else if (wants("--initial", 2)) {
            options.initialWidth = std::atoi(argv[++i]);
            options.initialHeight = std::atoi(argv[++i]);
        } else if (argv[i][0] != '-' && options.dir.empty()) {
            options.dir = argv[i];
        } else {
            return false;
        }
    }
    return !options.dir.empty();
}

class Writer {
public:
    Writer(LauncherReplay& replay, std::string dir) : replay(replay), dir(std::move(dir)) {}

    void Frame(const std::string& name) {
        replay.Render();
        const std::string path = dir + "/" + name + ".bin";
        const bool ok = replay.WriteFrame(path);
        const dRect r = replay.LastRepaint();
        std::printf("%s %s: %d x %d, repainted (%d, %d, %d, %d)\n",
                    ok ? "wrote" : "could not write", path.c_str(), replay.Width(), replay.Height(),
                    r.Left(), r.Top(), r.Right(), r.Bottom());
        failed = failed || !ok;
    }
    // The pointer over the button's middle, a frame, and off the buttons again at `away`.
    void Hover(const std::string& prefix, int index, int awayX, int awayY) {
        dUIImageButton* b = g_buttons[index];
        replay.Move(b->GetGlobalX() + b->GetWidth() / 2, b->GetGlobalY() + b->GetHeight() / 2);
        Frame(prefix + "-hover-" + std::to_string(index));
        replay.Move(awayX, awayY);
    }

    bool failed{false};

private:
    LauncherReplay& replay;
    std::string dir;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::printf("usage: %s DIR [--server N] [--screen W H] [--initial W H]\n", argv[0]);
        return 2;
    }
    LauncherReplay replay;
    Writer writer(replay, options.dir);

    replay.Create(options.initialWidth, options.initialHeight);
    writer.Frame("launcher");
    // Off the buttons on an opaque part of the background: Wine passes the pointer through
    // the window where it is transparent.
    for (int index : {kQuitButton, kMinimiseButton})
        writer.Hover("launcher", index, 700, 150);

    replay.EnterGame(options.server, options.screenWidth, options.screenHeight);
    writer.Frame("ingame");
    // Off the buttons on the frame's title bar.
    for (int index = kFrameMinimiseButton; index <= kReloadButton; ++index)
        writer.Hover("ingame", index, 1000, 20);

    replay.Restore();
    writer.Frame("restored");
    replay.Maximize(options.screenWidth, options.screenHeight);
    writer.Frame("maximized");
    std::fflush(stdout);
    return writer.failed ? 1 : 0;
}
