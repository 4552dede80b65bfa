// Resource managers that answer every request with one model, so that every unit gets its model: at once, or when
// the test delivers.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/scene_object.h"
#include "resources/res_manager.h"

namespace kage {

class ModelShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(model), key);
    }

    Ref<SceneObject> model;
};

// Holds each request until the test delivers them all, or, once `holds` is off, answers at once.
class HeldShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        if (!holds) return complete(Any(model), key);
        waiting.Add({std::move(complete), std::move(key)});
    }
    void DeliverAll() {
        const List<std::pair<LoadComplete, Any>> now = waiting;
        waiting.Clear();
        for (const auto& [complete, key] : now) complete(Any(model), key);
    }

    Ref<SceneObject> model;
    List<std::pair<LoadComplete, Any>> waiting;
    bool holds = true;
};

}  // namespace kage
