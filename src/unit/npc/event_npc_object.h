// An event NPC of the world: a box that a player pushes, an object lifted over the head or carried hidden, a bench
// with seats, a fire, or an object that answers to words said near it. Its "HandleType" bits say which. A carried one
// is linked to its carrier and follows the carrier's hand (see LinkNpcManager). The seats are the model's children
// "Pos1", "Pos2", ...; the server's record "sit_down_rec" says who sits where, and the NPC only places the sitters.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "engine/core/scene_object.h"
#include "net/transport/obj_id.h"
#include "unit/npc/npc_object.h"

namespace kage {

// One row of the seat record: the seat's 1-based number (-1 for none) and who sits on it.
struct SitDownData {
    int index = -1;
    ObjID sitObj;
};

class EventNpcObject : public NpcObject {
public:
    // The fire is lit; scripts set it and then call OnFireStateChange.
    bool mFireState = false;
    Ref<SceneObject> mFireEffectObj;
    // "HandleType" as it was at creation: the NpcHandleType bits.
    int handleType = 0;
    // The seat points found on the model, in seat order; a missing "Pos" child is skipped, so the number of a seat is
    // its place here.
    List<Ref<SceneTransform>> mSitPosList;
    // The free seat nearest to the local player at the last CheckSitAble.
    Ref<SceneTransform> mRoleCheckTrans;
    // The looping effect that the registry shows and hides.
    Ref<SceneObject> mLoadEffect;
    // The rows of "sit_down_rec" at its last change.
    List<SitDownData> mSitDownDataList;

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void DestroyObject() override;
    // A crate, a bench or a fire stands lower than its neighbours' heads: its label gives way to the local player.
    bool PlateGivesWayToPlayer() const override { return true; }

    // The seat record's row changes reach the seats.
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;

    // "SitDownMax", read when the model is ready.
    PROPERTY int SitMaxNum() const { return mSitMaxNum; }
    int GetSitDownNum() const { return mSitDownDataList.Count(); }
    const List<SitDownData>& GetSitDownDataList() const { return mSitDownDataList; }

    // The distance from the local player to the nearest free seat within the row's SpringRange, or -1; the seat is
    // kept in mRoleCheckTrans.
    float CheckSitAble();
    // The number of the seat CheckSitAble found, or 0 without one or when it has been taken since.
    int GetSitDownIndex();
    // Whether a row of the record names that seat.
    bool JudgeSitPosState(int index);
    // The 1-based place of the transform among the seats, 0 when it is none of them.
    int GetIndexByTransform(Ref<SceneTransform> trans);
    // None outside 1 to the number of seat points.
    Ref<SceneTransform> GetSitPosTransByIndex(int index);
    // The yaw, in radians, of a unit seated there; -1 for a missing seat.
    float GetEulerAngles(int index);
    // Looks at the seats while some are free, and answers no seat.
    Ref<SceneTransform> GetSitPosition();

    // Seats a unit that the record lists; false when it lists it on no seat.
    bool SetPlayerSitDown(Ref<IUnitObject> unit);
    // Puts the unit on the seat, facing the bench's centre line.
    bool SetPlayerSitState(int index, Ref<IUnitObject> unit);
    // Reads the record again and seats those waiting for it.
    void SitDownRecChange();
    void SetPlayerState();
    // The delayed seating: `args` holds the timer's name and the unit.
    void PlaySitAnimator(const List<Any>& args);

    void SetLoadEffectState(bool state);
    // Lights or puts out the fire as mFireState says.
    void OnFireStateChange(Shared<GameSceneObj> sceneObj);
    // The local player's chat text: a keyword of the row said near the NPC tells the server (custom message 467).
    // A handler of its own beside the one of NpcObject, which shows a function NPC's bubbles.
    void TalkFontDetection(const Any& talkText);

private:
    bool Seats() const;
    void PlayLoadEffect();

    int mSitMaxNum = 0;
    bool mListensForSeatRecord = false;
    bool mListensForTalk = false;
};

}  // namespace kage
