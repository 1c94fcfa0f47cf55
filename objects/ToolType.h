#pragma once

// What a miner carries; the bits combine.
enum class ToolType { none = 0, pickaxe = 1, jackhammer = 2, both = 3 };

class ToolRules {
public:
    // A miner picks up only a kind it does not carry yet.
    static constexpr bool Collects(ToolType carried, ToolType tool) {
        return tool != ToolType::none && (static_cast<int>(carried) & static_cast<int>(tool)) == 0;
    }
    static constexpr ToolType With(ToolType carried, ToolType tool) {
        return static_cast<ToolType>(static_cast<int>(carried) | static_cast<int>(tool));
    }
    static constexpr const char* Name(ToolType tool) {
        switch (tool) {
        case ToolType::pickaxe: return "pickaxe";
        case ToolType::jackhammer: return "jackhammer";
        case ToolType::both: return "both";
        default: return "none";
        }
    }
};
