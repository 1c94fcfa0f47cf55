#pragma once
#include "core/BaseSingleton.h"
#include "core/IService.h"

namespace Patterns::Service {

// A process-wide service; subclasses do their set-up in Initialize and call
// the base last.
template <class T>
class BaseService : public Singleton::BaseSingleton<T>, public IService {
public:
    bool IsInitialized() const { return isInitialized; }
    void Initialize() override { isInitialized = true; }

protected:
    BaseService() = default;
    bool isInitialized = false;
};

} // namespace Patterns::Service
