/*
 * Forwards the scene tier's escort calls through one stateless object, built on first use and
 * never replaced, so its reference may be kept while the manager behind it changes.
 */
#include "quest/quest_flow_npc_service.h"

#include "quest/quest_flow_npc_manager.h"
#include "scene/services/quest_flow_npcs.h"

namespace kage {
namespace {

class FlowNpcManagerCalls final : public QuestFlowNpcService {
public:
    void CheckSceneFlowNpcClear(int sceneId) override {
        QuestFlowNpcManager::Instance()->CheckSceneFlowNpcClear(sceneId);
    }
    void RecoverNpcDataFromServer() override { QuestFlowNpcManager::Instance()->RecoverNpcDataFromServer(); }
};

}  // namespace

QuestFlowNpcService& FlowNpcManagerService() {
    static FlowNpcManagerCalls calls;
    return calls;
}

}  // namespace kage
