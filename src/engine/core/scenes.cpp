/*
 * Queues scene loads and carries them out, oldest first, when FinishLoads runs. Load only appends
 * an entry and hands back its request. FinishLoads later builds the roots and gives them to Enter,
 * which numbers the scene and wakes them, and then raises Loaded. Unload, IsLoaded and Roots go by
 * the map from names to numbers, which Enter fills.
 */
#include "engine/core/scenes.h"

#include "base/map.h"
#include "engine/core/internal/clock.h"
#include "engine/core/internal/world.h"

namespace kage {
namespace {

struct PendingLoad {
    std::string name;
    Scenes::Builder build;
    SceneLoadMode mode;
    Shared<SceneLoad> request;
};

List<PendingLoad> gPending;
Map<std::string, int> gSceneNumbers;
std::string gActiveName;
int gLastSceneNumber = 0;

void Enter(const PendingLoad& load, const List<Ref<SceneObject>>& roots) {
    World& world = World::Get();
    const int number = ++gLastSceneNumber;
    if (load.mode == SceneLoadMode::Single) {
        // The old roots go before the map is cleared and the new roots are woken, so this sweep
        // over every scene cannot reach a new object that has begun to run.
        for (const Ref<SceneObject> root : world.RootsOf(World::kEveryScene)) SceneObject::DestroyImmediate(root);
        gSceneNumbers.Clear();
        gActiveName = load.name;
        world.activeScene = number;
        Clock::Get().sceneLoadedAt = Clock::Get().now;
    }
    gSceneNumbers.Set(load.name, number);
    world.WakeInto(number, roots);
}

}  // namespace

Event<void(const std::string&, SceneLoadMode)> Scenes::Loaded;

Shared<SceneLoad> Scenes::Load(std::string name, Builder build, SceneLoadMode mode) {
    return gPending.Add({std::move(name), std::move(build), mode, MakeShared<SceneLoad>()}).request;
}

void Scenes::Unload(std::string_view name) {
    for (const Ref<SceneObject> root : Roots(name)) SceneObject::Destroy(root);
    gSceneNumbers.Remove(name);
}

std::string Scenes::ActiveName() { return gActiveName; }

bool Scenes::IsLoaded(std::string_view name) { return gSceneNumbers.Contains(name); }

List<Ref<SceneObject>> Scenes::Roots(std::string_view name) {
    return IsLoaded(name) ? World::Get().RootsOf(gSceneNumbers.At(name)) : List<Ref<SceneObject>>();
}

void Scenes::FinishLoads() {
    // A load that a new scene asks for waits a frame, so that every scene is ticked at least once.
    for (int count = gPending.Count(); count > 0 && gPending[0].request->AllowActivation; --count) {
        // Taken off the queue first, because the builder and the listeners may call Load, which
        // changes gPending.
        const PendingLoad load = gPending.RemoveAt(0);
        List<Ref<SceneObject>> roots;
        load.request->mFailed = !Guarded(typeid(Scenes), "Load " + load.name, [&] { roots = load.build(); });
        if (!load.request->mFailed) Enter(load, roots);
        // Set before Loaded is raised, so that a listener finds the request finished. A failed
        // load is done too, but raises nothing.
        load.request->mDone = true;
        if (!load.request->mFailed) Guarded(typeid(Scenes), "Loaded", [&] { Loaded(load.name, load.mode); });
    }
}

void Scenes::Reset() {
    gPending.Clear();
    gSceneNumbers.Clear();
    gActiveName.clear();
    Loaded.Clear();
}

}  // namespace kage
