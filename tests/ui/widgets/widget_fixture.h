// A canvas with the managers that widgets call, scripts given inline, and resources that arrive when the test says.
#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/canvas/scroll_view.h"
#include "lua_host/lua_manager.h"
#include "resources/res_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"

namespace kage {

// Plain and UI asset loads do nothing but store their completion under the path, so no load
// finishes before Deliver names it. Lua chunks are answered at once, from mChunks.
class HeldResources : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any, std::string_view, bool, bool) override {
        mRequests.Set(path, complete);
    }
    void LoadUIAsset(std::string_view path, LoadComplete complete, Any, std::string_view, bool) override {
        mRequests.Set(path, complete);
    }
    std::optional<Bytes> LoadLua(std::string_view key) override {
        // A key without an entry in mChunks gives nullopt, not an empty chunk.
        return mChunks.Contains(key) ? std::optional(ToBytes(mChunks.At(key))) : std::nullopt;
    }
    // The path must have been requested before. The entry stays, so the same path can be delivered
    // again, and the completion gets an empty user value in place of the one given with the load.
    void Deliver(std::string_view path, const Any& asset) { mRequests.At(path)(asset, {}); }

    Map<std::string, std::string> mChunks;

private:
    void OnCreated() override { SetInstance(this); }

    Map<std::string, LoadComplete> mRequests;
};

template <class Base>
class WithWidgets : public WithCanvas<Base> {
protected:
    explicit WithWidgets(auto... arguments) : WithCanvas<Base>(arguments...) {
        // ipairs stops at the first nil, so note('a', nil, 'b') records just "a".
        mLua->ExcuteLua(
            "notes = {} function note(...) for _, v in ipairs {...} do notes[#notes + 1] = tostring(v) end end");
        this->StepSeconds(0.2);
    }

    // What the scripts have noted since the last call.
    std::string TakeNotes() {
        // Lua evaluates both right-hand values before it assigns, so the old notes are joined
        // before the table is replaced. Notes a and b come back as "a b", and an immediate second
        // call gives an empty string.
        mLua->ExcuteLua("taken, notes = table.concat(notes, ' '), {}");
        return mLua->template GetGlobalLuaValue<std::string>("taken");
    }

    // An image of that size with a T, whose script is `chunk`.
    template <class T>
    Ref<SceneObject> CellTemplate(std::string name, Vector2 size, std::string chunk, Vector2 pivot = {0, 1}) {
        // A template named "Row" has its script stored under the key "RowCtrl".
        mResources->mChunks.Set(name + "Ctrl", std::move(chunk));
        const Ref<SceneObject> cell = SceneObject::CreateDormant(name);
        const Ref<RectTransform> rectangle = cell->AddComponent<RectTransform>();
        rectangle->SetAnchors({0, 1}, {0, 1});
        rectangle->SetPivot(pivot);
        rectangle->SetSizeDelta(size);
        cell->AddComponent<Image>();
        cell->AddComponent<T>();
        return cell;
    }

    // A T on the content of a new vertical scroll view.
    template <class T>
    Ref<T> Scrolled(Rect area = {0, 0, 200, 300}) {
        mScroll = this->template AddOnImage<ScrollView>(area);
        // Without inertia the content doesn't glide on after a drag is released.
        mScroll->horizontal = mScroll->inertia = false;
        const Ref<RectTransform> viewport = this->template Add<RectTransform>({0, 0, area.width, area.height}, mScroll);
        viewport->SetPivot({0, 1});
        viewport->SetAnchoredPosition({0, area.height});
        mScroll->content = this->template Add<RectTransform>({0, 0, area.width, area.height}, viewport);
        // With anchors and pivot at the top left, position zero puts the content's top edge on the
        // viewport's, and a taller content grows downwards.
        mScroll->content->SetAnchors({0, 1}, {0, 1});
        mScroll->content->SetPivot({0, 1});
        mScroll->content->SetAnchoredPosition({});
        return mScroll->content->Object()->template AddComponent<T>();
    }

    // Moves twice before the release: 11 units towards the target, then to the target itself. A
    // drag from (0, 0) to (0, 100) passes through (0, 11).
    void Drag(Vector2 from, Vector2 to) {
        this->Press(from);
        this->MoveTo(from + (to - from).Normalized() * 11);
        this->MoveTo(to);
        this->Release(to);
    }

    // Members are initialised in this order, so the resource manager exists before the Lua manager
    // is spawned, and both exist when the constructor body runs its script.
    Ref<HeldResources> mResources = this->template Spawn<HeldResources>();
    Ref<LuaManager> mLua = this->template Spawn<LuaManager>();
    Ref<ScrollView> mScroll;
};

class WidgetTest : public WithWidgets<AppTest> {
protected:
    // A logged error fails the test even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(mLog.Errors(), testing::IsEmpty()); }

    LogCapture mLog;
};

}  // namespace kage
