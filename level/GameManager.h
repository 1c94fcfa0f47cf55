#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/LevelData.h"
#include "core/audio/SandSound.h"
#include "core/camera/ScreenMapping.h"
#include "core/solution/PlaybackAction.h"
#include "core/solution/PlaybackItem.h"
#include "core/solution/Solution.h"
#include "core/terrain/DiggingEffects.h"
#include "core/terrain/LevelObjectList.h"
#include "core/terrain/TerrainCutter.h"
#include "core/theme/Theme.h"
#include "core/theme/ThemePack.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "level/runtime/LevelBroadcaster.h"
#include "level/runtime/LevelRunResult.h"
#include "level/runtime/NoAdsOfferCounter.h"
#include "level/runtime/RuntimeMinerHost.h"
#include "level/runtime/RuntimeObstacleHost.h"
#include "level/runtime/RuntimeTouchHost.h"
#include "level/runtime/SolutionRequestGate.h"
#include "store/records/Level.h"
#include "store/records/LevelAnalyticsInfo.h"
#include "store/records/LevelStats.h"
#include "store/timers/GlobalTimer.h"
#include "store/timers/ServerTimer.h"

namespace platform {
class Preferences;
}
namespace engine {
class Collider2D;
class Renderer;
} // namespace engine
class CoinScript;
class ExitScript;
class BombScript;
class FurnitureObstacleScript;
class MinerScript;
class ILevelBuildStore;
class ILevelFlowStore;
class ObstacleScript;
class SolutionDriver;
class TouchHandler;
class PlayerData;
class RoomScript;
class Terrain;
class TutorialHand;

// The textures a theme may name, set in the scene.
struct TextureConfig {
    std::vector<std::shared_ptr<engine::Texture>> sandTextureList;
};

// The level runtime: builds the current level definition into the scene and
// tears it down again. The loop, pause and outcomes live in their own files.
class GameManager : public engine::Component {
public:
    static inline GameManager* instance = nullptr;

    GameManager();
    ~GameManager() override;

    // --- What is built
    std::optional<LevelData> levelData;
    std::optional<Level> level;
    Theme theme;
    ThemePack themePack;
    TextureConfig textureConfig;

    // --- Surface look, read by the terrain meshes
    std::shared_ptr<engine::Texture> sandTexture, rockTexture, rockBump, bgTexture, bgBump;
    glm::vec4 sandColor{1.0f}, rockColor{1.0f}, rockBevelColor{1.0f}, bgColor{1.0f}, skyColor{1.0f};
    engine::Renderer* bgRender = nullptr;

    // --- Scene parents (made at creation when the scene did not set them)
    engine::GameObject* obstaclesParent = nullptr;
    engine::GameObject* soilParent = nullptr;
    engine::GameObject* minersParent = nullptr;
    engine::GameObject* gameLevel = nullptr;

    // --- The level's objects
    LevelObjectList levelObjects;
    bool levelObjectsCreated = false;
    std::vector<engine::Ref<MinerScript>> minerList;
    engine::Ref<ExitScript> exitDoor;
    std::vector<engine::Ref<FurnitureObstacleScript>> furnitureObstacles;
    std::map<std::string, std::unique_ptr<RoomScript>> roomDict;

    // One entry per coin in coin-index order: 1 when collected.
    std::vector<int> goldList;
    int stoneCoins = 0;
    std::vector<engine::Ref<engine::Collider2D>> splashList;
    std::vector<engine::Ref<engine::Collider2D>> splashArray;

    int totalMiners = 0;
    int minersLeft = 0;
    double levelStartTime = 0.0;
    double lastActiveTime = 0.0;
    float timeSpent = 0.0f;
    float timeSpentInLevel = 0.0f;
    int usedFastForward = 0;
    bool isTheFirstimeInTheGame = true;
    int restarts = 0;
    int lastLevel_id = -1;
    std::optional<Solution> solution;
    bool editSandMode = false;

    // --- Runtime flags the build reads and resets
    bool isPlayingSolution = false;
    bool isShowingSolution = false;
    bool isRecordingSolution = false;
    bool physicsPaused = false;
    bool fastForward = false;
    int dragIndex = 0;
    bool isGameLost = false;

    // --- Pointers over the level, made at creation when the scene set none:
    // the tutorial hand and the recording marker.
    TutorialHand* tutHand = nullptr;
    engine::GameObject* marker = nullptr;

    // --- Services (absent in bare headless runs)
    ILevelBuildStore* store = nullptr;
    PlayerData* playerData = nullptr;
    // The session's preferences: staff tools and remote values written there reach play.
    platform::Preferences* preferences = nullptr;
    // Screen width / height; narrow screens square off the rock at the sides.
    float screenRatio = 0.5625f;
    // Milliseconds of the last finished build.
    double lastBuildMilliseconds = 0.0;
    bool buildRunning = false;

    Terrain* terrain() const { return terrain_; }
    // The player's current level; the built one in bare runs.
    int CurrentLevelId() const;
    // A push message asked for the doll house and the tutorial allows it now;
    // the request is taken.
    bool SwitchToCave();
    // The analytics record of the level whose restarts are counted.
    std::optional<LevelAnalyticsInfo> GetCurrentLevelAnalyticsInfo();
    TerrainCutter& cutter() { return *cutter_; }

    // --- Build
    void SetupLevel(int themeIndex);
    engine::Routine BuildLevel(bool frameDelay);
    engine::GameObject* SetupObstacle(int i, Obstacle& obstacle, float dz, LevelStats* lvl);
    void CleanupLevel();
    void SetTheme(int themeIndex);
    void SortFurniture();

    // Appends the next coin to goldList; true when it was collected before.
    bool NumberCoin(CoinScript& coin, const LevelStats* lvl);
    // The crumbs a cut that removed sand throws.
    void SandDebris(glm::vec2 cutPosition, int amount, float radius);

    // --- Runtime loop (core/runtime/GameManagerLoop.cpp)
    float fastForwardSpeed = 3.0f;
    float FastForwardSpeed() const { return fastForwardSpeed; }
    // Game time of the last touch that counts for hold-to-fast-forward.
    double touchTime = 0.0;
    int currentSandType = -1;
    double lastSync = -1.0;
    bool autoSimulateTouch = false;
    std::unique_ptr<ServerTimer> serverTimer;
    std::unique_ptr<GlobalTimer> globalTimer;
    // The level's own unless the scene sets another.
    TouchHandler* touchHandler = nullptr;
    // Where the fingers are on the play plane; the main camera unless set.
    ScreenMapping& mapping() { return mapping_; }
    // Every miner plans its path again; after every cut that removed sand.
    void MinersPlanPaths();

    // Solution recording, playback and the hint (core/solution).
    SolutionDriver& solutions();
    bool AutoSimulateTouch() const;
    void PausePhysics();
    void ResumePhysics();
    void BeginFastForward();
    void EndFastForward();
    void EditModeBegan();
    void EditModeEnded();
    ObstacleScript* FindObstacleInstance(const Obstacle& obstacle) const;
    MinerScript* FindMinerInstance(const MinerItem& minerItem) const;
    ServerTimer::TimePoint GetServerTime() const;
    void OnApplicationPause(bool paused);
    void RegisterTimer(const std::string& timerKey, GlobalTimer::Callback onTimerFinishedCallback, int hours,
                       int minutes, int seconds);
    void RegisterTimerForDayChanged(const std::string& timerKey, GlobalTimer::Callback onTimerFinishedCallback);
    std::string GetTimerWithKey(const std::string& timerKey) const;
    bool DoesTimerExist(const std::string& timerKey) const;
    void ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second);
    void ResetServerTimer();
    bool IsFakeTimer() const;

    // --- Level flows (core/runtime/GameManagerFlows.cpp)
    static constexpr const char* kUnplayableLevelText = "This level cannot be played: its file is damaged.";
    ILevelFlowStore* flowStore = nullptr;
    bool freeSolutionsRV = true;
    bool skipLevelInNextFrame = false;
    SolutionRequestGate solutionRequests;

    // Registers the hosts and starts the player's current level.
    void EnterGameView();
    void PlayButtonTapped();
    void StartLevel(int level_id);
    void SwitchToLevel(int level_id, bool levelEditor);
    void RestartLevel();
    void RestartLevelNow(bool refreshSkipButton);
    void RestartButtonTapped();
    // After a restart: the solution tutorial, once the level it waits for was played.
    void ShowSolutionFtueAfterRestart();
    void SkipButtonTapped();
    void RewardedVideoToSkipCompleted(bool success);
    void SkipToNextLevel();
    void SkipLevelNow();
    void SkipLevel() { skipLevelInNextFrame = true; }
    void LevelUp(bool showAd);
    bool IsInterstitialAvailable() const;
    void BackButtonTapped();
    void ShowBannerAd();
    void HideBannerAd();

    // --- Level outcomes (core/runtime/GameManagerOutcomes.cpp)
    NoAdsOfferCounter noAdsOffer;
    // Coins picked up in this attempt, whatever the level's state.
    int coinsPickedUp = 0;

    // The physics step at which the built level started moving.
    long long levelStartStep = 0;
    // Physics steps the built level has run.
    long long LevelSteps() const;
    // When above 0, no step runs after the level's that many steps (a run
    // with a time limit ends at the same step at any frame rate).
    long long stepLimit = 0;
    // Set once, at the step where the level was won or lost.
    std::optional<LevelRunResult> outcome;
    // The level as it stands now: the decided outcome, or a running one.
    LevelRunResult CurrentOutcome() const;

    void MinerDidExit(engine::Component& miner);
    void MinerDidDie(engine::Component& miner);
    void GameIsLost(bool force);
    bool CollectGold(CoinScript& coin);
    bool TriggerBombExplosion(BombScript& bomb);
    bool TriggerBumper(ObstacleScript& bumper);
    bool TriggerBreakRock(ObstacleScript& breakScript, glm::vec2 position, float angle);
    bool TriggerFireOn(engine::Component& flamable);
    bool TriggerFireOff(engine::Component& flamable);
    bool TriggerFireDone(engine::Component& flamable);
    void InterstitialClosed();

    // Applies the remote configuration's values that the runtime keeps.
    void OnRemoteConfigResponse();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void MakeSceneParents();
    void InstallScreenCommands();
    void ApplySurfaceLook();
    void BuildMiners();
    void BuildExit();
    void BuildObstacles();
    void ReportBuildTime();

    // Runtime helpers (core/runtime).
    LevelBroadcaster Broadcaster() const;
    void RouteTouches();
    bool LoadLevel(int level_id);
    void RequestMissingSolution(int level_id);
    // Opens the level picker at the next level's stage when it is locked.
    bool StopAtLockedStage(int level_id);
    void NoteInterstitialStart(const char* source);
    void RecordEntry(const SolutionPlayback& entry);
    void RecordEvent(PlaybackItem item, int index, const engine::Transform& at, PlaybackAction action, int minerState);
    bool RecordObstacleEvent(engine::Component& object, PlaybackAction action);
    void NoteOutcome(const char* result);
    void HoldLevelSteps(bool held);

    RuntimeMinerHost minerHost_{*this};
    RuntimeObstacleHost obstacleHost_{*this};
    std::unique_ptr<SolutionDriver> solutionDriver_;
    RuntimeTouchHost touchHost_{*this};
    Terrain* terrain_ = nullptr;
    SandSound sandSound_;
    DiggingEffects effects_;
    ScreenMapping mapping_;
    std::unique_ptr<TerrainCutter> cutter_;
    std::unique_ptr<TouchHandler> ownTouchHandler_;
};
