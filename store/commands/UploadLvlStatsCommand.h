/*
 * Carries a copy of one level's statistics to the server, so the row stays as it was when the
 * command was made.
 */
#pragma once
#include <functional>

#include "store/commands/UpdateCommand.h"
#include "store/records/LevelStats.h"

// One level's statistics row. `done` learns whether the server took it.
class UploadLvlStatsCommand : public UpdateCommand {
public:
    using Done = std::function<void(bool taken)>;

    UploadLvlStatsCommand(CommandContext& context, LevelStats lvl_, bool important_, Done done) :
        UpdateCommand(context), lvl(lvl_), important(important_), done_(std::move(done)) {}
    void QueryUpdate() override;

    LevelStats lvl;
    bool important;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
    void OnFailure(const Json& answer, const Response& request, const Form& form) override;

private:
    void Finish(bool taken);
    // May be empty when nobody waits for the result; it is also emptied once it has been called.
    Done done_;
};
