/*
 * Drives the panel's cooldowns from its update: CheckCD runs each time, VertifyCD only on frames
 * divisible by 30.
 */
#include "engine/core/time.h"
#include "ui/combat/cd_adepter.h"
#include "ui/combat/joy_stick_panel.h"

namespace kage {
namespace {

constexpr int kVerifyEveryFrames = 30;

}  // namespace

void JoyStickPanel::OnUpdate() {
    IView::OnUpdate();
    CheckCD();
    if (mSkill6CD) mSkill6CD->OnUpdate();
    if (Time::FrameCount() % kVerifyEveryFrames == 0) VertifyCD();
}

}  // namespace kage
