// The sample's statue plate, as its template lays it out: its name over its guild, two lines that read apart.
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "support/base/folders.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "support/game/resource_files.h"

namespace kage {
namespace {

class StatuePlateLines : public WithCanvas<RenderTest> {
protected:
    StatuePlateLines() : WithCanvas(400, 300) {
        for (const char* path : {"assets/Prefab/HUD/GuildWorldNPCUI.prefab.lua", "lib/plates.lua"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Start(mEngine);
    }

    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
};

// A line's box as its font sets it, about the plate's place.
Rect LineBox(const Ref<SceneObject>& plate, std::string_view path, std::string text) {
    const Ref<TextLabel> line = plate->Transform()->Find(path)->Object()->GetComponent<TextLabel>();
    line->SetText(std::move(text));
    const Vector3 centre = plate->Transform()->InverseTransformPoint(line->Transform()->Position());
    const Vector2 size{line->PreferredSize(0), line->PreferredSize(1)};
    return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

TEST_F(StatuePlateLines, TheGuildLineStandsClearUnderTheName) {
    const Ref<SceneObject> plate = mFiles.Instantiate("Prefab/HUD/GuildWorldNPCUI");
    ASSERT_TRUE(plate);
    plate->SetActive(true);
    const Rect name = LineBox(plate, "name", "Founder Ren");
    const Rect guild = LineBox(plate, "guildName", "Leaf Guild");
    ASSERT_GT(name.height, 0);
    ASSERT_GT(guild.height, 0);
    // The name's outline reaches 1.5 units under its box, and the capitals of the guild fill the top of theirs: the
    // lines read as two only with a few units of room between the boxes.
    EXPECT_GE(name.y - guild.YMax(), 6) << "the guild line's top touches the name's foot";
}

}  // namespace
}  // namespace kage
