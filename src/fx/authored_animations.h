// The components with which artists animate an effect template.
#pragma once

#include "engine/core/component.h"

namespace kage {

class SpriteSheetAnimation : public Component {
public:
    void Rewind();
    // Holds one frame, until PlayNormally.
    void ShowFrame(int index);
    void PlayNormally();
};

class CurveAnimation : public Component {
public:
    void Rewind();
};

class TextureScrollAnimation : public Component {
public:
    void Rewind();
};

// Spawns copies of its object, so an effect that has one cannot be replayed.
class EffectDuplicator : public Component {};

}  // namespace kage
