// The small texts of the step tables: every piece that is missing or no number reads as 0.
#include "combat/step_text.h"

#include <gmock/gmock.h>

#include "combat/skill_step.h"

namespace kage {
namespace {

std::string Sounds(std::string_view text) {
    List<ISkillStepSound> sounds;
    ParseSoundSchedule(text, sounds);
    std::string out;
    for (const ISkillStepSound& sound : sounds) out += fmt::format("{}:{} ", sound.time, sound.mSoundId);
    return out;
}
std::string Blurs(std::string_view text) {
    List<CameraBlurInfo> blurs;
    ParseBlurSchedule(text, blurs);
    std::string out;
    for (const CameraBlurInfo& blur : blurs) out += fmt::format("{}@{} ", blur.mStart ? "on" : "off", blur.mTime);
    return out;
}
std::string Sends(std::string_view text) {
    List<float> times;
    ParseSendTimes(text, times);
    std::string out;
    for (const float time : times) out += fmt::format("{} ", time);
    return out;
}
std::string Shake(std::string_view text) {
    const std::optional<TimedShake> shake = ParseShakeCamera(text);
    return shake ? fmt::format("{}:{}", shake->time, shake->shakeId) : "none";
}
std::string Hurt(std::string_view text) {
    const HurtEntry e = ParseHurtEntry(text);
    return fmt::format("{} {} {} {} {} {}", e.time, e.step, e.damage, e.rangeId, e.effectId, e.shakeId);
}

TEST(StepText, ReadsEachFormatWithMissingPiecesAsZero) {
    struct Case {
        std::string (*read)(std::string_view);
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {Sounds, "0.2,11;0.8,12", "0.2:11 0.8:12 "},
        {Sounds, "11", ""},                          // a lone id is no schedule
        {Sounds, "", ""},                            //
        {Sounds, "0.5,7;;0.9", "0.5:7 0:0 0.9:0 "},  // an empty entry still counts, a missing id is 0
        {Sounds, "x,y", "0:0 "},                     //
        {Blurs, "0.3,0.9", "on@0.3 off@0.9 "},
        {Blurs, "0.3,0.9;;1.2", "on@0.3 off@0.9 on@1.2 off@0 "},  // empty entries give nothing
        {Blurs, "", ""},
        {Sends, "0.2,0.5", "0.2 0.5 "},
        {Sends, "", ""},
        {Sends, "0.5,,nan", "0.5 0 0 "},  // no number, and no finite one, is 0
        {Shake, "0", "none"},
        {Shake, "", "none"},  // the table's default
        {Shake, "0.3,5", "0.3:5"},
        {Shake, "0.3", "0.3:0"},
        {Hurt, "0.2,1,100,501,0,7", "0.2 1 100 501 0 7"},
        {Hurt, "0.2,1,100,501", "0.2 1 100 501 0 0"},
        {Hurt, "", "0 0 0 0 0 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kage
