// Components for the tests of copies and of calls by name.
#pragma once

#include "engine/core/scene_object.h"

namespace kage {

// Flicker's value differs from its position in the list, so mixing up the two would show.
enum class LampMode { Steady, Flicker = 4 };

struct LampWire {
    Ref<SceneObject> end;
    float length = 1;
};

// Has a saved member of each kind to be copied: number, enum, reference, list of records, shared
// list and map. mHeard is left unmarked, so a copy starts with it empty.
class Lamp : public Component {
public:
    SAVED int mPower = 1;
    SAVED LampMode mMode = LampMode::Steady;
    SAVED Ref<Lamp> mTwin;
    SAVED List<LampWire> mWires;
    SAVED Shared<List<int>> mHours;
    SAVED Map<int, Vector3> mSpots;
    int mPowerWhenCreated = 0;
    Vector3 mPlaceWhenCreated;
    std::string mHeard;

    // Marked on the getter and written through SetLabel, this saves a property rather than a
    // field.
    SAVED const std::string& Label() const { return mLabel; }
    void SetLabel(std::string_view label) { mLabel = label; }

    void Blink() { mHeard += "blink "; }
    void Say(int number) { mHeard += "number" + std::to_string(number) + " "; }
    void Say(const std::string& text) { mHeard += text + " "; }
    void Pair(Ref<Lamp> twin) { mTwin = twin; }

private:
    // Notes what is already in place when the component is created, so a test can tell whether
    // copied values and position arrive before this call.
    void OnCreated() override {
        mPowerWhenCreated = mPower;
        mPlaceWhenCreated = Transform()->Position();
    }

    std::string mLabel;
};

}  // namespace kage
