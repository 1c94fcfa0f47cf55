#pragma once
#include <array>
#include <string_view>

// Fixed settings of the game. Constants only: nothing writes them, and the
// remote configuration's values of the same name are separate settings.
class GameGlobals {
public:
    GameGlobals() = default;

    static constexpr std::string_view appID = "-";
    static constexpr int first_stage_id = 106;
    static constexpr int first_level_id = 1046;
    static constexpr int first_insane_level_id = 1814;
    static constexpr int soilColumns = 12;
    static constexpr int soilRows = 18;
    static constexpr int soilMultiple = 1;
    static constexpr int highestSandRow = 14;
    static constexpr float cutRadius = 3.1f;
    static constexpr float bombForce = 300.0f;
    // Downward pull of the level world, units/s². With 5-unit cells it keeps
    // the miners' jump impulses under one cell high and their walk near
    // walkSpeed against the foot's friction.
    static constexpr float gravity = 16.0f;
    static constexpr float tiltForce = 200.0f;
    static constexpr float padding = 0.1f;
    static constexpr int solutionsFromStart = 0;
    static constexpr bool solutionsAvailable = true;
    static constexpr bool clothOn = false;
    static constexpr int numberOfDailyPuzzleBeforeToday = 10;
    // Deployment addresses of this build; only the paths are fixed by the protocol.
    static constexpr std::string_view server_url = "https://api.sandpath.example/scripts004/";
    static constexpr std::string_view feedback_url = "https://admin.sandpath.example/admin/feedback/";
    static constexpr std::string_view privacy_url = "https://sandpath.example/privacy/";
    static constexpr std::string_view streaming_db_date = "2020-01-10 10:30:00";
    static constexpr float showSkip1 = 1.0f;
    static constexpr float showSkip2 = 25.0f;
    static constexpr float popSkip = 15.0f;
    static constexpr bool cutHoleHeight = true;
    static constexpr int insaneBadgeLevelLimit = 8;
    static constexpr int restartsToSkip = 3;
    static constexpr std::array<int, 5> holdtipLevelIDs = {1049, 1050, 1032, 1001, 1014};
    static constexpr int sandLayer = 8;
    static constexpr int soilCubeLayer = 23;
    static constexpr int rockLayer = 24;
    static constexpr bool pausePhysicsInOtherScreens = true;
    static constexpr float splashMargin = 0.2f;
    static constexpr std::string_view appStoreUrl = "https://store.sandpath.example/app/sandpath";
    // The publisher's page for players who would like to make levels.
    static constexpr std::string_view levelMakerContactUrl = "https://sandpath.example/level-makers/";
    static constexpr bool server_backend = true;
    static constexpr bool showQualitySettings = false;
    static constexpr bool fakeLight = false;
    // Placeholder advert identifiers of the simulated mediation client. The
    // key is the default of a setting: SANDPATH_AD_SDK_KEY gives a real one.
    static constexpr std::string_view MaxSdkKey =
        "sandpath-local-mediation-key-0000-0000-0000-0000-0000-0000-0000-0000-0000-0000-0000000";
    static constexpr std::string_view interstitialAdUnitId = "0a1b2c3d4e5f6071";
    static constexpr std::string_view rewardedAdUnitId = "1b2c3d4e5f607182";
    static constexpr std::string_view bannerAdUnitId = "2c3d4e5f60718293";
    static constexpr std::string_view highQualitybannerAdUnitId = "3d4e5f60718293a4";
    static constexpr std::string_view highQualityrewardedAdUnitId = "4e5f60718293a4b5";
    static constexpr std::string_view REWARDED_BUTTON_HOME = "REWARDED_BUTTON_HOME";
    static constexpr std::string_view REWARDED_SKIP_BUTTON = "REWARDED_SKIP_BUTTON";
    static constexpr std::string_view REWARDED_END_OF_LEVEL_MINIGAME_BUTTON = "REWARDED_END_OF_LEVEL_MINIGAME_BUTTON";
    static constexpr std::string_view REWARDED_UNLOCK_STAGE_BUTTON = "REWARDED_UNLOCK_STAGE_BUTTON";
    static constexpr std::string_view INTERSTITIAL_END_OF_LEVEL = "INTERSTITIAL_END_OF_LEVEL";
    static constexpr std::string_view INTERSTITIAL_RESTART_LEVEL = "INTERSTITIAL_RESTART_LEVEL";
    static constexpr std::string_view REWARDED_BUTTON_FURNITURE = "REWARDED_BUTTON_FURNITURE";
    static constexpr int FREE_SOLUTIONS_FOR_EXISTING_USR = 5;
    static constexpr std::string_view TASK_REPLACE_BUTTON = "TASK_REPLACE_BUTTON";
    static constexpr int FREE_SOLUTIONS_FOR_NEW_USR = 3;
    static constexpr std::string_view SHOP_SOLUTION_BUTTON = "SHOP_SOLUTION_BUTTON";
    static constexpr std::string_view GET_SOLUTIONS_BUTTON = "GET_SOLUTIONS_BUTTON";
    static constexpr int GADSME_ADS_START_STAGE = 2;
    static constexpr int GADSME_ADS_END_STAGE = 4;
};
