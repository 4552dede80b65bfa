/*
 * Fills one row of a list from a DamageItem. The constructor looks up the widgets by their paths
 * in the cell, and setData then writes the item's values into those that were found. Each widget
 * is tested before use, so one that is absent costs only its own part of the row. The last item
 * shown stays in mData, and data of another type changes nothing.
 */
#include "screens/main/team_damage_renderer.h"

#include "base/numbers.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "social/aggro_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/component_at_path.h"

namespace kage {

namespace {

// Rows with these uids are no players, and their names are text ids.
constexpr int64_t kFirstTextNamed = 1;
constexpr int64_t kLastTextNamed = 9;
// While this panel is open its own marks stand for the boss's target.
constexpr uint16_t kPaizPanel = 2180;

std::string WithUnit(int64_t value) { return GameTools::FormatMoney(Any(value), true, -1); }

}  // namespace

TeamDamageRenderer::TeamDamageRenderer(Ref<SceneObject> cell, Ref<SceneObject> owner) {
    cellObject = cell;
    this->owner = owner;
    progress = ComponentAtPath<Image>(cell, "Frm_Bg/Img_Progress");
    name = ComponentAtPath<TextLabel>(cell, "Frm_Bg/Txt_Name");
    damage = ComponentAtPath<TextLabel>(cell, "Frm_Bg/Txt_Damage");
    dps = ComponentAtPath<TextLabel>(cell, "Frm_Bg/Txt_DPS");
    aggro = ComponentAtPath<TextLabel>(cell, "Frm_Bg/Txt_Aggro");
    const Ref<SceneTransform> mark = cell ? cell->Transform()->Find("AggroBossTargetEffect") : nullptr;
    effect = mark ? mark->Object() : nullptr;
}

void TeamDamageRenderer::setData(const Any& data) {
    const Shared<DamageItem> row = data.TryAs<Shared<DamageItem>>().value_or(nullptr);
    if (!row) return;
    mData = row;
    // The division is made in double and only then narrowed, so damage 250 of total 1000 fills
    // 0.25 of the bar. A total of 0 empties it instead of dividing by zero.
    if (progress)
        progress->SetFillAmount(
            row->total == 0 ? 0
                            : static_cast<float>(static_cast<double>(row->damage) / static_cast<double>(row->total)));
    // Both ends belong to the range: uids 1 and 9 have their names looked up, while 0 and 10 show
    // them as they come.
    if (name)
        name->SetText(row->uid >= kFirstTextNamed && row->uid <= kLastTextNamed ? TextData::GetCharacterText(row->name)
                                                                                : row->name);
    if (damage) damage->SetText(WithUnit(row->damage));
    if (aggro) aggro->SetText(WithUnit(row->aggro));
    if (dps)
        dps->SetText(row->time == 0 ? std::string("0/S")
                                    : FloatText(static_cast<float>(row->damage / row->time)) + "/S");
    if (effect) {
        const Ref<GUIManager> views = GUIManager::Instance();
        // Without a GUI manager the panel counts as closed, and the row's own flag decides.
        const bool shown = row->effect && !(views && views->HasView(kPaizPanel));
        if (effect->ActiveSelf() != shown) effect->SetActive(shown);
    }
}

}  // namespace kage
