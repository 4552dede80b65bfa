// How each job and sex is presented, at character creation and on other panels. Read once, at start-up.
#pragma once

#include <string>

#include "config/core/rows.h"

namespace kage {

struct CreateRoleItem {
    // The digits of the job and then of the sex: 12 is job 1, sex 2.
    int create_role = 0;
    std::string Resource;
    std::string Name;
    std::string Model;
    std::string HeadIcon;
    std::string CreateLabel;
    std::string Photo;
    std::string Text1;
    std::string Text2;
    std::string Video1;
    std::string Video2;
    int Difficulty1 = 0;
    int Difficulty2 = 0;
    std::string Bias1;
    std::string Bias2;
    int Substitute = 0;
};

class CreateRoleData {
public:
    static void Init();
    static bool DataLoaded() { return createRoleDataLoaded; }

    static Shared<CreateRoleItem> GetItemByID(int key);
    static std::string GetPlayerHeadIcon(int job, int sex);

    static inline bool createRoleDataLoaded = false;
    static inline RowMap<int, CreateRoleItem> mConfigDic;
};

}  // namespace kage
