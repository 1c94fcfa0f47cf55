#pragma once
#include <memory>

namespace engine {
class GameObject;
class Material;
class Texture;
} // namespace engine

// The pictures on the props' faces, drawn by code at start-up and shared:
// each reads at phone size as what the prop is (outside its shape the
// picture is clear, so the cave shows around it).
enum class PropPicture { None, Coin, Diamond, Pickaxe, Jackhammer, WoodBox, MetalBox, Ladder, Bomb, ExitDoor };

class PropArt {
public:
    static constexpr int size = 128;
    static std::shared_ptr<engine::Texture> Picture(PropPicture picture);
    // The material shows the picture in its own light, the cave around it.
    static void Dress(engine::Material& material, PropPicture picture);
    // The picture as a card `size` units across under `parent`, seen from
    // the front whichever way the parent turns about its vertical axis.
    static engine::GameObject* AddCard(engine::GameObject& parent, PropPicture picture, float size);
};
