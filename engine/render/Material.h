#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "platform/RenderTypes.h"

namespace engine {

// How a surface is drawn. The named accessors take the property names game
// code uses ("_MainTex", "_BumpMap", "_Color"); unknown names are logged.
class Material {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string name = "Material") : name(std::move(name)) {}
    // Unlit, alpha blended, drawn after the opaque geometry: sprites, lines, text, particles.
    static std::shared_ptr<Material> Transparent(std::string name);

    std::string name;
    std::shared_ptr<Texture> mainTexture;
    std::shared_ptr<Texture> bumpMap;
    glm::vec4 color{1.0f};
    glm::vec2 mainTextureScale{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    float greyscale = 0.0f;
    int renderQueue = kGeometryQueue;
    platform::BlendMode blend = platform::BlendMode::Opaque;
    bool lit = true;

    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);

    void EnableKeyword(std::string keyword) { keywords_.insert(std::move(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

private:
    std::set<std::string, std::less<>> keywords_;
};

} // namespace engine
