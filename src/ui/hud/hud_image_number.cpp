/*
 * Shows an amount or a text picture as a row of sprites over a unit and plays its animations.
 * SetNumber or SetTextImage fills the row, then SetPosition places it, starts the animations and
 * enters it in a stacking group. OnFrame drives it from there, until no animation runs and Running
 * releases it to the pool. The images in mNumbers outlive each use: mUsed says how many belong to
 * the current content, and the rest stay hidden for reuse.
 */
#include "ui/hud/hud_image_number.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_num_pool.h"
#include "ui/hud/internal/hud_world_camera.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {
namespace {

// `prefix` begins each sprite name of the row; `sign` is written before the amount and drawn as a
// sprite of its own.
struct DigitStyle {
    std::string_view prefix;
    std::string_view sign;
};

// Indexed by the value of HUD_NUM_TYPE, so the order must follow that enum. Entry 2 with the
// amount 15 makes "-15", drawn with "shanghai_-", "shanghai_1" and "shanghai_5".
constexpr DigitStyle kStyles[] = {
    {"baoji_", ""},    {"combo_shuzi1_", ""}, {"shanghai_", "-"}, {"pugong_", ""},
    {"zhiliao_", "+"}, {"huilan_", "-"},      {"huilan_", "+"},
};

// The sprite of a grouping separator.
constexpr std::string_view kSeparatorSprite = "dh";

// The amount as the money format writes it, plain or grouped in threes by the grouping setting, written here
// without the general formatter so that a number costs no allocation.
void AppendAmount(std::string& out, int64_t num) {
    // The longest int64_t takes 20 characters with its minus, so the conversion cannot run out of
    // room and `error` needs no test.
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), num);
    const auto count = static_cast<int>(end - digits);
    // Keeps a comma from following the minus: -123456 becomes "-123,456", not "-,123,456".
    const int lead = num < 0 ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        // Characters left, this one included. For 1234567 it is 6 at index 1 and 3 at index 4, so
        // commas go before the 2 and the 5: "1,234,567".
        const int left = count - i;
        if (GameTools::sbNeedK && i > lead && left % 3 == 0) out += ',';
        out += digits[i];
    }
}

}  // namespace

void HUDImageNumber::OnCreated() {
    mRT = RectTransform::Of(Transform());
    mGroup = Object()->GetComponent<CanvasGroup>();
    mTimerID = fmt::format("{}", TrackingId().Bits());
}

void HUDImageNumber::OnFrame() {
    // Running releases the number when its last animation has ended, so nothing below may touch it
    // after a false.
    if (!Running()) return;
    if (mWaitingImages) LayOutImages();
    // An update may shrink the list, for example by releasing the number. Walking backwards and
    // testing the index each time keeps the access in range.
    for (int i = anims.Count() - 1; i >= 0; --i) {
        if (anims.HasIndex(i)) anims[i]->OnUpdate();
    }
}

// Returns the image kept at `index`, or takes a new one from the pool and appends it. Callers must
// ask for 0, 1, 2 and so on in turn, so that an appended image lands at the index asked for. The
// pointer leads into mNumbers: use it before the next call. Null means that no manager or no image
// was to be had.
const HUDImageNumber::ImageNumItem* HUDImageNumber::TakeImage(int index) {
    if (mNumbers.HasIndex(index)) return &mNumbers[index];
    const Ref<HUDManager> manager = HUDManager::Instance();
    const Ref<SceneObject> digit = manager ? manager->GetHudNum()->GetBloodNum() : nullptr;
    if (!digit) return nullptr;
    ImageNumItem item{RectTransform::Of(digit->Transform()), digit->GetComponent<Image>(),
                      digit->GetComponent<GUISpriteName>()};
    if (item.rect) item.rect->SetParent(mRT, false);
    return &mNumbers.Add(std::move(item));
}

void HUDImageNumber::ShowImage(const ImageNumItem& item, const std::string& sprite) {
    if (item.rect) {
        item.rect->SetLocalPosition({});
        item.rect->SetLocalRotation(Quaternion::Identity());
    }
    if (item.sprite) item.sprite->SetSpriteName(sprite);
    // An image added while the number is cut stays disabled until StepClear lifts the cut.
    if (item.image) item.image->SetEnabled(!mCut);
    if (item.rect && !item.rect->Object()->ActiveSelf()) item.rect->Object()->SetActive(true);
}

// A digit whose picture is not in yet would show the whole sheet in its place: it stays unseen and takes no room
// until the picture comes, and one that the atlas lacks never shows.
bool HUDImageNumber::LayOutImages() {
    bool ready = true;
    float width = 0;
    float height = 0;
    for (int i = 0; i < mUsed; ++i) {
        const ImageNumItem& item = mNumbers[i];
        if (!item.rect) continue;
        if (item.sprite && item.sprite->ShowsStalePicture()) {
            // One late picture is enough to have OnFrame lay out the whole row again. With widths
            // 20 and 30 the images stand at 0 and 20; while the first is missing, the second
            // stands at 0 and moves over later.
            ready = false;
            item.rect->SetLocalScale(Vector3::Zero());
            continue;
        }
        // Must come before SizeDelta is read below, or the row would be spaced by the size of the
        // former sprite.
        if (item.image) item.image->SetNativeSize();
        item.rect->SetLocalScale(Vector3::One());
        item.rect->SetAnchoredPosition({width, 0});
        width += item.rect->SizeDelta().x;
        // The last image gives the height: a sign or a comma before the digits is shorter, never after them.
        height = item.rect->SizeDelta().y;
    }
    if (mRT) mRT->SetSizeDelta({width, height});
    mWaitingImages = !ready;
    return ready;
}

// The images stay in mNumbers. ShowImage activates them again and LayOutImages restores the scale,
// so both are needed to bring one back.
void HUDImageNumber::HideImagesFrom(int index) {
    for (int i = index; i < mNumbers.Count(); ++i) {
        const Ref<RectTransform> rect = mNumbers[i].rect;
        if (!rect) continue;
        rect->SetLocalScale(Vector3::Zero());
        // Out of the canvas's walk too, so that idle numbers and spare digits cost the frame nothing.
        if (rect->Object()->ActiveSelf()) rect->Object()->SetActive(false);
    }
}

void HUDImageNumber::SetNumber(int64_t num, HUD_NUM_TYPE type) {
    mValue = num;
    const auto style = static_cast<size_t>(type);
    // A type outside the table gets neither prefix nor sign. A negative one turns into a huge
    // size_t and fails the same test.
    const DigitStyle digits = style < std::size(kStyles) ? kStyles[style] : DigitStyle{};
    mTempStr = digits.sign;
    AppendAmount(mTempStr, num);

    mUsed = 0;
    for (const char c : mTempStr) {
        const ImageNumItem* item = TakeImage(mUsed);
        if (!item) break;
        // Counted only once the image is there, so mUsed stays within mNumbers even if the pool
        // gives none.
        ++mUsed;
        mSprite = digits.prefix;
        if (c == ',') {
            mSprite += kSeparatorSprite;
        } else {
            mSprite += c;
        }
        ShowImage(*item, mSprite);
    }
    // Clears what a longer former number left: after 1500, the number 20 uses images 0 and 1 and
    // hides 2 and 3.
    HideImagesFrom(mUsed);
    LayOutImages();
}

void HUDImageNumber::SetTextImage(int typeIndex, bool isRole) { SetTextImage(fmt::format("{}", typeIndex), isRole); }

// Draws the whole text as one sprite, not letter by letter: "3" becomes "m_3" for a role and "e_3"
// otherwise.
void HUDImageNumber::SetTextImage(std::string typeStr, bool isRole) {
    mTempStr = std::move(typeStr);
    mUsed = 0;
    const ImageNumItem* item = TakeImage(0);
    if (!item) return;
    mUsed = 1;
    mSprite = isRole ? "m_" : "e_";
    mSprite += mTempStr;
    ShowImage(*item, mSprite);
    HideImagesFrom(1);
    LayOutImages();
}

// Without a camera or target it returns (0, 0), which looks like a real screen point, so
// OffsetMoveAnima tests targetPos first.
Vector2 HUDImageNumber::ProjectTarget() const {
    const Ref<Camera> camera = hud_camera::World();
    if (!camera || !targetPos) return {};
    const Vector3 screen = camera->WorldToScreenPoint(targetPos->Position());
    return {screen.x, screen.y};
}

Vector2 HUDImageNumber::WorldToSceenPos() const { return ProjectTarget(); }

void HUDImageNumber::PlaceAt(Vector2 screen) {
    const Ref<HUDManager> manager = HUDManager::Instance();
    const Ref<RectTransform> root = manager ? manager->GetHUDNumRoot() : nullptr;
    const Ref<Canvas> canvas = manager ? manager->RootImageNumCanvas() : nullptr;
    Vector2 local;
    // If the point cannot be converted, the number stays where it was.
    if (!root || !mRT || !root->ScreenToLocal(screen, canvas ? canvas->EventCamera() : nullptr, local)) return;
    PlaceOnRoot(local);
}

// mPlaced is kept without the panel step, so that steps replace each other and do not add up.
// Placed at (100, 50) with a step of (0, 30) it stands at (100, 80), and a step of zero brings it
// back to (100, 50).
void HUDImageNumber::PlaceOnRoot(Vector2 local) {
    mPlaced = local;
    if (mRT) mRT->SetAnchoredPosition(local + mPanelStep);
}

void HUDImageNumber::StepClear(Vector2 step, bool cut) {
    if (step != mPanelStep) {
        mPanelStep = step;
        if (mRT) mRT->SetAnchoredPosition(mPlaced + mPanelStep);
    }
    if (cut == mCut) return;
    mCut = cut;
    // Only images in use are switched here; the others take mCut from ShowImage when they are next
    // needed.
    for (int i = 0; i < mUsed && i < mNumbers.Count(); ++i)
        if (mNumbers[i].image) mNumbers[i].image->SetEnabled(!cut);
}

void HUDImageNumber::SetPosition(Ref<SceneTransform> pos) {
    targetPos = pos;
    running = true;
    SetAnimation();
    // Starts what `anims` holds at this moment, so SetAnimation has to come first.
    Play();
    PlaceAt(ProjectTarget() + Vector2{mScreenOffset.x, mScreenOffset.y});

    const Ref<HUDManager> manager = HUDManager::Instance();
    if (!manager) return;
    // The animation kind decides which group spaces this number from others; other kinds join
    // none. Release takes it out again.
    switch (mAnimation) {
        case HUD_ANIMATION_TYPE::RECOVERY:
            manager->QueueAdder->AddImageNumber(this);
            break;
        case HUD_ANIMATION_TYPE::ENEMY_HURT:
            manager->CheckAddHurtAnim(this);
            break;
        case HUD_ANIMATION_TYPE::PLAYER_HURT:
            manager->QueueMove->AddImageNumber(this);
            break;
        default:
            break;
    }
}

void HUDImageNumber::Play() {
    for (int i = 0; i < anims.Count(); ++i) anims[i]->Start();
}

// More than a query: once no animation runs, it releases the number to the pool. A number without
// animations therefore ends at its first check.
bool HUDImageNumber::Running() {
    if (!running) return false;
    for (int i = 0; i < anims.Count(); ++i) {
        if (anims[i]->Running()) return true;
    }
    running = false;
    Release();
    return false;
}

void HUDImageNumber::Release() {
    const Ref<HUDManager> manager = HUDManager::Instance();
    // Out of every group, so that a number taken again at once is not stacked with its former offsets.
    if (manager) manager->LeaveNumberGroups(this);
    HideImagesFrom(0);
    mUsed = 0;
    mWaitingImages = false;
    if (mGroup) mGroup->SetAlpha(1);
    for (int i = 0; i < anims.Count(); ++i) {
        // Each animation is uninitialised before the cache gets it, and the list is cleared
        // afterwards, so this number keeps no hold on one that may serve another.
        anims[i]->UnInit();
        if (manager) manager->HUDAnimIntoCache(anims[i]);
    }
    anims.Clear();
    running = false;
    targetPos = nullptr;
    mScreenOffset = Vector3::Zero();
    mUserOffset = Vector3::Zero();
    // mUsed is already 0, so no image is enabled here; mCut is false again, and ShowImage enables
    // each one at its next use.
    StepClear({}, false);
    // Last, because the pool may hand the number out again and all state has to be reset by then.
    if (manager) manager->GetHudNum()->FreeBloodNum(this);
}

void HUDImageNumber::OffsetMoveAnima(Vector3 offset) {
    // The offset replaces the former one: passing (0, 10, 0) twice moves the number by 10, not 20.
    mUserOffset = offset;
    const Vector3 at = mScreenOffset + mUserOffset;
    // Without its unit the number keeps its place; its animations hold the spawn point.
    if (targetPos) PlaceAt(ProjectTarget() + Vector2{at.x, at.y});
    for (int i = 0; i < anims.Count(); ++i) anims[i]->ForceOffsetPos(offset);
}

Vector2 HUDImageNumber::GetSize() const { return mRT ? mRT->SizeDelta() : Vector2{}; }

// The position as placed, panel step included, so it can differ from mPlaced.
Vector2 HUDImageNumber::GetOffset() const { return mRT ? mRT->AnchoredPosition() : Vector2{}; }

}  // namespace kage
