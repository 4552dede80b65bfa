// Describes a C++ type to the class table: TypeOf<List<int>>(). Generated code is made of these few templates.
#pragma once

#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/any.h"
#include "base/bytes.h"
#include "base/delegate.h"
#include "base/listener.h"
#include "base/reflection.h"

namespace kage::reflect {

// Make() builds the constant behind kType. A type's specialisation must be declared before the
// first use of that type's kType.
template <class T>
struct Describe;

// Hidden, so that starting a program looks up no symbol for them.
template <class T>
[[gnu::visibility("hidden")]] inline constinit const Type kType = Describe<T>::Make();

// Outer const is dropped, so `const int` and `int` give the same Type object; the const in `const
// char*` lies deeper and stays.
template <class T>
constexpr const Type& TypeOf() {
    return kType<std::remove_cv_t<T>>;
}

template <class T>
Value ValueOf(T& value) {
    return {&TypeOf<T>(), const_cast<std::remove_cv_t<T>*>(&value)};
}

// Lifetimes

template <size_t Size>
void CopyBytes(void* to, const void* from) {
    std::memcpy(to, from, Size);
}
template <size_t Size>
void ZeroBytes(void* place) {
    std::memset(place, 0, Size);
}
// Used in place of a null destroy, which New and Temporary::Receive take to mean that the type
// cannot be created.
inline void DoNothing(void*) {}

// A class that holds a container of move-only things claims to be copyable; the generator knows better.
template <class T, bool MayCopy = true>
constexpr Lifetime LifetimeOf() {
    // An operation that T lacks stays null, and Require turns that into an InvalidCast when
    // somebody asks for it.
    Lifetime life{.size = sizeof(T)};
    // The parentheses in T() matter: they zero the numbers of a simple struct, which plain `T`
    // would leave unset.
    if constexpr (std::is_default_constructible_v<T>) life.construct = [](void* place) { ::new (place) T(); };
    if constexpr (std::is_trivially_destructible_v<T>) {
        life.destroy = &DoNothing;
    } else if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) {
        // The qualified name calls exactly T's destructor, without virtual dispatch, so the object
        // has to be a T and not a class derived from it.
        life.destroy = [](void* value) { static_cast<T*>(value)->T::~T(); };
    }
    // MayCopy is tested at compile time because the copying lambdas would not even compile for
    // such a class.
    if constexpr (MayCopy && std::is_copy_constructible_v<T>) {
        // An empty class reports size 1 yet may share its address with a neighbour, whose byte a
        // raw copy could overwrite, so it goes through its constructor.
        if constexpr (std::is_trivially_copyable_v<T> && !std::is_empty_v<T>) {
            life.plain = true;
            life.copy = &CopyBytes<sizeof(T)>;
        } else {
            life.copy = [](void* place, const void* from) { ::new (place) T(*static_cast<const T*>(from)); };
        }
        if constexpr (std::is_copy_assignable_v<T>) {
            life.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
    }
    return life;
}

template <class T>
[[gnu::visibility("hidden")]] inline constexpr Lifetime kLifetime = LifetimeOf<T>();

// Numbers, enumerations and Refs of one size share their code.
template <size_t Size>
inline constexpr Lifetime kPlainLifetime{Size, true, &ZeroBytes<Size>, &CopyBytes<Size>, &CopyBytes<Size>, &DoNothing};

// Calls

template <class T>
constexpr Parameter ParameterOf() {
    // Void gives a null type, by which Temporary::Receive knows that no value comes back.
    if constexpr (std::is_void_v<T>) {
        return {};
    } else if constexpr (std::is_reference_v<T>) {
        using Referent = std::remove_reference_t<T>;
        return {&TypeOf<Referent>(), std::is_const_v<Referent> ? Pass::ConstReference : Pass::Reference};
    } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, const char*>) {
        using Pointee = std::remove_pointer_t<T>;
        // `const Item*` is described as Item passed by ConstPointer. A `const char*` never gets
        // here: it is text, so it counts as a plain value of kind CString.
        return {&TypeOf<Pointee>(), std::is_const_v<Pointee> ? Pass::ConstPointer : Pass::Pointer};
    } else {
        return {&TypeOf<T>(), Pass::Value};
    }
}

// Between a parameter of type T and its entry in a thunk's `arguments`.
template <class T>
void* Pack(const std::remove_reference_t<T>& argument) {
    // A pointer is its own entry, while other arguments are entered by address: for an int 5 the
    // entry points to the 5, for a null pointer it is null. This relies on the pointer passes
    // coming last in Pass. The entry owns nothing, so the argument must outlive the call.
    if constexpr (ParameterOf<T>().pass >= Pass::ConstPointer) {
        return const_cast<void*>(static_cast<const void*>(argument));
    } else {
        return const_cast<void*>(static_cast<const void*>(std::addressof(argument)));
    }
}
// Apart from pointers this yields a reference to the caller's object, so a by-value parameter is
// copied at the call and a reference parameter can change the original.
template <class T>
decltype(auto) Unpack(void* argument) {
    if constexpr (ParameterOf<T>().pass >= Pass::ConstPointer) {
        return static_cast<T>(argument);
    } else {
        return *static_cast<std::remove_reference_t<T>*>(argument);
    }
}

template <class Result, class... Args>
Result Forward(Callee& callee, const char* method, const std::remove_reference_t<Args>&... args) {
    // The extra {} keeps the array from having zero length when there are no arguments; the count
    // passed on leaves it out.
    const Callee::Argument arguments[] = {{ParameterOf<Args>(), Pack<Args>(args)}..., {}};
    if constexpr (std::is_void_v<Result>) {
        callee.Call(method, {arguments, sizeof...(Args)}, {});
    } else {
        // Starts as a default value, which is what the caller gets if the callee writes nothing.
        Result result{};
        callee.Call(method, {arguments, sizeof...(Args)}, ValueOf(result));
        return result;
    }
}

// The callee sees a null method name, as a delegate has no method to name. Args are spelled out
// because deduction would drop their references.
template <class Result, class... Args>
Result Callee::Invoke(Args... args) {
    return Forward<Result, Args...>(*this, nullptr, args...);
}

// Lets a Delegate or an Event be called like a reflected method: kMethod has the same shape as an
// entry in a class's method table.
template <class Callable, class Result, class... Args>
struct CallOperator {
    // Expects one entry per parameter, laid out as Pack does. `result` is raw memory in which the
    // Result is constructed, so the caller must not construct it first and must destroy it
    // afterwards; for void it is not touched.
    static void Call(void* self, void* const* arguments, void* result) {
        CallWith(*static_cast<Callable*>(self), arguments, result, std::index_sequence_for<Args...>());
    }
    template <size_t... Index>
    static void CallWith(Callable& callable, [[maybe_unused]] void* const* arguments, [[maybe_unused]] void* result,
                         std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            callable(Unpack<Args>(arguments[Index])...);
        } else {
            ::new (result) Result(callable(Unpack<Args>(arguments[Index])...));
        }
    }

    static constexpr Parameter kParameters[] = {ParameterOf<Args>()..., {}};
    static constexpr Method kMethod{"Invoke",    &Call,          Method::Const, ParameterOf<Result>(),
                                    kParameters, sizeof...(Args)};
};

// Types

template <class T>
struct Describe {
    static constexpr Type Make() {
        if constexpr (std::is_enum_v<T>) {
            const Kind kind = std::is_signed_v<std::underlying_type_t<T>> ? Kind::Signed : Kind::Unsigned;
            return {kind, &typeid(Tag<T>), &kPlainLifetime<sizeof(T)>};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {sizeof(T) == sizeof(float) ? Kind::Float : Kind::Double, &typeid(T), &kPlainLifetime<sizeof(T)>};
        } else if constexpr (std::is_integral_v<T>) {
            // bool has to be asked about first, as it is also an unsigned integral type.
            const Kind kind = std::is_same_v<T, bool> ? Kind::Bool
                              : std::is_signed_v<T>   ? Kind::Signed
                                                      : Kind::Unsigned;
            return {kind, &typeid(T), &kPlainLifetime<sizeof(T)>};
        } else {
            static_assert(std::is_class_v<T>, "the class table cannot describe this type");
            // No lifetime here: it comes with the class's entry, where PublicClass can honour
            // MayCopy, which TypeOf knows nothing about.
            return {Kind::Object, &typeid(Tag<T>)};
        }
    }
};

template <class T, Kind Which>
struct DescribeAs {
    static constexpr Type Make() { return {Which, &typeid(T), &kLifetime<T>}; }
};
template <>
struct Describe<std::string> : DescribeAs<std::string, Kind::Text> {};
template <>
struct Describe<std::string_view> : DescribeAs<std::string_view, Kind::TextView> {};
template <>
struct Describe<const char*> : DescribeAs<const char*, Kind::CString> {};
template <>
struct Describe<Bytes> : DescribeAs<Bytes, Kind::Bytes> {};
template <>
struct Describe<ByteView> : DescribeAs<ByteView, Kind::ByteView> {};
template <>
struct Describe<Any> : DescribeAs<Any, Kind::Any> {};

// A Ref is read and written as the TrackedId that it consists of.
template <class T>
struct Describe<Ref<T>> {
    static_assert(std::is_standard_layout_v<Ref<T>> && sizeof(Ref<T>) == sizeof(TrackedId));
    static constexpr Type Make() { return {Kind::Ref, &typeid(Ref<T>), &kPlainLifetime<sizeof(Ref<T>)>, &TypeOf<T>()}; }
};

template <class T>
struct Describe<Shared<T>> {
    using Self = Shared<T>;
    static Target Get(const void* self) {
        const std::shared_ptr<T>& pointer = static_cast<const Self*>(self)->Pointer();
        void* address = const_cast<std::remove_const_t<T>*>(pointer.get());
        return {address, {pointer, address}};
    }
    // The new pointer shares ownership with `owner` yet points at `address`, so the owner may hold
    // a larger object. The address must already be that of the T part, because a cast from void*
    // adjusts nothing.
    static void Set(void* self, const Target& target) {
        *static_cast<Self*>(self) = Self(std::shared_ptr<T>(target.owner, static_cast<T*>(target.address)));
    }
    static constexpr HandleOperations kOperations{&Get, &Set};
    static constexpr Type Make() {
        // Code picks handle, list, map and so on by kind alone, so the member named here must
        // belong to the kind.
        return {Kind::Shared, &typeid(Self), &kLifetime<Self>, &TypeOf<T>(), nullptr, {.handle = &kOperations}};
    }
};

template <class T>
struct Describe<Listener<T>> {
    using Self = Listener<T>;
    static Target Get(const void* address) {
        const Self& self = *static_cast<const Self*>(address);
        return {self.Get(), self.Owner(), self.Watched()};
    }
    // Mind the order: the Listener takes the watched id before the owner, while a Target lists the
    // owner first.
    static void Set(void* self, const Target& target) {
        *static_cast<Self*>(self) = Self(static_cast<T*>(target.address), target.watched, target.owner);
    }
    static constexpr HandleOperations kOperations{&Get, &Set};
    static constexpr Type Make() {
        return {Kind::Listener, &typeid(Self), &kLifetime<Self>, &TypeOf<T>(), nullptr, {.handle = &kOperations}};
    }
};

template <class T>
struct Describe<std::optional<T>> {
    using Self = std::optional<T>;
    static void* Get(void* address) {
        Self& self = *static_cast<Self*>(address);
        return self ? &*self : nullptr;
    }
    // The old value is destroyed before the new one is copied, so `value` must not point into this
    // optional. Null just empties it.
    static void Set(void* self, const void* value) {
        static_cast<Self*>(self)->reset();
        if (value) static_cast<Self*>(self)->emplace(*static_cast<const T*>(value));
    }
    static constexpr OptionalOperations kOperations{&Get, &Set};
    static constexpr Type Make() {
        return {Kind::Optional, &typeid(Self), &kLifetime<Self>, &TypeOf<T>(), nullptr, {.optional = &kOperations}};
    }
};

template <class T>
struct Describe<List<T>> {
    using Self = List<T>;
    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static void* At(void* self, int index) { return &(*static_cast<Self*>(self))[index]; }
    static void Insert(void* address, int index, const void* item) {
        // List::Insert would do, at several times the cost to compile.
        Self& self = *static_cast<Self*>(address);
        // Called only so that operator[] can judge the index; an index equal to Count is let
        // through, as it means appending.
        if (index != self.Count()) At(address, index);
        self.Add(*static_cast<const T*>(item));
        // Swaps the new last item down to its place. Inserting X at 1 in a, b, c gives a, b, c, X,
        // then a, b, X, c, then a, X, b, c.
        for (int at = self.Count() - 1; at > index; --at) std::swap(self[at], self[at - 1]);
    }
    static void Remove(void* self, int index) { static_cast<Self*>(self)->RemoveAt(index); }
    static void Clear(void* self) { static_cast<Self*>(self)->Clear(); }
    static constexpr ListOperations kOperations{&Count, &At, &Insert, &Remove, &Clear};
    static constexpr Type Make() {
        return {Kind::List, &typeid(Self), &kLifetime<Self>, &TypeOf<T>(), nullptr, {.list = &kOperations}};
    }
};

template <class T, size_t Size>
struct Describe<std::array<T, Size>> {
    using Self = std::array<T, Size>;
    static int Count(const void*) { return Size; }
    static void* At(void* self, int index) {
        // The cast turns a negative index into a huge one, so one comparison catches both ends: -1
        // is refused like Size itself.
        if (static_cast<size_t>(index) >= Size) ThrowBadIndex(index, Size);
        return static_cast<Self*>(self)->data() + index;
    }
    static constexpr ListOperations kOperations{&Count, &At};
    static constexpr Type Make() {
        return {Kind::List, &typeid(Self), &kLifetime<Self>, &TypeOf<T>(), nullptr, {.list = &kOperations}};
    }
};

template <class K, class V>
struct Describe<Map<K, V>> {
    using Self = Map<K, V>;
    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static void* Find(void* self, const void* key) {
        return static_cast<Self*>(self)->Find(*static_cast<const K*>(key));
    }
    static bool Add(void* self, const void* key, const void* value) {
        return static_cast<Self*>(self)->TryAdd(*static_cast<const K*>(key), *static_cast<const V*>(value));
    }
    static bool Remove(void* self, const void* key) {
        return static_cast<Self*>(self)->Remove(*static_cast<const K*>(key));
    }
    static void Clear(void* self) { static_cast<Self*>(self)->Clear(); }
    // Whatever `visitor` needs must come through `context`. It gets pointers to the entries
    // themselves and must not add or remove any while the loop runs.
    static void Visit(void* self, MapOperations::Visitor visitor, void* context) {
        for (auto& entry : *static_cast<Self*>(self)) visitor(context, &entry.first, &entry.second);
    }
    static constexpr MapOperations kOperations{&Count, &Find, &Add, &Remove, &Clear, &Visit};
    static constexpr Type Make() {
        // The value type comes first and the key type second, contrary to Map<K, V>.
        return {Kind::Map, &typeid(Self), &kLifetime<Self>, &TypeOf<V>(), &TypeOf<K>(), {.map = &kOperations}};
    }
};

template <class Result, class... Args>
struct Describe<Delegate<Result(Args...)>> {
    using Self = Delegate<Result(Args...)>;
    // The delegate then calls Invoke with its own signature, which packs the arguments and passes
    // them to Callee::Call.
    static void Bind(void* self, std::shared_ptr<Callee> callee) {
        *static_cast<Self*>(self) = Self(Shared<Callee>(std::move(callee)), &Callee::Invoke<Result, Args...>);
    }
    static bool IsLive(const void* self) { return static_cast<bool>(*static_cast<const Self*>(self)); }
    static const void* State(const void* self) { return static_cast<const Self*>(self)->State().get(); }
    static bool Equal(const void* left, const void* right) {
        return *static_cast<const Self*>(left) == *static_cast<const Self*>(right);
    }
    static constexpr DelegateOperations kOperations{CallOperator<Self, Result, Args...>::kMethod, &Bind, &IsLive,
                                                    &State, &Equal};
    static constexpr Type Make() {
        return {Kind::Delegate, &typeid(Self), &kLifetime<Self>, nullptr, nullptr, {.delegate = &kOperations}};
    }
};

template <class... Args>
struct Describe<Event<void(Args...)>> {
    using Self = Event<void(Args...)>;
    using Handler = typename Self::Handler;
    static void Add(void* self, const void* handler) {
        static_cast<Self*>(self)->Add(*static_cast<const Handler*>(handler));
    }
    static void Remove(void* self, const void* handler) {
        static_cast<Self*>(self)->Remove(*static_cast<const Handler*>(handler));
    }
    static void Clear(void* self) { static_cast<Self*>(self)->Clear(); }
    static int Count(const void* self) { return static_cast<const Self*>(self)->Count(); }
    static constexpr EventOperations kOperations{CallOperator<Self, void, Args...>::kMethod, &Add, &Remove, &Clear,
                                                 &Count};
    static constexpr Type Make() {
        return {Kind::Event, &typeid(Self), &kLifetime<Self>, &TypeOf<Handler>(), nullptr, {.event = &kOperations}};
    }
};

// Classes

template <class T>
constexpr Class HiddenClass(const char* name) {
    // A hidden class has only its size in the lifetime; the operations stay null, so this entry
    // can neither create nor copy an object.
    Class described{name, &typeid(T), &TypeOf<T>(), Class::Hidden, {.size = sizeof(T)}};
    if constexpr (std::is_convertible_v<T*, Tracked*>) described.flags |= Class::IsTracked;
    if constexpr (std::is_polymorphic_v<T>) {
        // Finds the start and the dynamic type of the full object: for a T that lies 16 bytes into
        // a derived object, the address comes back 16 lower. A class without virtual functions
        // gets no findWhole, as its dynamic type cannot be asked for.
        described.findWhole = [](void* address) {
            T& object = *static_cast<T*>(address);
            return Whole{dynamic_cast<void*>(&object), &typeid(object)};
        };
    }
    return described;
}

// The spans are stored without copying the tables behind them, which must live as long as the
// Class.
template <class T, bool MayCopy>
constexpr Class PublicClass(const char* name, std::span<const Method> methods, std::span<const Field> fields,
                            std::span<const Method> constructors, decltype(Class::implement) implement) {
    Class described = HiddenClass<T>(name);
    described.flags &= ~Class::Hidden;
    if constexpr (std::is_aggregate_v<T>) described.flags |= Class::Aggregate;
    described.lifetime = LifetimeOf<T, MayCopy>();
    described.methods = methods;
    described.fields = fields;
    described.constructors = constructors;
    described.implement = implement;
    return described;
}

template <class Interface, class Proxy>
std::shared_ptr<void> Implement(std::shared_ptr<Callee> callee) {
    const std::shared_ptr<Proxy> proxy = std::make_shared<Proxy>();
    proxy->mCallee = std::move(callee);
    // Shares ownership of the proxy but points at its Interface part, which need not lie at the
    // proxy's start. Whoever receives the void pointer can then cast it straight to Interface.
    return {proxy, static_cast<Interface*>(proxy.get())};
}

}  // namespace kage::reflect
