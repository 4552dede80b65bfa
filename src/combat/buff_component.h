// The buffs of one unit, mirrored from its server record "buff_rec" onto IBuff objects, with its shield total, and,
// on the local player, its skill cooldowns as events for the combat screen. Every component also keeps the bosses'
// threat lists of message 226. The unit base makes one per unit that carries buffs, ticks it and clears it.
// The files by topic: buff_component.cpp (life and tick), _records, _queries, _cooldown, _threat; the server clock
// that their end times count from is in buff_record_cells.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "config/combat/buff_info.h"
#include "engine/core/component.h"
#include "net/model/listeners.h"
#include "net/transport/obj_id.h"

namespace kage {

class GameRecord;
class IBuff;
class IUnitObject;
class VarList;

// Queries that scripts reach under one name each, since a Lua integer fits every overload: HasBuff(n) is the
// config-id form and HasBuffType(t) the type form; GetBuff(n) takes the instance id and GetBuffByConfig(n) the config
// id. C++ callers may use either spelling.
class BuffComponent : public Component, public IRecord {
public:
    // One row of a boss's threat list; made once and never changed.
    struct HateTable {
        HateTable() = default;
        HateTable(ObjID boss, ObjID player, int64_t aggro, int priority)
            : bossID(boss), playerID(player), playerAggro(aggro), playerPriority(priority) {}

        ObjID bossID;
        ObjID playerID;
        int64_t playerAggro = 0;
        // The row with the highest priority above 0 holds the boss's attention.
        int playerPriority = 0;
    };

    // Set by the unit base before Init, dropped by Clear.
    Ref<IUnitObject> UnitObject;

    // ---- Life and tick (buff_component.cpp)

    // Registers the record and message listeners and takes the shield total of the records already there.
    void Init();
    // Every frame from the unit's tick: the buffs, the initial scan and the buff-change event.
    void OnUpdate();
    // Releases every buff and unregisters; the component is not used again.
    void Clear();
    void ClearAllBuff() { Clear(); }
    // Creates the buffs of the rows already in "buff_rec"; runs once, after the server time is known.
    void SetBuff();
    void AddBuff(Shared<IBuff> buff);

    // ---- Commands over all buffs (buff_component_queries.cpp)

    // Shows or hides every buff's effects.
    void Show(bool show);
    void ShowAllBuffEffect();
    // Every buff whose row weighs less than `weight` drops its effects.
    void StopOtherBuffEffect(int weight);
    void SetBuffValue(int64_t uid, int value);

    // ---- Queries: linear scans, the first match wins (buff_component_queries.cpp)

    bool HasBuff(int configId) const;
    // The config id of the first buff of that kind, or -1.
    NO_SCRIPT int64_t HasBuff(BuffType type) const;
    int64_t HasBuffType(BuffType type) const { return HasBuff(type); }
    Shared<IBuff> HasBuffByUnit(int64_t unitId) const;
    // By instance id.
    Shared<IBuff> GetBuff(int64_t uid) const;
    // By config id.
    NO_SCRIPT Shared<IBuff> GetBuff(int buffId) const;
    Shared<IBuff> GetBuffByConfig(int buffId) const { return GetBuff(buffId); }
    // New lists: the buffs shown in buff bars; of those the head buffs; and the others.
    List<Shared<IBuff>> GetAllBuff() const;
    List<Shared<IBuff>> GetAllUIBuff() const;
    List<Shared<IBuff>> GetAllFightBuff() const;
    // The component's own list, in arrival order; none after Clear.
    Shared<List<Shared<IBuff>>> GetAllBuffList() const { return mList.mBuffs; }
    // What the unit's shields still absorb: the sum over "damage_absorb_rec"; 0 without any.
    int GetDamageAbsorb() const { return mShield.mDamageAbsorb; }
    // The local player's buff shown as a progress bar.
    Shared<IBuff> GetProgressBuff() const { return mList.mProgressBuff; }
    bool HasWillLock() const;

    // ---- Cooldowns of the local player (buff_component_cooldown.cpp)

    // Reports every running cooldown with at least a second left (event 53); nothing found is one 53 without argument.
    void SetSkillCD();
    // The same for the range types only, as event 193.
    void VertifySkillCD();
    bool InSkillCD(int64_t coolDownType) const;

    // ---- Threat (buff_component_threat.cpp)

    // Message 226: a boss's whole threat list.
    void on_update_hateData(const VarList& args);
    // Raises 254 with the local player's share on its lock target, -1 without either.
    void GetHatePercent();
    // The named player's threat on the boss; asks the server while this component holds no list at all.
    int64_t GetHateValue(ObjID bossID, std::string playerName);
    // The same, never asking the server: for the rows after the first of one list, which one request serves.
    NO_SCRIPT int64_t LookUpHate(ObjID bossID, std::string_view playerName) const;
    // The unit of the top-threat player, or none.
    Ref<IUnitObject> GethighestAggroPlayerID(ObjID bossID) const;
    NO_SCRIPT const List<HateTable>* HateTablesOf(ObjID bossID) const { return mThreat.m_HateTableDic.Find(bossID); }

    // ---- Records (buff_component_records.cpp)

    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

private:
    // A unit torn down without Clear still releases its buffs.
    void OnDestroyed() override;

    struct BuffList {
        // None before Init and after Clear.
        Shared<List<Shared<IBuff>>> mBuffs;
        Shared<IBuff> mProgressBuff;
        // The initial scan has run.
        bool mBuffInited = false;
        // A buff-change event waits for the next tenth frame.
        bool mNeedDispatchBuffEvent = false;
        // The last "RoleHide" seen.
        int mUnitHide = 0;
    };
    struct Shield {
        int mDamageAbsorb = 0;
    };
    struct Threat {
        Map<ObjID, List<HateTable>> m_HateTableDic;
    };
    // One "buff_rec" row as read.
    struct BuffRow {
        int64_t configId = 0;
        int64_t uid = 0;
        int64_t endTime = 0;
        int lay = 0;
        float value = 0;
    };

    bool IsLocal() const;
    // Another player shown with the placeholder model ignores "buff_rec".
    bool ShowsPlaceholder() const;
    Shared<GameRecord> Record(std::string_view name) const;
    // The row, or none (logged) when it is short or holds no number.
    std::optional<BuffRow> ReadBuffRow(int nRow) const;
    void Refresh(IBuff& buff, const BuffRow& row, bool zeroLayIsOne) const;
    void CreateBuff(int nRow);
    void UpdateBuff(int nRow);
    void RemoveBuff(int64_t uid);
    // "buff_rec" was emptied: every buff leaves as if its row had been removed.
    void RemoveAllBuffs();
    void UpdateShield();
    void ShieldChanged();
    void DispatchEvent();
    void RoleAddBuffEvent(const Shared<IBuff>& buff);
    void RoleRemoveBuffEvent(const Shared<IBuff>& buff);
    void CheckBuffUIStarEffectEvent();
    void CheckBuffUISkill123EffectEvent();
    void ShowAddTexts(const BuffInfo& row);
    void Register(bool add);

    // Reports one changed "cool_down_rec" row of the local player.
    void OnCoolDownRow(int nRow);

    BuffList mList;
    Shield mShield;
    Threat mThreat;
};

}  // namespace kage
