/*
 * Maps property names to a material's plain fields and sets up the transparent preset. Each
 * accessor accepts only the names it handles and logs the rest without changing anything. Keywords
 * are kept in a set, so enabling one twice has no further effect.
 */
#include "engine/render/Material.h"

#include "platform/Log.h"

namespace engine {
namespace {

void Unknown(const std::string& material, std::string_view property) {
    platform::Log::Error("material " + material + ": no property " + std::string(property));
}

} // namespace

std::shared_ptr<Material> Material::Transparent(std::string name) {
    auto m = std::make_shared<Material>(std::move(name));
    // The higher queue number and alpha blending go together: see-through surfaces need what lies
    // behind them drawn first.
    m->renderQueue = kTransparentQueue;
    m->blend = platform::BlendMode::Alpha;
    m->lit = false;
    return m;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == "_MainTex")
        mainTexture = std::move(texture);
    else if (property == "_BumpMap")
        bumpMap = std::move(texture);
    else
        Unknown(name, property);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture;
    if (property == "_BumpMap") return bumpMap;
    Unknown(name, property);
    // Callers get null both for an unknown name and for a known slot with no texture.
    return nullptr;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == "_Color")
        color = value;
    else
        Unknown(name, property);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    Unknown(name, property);
    // An unknown name yields transparent black, not the default white.
    return glm::vec4(0.0f);
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    if (property == "_MainTex")
        mainTextureScale = scale;
    else
        Unknown(name, property);
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    if (property == "_MainTex")
        mainTextureOffset = offset;
    else
        Unknown(name, property);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Looked up first because the set compares string views directly, while erasing by key would
    // need a std::string; an absent keyword is ignored.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

} // namespace engine
