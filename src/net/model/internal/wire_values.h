// Values whose type the schema gives, and values that carry their own.
#pragma once

#include "net/transport/stream_byte_reader.h"
#include "net/transport/var_list.h"

namespace kage {

// The VarType of a record column of that OuterDataType; Unknown if the client takes no such column.
int CellTypeOf(int wireType);

// Reads a value of that VarType. False for a short message and for a type that does not travel.
bool ReadValue(StreamByteReader& reader, int varType, Var& value);

// Reads a value of that OuterDataType. Unlike a cell, an 8- or 16-bit property becomes an Int.
bool ReadPropertyValue(StreamByteReader& reader, int wireType, Var& value);

// Appends the count of a typed argument list, and then its arguments.
bool ReadArguments(StreamByteReader& reader, VarList& list);

}  // namespace kage
