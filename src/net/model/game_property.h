// The value of one replicated property.
#pragma once

#include <string>
#include <string_view>

#include "net/transport/var.h"

namespace kage {

// Unlike those of Var, its getters convert nothing: any other type gives the default.
struct GameProperty {
    static const GameProperty zero;

    Var propValue;

    GameProperty() = default;
    explicit GameProperty(Var value) : propValue(std::move(value)) {}

    PROPERTY int ValueType() const { return propValue.Type(); }
    int getPropType() const { return ValueType(); }
    PROPERTY Var PropValue() const { return propValue; }
    void SetPropValue(const Var& value) { propValue = value; }
    Var getPropValue() const { return propValue; }
    void setPropValue(const Var& value) { propValue = value; }

    bool getPropValueBool() const { return propValue.GetBool(); }
    int getPropValueInt() const { return ValueType() == VarType::Int ? propValue.GetInt() : 0; }
    int64_t getPropValueInt64() const { return ValueType() == VarType::Int64 ? propValue.GetInt64() : 0; }
    float getPropValueFloat() const { return propValue.GetFloat(); }
    double getPropValueDouble() const { return propValue.GetDouble(); }
    std::string getPropValueString() const { return propValue.Text(); }
    ObjID getPropValueObject() const { return propValue.GetObject(); }

    void setPropValueBool(bool value) { propValue.SetBool(value); }
    void setPropValueInt(int value) { propValue.SetInt(value); }
    void setPropValueInt64(int64_t value) { propValue.SetInt64(value); }
    void setPropValueFloat(float value) { propValue.SetFloat(value); }
    void setPropValueDouble(double value) { propValue.SetDouble(value); }
    void setPropValueString(std::string_view value) { propValue.SetString(value); }
    void setPropValueObject(ObjID value) { propValue.SetObject(value); }
};

inline const GameProperty GameProperty::zero;

}  // namespace kage
