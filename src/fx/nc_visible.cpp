#include "fx/nc_visible.h"

#include "engine/core/scene_object.h"

namespace kage {
namespace {

constexpr std::string_view kHide = "DelayFunc";

}  // namespace

void NcVisible::OnEnabled() { Invoke(std::string(kHide), mDelayTime); }

// A hide left pending would cut short the object's next use.
void NcVisible::OnDisabled() { CancelInvoke(kHide); }

void NcVisible::ResetInvoke(float delay) {
    mDelayTime = delay;
    if (!IsInvoking(kHide)) return;
    CancelInvoke(kHide);
    Invoke(std::string(kHide), delay);
}

void NcVisible::DelayFunc() { Object()->SetActive(false); }

}  // namespace kage
