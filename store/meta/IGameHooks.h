#pragma once

// The level runtime's calls used by the store and the player data.
class IGameHooks {
public:
    virtual ~IGameHooks() = default;
    virtual void ResumePhysics() = 0;
    virtual void HideBannerAd() = 0;
};
