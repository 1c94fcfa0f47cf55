#pragma once

namespace Patterns::Service {

// A service that is set up once, on demand.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
};

} // namespace Patterns::Service
