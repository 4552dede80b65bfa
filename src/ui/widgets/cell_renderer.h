// The base of the cells of every list, grid and tree, and the simplest of them.
#pragma once

#include "base/delegate.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/scene_object.h"
#include "script/lua_handles.h"
#include "ui/widgets/click_series.h"

namespace kage {

// A cell named X runs the chunk "XCtrl" in a table of its own and takes its hooks from there. A compiled subclass
// sets the same hooks in Initialize, and still runs a chunk of its name when there is one; its template may clear
// mUseLua so that none is looked for.
class CellRenderer : public CanvasComponent {
public:
    SAVED bool mUseLua = true;

    PROPERTY bool Select() const { return mSelected; }
    // Tells the script even if nothing changes.
    void SetSelect(bool selected);

    float Width() const { return mGetWidth ? mGetWidth() : Rectangle()->SizeDelta().x; }
    float Height() const { return mGetHeight ? mGetHeight() : Rectangle()->SizeDelta().y; }
    // Nothing until it is initialised.
    PROPERTY Ref<RectTransform> Rect() const { return mRect; }

    // The component on the descendant at that path, or nothing.
    template <class T>
    Ref<T> GetChild(std::string_view path) const {
        const Ref<SceneTransform> child = Descendant(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    Ref<Component> GetChild(std::string_view path, std::string_view type) const;

    virtual void Initialize();
    virtual void Release() { mDestory(); }

protected:
    // Whether the cell does nothing without its chunk, so that a missing one is an error. A compiled cell does its
    // work in code.
    virtual bool NeedsScript() const { return true; }
    // For a subclass to take its own hooks, and to drop them.
    virtual void SubClassReg() {}
    virtual void SubClassUnReg() {}

    template <class Hook>
    void Bind(Hook& hook, std::string_view name) const {
        hook = mScript.Get<Hook>(name);
    }

    void OnEnabled() override { mEnable(); }
    void OnDisabled() override { mDisable(); }

    Action mStart, mUpdate, mDestory, mEnable, mDisable;
    Delegate<void(bool)> mSelect;
    // Told 1 or 2 when a series of clicks is over.
    Delegate<void(int)> mClickCount;
    Delegate<float()> mGetWidth, mGetHeight;
    ClickSeries mClicks;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void RegLua();
    void UnRegLua();
    Ref<SceneTransform> Descendant(std::string_view path) const;

    LuaTable mScript;
    Ref<RectTransform> mRect;
    bool mSelected = false;
};

// Hears the clicks of the simple cells that are its children.
class ISelectItem : public CanvasComponent {
public:
    Delegate<void(const Any& data)> onSelectItem;
};

// A cell with data of any kind.
class SimpleCellRenderer : public CellRenderer, public ClickHandler {
public:
    PROPERTY Any Data() const { return mData; }
    void SetData(Any data);

    // For the owner's use.
    int Index = 0;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void SubClassReg() override;
    void SubClassUnReg() override;

    Delegate<void(const Any&)> mSetData, mSelectLCall;

private:
    Any mData;
    // Looked for once, at the first click.
    std::optional<Ref<ISelectItem>> mSelectFunc;
};

// Puts a pooled cell at its parent's origin, and shows it.
void ShowAtOrigin(Ref<SceneObject> cell);

}  // namespace kage
