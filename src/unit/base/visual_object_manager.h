// Keeps the fixed pool of holders on which server units live, so that units coming and going never create or destroy
// scene objects of their own. It also releases the holders of client-local units, which the registry makes itself.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"

namespace kage {

// One holder: an empty scene object under which a unit's model hangs. An active holder is in use.
class VisualObject {
public:
    PROPERTY bool mActive() const;
    void SetmActive(bool active);

    Ref<SceneObject> mVisualObject;
    // Pool holders are numbered from 1; client-local units from 301 up, by the registry.
    int mIndex = 0;
};

class VisualObjectManager : public Manager<VisualObjectManager> {
public:
    // The first free holder, activated; none while all are in use. The caller places the unit.
    Shared<VisualObject> CreateVisualObject(Vector3 vec, float orient);
    Shared<VisualObject> FindVisualObject(int index) const;
    // Takes the unit off a pool holder and frees it, or destroys a client-local unit's holder.
    void DeleteVisualObject(int index);
    // Destroys the whole pool, which is not made again.
    void ClearVisualObject();

    // The number of the next holder made.
    int mIndex = 1;
    List<Shared<VisualObject>> mVisualObjects;
    // Appended by the registry.
    List<Shared<VisualObject>> mClictCreatVisualObjects;
    int mTotalCount = 300;

private:
    void OnFirstFrame() override;
};

}  // namespace kage
