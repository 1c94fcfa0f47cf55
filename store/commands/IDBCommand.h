#pragma once

// One server command: builds its form, posts it and applies the reply.
class IDBCommand {
public:
    virtual ~IDBCommand() = default;
    virtual void Execute() = 0;
};
