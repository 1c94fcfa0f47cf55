/*
 * Wires the progress classes together over one database and one player, and looks up a stage's
 * picker in the content file.
 */
#include "store/progress/Progress.h"

// Members are built in declaration order, which this list follows. ctx_ takes a reference to
// content_ before content_ is built, so no constructor in between may read content.
Progress::Progress(Database& db, std::string_view playerSchema, PlayerData& player, platform::Preferences& prefs,
                   Links links) :
    stats(db, playerSchema),
    uploader(stats, links.server),
    unlocks(stats, uploader), ctx_{db, content_, player, prefs, links.server, links.services, playerSchema},
    firstStage(ctx_, unlocks), content_(db, firstStage, std::move(links.rules)), locks(ctx_, stats),
    totals(ctx_, stats, locks), stages(ctx_, stats, locks, unlocks, totals), play(ctx_, stats, uploader, stages),
    next(ctx_, stats, locks, totals), numbering(ctx_), staff(ctx_, stats, uploader, unlocks, locks, stages, numbering),
    balances(ctx_, unlocks), userData(ctx_, stats, balances, totals, stages, staff, firstStage) {}

std::optional<int> Progress::FindStagePicker(int stage_id) {
    const auto stage = content_.GetStageForID(stage_id);
    if (!stage) return std::nullopt;
    return stage->picker_id;
}
