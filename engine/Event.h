#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event, usually a static member that any code may listen to:
//   static inline Event<int> OnCoinsChanged;
//   auto token = OnCoinsChanged.Subscribe([](int coins) { ... });
// Listeners may subscribe or unsubscribe (themselves or others) while the
// event is being raised: removed listeners are not called again, listeners
// added during a Raise are called from the next one.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Callback callback) {
        if (!callback) return 0;
        const Token token = nextToken_++;
        listeners_.push_back({token, std::move(callback), false});
        return token;
    }

    void Unsubscribe(Token token) {
        for (Listener& l : listeners_)
            if (l.token == token) l.removed = true;
        Compact();
    }

    void Clear() {
        for (Listener& l : listeners_) l.removed = true;
        Compact();
    }

    bool HasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.removed; });
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            // Held by copy: the listener may unsubscribe itself while it runs.
            Callback call = listeners_[i].callback;
            call(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Listener {
        Token token;
        Callback callback;
        bool removed;
    };

    void Compact() {
        if (raising_ > 0) return;
        listeners_.erase(
            std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.removed; }),
            listeners_.end());
    }

    std::vector<Listener> listeners_;
    Token nextToken_ = 1;
    int raising_ = 0;
};

} // namespace engine
