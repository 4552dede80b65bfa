#include "base/not_built.h"

#include "ui/main/direct_renderer.h"
#include "ui/main/team_item_renderer.h"

namespace kage {

bool DirectRenderer::InCamera() const {
    NOT_BUILT();
    return false;
}

bool DirectRenderer::IsBehindCollision() const {
    NOT_BUILT();
    return false;
}

float DirectRenderer::GetDistance() const {
    NOT_BUILT();
    return 1000;
}

TeamItemRenderer::TeamItemRenderer(Ref<SceneObject> cell, Ref<SceneObject> owner) {
    NOT_BUILT();
    cellObject = cell;
    this->owner = owner;
}

void TeamItemRenderer::setData(const Any& /*data*/) { NOT_BUILT(); }

Any TeamItemRenderer::getData() const {
    NOT_BUILT();
    return {};
}

void TeamItemRenderer::destroy() { NOT_BUILT(); }

void TeamItemRenderer::updateHP(int64_t /*current*/, int64_t /*maximum*/) { NOT_BUILT(); }

void TeamItemRenderer::updateMP(int64_t /*current*/, int64_t /*maximum*/) { NOT_BUILT(); }

void TeamItemRenderer::setAggroImg(bool /*display*/) { NOT_BUILT(); }

void TeamItemRenderer::undateLeader(bool /*isLeader*/) { NOT_BUILT(); }

void TeamItemRenderer::OnClick(Ref<SceneObject> /*clicked*/) { NOT_BUILT(); }

}  // namespace kage
