// How panels frame a live preview of each model, and how they place the fixed preview scenes.
#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct ModelViewerDataItem {
    float scale = 0;
    // Of the camera. Rotations are Euler angles.
    Vector3 rotation;
    Vector3 retativepos;
    Vector3 modelpos;
    Vector3 planepos;
    float fieldofView = 0;
    std::string layerName;
    // Of the cel-shading light.
    Vector3 celrotation;
};

struct ModelStaticDataItem {
    std::string name;
    // The background's template. Without one the camera fields apply, with one the background fields.
    std::string bgName;
    Vector3 cameraScale;
    Vector3 cameraRot;
    Vector3 cameraPos;
    Vector3 bgScale;
    Vector3 bgRot;
    Vector3 bgPos;
    float fieldofView = 0;
    std::string layerName;
};

class ModelViewerData : public IConfigData {
public:
    static Shared<ModelViewerDataItem> GetModelViewer(std::string_view id);
    static Shared<ModelStaticDataItem> GetModelStatic(std::string_view id);
    // "x,y,z". Fewer pieces give zero; a piece that is no number throws.
    static Vector3 GetRelativePos(std::string_view text);

    static inline RowMap<std::string, ModelViewerDataItem> mModelViewerDic;
    static inline RowMap<std::string, ModelStaticDataItem> mModelStaticDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
