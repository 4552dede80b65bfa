// The attachments that hang on a unit's model, by type and by attached unit, and the record callback that makes one for
// each row of its unit's "attach_rec". The component sits on the unit's pooled model: Init starts an empty list and
// Clear destroys every attachment, so that the next unit served by the model starts bare.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "net/model/listeners.h"

namespace kage {

class IAttachment;
class IUnitObject;

class AttachmentComponent : public Component, public IRecord {
public:
    AttachmentComponent();

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();

    // Makes the attachment of row `nRow` of the unit's "attach_rec": column 0 the equipment id, column 1 the unit id.
    void CreateAttach(int nRow);
    void AddAttach(Shared<IAttachment> attach);
    void PlayAttachmentAction(int attachType, std::string actionName);
    void SetAttachmentActive(int attachType, bool active);
    void SetAllAttachmentActive(bool active);
    // Destroys the first attachment of that unit id.
    void RemoveAttach(int64_t uid);

    // Only an added row matters: removing one leaves its attachment in place.
    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

    // None between Clear and the next Init.
    Shared<List<Shared<IAttachment>>> mAttachments;

private:
    // The id text of the unit whose record the component follows, empty while it follows none.
    std::string mOwner;
};

}  // namespace kage
