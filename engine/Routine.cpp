/*
 * Owns coroutine frames through a move-only handle, links a nested routine to its caller so the
 * two can be resumed in turn, and logs exceptions that escape a routine's body.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    // The caller's wait leads down to this routine, and parent leads back up when it ends.
    handle_.promise().parent = caller;
    auto& w = caller.promise().wait;
    w = Wait{};
    w.kind = WaitKind::Child;
    w.child = handle_;
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        platform::Log::Error("Routine stopped by an unknown exception");
    }
}

} // namespace engine
