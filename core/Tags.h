/*
 * Gathers tag literals as compile-time views, which need no allocation and stay valid for the
 * whole run. Comparison is case-sensitive, so "Rock" does not match "rock".
 */
#pragma once
#include <string_view>

// Tags that objects carry; contact rules compare them as texts.
class Tags {
public:
    static constexpr std::string_view Tool = "tool";
    static constexpr std::string_view Ladder = "ladder";
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view Soil = "soil";
    static constexpr std::string_view Rock = "rock";
    static constexpr std::string_view Lava = "lava";
    static constexpr std::string_view Body = "body";
    static constexpr std::string_view Foot = "foot";
    static constexpr std::string_view Stone = "stone";
};
