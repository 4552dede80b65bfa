#include "fx/nc_delay.h"

#include "engine/core/scene_object.h"

namespace kage {
namespace {

constexpr std::string_view kShow = "DelayFunc";

}  // namespace

void NcDelay::OnFirstFrame() {
    HideTargets();
    Invoke(std::string(kShow), mDelayTime);
}

// A showing left pending would fire while the effect lies in the pool, or show a replay's parts at once.
void NcDelay::OnDisabled() {
    CancelInvoke(kShow);
    HideTargets();
}

void NcDelay::ResetDelay() {
    CancelInvoke(kShow);
    Invoke(std::string(kShow), mDelayTime);
}

void NcDelay::DelayFunc() {
    for (const Ref<SceneObject>& target : mDelayTarget) {
        if (target) target->SetActive(true);
    }
}

void NcDelay::HideTargets() {
    for (const Ref<SceneObject>& target : mDelayTarget) {
        if (target) target->SetActive(false);
    }
}

}  // namespace kage
