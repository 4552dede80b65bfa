// A field of units with the skill tables that hit shapes are read from; the tables are emptied after each test.
#pragma once

#include "config/combat/skill_data.h"
#include "unit/registry/field_fixture.h"

namespace kage {

class ShapeTest : public FieldTest {
protected:
    ~ShapeTest() override {
        SkillData::mSkillRangeInfoDic.Clear();
        SkillData::mSkillInfoDic.Clear();
        SkillData::mSkillStepInfoDic.Clear();
        SkillData::mSkillStepParamInfoDic.Clear();
    }

    static void Range(int id, SkillRangeType type, std::string p1, std::string p2, std::string p3 = "") {
        const auto row = MakeShared<SkillRangeInfo>();
        row->mRangeId = id;
        row->mHitType = type;
        row->HitShapeParam1 = std::move(p1);
        row->HitShapeParam2 = std::move(p2);
        row->HitShapeParam3 = std::move(p3);
        SkillData::mSkillRangeInfoDic[id] = row;
    }
};

}  // namespace kage
