/*
 * Answers questions about a unit's buffs and passes commands on to them, by walking the list in
 * mList. Queries go through FirstOf or AllOf, which read the live list in arrival order; commands
 * go through ForEach, which walks a copy. Without a list, as before Init or after Clear, queries
 * find nothing and commands do nothing.
 */
#include "combat/buff.h"
#include "combat/buff_component.h"

namespace kage {
namespace {

constexpr BuffType kWillLock = BuffType_18;

template <class Test>
Shared<IBuff> FirstOf(const Shared<List<Shared<IBuff>>>& buffs, Test test) {
    if (!buffs) return nullptr;
    for (const Shared<IBuff>& buff : *buffs) {
        if (test(*buff)) return buff;
    }
    return nullptr;
}

template <class Test>
List<Shared<IBuff>> AllOf(const Shared<List<Shared<IBuff>>>& buffs, Test test) {
    List<Shared<IBuff>> found;
    if (!buffs) return found;
    for (const Shared<IBuff>& buff : *buffs) {
        if (test(*buff)) found.Add(buff);
    }
    return found;
}

// Over a copy: a buff's Show or DestroyBuffEffect may raise events whose listeners change the list.
template <class Action>
void ForEach(const Shared<List<Shared<IBuff>>>& buffs, Action action) {
    if (!buffs) return;
    for (const Shared<IBuff>& buff : List<Shared<IBuff>>(*buffs)) {
        // The copy may still hold a buff that an earlier step of this walk sent to the pool, so
        // each is checked just before its turn.
        if (!buff->IsPooled()) action(*buff);
    }
}

}  // namespace

void BuffComponent::Show(bool show) {
    ForEach(mList.mBuffs, [&](IBuff& buff) { buff.Show(show); });
}

void BuffComponent::ShowAllBuffEffect() {
    ForEach(mList.mBuffs, [](IBuff& buff) { buff.ShowEffect(); });
}

void BuffComponent::StopOtherBuffEffect(int weight) {
    ForEach(mList.mBuffs, [&](IBuff& buff) { buff.DestroyBuffEffect(weight); });
}

void BuffComponent::SetBuffValue(int64_t uid, int value) {
    ForEach(mList.mBuffs, [&](IBuff& buff) {
        if (buff.mUnitId == uid) buff.SetValue(static_cast<float>(value));
    });
}

bool BuffComponent::HasBuff(int configId) const {
    return FirstOf(mList.mBuffs, [&](const IBuff& buff) { return buff.mBuffId == configId; }) != nullptr;
}

int64_t BuffComponent::HasBuff(BuffType type) const {
    const Shared<IBuff> found = FirstOf(mList.mBuffs, [&](const IBuff& buff) { return buff.mBuffType == type; });
    return found ? found->mBuffId : -1;
}

// mUnitId is compared with the uid of a "buff_rec" row, so this is the instance lookup by which
// the record handlers tell a known buff from a new one.
Shared<IBuff> BuffComponent::HasBuffByUnit(int64_t unitId) const {
    return FirstOf(mList.mBuffs, [&](const IBuff& buff) { return buff.mUnitId == unitId; });
}

Shared<IBuff> BuffComponent::GetBuff(int64_t uid) const { return HasBuffByUnit(uid); }

// The argument's type picks the meaning: an int is matched as a config id here, an int64_t as an
// instance id above.
Shared<IBuff> BuffComponent::GetBuff(int buffId) const {
    return FirstOf(mList.mBuffs, [&](const IBuff& buff) { return buff.mBuffId == buffId; });
}

List<Shared<IBuff>> BuffComponent::GetAllBuff() const {
    return AllOf(mList.mBuffs, [](const IBuff& buff) { return buff.mShowUI; });
}

List<Shared<IBuff>> BuffComponent::GetAllUIBuff() const {
    return AllOf(mList.mBuffs, [](const IBuff& buff) { return buff.mShowUI && buff.mHead; });
}

List<Shared<IBuff>> BuffComponent::GetAllFightBuff() const {
    return AllOf(mList.mBuffs, [](const IBuff& buff) { return buff.mShowUI && !buff.mHead; });
}

// The type form returns a config id, so the test is against -1 and not against 0.
bool BuffComponent::HasWillLock() const { return HasBuff(kWillLock) != -1; }

}  // namespace kage
