// Plates that crowd: the bars under the fighters' names.
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_monster.h"

namespace kage {
namespace {

using H = HUDManager;

class PlateCrowding : public HudTest {
protected:
    PlateCrowding() { mManager->GetHUD()->mMonsterTemplate = MonsterTemplate(); }

    // The monster plate as the sample lays it out: the name, and the bar under it.
    static Ref<SceneObject> MonsterTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDMOUI");
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> name = Child("Name", root);
        name->AddComponent<TextLabel>()->SetRichText(true);
        RectTransform::Of(name->Transform())->SetSizeDelta({260, 28});
        RectTransform::Of(name->Transform())->SetAnchoredPosition({0, 12});
        const Ref<SceneObject> bar = Child("HpBg", root);
        bar->AddComponent<Image>();
        RectTransform::Of(bar->Transform())->SetSizeDelta({96, 6});
        RectTransform::Of(bar->Transform())->SetAnchoredPosition({0, -8});
        Child("Hp", bar)->AddComponent<Image>()->SetType(ImageType::Filled);
        return root;
    }

    // Where a part of a plate shows, in the plate root's units.
    static Rect Drawn(const Ref<RectTransform>& root, const Ref<HUD>& hud, std::string_view path) {
        const Ref<RectTransform> part = RectTransform::Of(hud->Transform()->Find(path));
        const Rect own = part->LocalRect();
        const Vector3 low = root->InverseTransformPoint(part->TransformPoint({own.x, own.y, 0}));
        const Vector3 high = root->InverseTransformPoint(part->TransformPoint({own.XMax(), own.YMax(), 0}));
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    }

    static Rect NameLine(const Ref<RectTransform>& root, const Ref<HUD>& hud) {
        const Ref<TextLabel> line = hud->Transform()->Find("Name")->Object()->GetComponent<TextLabel>();
        const Vector3 centre = root->InverseTransformPoint(line->Transform()->Position());
        const Vector2 size{line->PreferredSize(0), line->PreferredSize(1)};
        return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
};

// Two boars one behind the other as the camera looks: the farther plate steps up clear of the nearer one's name and
// of its bar, and its own bar, under its name, does not lie over the nearer name.
TEST_F(PlateCrowding, AFartherFightersBarDoesNotCoverANearerPlate) {
    List<Ref<HUD>> plates;
    for (const float ahead : {5.f, 5.6f}) {
        const Ref<IUnitObject> boar = Unit(ahead);
        const Ref<HUD> hud = Take(H::MONSTER);
        hud->InitHUD(boar->Transform(), "Meadow Boar", 100, 100, H::MONSTER);
        mManager->AddHud(hud);
        plates.Add(hud);
    }
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect nearName = NameLine(mHudRoot, plates[0]);
    const Rect nearBar = Drawn(mHudRoot, plates[0], "HpBg");
    const Rect farName = NameLine(mHudRoot, plates[1]);
    const Rect farBar = Drawn(mHudRoot, plates[1], "HpBg");
    ASSERT_GT(nearName.width, 0);
    for (const Rect& far : {farName, farBar}) {
        EXPECT_FALSE(far.Overlaps(nearName)) << "over the nearer name";
        EXPECT_FALSE(far.Overlaps(nearBar)) << "over the nearer bar";
    }
}

}  // namespace
}  // namespace kage
