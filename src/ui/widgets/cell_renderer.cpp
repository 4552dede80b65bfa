/*
 * Ties a cell's life to the hooks of its script: creation runs the chunk and fills them, each
 * frame calls one and reports a finished series of clicks, and destruction drops them. Hooks that
 * were not filled stay empty and are called all the same. The simple cell adds a value, which it
 * hands to its own hooks and, on a click, to a receiver on its parent.
 */
#include "ui/widgets/cell_renderer.h"

#include "base/log.h"
#include "base/text.h"
#include "lua_host/lua_manager.h"
#include "script/lua_environment.h"

namespace kage {

void CellRenderer::SetSelect(bool selected) {
    mSelected = selected;
    mSelect(selected);
}

Ref<SceneTransform> CellRenderer::Descendant(std::string_view path) const {
    return path.empty() ? nullptr : Transform()->Find(path);
}

Ref<Component> CellRenderer::GetChild(std::string_view path, std::string_view type) const {
    const Ref<SceneTransform> child = Descendant(path);
    return child ? child->GetComponent(type) : nullptr;
}

void CellRenderer::Initialize() {
    mRect = Rectangle();
    mStart();
}

void CellRenderer::OnCreated() {
    try {
        if (mUseLua) RegLua();
    } catch (const LuaError& error) {
        Log::Error("The script of the cell {} failed: {}", Object()->Name(), error.what());
    }
    // Stands outside the try block, so a cell whose script failed still gets its rectangle and its
    // start.
    Initialize();
}

void CellRenderer::OnFrame() {
    mUpdate();
    // Leaves before TakeIfOver, which would use up the series with no one to tell.
    if (!mClickCount) return;
    if (const int clicks = mClicks.TakeIfOver()) mClickCount(clicks);
}

void CellRenderer::OnDestroyed() {
    // UnRegLua has already run and emptied the destroy hook, so the call in Release does not run
    // it twice.
    UnRegLua();
    Release();
    mRect = nullptr;
}

void CellRenderer::RegLua() {
    // A copy named "Item(Clone)" becomes "Item", the name from which the chunk's name is built.
    const std::string name = Replace(Object()->Name(), "(Clone)", "");
    Object()->SetName(name);

    const Ref<LuaManager> scripts = LuaManager::Instance();
    mScript = scripts->Lua()->NewScope();
    if (!scripts->RunChunk(name + std::string(LuaManager::kControllerSuffix), mScript)) {
        if (NeedsScript()) Log::Error("The cell {} has no script", name);
        return;
    }
    // Set after the chunk has run, so its functions can use "self" but its top level cannot.
    mScript.Set("self", this);

    Bind(mStart, "start");
    Bind(mUpdate, "update");
    Bind(mDestory, "ondestroy");
    Bind(mSelect, "onselect");
    Bind(mEnable, "onenable");
    Bind(mDisable, "ondisable");
    Bind(mClickCount, "clickcount");
    Bind(mGetWidth, "cellwidth");
    Bind(mGetHeight, "cellheight");
    SubClassReg();
}

void CellRenderer::UnRegLua() {
    // Runs while the other hooks and the script's table are still there.
    std::exchange(mDestory, nullptr)();
    mStart = mUpdate = nullptr;
    mSelect = nullptr;
    mGetWidth = mGetHeight = nullptr;
    SubClassUnReg();
    mScript = nullptr;
}

void SimpleCellRenderer::SetData(Any data) {
    mData = data;
    mSetData(data);
}

void SimpleCellRenderer::OnPointerClick(PointerEvent&) {
    if (!mSelectFunc) {
        const Ref<SceneTransform> parent = Transform()->Parent();
        // An empty result is stored too, so a parent without a receiver is not searched again.
        mSelectFunc = parent ? parent->GetComponent<ISelectItem>() : nullptr;
    }
    if (const Ref<ISelectItem> receiver = *mSelectFunc) receiver->onSelectItem(Data());
    mSelectLCall(Data());
}

void SimpleCellRenderer::SubClassReg() {
    Bind(mSetData, "onsetdata");
    Bind(mSelectLCall, "onselectitem");
}

void SimpleCellRenderer::SubClassUnReg() {
    mSelectFunc = Ref<ISelectItem>();
    mSetData = mSelectLCall = nullptr;
}

void ShowAtOrigin(Ref<SceneObject> cell) {
    cell->Transform()->SetLocalPosition({});
    cell->Transform()->SetLocalScale(Vector3::One());
    cell->SetActive(true);
}

}  // namespace kage
