/*
 * Keeps a list of attachments that grows with the rows of its unit's record. Init registers for
 * that record under the unit's id and makes attachments for the rows already there; later rows
 * arrive through on_record_add_row, and both ways end in CreateAttach and AddAttach. The calls by
 * type or id then work on that list. Clear undoes Init by destroying the attachments,
 * unregistering and letting go of the unit.
 */
#include "unit/anim/attachment_component.h"

#include "common/log_manager.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "unit/anim/i_attachment.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kAttachRecord = "attach_rec";
constexpr int kEquipColumn = 0;
constexpr int kUnitColumn = 1;

}  // namespace

AttachmentComponent::AttachmentComponent() : mAttachments(MakeShared<List<Shared<IAttachment>>>()) {}

// The component follows its unit's "attach_rec" and first wears the rows that came before the model was ready: a
// unit's records arrive with it, and a reloaded model (a costume change) starts bare.
void AttachmentComponent::Init() {
    // Swapping the list does not call OnDestroy on what the old one held. Clear does that, so it
    // belongs before a second Init.
    mAttachments = MakeShared<List<Shared<IAttachment>>>();
    if (!UnitObject) return;
    // The id is kept as text so that Clear can unregister under the same key without asking the
    // unit again.
    mOwner = UnitObject->Ident.ToString();
    RecordSystem::RegistRecordCallback(kAttachRecord, Listener<IRecord>(this), mOwner);
    const int rows = UnitObject->DataObject ? UnitObject->DataObject->GetRecordRows(kAttachRecord) : 0;
    for (int row = 0; row < rows; ++row) CreateAttach(row);
}

void AttachmentComponent::OnUpdate() {}

// A second call in a row does nothing: the list is null and the owner text is empty by then.
void AttachmentComponent::Clear() {
    if (mAttachments) {
        // A destruction may reach scripts that edit the list, so walk a copy.
        for (const Shared<IAttachment>& attach : List<Shared<IAttachment>>(*mAttachments)) {
            if (attach) attach->OnDestroy();
        }
        mAttachments = nullptr;
    }
    if (!mOwner.empty()) RecordSystem::UnRegistRecordCallback(kAttachRecord, Listener<IRecord>(this), mOwner);
    mOwner.clear();
    UnitObject = nullptr;
}

void AttachmentComponent::CreateAttach(int nRow) {
    if (!UnitObject || !UnitObject->DataObject) return;
    const Shared<GameSceneObj>& data = UnitObject->DataObject;
    // The record holds the equipment id first, but the factory takes the unit id first: a row of 7
    // and 900 becomes CreateAttachment(900, 7, unit).
    const int64_t attachId = data->QueryRecordInt64(kAttachRecord, nRow, kEquipColumn);
    const int64_t unitId = data->QueryRecordInt64(kAttachRecord, nRow, kUnitColumn);
    if (const Shared<IAttachment> attach = IAttachment::CreateAttachment(unitId, attachId, UnitObject))
        AddAttach(attach);
}

// Duplicates are not checked, so two entries may share a unit id; RemoveAttach then takes the
// earlier one.
void AttachmentComponent::AddAttach(Shared<IAttachment> attach) {
    if (!mAttachments) mAttachments = MakeShared<List<Shared<IAttachment>>>();
    mAttachments->Add(std::move(attach));
}

void AttachmentComponent::PlayAttachmentAction(int attachType, std::string actionName) {
    if (!mAttachments) return;
    // The copy shares ownership of each attachment, so one that leaves the list during the walk
    // stays alive until the walk ends.
    for (const Shared<IAttachment>& attach : List<Shared<IAttachment>>(*mAttachments)) {
        if (attach && attach->AttachType == attachType) attach->PlayAction(actionName);
    }
}

void AttachmentComponent::SetAttachmentActive(int attachType, bool active) {
    if (!mAttachments) return;
    for (const Shared<IAttachment>& attach : List<Shared<IAttachment>>(*mAttachments)) {
        if (attach && attach->AttachType == attachType) attach->SetActive(active);
    }
}

void AttachmentComponent::SetAllAttachmentActive(bool active) {
    if (!mAttachments) return;
    for (const Shared<IAttachment>& attach : List<Shared<IAttachment>>(*mAttachments)) {
        if (attach) attach->SetActive(active);
    }
}

void AttachmentComponent::RemoveAttach(int64_t uid) {
    // An empty or absent list returns silently; only an unknown id in a filled list is logged.
    if (!mAttachments || mAttachments->IsEmpty()) return;
    int index = -1;
    for (int i = 0; i < mAttachments->Count(); ++i) {
        if ((*mAttachments)[i] && (*mAttachments)[i]->UID == uid) {
            index = i;
            break;
        }
    }
    // The spelling is what the logs have always said.
    if (index < 0) return LogManager::LogError("RemoveAttach inddex error:", uid);
    // This reference keeps the attachment alive past RemoveAt, so OnDestroy runs when the list no
    // longer contains it.
    const Shared<IAttachment> attach = (*mAttachments)[index];
    mAttachments->RemoveAt(index);
    if (!attach) return LogManager::LogError("RemoveAttach error:", uid);
    attach->OnDestroy();
}

void AttachmentComponent::on_record_table(int) {}

void AttachmentComponent::on_record_add_row(const std::string& strRecordName, int nRow, int) {
    if (strRecordName == kAttachRecord) CreateAttach(nRow);
}

void AttachmentComponent::on_record_remove_row(const std::string&, int) {}
void AttachmentComponent::on_record_remove_row_before(const std::string&, int) {}
void AttachmentComponent::on_record_grid(const std::string&, int) {}
void AttachmentComponent::on_record_single_grid(const std::string&, int, int) {}
void AttachmentComponent::on_record_clear(const std::string&) {}

}  // namespace kage
