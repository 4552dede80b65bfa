// The type codes and the groups of fields that the server's messages are made of.
#pragma once

namespace kage {

class StreamByteReader;
class VarList;

// The types of properties and record columns on the wire. These are not the codes of VarType.
struct OuterDataType {
    static constexpr int OUTER_TYPE_UNKNOWN = 0;
    static constexpr int OUTER_TYPE_BYTE = 1;
    static constexpr int OUTER_TYPE_WORD = 2;
    static constexpr int OUTER_TYPE_DWORD = 3;
    static constexpr int OUTER_TYPE_QWORD = 4;
    static constexpr int OUTER_TYPE_FLOAT = 5;
    static constexpr int OUTER_TYPE_DOUBLE = 6;
    static constexpr int OUTER_TYPE_STRING = 7;
    static constexpr int OUTER_TYPE_WIDESTR = 8;
    static constexpr int OUTER_TYPE_OBJECT = 9;
};

// Where an object stands. Coordinates travel as 16-bit hundredths.
struct OuterPost {
    float x = 0;
    float y = 0;
    float z = 0;
    float orient = 0;

    static const OuterPost zero;

    constexpr OuterPost() = default;
    constexpr OuterPost(float x, float y, float z, float orient) : x(x), y(y), z(z), orient(orient) {}

    // False at the first field that is missing; those before it keep their new values.
    bool initOuterPost(StreamByteReader& reader);
    void addVarList(VarList& list) const;

    bool operator==(const OuterPost&) const = default;
};

// Where an object is going, and how. Speeds too travel as 16-bit hundredths; the gravity does not travel.
struct OuterDest {
    float x = 0;
    float y = 0;
    float z = 0;
    float orient = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float JumpSpeed = 0;
    float Gravity = 0;
    // A MOTION_MODE.
    int Mode = 0;

    // No destination yet: a point far outside any map.
    static const OuterDest zero;

    constexpr OuterDest() = default;
    constexpr OuterDest(float x, float y, float z, float orient, float moveSpeed, float rotateSpeed, float jumpSpeed,
                        float gravity, int mode)
        : x(x),
          y(y),
          z(z),
          orient(orient),
          MoveSpeed(moveSpeed),
          RotateSpeed(rotateSpeed),
          JumpSpeed(jumpSpeed),
          Gravity(gravity),
          Mode(mode) {}

    float getX() const { return x; }
    float getY() const { return y; }
    float getZ() const { return z; }
    float getOrient() const { return orient; }
    float getMoveSpeed() const { return MoveSpeed; }
    float getRotateSpeed() const { return RotateSpeed; }
    float getJumpSpeed() const { return JumpSpeed; }
    float getGravity() const { return Gravity; }
    int getMode() const { return Mode; }

    // False at the first field that is missing; those before it keep their new values.
    bool initOuterDest(StreamByteReader& reader);
    void addVarList(VarList& list) const;

    bool operator==(const OuterDest&) const = default;
};

inline constexpr OuterPost OuterPost::zero;
inline constexpr OuterDest OuterDest::zero(9999, 9999, 9999, 0, 8, 100, 100, 0, 1);

// Reads a signed 16-bit field that counts hundredths.
bool ReadHundredths(StreamByteReader& reader, float& value);

}  // namespace kage
