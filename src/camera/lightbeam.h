// A cone of light, as a settings asset of its shape and the component that holds one. The beam's mesh is authored
// with the scene; at run time only the settings are read, by the night lights among others.
#pragma once

#include "base/annotations.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

struct LightbeamSettings {
    SAVED float RadiusTop = 1;
    SAVED float RadiusBottom = 5;
    SAVED float Length = 10;
    SAVED int Subdivisions = 25;
    SAVED int SubdivisionsHeight = 6;
    // Shown only at night.
    SAVED bool nightLight = false;
};

// Without settings it reads as the defaults, and the first change gives it settings of its own.
class Lightbeam : public Component {
public:
    SAVED Shared<LightbeamSettings> Settings;

    PROPERTY float RadiusTop() const { return Read().RadiusTop; }
    void SetRadiusTop(float value) { Write().RadiusTop = value; }
    PROPERTY float RadiusBottom() const { return Read().RadiusBottom; }
    void SetRadiusBottom(float value) { Write().RadiusBottom = value; }
    PROPERTY float Length() const { return Read().Length; }
    void SetLength(float value) { Write().Length = value; }
    PROPERTY int Subdivisions() const { return Read().Subdivisions; }
    void SetSubdivisions(int value) { Write().Subdivisions = value; }
    PROPERTY int SubdivisionsHeight() const { return Read().SubdivisionsHeight; }
    void SetSubdivisionsHeight(int value) { Write().SubdivisionsHeight = value; }
    PROPERTY bool NightLight() const { return Read().nightLight; }
    void SetNightLight(bool value) { Write().nightLight = value; }

private:
    const LightbeamSettings& Read() const {
        static const LightbeamSettings kDefaults;
        return Settings ? *Settings : kDefaults;
    }
    LightbeamSettings& Write() {
        if (!Settings) Settings = MakeShared<LightbeamSettings>();
        return *Settings;
    }
};

}  // namespace kage
