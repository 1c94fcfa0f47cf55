#pragma once
#include <string>
#include <string_view>

#include "store/commands/UpdateCommand.h"

// The four syncs the start-up sends (stages, levels, solutions, products):
// timed, reported, retried up to fifteen times after a failure.
class StartupSyncCommand : public UpdateCommand {
public:
    StartupSyncCommand(CommandContext& context, std::string_view performanceEvent, std::string_view crashName) :
        UpdateCommand(context), performanceEvent_(performanceEvent), crashName_(crashName) {}

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) final;
    void OnFailure(const Json& answer, const Response& request, const Form& form) final;
    virtual void Apply(const nlohmann::json& reply) = 0;
    // After the last failed attempt.
    virtual void GaveUp() {}
    // The unity_editor flag of the syncs that also send it for designers.
    CommandForms::Value EditorOrDesignerFlag() const;
    CommandForms::Value EditorFlag() const { return CommandForms::Flag(ctx.hooks.developmentEditor); }
    void MoveMark(std::string_view name, const nlohmann::json& reply);

private:
    std::string performanceEvent_;
    std::string crashName_;
};
