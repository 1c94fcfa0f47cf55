#include <cstdio>
#include <cstring>
#include <string>

namespace {

void PrintHelp() {
    std::puts(
        "Usage: sandpath [options]\n"
        "  --help                 show this help and exit\n"
        "  --data-dir DIR         keep the player's files in DIR\n");
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintHelp();
            return 0;
        }
        std::fprintf(stderr, "sandpath: unknown option '%s' (see --help)\n", argv[i]);
        return 2;
    }
    return 0;
}
