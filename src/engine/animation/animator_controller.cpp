/*
 * Compiles a controller into a graph on the first request and gives that same shared graph to
 * every later caller, so edits made after that do not reach it.
 */
#include "engine/animation/animator_controller.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/animation/internal/animator_graph.h"

namespace kage {

int AnimatorParameter::NameHash() const { return Animator::Hash(name); }

// Compiles afresh and leaves the kept graph alone.
List<std::string> AnimatorController::Problems() const { return AnimatorGraph::Compile(*this).problems; }

std::shared_ptr<const AnimatorGraph> AnimatorController::Graph() const {
    if (!mGraph) {
        mGraph = std::make_shared<AnimatorGraph>(AnimatorGraph::Compile(*this));
        for (const std::string& problem : mGraph->problems) Log::Error("animator controller {}: {}", name, problem);
    }
    return mGraph;
}

}  // namespace kage
