/*
 * Lets callers re-initialize the happiness meter without knowing its class.
 */
#pragma once

class IHappinessMeterView {
public:
    virtual ~IHappinessMeterView() = default;
    virtual void ReInitialize() = 0;
};
