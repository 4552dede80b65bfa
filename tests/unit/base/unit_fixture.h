// Units on bare holders, with server objects built property by property.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "support/engine/engine_test.h"
#include "unit/base/i_unit_object.h"

namespace kage {

inline Shared<GameSceneObj> ServerObject() { return MakeShared<GameSceneObj>(); }

inline void SetInt(GameSceneObj& object, std::string_view name, int value) {
    Var var;
    var.SetInt(value);
    object.UpdateProperty(name, var);
}

inline void SetInt64(GameSceneObj& object, std::string_view name, int64_t value) {
    Var var;
    var.SetInt64(value);
    object.UpdateProperty(name, var);
}

inline void SetFloat(GameSceneObj& object, std::string_view name, float value) {
    Var var;
    var.SetFloat(value);
    object.UpdateProperty(name, var);
}

inline void SetString(GameSceneObj& object, std::string_view name, std::string value) {
    Var var;
    var.SetString(std::move(value));
    object.UpdateProperty(name, var);
}

// A child of `parent` at the path, each missing step made.
inline Ref<SceneTransform> Bone(Ref<SceneObject> parent, std::string_view path) {
    Ref<SceneTransform> at = parent->Transform();
    while (!path.empty()) {
        const size_t slash = std::min(path.find('/'), path.size());
        const std::string_view name = path.substr(0, slash);
        Ref<SceneTransform> next = at->Find(name);
        if (!next) next = SceneObject::Create(std::string(name), at)->Transform();
        at = next;
        path = path.substr(std::min(slash + 1, path.size()));
    }
    return at;
}

class UnitTest : public EngineTest {
protected:
    // A unit of kind T on a new holder, its transform bound as the registry binds it.
    template <class T = IUnitObject>
    Ref<T> MakeUnit(Shared<GameSceneObj> data = nullptr) {
        const Ref<T> unit = Spawn<T>("Holder");
        unit->SetTransform(unit->Object()->Transform());
        unit->DataObject = std::move(data);
        return unit;
    }
};

}  // namespace kage
