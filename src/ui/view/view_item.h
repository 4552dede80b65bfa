// The client's typed copies of the objects in the server's containers.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

class GameObj;
class GameViewObj;

class ViewItem {
public:
    virtual ~ViewItem() = default;

    // Reads the fields that its kind adds.
    NO_SCRIPT virtual void FillKind(const GameObj&) {}

    Shared<GameViewObj> viewObj;
    std::string viewid;
    std::string script;
    std::string uniqueId;
    int64_t itemId = 0;
    bool bindStatus = true;
    // The slot.
    int index = 0;
    int amount = 0;
    int limitLevel = 1;
    int Owned = 0;
    int MyItemPutInMyBag = 0;
};

// What all kinds of things in a bag have.
class BagItemInfo : public ViewItem {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int tabType = 0;
    int sortPriority = 0;
    int colorLevel = 1;
};

class ItemInfo : public BagItemInfo {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int validTime = 0;
    int64_t overTime = 0;
};

class MagatanaItemInfo : public BagItemInfo {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int64_t overTime = 0;
};

class HatchItemInfo : public BagItemInfo {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int64_t UnlockTime = 0;
};

class EquipmentInfo : public BagItemInfo {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int equipStar = 1;
    int equipPower = 0;
};

class PartnerInfo : public ViewItem {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    // The scripts' own.
    int state = 0;
    int level = 0;
    int power = 0;
    int star = 0;
    int starLevel = 0;
    int64_t exp = 0;
    int64_t upExp = 0;
};

class SkillItemInfo : public ViewItem {
public:
    NO_SCRIPT void FillKind(const GameObj& object) override;

    int64_t skillId = -1;
    int skillLevel = 0;
};

// Only scripts make and fill these two.
class PartnerEquipInfo : public ViewItem {
public:
    int64_t partnerId = 0;
    int pos = 0;
};

class TreasureInfo : public ViewItem {
public:
    int sceneId = 1;
    Vector3 pos{};
};

}  // namespace kage
