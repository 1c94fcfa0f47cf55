#pragma once

namespace engine {
class Scene;
}
class GameSession;

// The game's two scenes: "Loader", which makes the store, and "Main", which
// holds the level runtime and the screens.
class GameScenes {
public:
    // The session must outlive the scenes.
    static void Register(engine::Scene& scene, GameSession& session);

private:
    static void BuildLoader(engine::Scene& scene, GameSession& session);
    static void BuildMain(engine::Scene& scene, GameSession& session);
};
