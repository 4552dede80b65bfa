// Places under its object a copy of a template that exists once for each language.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class UIPrefabLoader : public Component {
public:
    enum class ExecuteStep { Never, OnCreation, OnFirstFrame };

    SAVED ExecuteStep mStep = ExecuteStep::Never;
    // The template's name within the language's folder.
    SAVED std::string mPrefabPath;
    Ref<SceneObject> mInst;

private:
    void OnCreated() override { LoadAt(ExecuteStep::OnCreation); }
    void OnFirstFrame() override { LoadAt(ExecuteStep::OnFirstFrame); }
    void OnDestroyed() override;

    void LoadAt(ExecuteStep step);
    void Place(const Any& asset, const Any&);
};

}  // namespace kage
