/*
 * Grants or denies the staff cheats from the stored sign-in state and roles, switching its own
 * object off on denial.
 */
#include "screens/CheatsManager.h"

#include "engine/GameObject.h"
#include "store/LocalDB.h"

void CheatsManager::Awake() {
    if (!instance) instance = this;
}

void CheatsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CheatsManager::InitializeCheats() {
    // A missing localDB counts as a denial.
    areCheatsEnabled =
        localDB && localDB->isLoggedIn && !localDB->isLoginFailed && (localDB->isAdmin || localDB->isWizard);
    if (!areCheatsEnabled) gameObject().SetActive(false);
}
