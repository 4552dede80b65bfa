// Owns the scene objects, ticks their components and carries out deferred destruction.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace kage {

class World {
public:
    static World& Get();

    void StartTicking(Component& component);
    void StopTicking(Component& component);
    void Unlist(Component& component, Component::TickKind kind);

    void RunFirstFrames();
    void RunFixedSteps();
    void RunFrames();
    void RunLateFrames();
    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    // `target` is a SceneObject or a Component.
    void Doom(Ref<Tracked> target, float delay);
    void DestroyDoomed();
    void FreeDead();

    // The roots of one loaded scene; of all of them for kEveryScene.
    static constexpr int kEveryScene = -1;
    List<Ref<SceneObject>> RootsOf(int sceneNumber) const;
    // Wakes the roots together: all are active before the first step of any runs.
    void WakeInto(int sceneNumber, const List<Ref<SceneObject>>& roots);
    void DestroyEverything();

    // In the order of creation.
    std::list<std::unique_ptr<SceneObject>> objects;
    std::list<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    int activeScene = 0;
    // Told of each object whose layer has changed: physics files colliders by layer.
    void (*layerChanged)(SceneObject& object) = nullptr;

private:
    struct Doomed {
        Ref<Tracked> target;
        double due;
    };

    // A component that leaves becomes a null, which the next pass closes up; so a list may change while it is walked.
    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void CloseGaps(Component::TickKind kind);
    void Run(Component::TickKind kind, void (Component::*step)(), std::string_view name);
    template <class Step>
    void TellAll(std::string_view name, Step step);

    std::array<TickList, Component::kTickKinds> mTickLists;
    std::vector<Doomed> mDoomed;
};

}  // namespace kage
