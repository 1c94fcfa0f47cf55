#pragma once
#include <nlohmann/json.hpp>

#include "store/records/LevelStats.h"

struct CommandContext;
class ServerLink;
struct SignInHooks;
class LevelData;

// Takes a sign-in reply into the device's state: the account's id and
// roles, its balances and progress (or, after a failed last log-in, the
// device's values pushed to the server instead) and its level statistics,
// which never overwrite a level solved here.
class LoginMerge {
public:
    LoginMerge(CommandContext& context, ServerLink& link, const SignInHooks& hooks) :
        ctx_(context), link_(link), hooks_(hooks) {}

    void Apply(const nlohmann::json& userdata, const nlohmann::json& levelstats);

    // The "levelstats" array of the reply text's first object member.
    static nlohmann::json LevelStatsOf(const std::string& rawText);
    // The coins of the level whose bits are set in `p1`.
    static int CountCoins(const LevelData& level, int p1);

private:
    void TakeRoles(const nlohmann::json& info);
    void TakeBalances(const nlohmann::json& info, bool pushing);
    void TakeLevelStats(const nlohmann::json& levelstats, bool accountChanged);
    void TakeMetaGame(const nlohmann::json& info, bool pushing);

    CommandContext& ctx_;
    ServerLink& link_;
    const SignInHooks& hooks_;
};
