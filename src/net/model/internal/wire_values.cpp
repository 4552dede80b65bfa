/*
 * Decodes values of a server message into Var and VarList. Two type numberings meet here:
 * properties and record columns are described by an OuterDataType, which CellTypeOf turns into a
 * VarType, while each entry of an argument list carries a VarType of its own. Both ways end in
 * ReadValue, and a false from it is passed up at once, so decoding stops at the first value that
 * cannot be read.
 */
#include "net/model/internal/wire_values.h"

#include "common/log_manager.h"
#include "net/transport/outer_data.h"

namespace kage {
namespace {

// T is deduced from the setter, so the setter's parameter type decides how much is read. If the
// read fails, the setter is not called and `value` stays as it was.
template <class T>
bool ReadNumber(StreamByteReader& reader, Var& value, void (Var::*set)(T)) {
    T number;
    return reader.Read<T>(number) && ((value.*set)(number), true);
}

}  // namespace

int CellTypeOf(int wireType) {
    // Indexed by OuterDataType, so the entries must keep that order: 2 gives Word, while 8 and -1
    // give Unknown.
    static constexpr int kCellTypes[] = {VarType::Unknown, VarType::Byte,  VarType::Word,   VarType::Int,
                                         VarType::Int64,   VarType::Float, VarType::Double, VarType::String,
                                         VarType::Unknown, VarType::Object};
    return wireType >= 0 && wireType <= OuterDataType::OUTER_TYPE_OBJECT ? kCellTypes[wireType] : VarType::Unknown;
}

bool ReadValue(StreamByteReader& reader, int varType, Var& value) {
    std::string text;
    ObjID id;
    // clang-format off
    switch (varType) {
        case VarType::Byte: return ReadNumber(reader, value, &Var::SetByte);
        case VarType::Word: return ReadNumber(reader, value, &Var::SetWord);
        case VarType::Int: return ReadNumber(reader, value, &Var::SetInt);
        case VarType::Int64: return ReadNumber(reader, value, &Var::SetInt64);
        case VarType::Float: return ReadNumber(reader, value, &Var::SetFloat);
        case VarType::Double: return ReadNumber(reader, value, &Var::SetDouble);
        case VarType::String: return reader.ReadString(text) && (value.SetString(text), true);
        case VarType::Object: return reader.ReadObject(id) && (value.SetObject(id), true);
        default: return false;
    }
    // clang-format on
}

bool ReadPropertyValue(StreamByteReader& reader, int wireType, Var& value) {
    if (!ReadValue(reader, CellTypeOf(wireType), value)) return false;
    if (value.Type() == VarType::Byte) value.SetInt(value.GetByte());
    if (value.Type() == VarType::Word) value.SetInt(value.GetWord());
    return true;
}

bool ReadArguments(StreamByteReader& reader, VarList& list) {
    int count = 0;
    if (!reader.ReadInt16(count)) return false;
    // The count goes in before the arguments are read, so a list that fails part way keeps its
    // count and what was read so far.
    list.AddInt(count);

    Var value;
    for (int i = 0; i < count; ++i) {
        int type = 0;
        if (!reader.ReadInt8(type)) return false;
        if (type == VarType::Unknown || (type > VarType::String && type != VarType::Object)) {
            LogManager::LogError("error arg type");
            continue;
        }
        // The server sends a Bool, a Byte and a Word as four bytes too.
        if (!ReadValue(reader, std::max(type, VarType::Int), value)) return false;
        list.AddVar(value);
    }
    return true;
}

}  // namespace kage
