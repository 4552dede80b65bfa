// Hidden interface effect objects, filed by the full path of their template, for panels to take and give back. Objects
// stay under the parent they were given back under; a path keeps at most COUNT_MAX - 1 of them.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

class SceneObject;

// Takes the effect object.
using SceneObjectDelegate = Delegate<void(Ref<SceneObject>)>;

class UIEffectPool {
public:
    static constexpr int COUNT_MAX = 30;

    // The single pool, made on first use.
    PROPERTY static Shared<UIEffectPool> Instance();

    // `path` is the template's name below the interface effect folder. The callback gets a shown object, from the
    // pool or newly made; it never runs for a template that does not load, which is logged once per path.
    void GetPool(std::string path, bool async, SceneObjectDelegate cb);
    // Hides the object and files it under its name, once; nothing for none.
    void AddPool(Ref<SceneObject> obj);
    // Whether the list of this full path (folder included) starts with a live object; a dead first one is dropped.
    bool InPool(std::string_view path);
    // Destroys every pooled object and forgets them, as at a scene switch.
    void Clear();
    // The completion of a template load; `userObject` is the request.
    void LoadUIEffectComplete(const Any& asset, const Any& userObject);

private:
    Map<std::string, List<Ref<SceneObject>>> mPool;
};

}  // namespace kage
