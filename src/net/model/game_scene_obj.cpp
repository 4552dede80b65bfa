/*
 * Stores position, destination and link as separate blocks. The overloads with coordinates replace
 * a whole block, while those with an index leave the coordinates as they were.
 */
#include "net/model/game_scene_obj.h"

namespace kage {

bool GameSceneObj::SetLocation(float x, float y, float z, float orient) {
    mPosition = {x, y, z, orient};
    return true;
}

void GameSceneObj::SetLocation(int index, float orient) {
    m_nPosiIndex = index;
    mPosition.orient = orient;
}

bool GameSceneObj::SetDestination(float x, float y, float z, float orient, float moveSpeed, float rotateSpeed,
                                  float jumpSpeed, float gravity) {
    // GetMode reads the old block before it is replaced, so the mode survives a new destination.
    mDestination = {x, y, z, orient, moveSpeed, rotateSpeed, jumpSpeed, gravity, GetMode()};
    return true;
}

void GameSceneObj::SetDestination(int index, float orient, float moveSpeed) {
    m_nDestIndex = index;
    mDestination.orient = orient;
    mDestination.MoveSpeed = moveSpeed;
}

bool GameSceneObj::SetLinkPos(float x, float y, float z, float orient) {
    mLink = {x, y, z, orient};
    return true;
}

}  // namespace kage
