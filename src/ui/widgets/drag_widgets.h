// Icons that the player drags, and the places they are dropped on. The names of their objects carry the data.
#pragma once

#include "base/shared.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/pointer_event.h"
#include "net/model/listeners.h"

namespace kage {

class AudioClip;

// An icon that is lifted onto the panel's drag layer, and follows the pointer there. It needs a GUIImageLoader.
class DraggedIcon : public CanvasComponent, public DragHandler {
public:
    // Its grandparent is the drag layer.
    SAVED Ref<SceneTransform> bg;

    void OnDrag(PointerEvent& event) override;

protected:
    bool HasPicture() const;
    bool IsLifted() const { return static_cast<bool>(rawParent); }
    void Lift(const PointerEvent& event);
    void GoHome() { Land(rawParent); }
    // An element whose parent is named "Icon" changes places with this one.
    void SwapWithOrGoHome(Ref<SceneObject> target);

private:
    void Land(Ref<SceneTransform> parent);
    void SetDraggedPosition(const PointerEvent& event);

    Ref<SceneTransform> rawParent;
};

// Swaps with the icon that it is dropped on.
class MyDrage : public DraggedIcon {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
};

// An item, named by its id, in a position that its first child is named by. The server is told of each change.
class MyDrageOrder : public DraggedIcon, public DropHandler {
public:
    int IsOnDrop = 0;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrop(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
};

// A skill, equipped by a drag onto the skill bar and taken off by a drag away from it.
class MyDrageSkill : public DraggedIcon, public IRecord {
public:
    int IsOnDrop = 0;
    // The event that a change of the record raises: that of the last request.
    uint16_t callBackType = 0;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void on_record_add_row(const std::string&, int, int) override { Announce(); }
    void on_record_remove_row(const std::string&, int) override { Announce(); }
    void on_record_grid(const std::string&, int) override { Announce(); }
    void on_record_single_grid(const std::string&, int, int) override { Announce(); }
    void on_record_clear(const std::string&) override { Announce(); }

private:
    void Announce() const;
};

// An empty position, named by its number, that takes the picture of the item dropped on it.
class Drop : public Component, public DropHandler {
public:
    void OnDrop(PointerEvent& event) override;
};

// Drags a floating copy of its picture.
class Drag2 : public Component, public DragHandler {
public:
    SAVED Ref<Canvas> canv;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    Ref<SceneObject> dragObj;
};

// A dial that turns with the pointer, and clicks once in each drag.
class DragRotation : public Component, public DragHandler {
public:
    SAVED Shared<AudioClip> audioClip;

    void OnBeginDrag(PointerEvent&) override { startPost = false; }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { startPost = false; }

private:
    void OnCreated() override;

    // Whole degrees, at the last notch.
    int rota_a = 0;
    bool startPost = false;
};

}  // namespace kage
