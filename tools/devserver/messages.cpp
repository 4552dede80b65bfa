#include "devserver/messages.h"

#include <cmath>

namespace devserver {
namespace {

constexpr int kMotionStop = 0;
constexpr int kMotionRun = 1;
constexpr int kMotionJump = 2;
constexpr int kMotionJumpTo = 3;
constexpr int kMotionCustomMove = 7168;
constexpr int kMotionPlaceAndFacing = 12800;
constexpr int kMotionLeap = 13312;
constexpr int kMotionClimb = 13568;
constexpr int kMotionClimbOff = 13824;

// A compressed form carries its plain body, the id left out, in one block.
Bytes Packed(int id, const Writer& plain) {
    const Bytes body(plain.bytes.begin() + 1, plain.bytes.end());
    Writer packed(id);
    return packed.Raw(PackBlock(body)).bytes;
}

void WriteValue(Writer& writer, PropType type, const Arg& value) {
    switch (type) {
        case PropType::Byte:
            writer.U8(static_cast<int>(value.Number()));
            break;
        case PropType::Word:
            writer.I16(static_cast<int>(value.Number()));
            break;
        case PropType::Int:
            writer.I32(static_cast<int32_t>(value.Number()));
            break;
        case PropType::Int64:
            writer.I64(value.code == ArgCode::Int64 || value.code == ArgCode::Int ? value.integer
                                                                                  : static_cast<int64_t>(value.real));
            break;
        case PropType::Float:
            writer.F32(static_cast<float>(value.Number()));
            break;
        case PropType::Double:
            writer.F64(value.Number());
            break;
        case PropType::Text:
            writer.Text(value.text);
            break;
        case PropType::Object:
            writer.Object(value.object);
            break;
    }
}

}  // namespace

int Schema::IndexOf(const std::string& name) const {
    for (size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].name == name) return static_cast<int>(index);
    }
    return -1;
}

Bytes Schema::PropertiesMessage() const {
    Writer writer(server::kProperties);
    writer.I16(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) writer.Name(entry.name).U8(static_cast<int>(entry.type));
    return writer.bytes;
}

Bytes LinkTo(ObjectId object, ObjectId target, const Place& offset) {
    return Writer(server::kLinkTo).Object(object).Object(target).Position(offset).bytes;
}

Bytes UnLink(ObjectId object) { return Writer(server::kUnLink).Object(object).bytes; }

void Schema::WriteProps(Writer& writer, const std::vector<PropValue>& values) const {
    std::vector<std::pair<int, const PropValue*>> known;
    for (const PropValue& value : values) {
        if (const int index = IndexOf(value.name); index >= 0) known.emplace_back(index, &value);
    }
    writer.I16(static_cast<int>(known.size()));
    for (const auto& [index, value] : known) {
        writer.I16(index);
        WriteValue(writer, entries[index].type, value->value);
    }
}

const Schema& WorldSchema() {
    using enum PropType;
    static const Schema schema{{
        {"ID", Int},
        {"Resource", Text},
        {"SceneType", Int},
        {"Type", Int},
        {"Job", Int},
        {"Level", Int},
        {"HpRatio", Int},
        {"ConfigID", Int64},
        {"RGuid", Int64},
        {"Name", Text},
        {"MoveSpeed", Float},
        {"RunSpeed", Float},
        {"JumpStep1Speed", Float},
        {"JumpStep2Speed", Float},
        {"JumpSpeed", Float},
        {"JumpStep", Int},
        {"Hp", Int64},
        {"MaxHp", Int64},
        {"MaxHpAdd", Int64},
        {"Mp", Int},
        {"MaxMp", Int},
        {"Script", Text},
        {"NpcType", Int},
        {"CurState", Int},
        {"Sex", Int},
        {"Force", Int},
        // Event NPCs: what may be done with them, and a bench's seats.
        {"HandleType", Int},
        {"SitDownMax", Int},
        // Players: the event NPC that one carries, and the bench that one sits on.
        {"CarryObject", Object},
        {"SitDownObject", Object},
        {"Dead", Int},
        // Players: the role guid of the team's leader, 0 out of a team.
        {"LeaderID", Int64},
        // Players: the motion mode that lasts, that of a climb while in a tree.
        {"MoveType", Int},
        // Players: the quest that the client runs by itself, 0 for none.
        {"AutoQuest", Int64},
        // Players: the role guid of the teammate that one follows, 0 for none.
        {"TeamFollowRGUID", Int64},
        // Players: the rolls left.
        {"Charge", Int},
        // Players: the enchantment of the weapon, whose effect the sample's enchant table gives.
        {"EnchantLevel", Int},
        // Players: the experience of the level, what the next level needs, and the fighting capacity.
        {"PlayerExp", Int64},
        {"PlayerUpgradeExp", Int64},
        {"FightingCapacity", Int},
        // Players: the two-player social action under way, its step, and the partner (0-0 for none).
        {"SnsActivity", Int},
        {"SnsActStep", Int},
        {"SnsActObj", Object},
        // Players: the costume (tables/fashion.xml), its pieces cut away and the jewelry worn, both comma-separated.
        {"clothing", Int},
        {"tailor", Text},
        {"jewelry", Text},
        // Players: the number of the team, 0 out of a team.
        {"TeamID", Int},
        // Traps: how near a player comes to be stung.
        {"TriggerRange", Float},
        // Statues: the name on the plate, its guild, and the title shown (0 for none).
        {"NpcName", Text},
        {"GuildName", Text},
        {"DisplayRoleTitle", Int64},
        // Players: 1 while in a fight, 0 out of it.
        {"LogicState", Int},
    }};
    return schema;
}

Bytes LoggedIn(const std::vector<Role>& roles) {
    Writer writer(server::kLoggedIn);
    for (int field = 0; field < 8; ++field) writer.I32(0);
    writer.I32(static_cast<int32_t>(roles.size()));
    for (const Role& role : roles) {
        writer.I32(role.index).I32(0).Text(role.name).Text(role.parameters).I32(0).F64(0).I64(0);
    }
    return writer.bytes;
}

Bytes LoginString(const std::string& loginString, const std::string& account) {
    return Writer(server::kLoginString).Text(loginString).Text(account).bytes;
}

Bytes EnterScene(ObjectId player, const std::vector<PropValue>& sceneProps) {
    Writer writer(server::kEnterScene);
    writer.Object(player).I32(0);
    WorldSchema().WriteProps(writer, sceneProps);
    return writer.bytes;
}

Bytes AddObject(ObjectId object, const Destination& at, const std::vector<PropValue>& props, bool packed) {
    Writer writer(server::kAddObject);
    writer.Object(object).I32(0).Position(at.place).Dest(at);
    WorldSchema().WriteProps(writer, props);
    return packed ? Packed(server::kPackedAddObject, writer) : writer.bytes;
}

Bytes RemoveObject(ObjectId object) { return Writer(server::kRemoveObject).Object(object).bytes; }

Bytes ObjectChanges(ObjectId object, const std::vector<PropValue>& props) {
    Writer writer(server::kObjectChanges);
    writer.U8(0).Object(object);
    WorldSchema().WriteProps(writer, props);
    return writer.bytes;
}

Bytes Custom(const std::vector<Arg>& args, bool packed) {
    Writer writer(server::kCustom);
    writer.I16(static_cast<int>(args.size()));
    for (const Arg& arg : args) writer.Argument(arg);
    return packed ? Packed(server::kPackedCustom, writer) : writer.bytes;
}

Bytes PlaceAndStop(ObjectId object, const Place& place) {
    return Writer(server::kPlaceAndStop).Object(object).Position(place).bytes;
}

Bytes Moving(ObjectId object, const Destination& destination) {
    return Writer(server::kMoving).Object(object).Dest(destination).bytes;
}

Bytes ErrorCode(int code) { return Writer(server::kErrorCode).I32(code).bytes; }

std::optional<Login> ReadLogin(const Bytes& message) {
    Reader reader(message, 1);
    Login login{.kind = reader.I32()};
    if (!reader.ok) return std::nullopt;
    // The login forms differ after the third text, and nothing here needs more.
    for (int text = 0; text < 3 && reader.ok; ++text) login.texts.push_back(reader.Text());
    if (!reader.ok) return std::nullopt;
    return login;
}

std::optional<CreateRole> ReadCreateRole(const Bytes& message) {
    Reader reader(message, 1);
    CreateRole role{.index = reader.I32()};
    reader.U8();
    role.name = reader.Text();
    if (!reader.ok) return std::nullopt;
    return role;
}

std::optional<std::string> ReadRoleName(const Bytes& message) {
    Reader reader(message, 1);
    std::string name = reader.Text();
    if (!reader.ok) return std::nullopt;
    return name;
}

std::optional<std::vector<Arg>> ReadCustom(const Bytes& message) {
    Reader reader(message, 1);
    const int count = reader.I16();
    std::vector<Arg> args;
    for (int index = 0; index < count && reader.ok; ++index) args.push_back(reader.Argument());
    if (!reader.ok || args.empty()) return std::nullopt;
    return args;
}

std::optional<Motion> ReadMotion(const std::vector<Arg>& args) {
    // The custom id, the mode, then numbers.
    if (args.size() < 2) return std::nullopt;
    std::vector<float> n;
    for (size_t index = 2; index < args.size(); ++index) n.push_back(static_cast<float>(args[index].Number()));
    Motion motion;
    Destination& d = motion.destination;
    d.mode = static_cast<int32_t>(args[1].Number());
    const auto place = [&](size_t first) {
        if (n.size() < first + 3) return false;
        d.place = {n[first], n[first + 1], n[first + 2], d.place.orientation};
        return true;
    };
    switch (d.mode) {
        case kMotionStop:
            // x, y, z, the facing in radians, a flag. A stop carries no speed.
            if (!place(0) || n.size() < 4) return std::nullopt;
            d.place.orientation = n[3];
            return motion;
        case kMotionRun:
            // from x, y, z, to x, y, z, speed, turning speed
            if (!place(3) || n.size() < 8) return std::nullopt;
            d.place.orientation = std::atan2(n[3] - n[0], n[5] - n[2]);
            d.moveSpeed = n[6];
            d.rotateSpeed = n[7];
            return motion;
        case kMotionJump:
        case kMotionJumpTo:
            // from x, y, z, to x, y, z, speed, jump speed, then perhaps gravity and the step
            if (!place(3) || n.size() < 8) return std::nullopt;
            d.place.orientation = std::atan2(n[3] - n[0], n[5] - n[2]);
            d.moveSpeed = n[6];
            d.jumpSpeed = n[7];
            motion.jumpStep = n.size() >= 10 ? static_cast<int>(n[9]) : 1;
            return motion;
        case kMotionCustomMove:
            // from x, y, z, to x, y, z, speed, turning speed: the moves of skills
            if (!place(3) || n.size() < 8) return std::nullopt;
            d.place.orientation = std::atan2(n[3] - n[0], n[5] - n[2]);
            d.moveSpeed = n[6];
            d.rotateSpeed = n[7];
            return motion;
        case kMotionPlaceAndFacing:
            // x, y, z and the facing, before a cast
            if (!place(0) || n.size() < 4) return std::nullopt;
            d.place.orientation = n[3];
            return motion;
        case kMotionLeap:
        case kMotionClimb:
        case kMotionClimbOff:
            // the index of the jump point or the tree, then the x, y, z that the client has for it
            if (args.size() < 3 || args[2].code != ArgCode::Int || !place(1)) return std::nullopt;
            motion.index = static_cast<int>(args[2].integer);
            return motion;
        default:
            // Other modes lead with the place they go to.
            if (!place(0)) return std::nullopt;
            return motion;
    }
}

}  // namespace devserver
