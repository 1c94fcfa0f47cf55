/*
 * Checks the order in which an event calls its listeners and what happens when they change the
 * list while it is being raised. Subscribe returns a token, which is the only handle these tests
 * use to remove a listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"

namespace {

using Changed = engine::Event<int, const std::string&>;

TEST(EventTest, RaiseCallsEveryListenerInOrder) {
    Changed event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    EXPECT_TRUE(event.HasListeners());
    event.Raise(1, "x");
    event.Unsubscribe(b);
    event.Raise(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x", "a2y"}));
}

TEST(EventTest, ListenersMayUnsubscribeAndSubscribeDuringRaise) {
    engine::Event<> event;
    std::vector<std::string> calls;
    Changed::Token self = 0, later = 0;
    // The lambda captures the tokens by reference, because both receive their values only after
    // this listener has been created.
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self); // itself, while running
        event.Unsubscribe(later);
        event.Subscribe([&] { calls.push_back("added"); });
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    event.Raise();
    // The removed listener is skipped although it was still subscribed when Raise began, and the
    // added one waits for the next Raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(EventTest, NoListenersAfterTheLastUnsubscribes) {
    engine::Event<> event;
    auto t = event.Subscribe([] {});
    event.Unsubscribe(t);
    event.Unsubscribe(12345); // unknown token: nothing happens
    EXPECT_FALSE(event.HasListeners());
    event.Raise();
}

} // namespace
