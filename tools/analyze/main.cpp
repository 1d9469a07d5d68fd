#include <unistd.h>

#include <climits>
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "tools/analyze/analyzer.h"
#include "tools/analyze/fd_stream.h"

namespace {

// Where the opening book lives: beside the program in the build tree, and in
// the data folder when installed (games/ and share/fourfall/ under one prefix).
std::vector<std::string> DefaultBooks() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = ".";
    if (length > 0) {
        dir.assign(self, static_cast<std::size_t>(length));
        dir = dir.substr(0, dir.rfind('/'));
        if (dir.empty()) dir = "/";
    }
    return {dir + "/fourfall.book", dir + "/../share/fourfall/fourfall.book"};
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that has gone away is a write error to report like any other,
    // not a signal that ends the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    FdInBuf inBuffer(STDIN_FILENO);
    FdOutBuf outBuffer(STDOUT_FILENO);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        return RunAnalyzer(args, in, out, std::cerr, DefaultBooks());
    } catch (const std::bad_alloc&) {
        std::cerr << "fourfall-analyze: out of memory" << std::endl;
        return kExitNoMemory;
    }
}
