#pragma once
#include <string>

#include "store/commands/UpdateCommand.h"

// The doll house's furniture text. A failed upload marks the balances for
// pushing at the next sign-in.
class UpdateFurnitureStatesCommand : public UpdateCommand {
public:
    UpdateFurnitureStatesCommand(CommandContext& context, std::string furnitureData_) :
        UpdateCommand(context), furnitureData(std::move(furnitureData_)) {}
    void QueryUpdate() override;

    std::string furnitureData;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
    void OnFailure(const Json& answer, const Response& request, const Form& form) override;
};
