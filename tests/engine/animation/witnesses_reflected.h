// What the animator calls by name in the tests.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

namespace kage {

class ClipWitness : public Component {
public:
    void Say(std::string text) { heard.Add(std::move(text)); }
    void Count(int number) { Say(std::to_string(number)); }
    void React() { reaction(); }

    List<std::string> heard;
    Action reaction;
};

// Tells the ClipWitness "+Run#2" at the second entry of this instance into "Run", and "-Run" at an exit.
class StateWitness : public StateBehaviour {
public:
    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int) override {
        animator->GetComponent<ClipWitness>()->Say("+" + NameOf(state) + "#" + std::to_string(++mEntries));
    }
    void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo&, int) override {
        animator->SetInteger("Updates", animator->GetInteger("Updates") + 1);
    }
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int) override {
        animator->GetComponent<ClipWitness>()->Say("-" + NameOf(state));
    }

private:
    static std::string NameOf(const AnimatorStateInfo& state) {
        for (const char* name : {"Idle", "Run", "Hit"}) {
            if (state.IsName(name)) return name;
        }
        return "?";
    }

    int mEntries = 0;
};

}  // namespace kage
