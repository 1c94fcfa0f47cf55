/*
 * Turns a template record into a live object: the root first, then its child parts in list order,
 * then fire, behaviour, sounds, splash, companion and coins. The parts exist before the behaviour,
 * so that Wire can hand each one over by its role. Most helpers recognise a behaviour by
 * dynamic_cast and do nothing for null or a class they do not serve, which lets Build call them
 * without asking for the kind. The built parts and the record's parts share their indexes, and
 * both fire and wiring rely on that.
 */
#include "level/templates/TemplateFactory.h"

#include "core/LevelLayers.h"
#include "core/PhysicsLayer.h"
#include "core/audio/AudioSource.h"
#include "core/audio/ClipLibrary.h"
#include "core/terrain/RockPoly.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/SoilCube.h"
#include "core/terrain/Terrain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/GameManager.h"
#include "level/templates/TemplateMeshes.h"
#include "objects/AirParticleScript.h"
#include "objects/ArcWallScript.h"
#include "objects/BoardScript.h"
#include "objects/BombScript.h"
#include "objects/BreakableStoneScript.h"
#include "objects/BumperScript.h"
#include "objects/BumperTrigger.h"
#include "objects/CoinScript.h"
#include "objects/CrossScript.h"
#include "objects/ExitScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "objects/GameOverScript.h"
#include "objects/HeavyButtonScript.h"
#include "objects/IceBoxScript.h"
#include "objects/LadderScript.h"
#include "objects/LavaBallScript.h"
#include "objects/LavaBoxScript.h"
#include "objects/MetalBoxScript.h"
#include "objects/PickupScript.h"
#include "objects/PropArt.h"
#include "objects/SeeSawScript.h"
#include "objects/SeesawDoorScript.h"
#include "objects/SledgehammerScript.h"
#include "objects/StoneBallScript.h"
#include "objects/ToolScript.h"
#include "objects/TurbineScript.h"
#include "objects/WaterBoxScript.h"
#include "objects/WoodBoxScript.h"
#include "objects/debris/SplitterCollider.h"
#include "objects/debris/SplitterPart.h"
#include "objects/debris/SplitterScript.h"
#include "objects/fire/FlamablePartScript.h"
#include "objects/fire/FlamableScript.h"
#include "objects/fluids/BubbleScript.h"
#include "objects/fluids/FluidCollider.h"
#include "objects/fluids/FluidLooks.h"
#include "objects/fluids/FluidSurface.h"
#include "objects/fluids/SplashCollider.h"
#include "objects/fluids/WaterDropScript.h"
#include "objects/fluids/WaterHoleScript.h"

namespace {

// The cells are given the address of this look, so the fallback is static and stays valid when
// there is no game manager or no terrain.
const TerrainLook& CellLook() {
    static const TerrainLook fallback;
    GameManager* game = GameManager::instance;
    return game && game->terrain() ? game->terrain()->look : fallback;
}

// With BodyKind::None the object gets no Rigidbody2D and the record's mass, gravity scale and
// rotation flag are ignored. AddSplash later takes the missing body as a prop that does not move.
void AddBody(engine::GameObject& object, const BodyDef& def) {
    if (def.kind == BodyKind::None) return;
    auto* body = object.AddComponent<engine::Rigidbody2D>();
    body->setBodyType(def.kind == BodyKind::Dynamic ? engine::RigidbodyType2D::Dynamic
                                                    : engine::RigidbodyType2D::Kinematic);
    body->setMass(def.mass);
    body->setGravityScale(def.gravityScale);
    body->setFreezeRotation(def.fixedRotation);
}

// Adds one component per entry, so a body can be made of several shapes: the heavy button gets a
// box and two circles. A box reads only `size` and a circle only `radius`; offset and trigger
// apply to both.
void AddColliders(engine::GameObject& object, const std::vector<ColliderDef>& colliders) {
    for (const ColliderDef& def : colliders) {
        engine::Collider2D* collider = nullptr;
        if (def.shape == ColliderShape::Box) {
            auto* box = object.AddComponent<engine::BoxCollider2D>();
            box->setSize(def.size);
            collider = box;
        } else {
            auto* circle = object.AddComponent<engine::CircleCollider2D>();
            circle->setRadius(def.radius);
            collider = circle;
        }
        collider->setOffset(def.offset);
        collider->setIsTrigger(def.trigger);
    }
}

// Offset and size go into the mesh, while a part's scale stays on its transform, so the two
// multiply: the water drop's disc of size 0.5 under a scale of 2.5 is drawn 1.25 units across.
void AddLook(engine::GameObject& object, const LookDef& look) {
    if (look.shape == LookShape::None) return;
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = TemplateMeshes::For(look.shape, look.offset, look.size);
    engine::Material& material = renderer->material();
    material.color = look.color;
    if (look.picture != PropPicture::None) PropArt::Dress(material, look.picture);
    // Set after the picture is dressed, so a glowing look ends up unlit whatever the picture did
    // to the material.
    if (look.glow) material.lit = false;
}

// A negative lookup becomes layer 0, so an object's layer is never negative. A layer name that is
// not found thus shows up as an object on the wrong layer, not as an error.
int LayerOf(const engine::GameObject& object, const std::string& name) {
    const int layer = LevelLayers::Get(object.scene(), name);
    return layer < 0 ? 0 : layer;
}

// The behaviour component; the template's kind decides the class.
engine::Component* AddBehaviour(engine::GameObject& object, Behaviour behaviour) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a Behaviour is added. The return after the switch covers values outside the enum.
    switch (behaviour) {
    // Null is a normal result, as for the effects and air particles; the dynamic_casts that follow
    // in Build turn it into null again.
    case Behaviour::None: return nullptr;
    case Behaviour::Obstacle: return object.AddComponent<ObstacleScript>();
    case Behaviour::WoodBox: return object.AddComponent<WoodBoxScript>();
    case Behaviour::StoneBall: return object.AddComponent<StoneBallScript>();
    case Behaviour::Board: return object.AddComponent<BoardScript>();
    case Behaviour::TrapDoor: return object.AddComponent<TrapDoorScript>();
    case Behaviour::SeeSaw: return object.AddComponent<SeeSawScript>();
    case Behaviour::Cross: return object.AddComponent<CrossScript>();
    case Behaviour::GameOver: return object.AddComponent<GameOverScript>();
    case Behaviour::Bomb: return object.AddComponent<BombScript>();
    case Behaviour::HeavyButton: return object.AddComponent<HeavyButtonScript>();
    case Behaviour::BreakableRock: return object.AddComponent<BreakableRockScript>();
    case Behaviour::BreakableStone: return object.AddComponent<BreakableStoneScript>();
    case Behaviour::MetalBox: return object.AddComponent<MetalBoxScript>();
    case Behaviour::LavaBall: return object.AddComponent<LavaBallScript>();
    case Behaviour::Ladder: return object.AddComponent<LadderScript>();
    case Behaviour::Coin: return object.AddComponent<CoinScript>();
    case Behaviour::Tool: return object.AddComponent<ToolScript>();
    case Behaviour::LavaBox: return object.AddComponent<LavaBoxScript>();
    case Behaviour::WaterBox: return object.AddComponent<WaterBoxScript>();
    case Behaviour::Furniture: return object.AddComponent<FurnitureObstacleScript>();
    case Behaviour::Sledgehammer: return object.AddComponent<SledgehammerScript>();
    case Behaviour::Exit: return object.AddComponent<ExitScript>();
    case Behaviour::SandCell: return object.AddComponent<SandPoly>(&CellLook());
    case Behaviour::RockCell: return object.AddComponent<RockPoly>(&CellLook());
    case Behaviour::SoilCell: return object.AddComponent<SoilCube>();
    case Behaviour::Splitter: return object.AddComponent<SplitterScript>();
    case Behaviour::SplitterPart: return object.AddComponent<SplitterPart>();
    case Behaviour::WaterDrop: return object.AddComponent<WaterDropScript>();
    case Behaviour::Bubble: return object.AddComponent<BubbleScript>();
    }
    return nullptr;
}

// Runs after the parts and the behaviour are in place, so a companion can count on both.
void AddCompanion(engine::GameObject& object, Companion companion) {
    switch (companion) {
    case Companion::None: break;
    case Companion::Bumper: {
        auto* bumper = object.AddComponent<BumperScript>();
        // The trigger script sits on the plate because that part carries the collider and the
        // kinematic body. The name has to match the part in the bumper's record, or the bumper is
        // left without a trigger.
        if (engine::GameObject* plate = object.Find("Plate")) plate->AddComponent<BumperTrigger>()->bumper = bumper;
        break;
    }
    case Companion::Turbine: object.AddComponent<TurbineScript>(); break;
    case Companion::AirParticle: object.AddComponent<AirParticleScript>(); break;
    case Companion::ArcWall: object.AddComponent<ArcWallScript>(); break;
    case Companion::IceBox: object.AddComponent<IceBoxScript>(); break;
    case Companion::WaterHole: object.AddComponent<WaterHoleScript>(); break;
    }
}

// Blending needs the transparent queue as well: the object must be drawn after the opaque ones for
// them to show through it. Null is accepted because parts without a look have no renderer.
void SeeThrough(engine::Renderer* renderer) {
    if (!renderer) return;
    renderer->material().blend = platform::BlendMode::Alpha;
    renderer->material().renderQueue = engine::Material::kTransparentQueue;
}

// Limits the effector to the layers in `mask` and uses one drag value for both movement and spin.
// The part already has its trigger box by then, since Build adds colliders before it wires.
engine::BuoyancyEffector2D* Fluid(engine::GameObject& part, engine::LayerMask mask, float density, float drag) {
    auto* effector = part.AddComponent<engine::BuoyancyEffector2D>();
    effector->colliderMask = mask;
    effector->density = density;
    effector->linearDrag = drag;
    effector->angularDrag = drag;
    return effector;
}

// A pool's parts: its look, buoyancy, splash box and walls.
void WirePool(FluidPoolScript& pool, PartRole role, engine::GameObject& part) {
    auto* renderer = part.GetComponent<engine::Renderer>();
    // One of the two is null. The texture and the splash colours below treat whatever is not lava
    // as water, so a third pool class would look like water but get no buoyancy until it is added
    // here.
    auto* lava = dynamic_cast<LavaBoxScript*>(&pool);
    auto* water = dynamic_cast<WaterBoxScript*>(&pool);
    const engine::LayerMask props = PhysicsLayer::Bit(PhysicsLayer::Obstacle);
    // Not the climber layer: breath bubbles rise on it, untouched by the water's pull.
    const engine::LayerMask miners = PhysicsLayer::Bit(PhysicsLayer::Miner) | PhysicsLayer::Bit(PhysicsLayer::Monster);
    switch (role) {
    case PartRole::Fluid: {
        // The Fluid part has no look in its record, so there is no renderer from AddLook to use;
        // the one of the new surface is taken.
        pool.surface = part.AddComponent<FluidSurface>();
        engine::MeshRenderer* look = pool.surface->renderer();
        pool.thisRenderer = look;
        engine::Material& m = look->material();
        m.mainTexture = lava ? FluidLooks::Lava() : FluidLooks::Water();
        // Both fluids are drawn without the cave's light, but only water is blended with what lies
        // behind it.
        m.lit = false;
        if (water) SeeThrough(look);
        break;
    }
    // Lava holds up what falls in; a miner sinks through it to the burning floor.
    case PartRole::Buoyancy:
        // Lava is twice as dense as water for props, 0.5 against 0.25, and drags twice as hard, so
        // the same box is lifted more strongly in lava.
        if (lava) lava->buoyancy = Fluid(part, props, 0.5f, 2.0f);
        if (water) water->woodBuoyancy = Fluid(part, props, 0.25f, 1.0f);
        break;
    // Water slows a miner's fall but does not hold him up.
    case PartRole::MinerBuoyancy:
        if (water) {
            // Less dense than the water props feel, 0.2 against 0.25, but with twice the drag: the
            // miner is braked more than he is lifted.
            water->minerBuoyancy = Fluid(part, miners, 0.2f, 2.0f);
            water->minerCollider = part.GetComponent<engine::BoxCollider2D>();
        }
        break;
    case PartRole::Splash: {
        pool.fluidCollider = part.GetComponent<engine::BoxCollider2D>();
        auto* splash = part.AddComponent<FluidCollider>();
        splash->audioSource = part.AddComponent<AudioSource>();
        engine::GameObject* drops = part.scene().CreateObject("SplashParty", &part);
        // Negative z is towards the viewer, so the drops fly in front of the pool and its walls.
        drops->transform().setLocalPosition({0.0f, 0.0f, -1.0f});
        auto* party = drops->AddComponent<engine::ParticleSystem>();
        // Stopped before it is set up, so nothing sprays while the level is being built.
        party->Stop();
        // These values belong together. A drop sent straight up at 7 against a pull of 20 peaks
        // after 0.35 seconds, about 1.2 units up, and is still 0.6 above its start when its 0.6
        // seconds end. A longer life would let it fall below the surface.
        party->startLifetime = 0.6f;
        party->startSpeed = 7.0f;
        party->spreadAngle = 70.0f;
        party->gravity = {0.0f, -20.0f, 0.0f};
        party->startSize = 0.45f;
        party->endSize = 0.2f;
        party->startColor = lava ? glm::vec4(1.0f, 0.6f, 0.1f, 1.0f) : glm::vec4(0.75f, 0.9f, 1.0f, 0.9f);
        // Both end colours have alpha 0, so the drops fade out while they shrink instead of
        // vanishing at once.
        party->endColor = lava ? glm::vec4(0.8f, 0.2f, 0.0f, 0.0f) : glm::vec4(0.5f, 0.75f, 1.0f, 0.0f);
        splash->splashParty = party;
        break;
    }
    case PartRole::Frame: pool.frame = &part; break;
    case PartRole::LeftWall: pool.leftWall = &part; break;
    case PartRole::RightWall: pool.rightWall = &part; break;
    case PartRole::BottomWall: pool.bottomWall = &part; break;
    default: break;
    }
    (void)renderer;
}

// Hands the parts to the behaviour that uses them.
void Wire(engine::Component* behaviour, PartRole role, engine::GameObject& part) {
    // Null for a part without a look, such as a pickup's trigger.
    auto* renderer = part.GetComponent<engine::Renderer>();
    // The first class that matches takes the part. With a behaviour that has no branch here, or
    // with none, the part stays plain scenery.
    if (auto* pool = dynamic_cast<FluidPoolScript*>(behaviour)) {
        WirePool(*pool, role, part);
    } else if (auto* drop = dynamic_cast<WaterDropScript*>(behaviour)) {
        // Applies to each part of a drop whatever its role, since the drawn drop and its tail are
        // all translucent.
        SeeThrough(renderer);
        if (role == PartRole::DropScale) drop->scaleObject = &part;
        // Parts come in record order, so the tail starts with its smallest and faintest disc: size
        // 0.35 and alpha 0.25 for the first, 0.55 and 0.55 for the third.
        if (role == PartRole::DropTail) drop->tail.push_back(&part);
    } else if (auto* coin = dynamic_cast<CoinScript*>(behaviour)) {
        if (role == PartRole::Model) coin->coin = &part;
        // Build has already put a particle system on the Sparkle part; without that step this
        // would find none.
        if (role == PartRole::Sparkle) coin->pSystem = part.GetComponent<engine::ParticleSystem>();
        // The trigger is on a child, so its script needs a way back to the coin on the root. Tools
        // use the same script below and set its other pointer.
        if (role == PartRole::Pickup) part.AddComponent<PickupScript>()->coin = coin;
    } else if (auto* tool = dynamic_cast<ToolScript*>(behaviour)) {
        if (role == PartRole::Model) tool->model = &part;
        if (role == PartRole::Sparkle) tool->pSystem = part.GetComponent<engine::ParticleSystem>();
        if (role == PartRole::Pickup) part.AddComponent<PickupScript>()->tool = tool;
    } else if (auto* exit = dynamic_cast<ExitScript*>(behaviour)) {
        // Pools use the same wall roles but take the objects; the exit takes their renderers.
        switch (role) {
        case PartRole::Platform:
            exit->platform = &part;
            part.AddComponent<SplitterCollider>();
            break;
        case PartRole::LeftWall: exit->leftWall = renderer; break;
        case PartRole::RightWall: exit->rightWall = renderer; break;
        case PartRole::TopWall: exit->topWall = renderer; break;
        case PartRole::BottomWall: exit->bottomWall = renderer; break;
        case PartRole::ExitWall: exit->exitWall = renderer; break;
        // Kept in record order, from the lowest strip at height 0 to the highest at 0.75.
        case PartRole::FloorStrip: exit->floorRenderers.push_back(renderer); break;
        default: break;
        }
    } else if (auto* fragment = dynamic_cast<SplitterPart*>(behaviour)) {
        if (role == PartRole::Model) {
            fragment->model = &part;
            fragment->thisRenderer = renderer;
        }
    } else if (auto* seeSaw = dynamic_cast<SeeSawScript*>(behaviour)) {
        // The plank has the collider and the body while the behaviour sits on a root without
        // either, so the plank needs a script that knows its see-saw.
        if (role == PartRole::Door) part.AddComponent<SeesawDoorScript>()->seeSaw = seeSaw;
    }
}

// A flamable prop: its fire on the root, a burnable piece on the root and
// on each part that burns with it.
void AddFire(const ObjectTemplate& tmpl, engine::GameObject& object, const std::vector<engine::GameObject*>& parts) {
    if (!tmpl.flamable) return;
    auto* fire = object.AddComponent<FlamableScript>();
    fire->fireState = FireState::flamable;
    object.AddComponent<FlamablePartScript>();
    // The flag of a record selects the object with the same index: the Face of a WoodBox, the
    // Model of a Board. A Bomb marks no part, so only its root burns.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (tmpl.parts[i].burns) parts[i]->AddComponent<FlamablePartScript>();
}

// A moving prop splashes as it plunges into a pool.
void AddSplash(engine::GameObject& object, engine::Component* behaviour) {
    auto* prop = dynamic_cast<ObstacleScript*>(behaviour);
    auto* body = object.GetComponent<engine::Rigidbody2D>();
    // The behaviour and a dynamic body must both be on the root. A see-saw stops here, because its
    // body belongs to the Door part.
    if (!prop || !body || body->bodyType() != engine::RigidbodyType2D::Dynamic) return;
    object.AddComponent<SplashCollider>()->thisRigidBody = body;
    // One collider stands for the whole prop, even where the record lists several.
    prop->splashCollider = object.GetComponent<engine::Collider2D>();
}

// Props, fragments and miners knock with the game's one impact set per
// surface; what sounds is what is hit.
void AddImpacts(std::vector<std::string>& sand, std::vector<std::string>& stone, std::vector<std::string>& wood,
                std::vector<std::string>& metal) {
    // Made at the first call and shared by all later ones; otherwise each prop and each fragment
    // would set up a library of its own.
    static const ClipLibrary library;
    sand = library.Group("impact_sand");
    stone = library.Group("impact_stone");
    wood = library.Group("impact_wood");
    metal = library.Group("impact_metal");
}

void AddSounds(engine::GameObject& object, engine::Component* behaviour) {
    auto* prop = dynamic_cast<ObstacleScript*>(behaviour);
    if (!prop) return;
    // Two sources, so a knock can be heard while a slide goes on.
    prop->bounceAudioSource = object.AddComponent<AudioSource>();
    prop->rollAudioSource = object.AddComponent<AudioSource>();
    AddImpacts(prop->sandClips, prop->stoneClips, prop->woodClips, prop->metalClips);
    // A slide has one loop name per surface, where an impact has a group of clips.
    prop->sandLoop = "slide_sand";
    prop->stoneLoop = "slide_stone";
    prop->woodLoop = "slide_wood";
    prop->metalLoop = "slide_metal";
}

// Fragment records have `sounds` switched off, so AddSounds is not called for them. They get a
// single source and the impact clips, with no slide loops.
void AddFragmentSounds(engine::GameObject& object, SplitterPart& fragment) {
    fragment.audioSource = object.AddComponent<AudioSource>();
    AddImpacts(fragment.sandClips, fragment.stoneClips, fragment.woodClips, fragment.metalClips);
}

// Coins and gems chime when taken, tools clank.
void AddPickupSound(engine::GameObject& object, engine::Component* behaviour) {
    // Points at the behaviour's own field, so the lines at the end can create and store the source
    // for either class. It stays null for other behaviours, which then get no source.
    AudioSource** source = nullptr;
    const char* clip = nullptr;
    if (auto* coin = dynamic_cast<CoinScript*>(behaviour)) {
        source = &coin->audioSource;
        clip = "pickup_coin";
    } else if (auto* tool = dynamic_cast<ToolScript*>(behaviour)) {
        source = &tool->audioSource;
        clip = "pickup_tool";
    }
    if (!source) return;
    *source = object.AddComponent<AudioSource>();
    (*source)->clip = clip;
}

void AddStoneCoins(const ObjectTemplate& tmpl, engine::GameObject& object, engine::Component* behaviour) {
    auto* stone = dynamic_cast<BreakableStoneScript*>(behaviour);
    if (!stone || tmpl.stoneCoin.empty()) return;
    // Instantiating by name comes back into Build with the coin's record. GoldCoin and Diamond
    // hold no coins themselves, so it ends there; a record whose coin led back to itself would
    // recurse without end.
    engine::PrefabRegistry& prefabs = object.scene().engine().prefabs();
    // The spacing is centred for a count of three: x is -0.25, 0 and 0.25. A larger count would
    // run off to one side, with a fifth coin at 0.75, outside a stone of radius 0.5.
    for (int i = 0; i < tmpl.stoneCoinCount; ++i) {
        // In front of the stone, so its gold or diamonds show.
        const glm::vec3 local(0.25f * static_cast<float>(i - 1), 0.0f, -0.2f);
        // The offset is in the stone's space and is turned into a world position for the call. The
        // coin becomes the stone's child and moves with it.
        engine::GameObject* coin = prefabs.Instantiate(tmpl.stoneCoin, object.transform().TransformPoint(local),
                                                       object.transform().rotation(), &object);
        // The coin's picture is 2 units wide in its own record, so at 0.3 it takes 0.6 of a stone
        // one unit wide.
        if (coin) coin->transform().setLocalScale(glm::vec3(0.3f));
        // Only coins that were built and have a CoinScript are listed, so the list can be shorter
        // than the count.
        if (auto* script = coin ? coin->GetComponent<CoinScript>() : nullptr) stone->coins.emplace_back(script);
    }
}

} // namespace

// Expects a fresh object: nothing from an earlier build is looked for or removed, so a second call
// would double the components and children.
void TemplateFactory::Build(const ObjectTemplate& tmpl, engine::GameObject& object) {
    // Tag and layer are set before the parts are made, since a part with an empty tag or layer
    // takes the root's. A coin's Model lands on "pickupBody" that way, while its Pickup names
    // "pickup" itself.
    object.tag = tmpl.tag;
    object.layer = LayerOf(object, tmpl.layer);
    AddBody(object, tmpl.body);
    AddColliders(object, tmpl.colliders);
    AddLook(object, tmpl.look);

    std::vector<engine::GameObject*> parts;
    for (const PartDef& def : tmpl.parts) {
        // Only an earlier part can be a parent, as later ones do not exist yet; -1 or an index out
        // of range falls back to the root. In a WaterBox the Frame is part 4 and its three walls
        // name 4.
        engine::GameObject* parent = def.parent >= 0 && def.parent < static_cast<int>(parts.size())
                                         ? parts[static_cast<std::size_t>(def.parent)]
                                         : &object;
        engine::GameObject* part = object.scene().CreateObject(def.name, parent);
        part->tag = def.tag.empty() ? object.tag : def.tag;
        part->layer = def.layer.empty() ? object.layer : LayerOf(object, def.layer);
        part->transform().setLocalPosition(def.position);
        part->transform().setLocalScale(def.scale);
        part->transform().setLocalEulerAngles({0.0f, 0.0f, def.angle});
        AddBody(*part, def.body);
        // The hinge pins a body, so the part's body goes on first.
        if (def.hinge) part->AddComponent<engine::HingeJoint2D>();
        AddColliders(*part, def.colliders);
        AddLook(*part, def.look);
        if (def.role == PartRole::Sparkle) {
            // Silent until something plays it. Coins and tools get a pointer to it in Wire; an
            // effect has no behaviour, so there the system simply waits on its child.
            auto* sparkle = part->AddComponent<engine::ParticleSystem>();
            sparkle->Stop();
        }
        parts.push_back(part);
    }

    // Added first, so the fire is already on the object when the behaviour component is created.
    AddFire(tmpl, object, parts);
    engine::Component* behaviour = AddBehaviour(object, tmpl.behaviour);
    for (std::size_t i = 0; i < parts.size(); ++i) Wire(behaviour, tmpl.parts[i].role, *parts[i]);
    if (auto* prop = dynamic_cast<ObstacleScript*>(behaviour)) prop->pushable = tmpl.pushable;
    // The number is cast as it stands, so 1 for the Pickaxe and 2 for the Jackhammer in the table
    // have to be the matching ToolType values.
    if (auto* tool = dynamic_cast<ToolScript*>(behaviour)) tool->type = static_cast<ToolType>(tmpl.toolType);
    if (auto* fragment = dynamic_cast<SplitterPart*>(behaviour)) {
        // Sand debris is drawn in the level's look, so its record colour is not passed on; rock
        // and ice fragments get theirs here.
        for (const PartDef& def : tmpl.parts)
            if (def.role == PartRole::Model && !def.look.levelLook) fragment->material = def.look.color;
        AddFragmentSounds(object, *fragment);
    }
    if (tmpl.sounds) AddSounds(object, behaviour);
    AddPickupSound(object, behaviour);
    AddSplash(object, behaviour);
    // A bubble's disc is on the root, which Wire never visits, so its blending is set here.
    if (tmpl.behaviour == Behaviour::Bubble) SeeThrough(object.GetComponent<engine::Renderer>());
    AddCompanion(object, tmpl.companion);
    AddStoneCoins(tmpl, object, behaviour);
}
