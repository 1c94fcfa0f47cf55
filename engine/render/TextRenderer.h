#pragma once
#include <string>

#include "engine/render/SpriteRenderer.h"

namespace engine {

// A line of text as a sprite; the texture is rendered again when the text,
// font size or colour changes. The sprite is `characterSize` world units
// high and as wide as the text needs.
class TextRenderer : public SpriteRenderer {
public:
    std::string text;
    int fontSize = 48;          // points, the texture's resolution
    float characterSize = 1.0f; // world units per line
    glm::vec4 textColor{1.0f};

    void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) override;

private:
    void Rebuild();

    std::string builtText_;
    int builtFontSize_ = 0;
    glm::vec4 builtColor_{-1.0f};
};

} // namespace engine
