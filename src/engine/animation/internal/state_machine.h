// Where one animator stands in its graph. It calls nothing and moves nothing: it only lists what happened.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/internal/animator_graph.h"

namespace kage {

// A call that a step owes to a behaviour, or else a clip event. It keeps alive whatever it names.
struct AnimatorNotice {
    using Call = void (StateBehaviour::*)(Ref<Animator>, const AnimatorStateInfo&, int);

    Shared<StateBehaviour> behaviour;
    Call call = nullptr;
    AnimatorStateInfo state;
    int layer = 0;
    std::shared_ptr<const ClipEvent> event;
};

class StateMachine {
public:
    using Notices = std::vector<AnimatorNotice>;

    struct Playhead {
        int state = AnimatorGraph::kNone;
        // Normalized.
        double time = 0;
        // False until its first step, which enters it.
        bool begun = false;

        explicit operator bool() const { return state != AnimatorGraph::kNone; }
    };

    struct Layer {
        Playhead current;
        Playhead next;
        // From 0 to 1, and how many seconds that takes.
        float fade = 0;
        float fadeDuration = 0;
        int requestedState = AnimatorGraph::kNone;
        std::optional<float> requestedTime;
    };

    // The one or two motions of a state that the parameters call for.
    struct Mix {
        const AnimatorGraph::Motion* low;
        const AnimatorGraph::Motion* high;
        float share;
    };

    explicit StateMachine(std::shared_ptr<const AnimatorGraph> graph);

    const std::shared_ptr<const AnimatorGraph>& Graph() const { return mGraph; }
    const List<Layer>& Layers() const { return mLayers; }
    AnimatorStateInfo Describe(int layer, const Playhead& playhead) const;
    Mix MixOf(const AnimatorGraph::State& state) const;

    // Null if there is none of that name.
    double* Parameter(int hash);
    // False if the layer has no such state.
    bool Request(int layer, int stateHash, std::optional<float> time);

    // `updates` says whether the behaviours of states that merely go on are to hear of it.
    void Step(float seconds, bool updates, Notices& notices);

private:
    class LayerStep;

    std::shared_ptr<const AnimatorGraph> mGraph;
    List<Layer> mLayers;
    List<double> mParameters;
    // Each is made when it is first called.
    List<Shared<StateBehaviour>> mBehaviours;
};

}  // namespace kage
