// The development server's own reading and writing of the game wire: fields, frames and compressed blocks. It shares
// nothing with the client's codec, so that a mistake on one side shows up as a failure rather than cancelling out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

using Bytes = std::vector<uint8_t>;

// An object on the wire: ident and serial; 0-0 is none.
struct ObjectId {
    uint32_t ident = 0;
    uint32_t serial = 0;
    bool operator==(const ObjectId&) const = default;
};

// A place in the world, in metres; the wire carries hundredths.
struct Place {
    float x = 0, y = 0, z = 0;
    float orientation = 0;  // radians
};

// Where a unit is going: speeds in metres (or radians) a second.
struct Destination {
    Place place;
    float moveSpeed = 0, rotateSpeed = 0, jumpSpeed = 0;
    int32_t mode = 0;
};

// The argument codes of custom messages.
enum class ArgCode : uint8_t { Int = 4, Int64 = 5, Float = 6, Double = 7, Text = 8, Object = 10 };

// One argument of a custom message.
struct Arg {
    ArgCode code = ArgCode::Int;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    ObjectId object;

    static Arg Int(int32_t value) { return {.code = ArgCode::Int, .integer = value}; }
    static Arg Int64(int64_t value) { return {.code = ArgCode::Int64, .integer = value}; }
    static Arg Float(float value) { return {.code = ArgCode::Float, .real = value}; }
    static Arg Double(double value) { return {.code = ArgCode::Double, .real = value}; }
    static Arg Text(std::string value) { return {.code = ArgCode::Text, .text = std::move(value)}; }
    static Arg Object(ObjectId value) { return {.code = ArgCode::Object, .object = value}; }
    double Number() const { return code == ArgCode::Float || code == ArgCode::Double ? real : double(integer); }
};

// Appends little-endian fields.
class Writer {
public:
    explicit Writer(int id) { U8(id); }
    Writer() = default;

    Writer& U8(int value);
    Writer& I16(int value);
    Writer& U16(int value) { return I16(value); }
    Writer& I32(int32_t value);
    Writer& U32(uint32_t value) { return I32(static_cast<int32_t>(value)); }
    Writer& I64(int64_t value);
    Writer& F32(float value);
    Writer& F64(double value);
    // A count that includes the closing zero, the bytes, the zero.
    Writer& Text(std::string_view text);
    // The bytes and a zero, with no count.
    Writer& Name(std::string_view text);
    Writer& Object(ObjectId id) { return U32(id.ident).U32(id.serial); }
    // Coordinates in hundredths, clamped to what an i16 holds.
    Writer& Position(const Place& place);
    Writer& Dest(const Destination& destination);
    Writer& Argument(const Arg& arg);
    Writer& Raw(const Bytes& bytes);

    Bytes bytes;
};

// Reads little-endian fields; every read of a short message fails and leaves `ok` false from then on.
class Reader {
public:
    explicit Reader(const Bytes& bytes, size_t start = 0) : mBytes(bytes), mAt(start) {}

    uint8_t U8();
    int16_t I16();
    int32_t I32();
    uint32_t U32() { return static_cast<uint32_t>(I32()); }
    int64_t I64();
    float F32();
    double F64();
    std::string Text();
    ObjectId Object() { return {U32(), U32()}; }
    // An argument of a client message; a code outside the known ones fails.
    Arg Argument();
    bool AtEnd() const { return mAt >= mBytes.size(); }

    bool ok = true;

private:
    bool Need(size_t count);
    template <class T>
    T Take();

    const Bytes& mBytes;
    size_t mAt;
};

// Framing: 0xEE is followed by 0x00 inside a frame, and EE EE ends it.
constexpr uint8_t kEscape = 0xEE;
Bytes Frame(const Bytes& message);

// Splits a stream into messages, across reads of any size.
class Unframer {
public:
    // The check number that a client puts before each frame while its setting asks for one.
    explicit Unframer(bool checked = false) : mChecked(checked) {}
    // The whole messages completed by these bytes.
    std::vector<Bytes> Feed(const uint8_t* data, size_t size);

private:
    bool mChecked;
    size_t mHeaderLeft = 0;
    bool mFrameStarted = false;
    bool mAfterEscape = false;
    Bytes mCurrent;
};

// A PacketLZ block: its header and the body stored, or compressed at level 3 when that is shorter.
enum class Packing { Stored, Level3 };
Bytes PackBlock(const Bytes& body, Packing packing = Packing::Level3);
// The reverse, for the tests and the corruption fault; nullopt for a bad block.
std::optional<Bytes> UnpackBlock(const Bytes& block);

// "EE 00 ..." as bytes.
Bytes FromHex(std::string_view digits);
std::string ToHex(const Bytes& bytes);

}  // namespace devserver
