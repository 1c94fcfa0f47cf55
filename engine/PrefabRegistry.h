#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Object templates by name. A template is a builder that adds the
// components and children of a fresh object; instantiating it places the
// object first, so the components' Awake sees its pose.
class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject&)>;

    explicit PrefabRegistry(Engine& engine) : engine_(engine) {}

    void Register(std::string name, Builder build);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // A new object named after the template at a world pose, under parent
    // when given; nullptr (and a logged error) for an unknown name.
    GameObject* Instantiate(std::string_view name, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                            GameObject* parent = nullptr);

private:
    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
};

} // namespace engine
