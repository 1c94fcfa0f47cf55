/*
 * Lets callers sync or skip the tutorial through an abstract type.
 */
#pragma once

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual void SyncFtue() = 0;
    virtual void SkipTutorial() = 0;
};
