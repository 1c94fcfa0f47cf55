#include "monetisation/GJAdsManager.h"

GJAdsManager& GJAdsManager::Instance() {
    static GJAdsManager manager;
    return manager;
}
