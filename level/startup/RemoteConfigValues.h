#pragma once
#include "store/meta/IRemoteValues.h"

// The store's view of the remote configuration: the scene's handler, whose
// shipped defaults answer until a fetch brought other values.
class RemoteConfigValues : public IRemoteValues {
public:
    std::string GetValue(std::string_view key) const override;
};
