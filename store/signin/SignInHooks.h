#pragma once
#include <functional>
#include <string>

class IRemoteValues;

// What the sign-in calls outside the store; any may be absent.
struct SignInHooks {
    // After the roles are known: the main menu's editor button.
    std::function<void()> showLevelEditorButtonForWizards;
    // False: the editor, its menu and view and the administrator settings go off.
    std::function<void(bool)> setStaffToolsActive;
    // A player without no-adverts: the banner is asked for again, an interstitial loaded.
    std::function<void()> refreshAds;
    // A designer signed in on the main menu.
    std::function<void()> setupMainMenuForDesigner;
    // The push-messaging token sent after the sign-in.
    std::function<std::string()> pushToken;
    // Whether the platform log stays on (staff only); the platform's own switch when absent.
    std::function<void(bool)> setLogEnabled;
    // "reg_model" = 1 sends the device model.
    IRemoteValues* remote = nullptr;
};
