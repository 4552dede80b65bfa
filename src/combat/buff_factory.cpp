/*
 * Turns a buff id into a started buff object. The id finds its table row, the row's type picks an
 * entry in a fixed table of classes, and the object comes from that class's free list or, failing
 * that, from a fresh allocation. Either way it passes through OnInit before the caller gets it. An
 * unknown id is logged, while a type without a class gives null silently, so callers must handle
 * null.
 */
#include <array>
#include <optional>
#include <typeinfo>

#include "combat/buff.h"
#include "combat/buff_kinds.h"
#include "combat/buff_screen_kinds.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "fx/effect_manager.h"

namespace kage {
namespace {

struct BuffClass {
    // The concrete class, which names its free list.
    const std::type_info* type;
    Shared<IBuff> (*make)();
};

template <class T>
BuffClass Of() {
    // The lambda captures nothing, so it converts to the plain function pointer that make holds.
    return {&typeid(T), [] { return Shared<IBuff>(MakeShared<T>()); }};
}

// By BuffType. Type 2 has no class: the server's hit replays ask for one, but nothing on the client shows it.
const std::array<std::optional<BuffClass>, 20>& Classes() {
    // The position is the type number, so entries must not be reordered; the plain IBuff entries
    // share one free list.
    static const std::array<std::optional<BuffClass>, 20> table{
        Of<IBuff>(),
        Of<BuffNineAura>(),
        std::nullopt,
        Of<BuffDirectRevert>(),
        Of<BuffColorGray>(),
        Of<IBuff>(),
        Of<BuffFerret>(),
        Of<BuffYOffset>(),
        Of<BuffEffectAdd>(),
        Of<IBuff>(),
        Of<BuffFear>(),
        Of<IBuff>(),
        Of<BuffStone>(),
        Of<IBuff>(),
        Of<IBuff>(),
        Of<BuffBlackCamera>(),
        Of<BuffRoleInvisible>(),
        Of<BuffRoleDuel>(),
        Of<BuffWillLock>(),
        Of<BuffGreySkill>(),
    };
    return table;
}

}  // namespace

Shared<IBuff> IBuff::CreateBuff(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    const Shared<BuffInfo> row = SkillData::GetBuffInfo(buffId);
    if (!row) {
        LogManager::LogError("buff data null:", buffId);
        return nullptr;
    }
    const int type = row->mBuffType;
    // Rejects -1, 20 and the empty slot 2 alike.
    if (type < 0 || type >= int(Classes().size()) || !Classes()[type]) return nullptr;
    const BuffClass& kind = *Classes()[type];
    const Ref<EffectManager> effects = EffectManager::Instance();
    const std::string_view key = EffectManager::PoolKey(*kind.type);
    Shared<IBuff> buff = effects && effects->HasIBuff(key) ? effects->GetIBuff(key) : nullptr;
    if (!buff) buff = kind.make();
    // A reused object still holds its last use's fields, so kinds must reset their own at the
    // start or end.
    buff->OnInit(unitId, buffId, owner);
    return buff;
}

}  // namespace kage
