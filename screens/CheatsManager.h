#pragma once
#include "engine/Component.h"

class LocalDB;

// The staff cheats: on only for accounts the server signed in with the
// administrator or designer role.
class CheatsManager : public engine::Component {
public:
    static inline CheatsManager* instance = nullptr;

    LocalDB* localDB = nullptr;

    bool AreCheatsEnabled() const { return areCheatsEnabled; }
    // Once the sign-in has ended: roles of an account the server did not
    // confirm in this session never count, whatever an earlier one stored.
    void InitializeCheats();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool areCheatsEnabled = false;
};
