#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_image_number.h"

namespace kage {

void StackingAnim::Start() { HUDAnimBase::Start(); }

void StackingAnim::UnInit() {
    HUDAnimBase::UnInit();
    Clear();
}

void StackingAnim::Clear() {
    mTempTime = 0;
    mImageNums.Clear();
}

void StackingAnim::AddImageNumber(Ref<HUDImageNumber> image) {
    if (!image || mImageNums.Contains(image)) return;
    mImageNums.RemoveIf([](const Ref<HUDImageNumber>& number) { return !number; });
    while (mImageNums.Count() >= MaxAdderNum) {
        const Ref<HUDImageNumber> oldest = mImageNums.RemoveAt(0);
        if (oldest) oldest->Release();
    }
    mImageNums.Add(image);
    Restack();
}

void StackingAnim::Restack() {
    const int count = mImageNums.Count();
    for (int k = 0; k < count; ++k) {
        // A released number left the group; a destroyed one (full pool) tests false.
        const Ref<HUDImageNumber> number = mImageNums.Get(count - 1 - k);
        if (!number) continue;
        number->OffsetMoveAnima({0, mDirection * static_cast<float>(k) * number->GetSize().y, 0});
    }
}

void StackingAnim::OnUpdate() {
    if (!mRunning || mImageNums.IsEmpty()) return;
    for (int i = mImageNums.Count() - 1; i >= 0; --i) {
        if (!mImageNums.HasIndex(i)) continue;
        const Ref<HUDImageNumber> number = mImageNums[i];
        // Reading Running releases a finished number, which also takes it out of this group.
        if (!number || !number->Running()) mImageNums.Remove(number);
    }
}

}  // namespace kage
