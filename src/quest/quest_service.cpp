#include "quest/quest_service.h"

#include "quest/quest_manager.h"
#include "unit/services/quests.h"

namespace kage {
namespace {

class QuestManagerCalls final : public QuestService {
public:
    bool Exists() const override { return static_cast<bool>(QuestManager::Instance()); }
    bool Excuting() const override { return QuestManager::Excuting(); }
    void SetQuestOpenAutoFight(bool value) override { QuestManager::isQuestOpenAutoFight = value; }
};

}  // namespace

QuestService& QuestManagerService() {
    static QuestManagerCalls calls;
    return calls;
}

}  // namespace kage
