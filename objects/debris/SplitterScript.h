#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class AudioSource;
class SplitterPart;

// A burst of debris: fragments that fly, bounce, shrink and are gone with the
// burst after its life of one to two seconds. The burst template "X" makes
// its fragments from the template "XPart". Debris is decoration: no rule of
// play reads it.
class SplitterScript : public engine::Component {
public:
    static constexpr const char* partSuffix = "Part";

    // The first fragment; the others are copies made from the same template.
    SplitterPart* part = nullptr;
    AudioSource* audioSource = nullptr;
    std::string breakClip = "rock_break";
    float lifeTime = 1.0f;
    std::vector<engine::Ref<SplitterPart>> parts;

    // Sand from a cut of `radius`: the fragments fall from around the cut.
    void Init(int amount, float radius);
    // A shattered ice block (`ice` its transform), hit from `pos` with `force`.
    void InitIce(const engine::Transform& ice, glm::vec3 pos, glm::vec2 force);
    // A broken block of `rockScale` at `pos`, broken from `bombPos`.
    void InitRock(glm::vec3 pos, glm::vec3 bombPos, glm::vec2 force, glm::vec3 rockScale, float size);
    void BreakRock();

    int stepsLeft() const { return stepsLeft_; }

protected:
    void Awake() override;
    // The fragments' bodies live a whole number of physics steps, whatever the frame rate.
    void FixedUpdate() override;

private:
    SplitterPart* Fragment(std::size_t i);
    // Fragments scattered inside a box of `extent` around the burst, pushed away from `from`.
    void Scatter(std::size_t count, glm::vec3 extent, glm::vec2 sizeRange, glm::vec3 from, glm::vec3 centre,
                 glm::vec2 force, float spread);

    int stepsLeft_ = 0;
};
