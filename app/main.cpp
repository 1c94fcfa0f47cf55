#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/AppOptions.h"
#include "app/AppShell.h"
#include "app/CaveView.h"
#include "app/HeadlessRunner.h"
#include "app/ScreenshotCheck.h"
#include "core/GameGlobals.h"
#include "core/LevelData.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
    const auto parsed = ParseAppOptions(argc, argv);
    if (const auto* error = std::get_if<AppOptionsError>(&parsed)) {
        std::fprintf(stderr, "sandpath: %s (see --help)\n", error->message.c_str());
        return 2;
    }
    const AppOptions& options = std::get<AppOptions>(parsed);
    if (options.help) {
        std::fputs(AppHelpText(), stdout);
        return 0;
    }
    if (!options.level.empty()) return HeadlessRunner::Run(options);
    if (!options.checkScreenshot.empty()) return ScreenshotCheck::Run(options.checkScreenshot, options.size);
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "sandpath: cannot use data folder %s: %s\n", options.dataDir.string().c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    return AppShell::Run(options, [](engine::Engine& engine) {
        const LevelData level;
        CaveView::Build(engine.scene(), level.soilItems, GameGlobals::soilColumns);
    });
}
