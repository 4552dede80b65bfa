// Four beams from the sender's hands to four points of the receiver.
#include "engine/core/scene_object.h"
#include "fx/i_effect.h"
#include "resources/res_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kStart = "start";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kLeftHand = "Bip001 L Hand";
constexpr std::string_view kRightHand = "Bip001 R Hand";

// A receiver with a "body_bone" skeleton.
constexpr std::string_view kBodyPoints[] = {
    "body_bone01/body_bone02/body_bone03",
    "body_bone01/body_bone37/body_bone38/body_bone39",
    "body_bone01/body_bone02/bone15",
    "body_bone01/body_bone42/body_bone43/body_bone44",
};
// A biped receiver.
constexpr std::string_view kBipedPoints[] = {"Bip001 L Hand", "Bip001 L UpperArm", "Bip001 R Hand",
                                             "Bip001 R UpperArm"};

constexpr int kLines = 4;

// The instance, its two ends and the two points that line n runs between.
struct LineParts {
    Ref<SceneObject>* effect;
    Ref<SceneTransform>* start;
    Ref<SceneTransform>* end;
    Ref<SceneTransform>* from;
    Ref<SceneTransform>* to;
};

LineParts PartsOf(LineEffect& line, int index) {
    switch (index) {
        case 1:
            return {&line.mEffect1, &line.mStart1, &line.mEnd1, &line.mSenderTransLHand, &line.mReceiverTransL1};
        case 2:
            return {&line.mEffect2, &line.mStart2, &line.mEnd2, &line.mSenderTransLHand, &line.mReceiverTransL2};
        case 3:
            return {&line.mEffect3, &line.mStart3, &line.mEnd3, &line.mSenderTransRHand, &line.mReceiverTransR1};
        default:
            return {&line.mEffect4, &line.mStart4, &line.mEnd4, &line.mSenderTransRHand, &line.mReceiverTransR2};
    }
}

}  // namespace

const std::string_view* LineEffect::ReceiverPoints() const { return kBodyPoints; }
const std::string_view* LineEffect3::ReceiverPoints() const { return kBipedPoints; }

void LineEffect::OnInit() {
    IEffect::OnInit();
    // Each line asks for its own instance of the same template, so some lines may come from the
    // pool while others still wait for a load.
    for (int index = 1; index <= kLines; ++index) PlayEffect(index);
}

void LineEffect::PlayEffect(int index) {
    if (index < 1 || index > kLines || IsEnded()) return;
    const std::string path = TemplatePath();
    if (path.empty()) return;
    if (const Ref<SceneObject> pooled = TakePooled(path)) {
        // The unit points are looked up before Place, which reads them to put the ends in position
        // at once.
        SetIUnit();
        *PartsOf(*this, index).effect = pooled;
        Place(index);
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        // The line number travels with the path because the four loads share one completion, which
        // needs it to tell which slot to fill.
        resources->LoadAsset(path, {this, &LineEffect::LoadEffectComplete}, Any::Of(List<Any>{Any(path), Any(index)}),
                             IResExtend::Prefab, true, false);
    }
}

void LineEffect::LoadEffectComplete(const Any& asset, const Any& userObject) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const std::optional<List<Any>> request = userObject.TryAs<List<Any>>();
    // The effect may have ended while the load ran. An instance stored then would stay behind,
    // since OnDestroy returns early once the effect has ended.
    if (!request || request->Count() < 2 || IsEnded()) return;
    if (!original) return;
    const int index = (*request)[1].As<int>();
    if (index < 1 || index > kLines) return;
    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    instance->SetName((*request)[0].As<std::string>());
    Ref<SceneObject>& slot = *PartsOf(*this, index).effect;
    // An instance already in this slot goes back to the pool first, so a second load for the same
    // line replaces it instead of leaving two in the scene.
    GiveBack(slot);
    slot = instance;
    Place(index);
}

// Finds the instance's ends, and puts them on the points known so far.
void LineEffect::Place(int index) {
    const LineParts parts = PartsOf(*this, index);
    const Ref<SceneTransform> own = (*parts.effect)->Transform();
    *parts.start = own->Find(kStart);
    *parts.end = own->Find(kEnd);
    // An end whose unit point is not known yet stays where it is until OnUpdate has all the parts
    // and moves it.
    if (*parts.start && *parts.from) (*parts.start)->SetPosition((*parts.from)->Position());
    if (*parts.end && *parts.to) (*parts.end)->SetPosition((*parts.to)->Position());
}

void LineEffect::SetIUnit() {
    // One missing hand has both looked up again, and nothing is searched while the unit has no
    // model. OnUpdate calls this each frame, so a unit or model that turns up late is still picked
    // up; once both hands are known the search stops.
    if (!mSenderTransLHand || !mSenderTransRHand) {
        const Ref<IUnitObject> sender = Resolve(Sender, SenderIdent);
        if (sender && sender->ModelObject) {
            mSenderTransLHand = FindPoint(sender, kLeftHand);
            mSenderTransRHand = FindPoint(sender, kRightHand);
        }
    }
    if (!mReceiverTransL1 || !mReceiverTransL2 || !mReceiverTransR1 || !mReceiverTransR2) {
        const Ref<IUnitObject> receiver = Resolve(Receiver, ReceiverIdent);
        if (receiver && receiver->ModelObject) {
            // The virtual call is the one place where LineEffect3 differs: it supplies other
            // receiver points and inherits the rest.
            const std::string_view* points = ReceiverPoints();
            mReceiverTransL1 = FindPoint(receiver, points[0]);
            mReceiverTransL2 = FindPoint(receiver, points[1]);
            mReceiverTransR1 = FindPoint(receiver, points[2]);
            mReceiverTransR2 = FindPoint(receiver, points[3]);
        }
    }
}

void LineEffect::OnUpdate() {
    IEffect::OnUpdate();
    SetIUnit();
    for (int index = 1; index <= kLines; ++index) {
        const LineParts parts = PartsOf(*this, index);
        if (!*parts.effect || !*parts.start || !*parts.end || !*parts.from || !*parts.to) return;
    }
    for (int index = 1; index <= kLines; ++index) {
        const LineParts parts = PartsOf(*this, index);
        (*parts.start)->SetPosition((*parts.from)->Position());
        (*parts.end)->SetPosition((*parts.to)->Position());
    }
}

void LineEffect::OnDestroy() {
    // The test has to come before the base call, which sets the very flag it reads.
    if (IsEnded()) return;
    IEffect::OnDestroy();
    for (int index = 1; index <= kLines; ++index) {
        const LineParts parts = PartsOf(*this, index);
        // The two ends are children of the instance, so they are forgotten together with it; once
        // back in the pool, it may serve another effect.
        GiveBack(*parts.effect);
        *parts.start = nullptr;
        *parts.end = nullptr;
    }
    Sender = Receiver = nullptr;
    mSenderTransLHand = mSenderTransRHand = nullptr;
    mReceiverTransL1 = mReceiverTransL2 = mReceiverTransR1 = mReceiverTransR2 = nullptr;
}

}  // namespace kage
