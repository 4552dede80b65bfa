/*
 * Declares the modelviewer and modelstatic files and looks their rows up by a text ID. Vectors in
 * both go through GetRelativePos, which turns three numbers separated by commas into a Vector3.
 */
#include "config/core/model_viewer_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<ModelViewerData> kStaged;

void ModelViewerData::Declare(Table& table) const {
    // One parser serves the vector columns of both files; a column that needs a fallback derives
    // its own from it.
    const Parser<Vector3> vector = Parse(&GetRelativePos);

    // Rotation's fallback is written as cell text and applies to an absent attribute, while that
    // of CelShading is a finished vector for an empty one. The map's key is named by its
    // attribute, \"ID\", not by a member.
    table.File<ModelViewerDataItem>("modelviewer")
        .At("ModelViewerSet/ModelViewer")
        .Column(&ModelViewerDataItem::scale, "Scale", 0.9f)
        .Column(&ModelViewerDataItem::rotation, "Rotation", vector.IfAbsent("0,180,0"))
        .Column(&ModelViewerDataItem::retativepos, "RetativePos", vector)
        .Column(&ModelViewerDataItem::modelpos, "ModelPos", vector)
        .Column(&ModelViewerDataItem::planepos, "PlanePos", vector)
        .Column(&ModelViewerDataItem::fieldofView, "FieldofView", 30)
        .Column(&ModelViewerDataItem::layerName, "LayerName", "ModelView")
        .Column(&ModelViewerDataItem::celrotation, "CelShading", vector.IfEmpty({0, 35, 0}))
        .Into(mModelViewerDic, "ID", OnRepeat::Replace);

    // No column here names a fallback, unlike Scale or FieldofView above.
    table.File<ModelStaticDataItem>("modelstatic")
        .At("ModelStatics/ModelStatic")
        .Column(&ModelStaticDataItem::name, "Name")
        .Column(&ModelStaticDataItem::bgName, "Bg")
        .Column(&ModelStaticDataItem::cameraScale, "CameraScale", vector)
        .Column(&ModelStaticDataItem::cameraRot, "CameraRot", vector)
        .Column(&ModelStaticDataItem::cameraPos, "CameraPos", vector)
        .Column(&ModelStaticDataItem::bgScale, "BgScale", vector)
        .Column(&ModelStaticDataItem::bgRot, "BgRot", vector)
        .Column(&ModelStaticDataItem::bgPos, "BgPos", vector)
        .Column(&ModelStaticDataItem::fieldofView, "FieldofView")
        .Column(&ModelStaticDataItem::layerName, "LayerName")
        .Into(mModelStaticDic, "ID", OnRepeat::Replace);
}

Shared<ModelViewerDataItem> ModelViewerData::GetModelViewer(std::string_view id) { return mModelViewerDic.Get(id); }
Shared<ModelStaticDataItem> ModelViewerData::GetModelStatic(std::string_view id) { return mModelStaticDic.Get(id); }

Vector3 ModelViewerData::GetRelativePos(std::string_view text) {
    const Pieces pieces(text, ',');
    // Fewer than three pieces, as in \"1,2\", give a default vector and not a partly filled one.
    // Pieces after the third are ignored, so \"1,2,3,4\" gives 1, 2, 3.
    if (pieces.Count() < 3) return {};
    return {ReadStrictly<float>(pieces[0]), ReadStrictly<float>(pieces[1]), ReadStrictly<float>(pieces[2])};
}

}  // namespace kage
