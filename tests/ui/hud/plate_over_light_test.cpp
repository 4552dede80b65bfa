// The sample's plates drawn for real over a bright light, as a lantern's halo lies behind a plate at night: the empty
// part of a bar reads as empty whatever shines behind it.
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "support/base/folders.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "support/game/resource_files.h"

namespace kage {
namespace {

class PlateOverLight : public WithCanvas<RenderTest> {
protected:
    PlateOverLight() : WithCanvas(400, 300) {
        for (const char* path : {"assets/Prefab/HUD/HUDUI.prefab.lua", "assets/Prefab/HUD/HUDMOUI.prefab.lua",
                                 "assets/Prefab/HUD/HUDBossUI.prefab.lua", "lib/plates.lua"}) {
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        }
        mFiles.Start(mEngine);
    }

    // A copy of the sample's template on the canvas, its middle at the middle of the screen.
    Ref<SceneObject> Place(std::string_view name) {
        const Ref<SceneObject> made = mFiles.Instantiate(name);
        if (!made) return nullptr;
        made->SetActive(true);
        const Ref<RectTransform> rectangle = RectTransform::Of(made->Transform());
        rectangle->SetParent(mCanvas->Transform(), false);
        rectangle->SetAnchors({0, 0}, {0, 0});
        rectangle->SetAnchoredPosition({200, 150});
        return made;
    }

    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
};

TEST_F(PlateOverLight, ABarsEmptyPartDoesNotLightUpWithWhatShinesBehindIt) {
    struct Case {
        const char* plate;
        const char* bar;
        const char* fill;
    };
    for (const Case& c : {
             Case{"Prefab/HUD/HUDUI", "Frame/AllowClose/HPbg", "Frame/AllowClose/HPbg/Hp"},
             Case{"Prefab/HUD/HUDUI", "Frame/AllowClose/HPbg/mpBg", "Frame/AllowClose/HPbg/mpBg/mp"},
             Case{"Prefab/HUD/HUDUI", "Frame/AllowClose/HPbg/willBg", "Frame/AllowClose/HPbg/willBg/will"},
             Case{"Prefab/HUD/HUDMOUI", "HpBg", "HpBg/Hp"},
             Case{"Prefab/HUD/HUDBossUI", "HpBg", "HpBg/Hp"},
         }) {
        // The halo's warm white, under the plate as the scene lies under the plates' canvas.
        const Ref<Image> light = Add({0, 0, 400, 300});
        light->SetColor({1, 0.95f, 0.7f, 1});
        const Ref<SceneObject> plate = Place(c.plate);
        ASSERT_TRUE(plate) << c.plate;
        const Ref<SceneTransform> bar = plate->Transform()->Find(c.bar);
        const Ref<SceneTransform> fill = plate->Transform()->Find(c.fill);
        ASSERT_TRUE(bar && fill) << c.bar;
        bar->Object()->SetActive(true);
        fill->Object()->GetComponent<Image>()->SetFillAmount(0.25f);
        Step();
        // A pixel in the middle of the bar's last quarter, which the fill leaves empty.
        const Ref<RectTransform> rect = RectTransform::Of(bar);
        const Rect own = rect->LocalRect();
        const Vector3 empty = rect->TransformPoint({own.x + own.width * 0.85f, own.y + own.height / 2, 0});
        const Vector3 filled = rect->TransformPoint({own.x + own.width * 0.1f, own.y + own.height / 2, 0});
        const int x = static_cast<int>(empty.x), y = static_cast<int>(empty.y);
        const Shared<Texture> lit = Shoot();
        light->SetColor({0, 0, 0, 1});
        Step();
        const Shared<Texture> dark = Shoot();
        const Color a = lit->GetPixel(x, y), b = dark->GetPixel(x, y);
        EXPECT_LT(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 0.02f)
            << c.bar << ": the light reads through the bar's empty part at (" << x << ", " << y << ")";
        const Color hp = lit->GetPixel(static_cast<int>(filled.x), static_cast<int>(filled.y));
        EXPECT_GT(std::max({hp.r, hp.g, hp.b}) - std::min({a.r, a.g, a.b}), 0.2f) << c.bar << ": the fill shows";
        SceneObject::Destroy(plate);
        SceneObject::Destroy(light->Object());
        Step();
    }
}

}  // namespace
}  // namespace kage
