// Writes this build's answers of the number and text services into the file named by the one
// argument.
#include "ServiceAnswers.h"
#include "_dInterface.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ANSWER-FILE\n", argv[0]);
        return 2;
    }
    _dInterface platform;
    g_interface = &platform;
    platform.Init();
    // Binary, so the Windows build writes the same line ends as the native one.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    WriteServiceAnswers(platform, out);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
