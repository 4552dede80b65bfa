/*
 * Walks the declarations in the requested headers and gathers the classes, enumerations and
 * operators that scripts may use into a Module. Scan() parses the headers and hands the root to a
 * Scanner, which goes from namespaces to types to members, with TypeReader turning clang types
 * into text. A member that cannot be bound throws Unbindable, which is caught per member and may
 * become an error, so that one run reports many. If the types call for further headers, Scan()
 * starts over with those included, and the result of the last round counts.
 */
#include "bindgen/scanner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bindgen/clang.h"
#include "bindgen/types.h"

namespace kage::bindgen {
namespace {

// As reflect::kMaxParameters.
constexpr int kMaxParameters = 24;

// "operator" has 8 characters, so name[8] is the first one after it: "operator+" passes, while
// "operators" and "operator_id" are ordinary names.
bool IsOperator(const std::string& name) {
    return name.starts_with("operator") && name.size() > 8 && !std::isalnum(name[8]) && name[8] != '_';
}

// libclang answers -1 for a type that is no specialization; 0 is a specialization with an empty
// list.
bool IsTemplated(CXType type) { return clang_Type_getNumTemplateArguments(type) >= 0; }

// Looks through aliases first. The cursor is null if the type is declared but not defined.
CXCursor DefinitionOf(CXType type) {
    return clang_getCursorDefinition(clang_getTypeDeclaration(clang_getCanonicalType(type)));
}

// Classes are joined with dots and namespaces are dropped: kage::Outer::Inner becomes
// "Outer.Inner".
std::string ScriptName(CXCursor declaration) {
    const CXCursor outer = clang_getCursorSemanticParent(declaration);
    return (IsClass(outer) ? ScriptName(outer) + "." : "") + NameOf(declaration);
}

// Whether a base has settled the matter for this override: by binding it, or by marking it NO_SCRIPT.
bool IsSettledByBase(CXCursor method) {
    CXCursor* found;
    unsigned count;
    clang_getOverriddenCursors(method, &found, &count);
    // Recursion sees past a hidden override in between to the base that first declared the method.
    // A method that overrides nothing has a count of 0 and is not settled.
    const bool settled = std::any_of(found, found + count, [](CXCursor overridden) {
        return HasMark(overridden, "no_script") || !IsHidden(overridden) || IsSettledByBase(overridden);
    });
    clang_disposeOverriddenCursors(found);
    return settled;
}

// A const and a non-const twin are one method to a script.
void AddUnique(std::vector<Method>& methods, const Method& method) {
    // Form and result are not compared, so of two twins the one declared first stays.
    const auto same = [&](const Method& listed) {
        return listed.name == method.name && listed.parameters == method.parameters;
    };
    if (std::ranges::none_of(methods, same)) methods.push_back(method);
}

// Serves one round of Scan(): the module, the wanted headers and the errors collect here and are
// read once ScanNamespace() has returned.
class Scanner {
public:
    // Any root may hold any header, so all pairs go in. Pairs that do not exist match no cursor
    // and do no harm.
    Scanner(const ScanOptions& options, Definitions& definitions) : types(definitions) {
        for (const std::string& root : options.roots) {
            for (const std::string& header : options.headers) mFiles.insert(root + "/" + header);
        }
    }

    void ScanNamespace(CXCursor scope) {
        for (const CXCursor child : Children(scope)) {
            // Included headers are parsed too, but what they declare is not listed.
            if (!mFiles.contains(FileOf(child))) continue;
            if (child.kind == CXCursor_Namespace) {
                if (!IsHidden(child) && !clang_Cursor_isAnonymous(child)) ScanNamespace(child);
            } else if (child.kind == CXCursor_FunctionDecl) {
                // Free functions matter here just as operators. One is matched against the classes
                // scanned so far, which works because an operator follows the definition of its
                // class or comes later in the walk.
                ScanFreeOperator(child);
            } else if (IsPublic(child)) {
                ScanType(child);
            }
        }
    }

    Module module;
    TypeReader types;
    std::vector<std::string> errors;

private:
    void ScanType(CXCursor declaration) {
        // Forward declarations are passed over, so that a type is listed once, where it is
        // defined.
        if (!clang_isCursorDefinition(declaration) || clang_Cursor_isAnonymous(declaration)) return;
        if (declaration.kind == CXCursor_EnumDecl && !IsHidden(declaration)) {
            Enumeration& enumeration = module.enumerations.emplace_back(
                Enumeration{ScriptName(declaration), "::" + QualifiedName(declaration)});
            for (const CXCursor item : Children(declaration, CXCursor_EnumConstantDecl)) {
                enumeration.items.push_back(NameOf(item));
            }
        } else if (IsClass(declaration) && !IsTemplated(clang_getCursorType(declaration))) {
            ScanClass(declaration);
        }
    }

    // Nested types are scanned along the way, so they come before their outer class in the module.
    void ScanClass(CXCursor definition) {
        Class scanned{ScriptName(definition), "::" + QualifiedName(definition), IsHidden(definition)};
        for (const CXCursor member : Children(definition)) {
            // Checked before the hidden class is set aside: a mark that asks for saving must not
            // be lost silently.
            if (HasMark(member, "saved") && IsHidden(member)) {
                Report(member, "is SAVED, so it must be public, and neither it nor its class NO_SCRIPT");
            }
            if (IsPublic(member)) ScanType(member);
        }
        if (!scanned.hidden) {
            scanned.mayCopy = MayCopy(definition);
            ScanMembers(definition, scanned, {});
            // Has to follow ScanMembers(), as a setter may be declared after its getter. The
            // indices it stores stay valid because later operators are appended to the methods.
            LinkSetters(definition, scanned);
            const bool isRoot = Children(definition, CXCursor_CXXBaseSpecifier).empty();
            std::set<std::string> seen;
            // A class that is neither a root nor abstract offers no callbacks. ScanCallbacks() may
            // have listed some before it found an obstacle, hence the clear.
            if (!(isRoot || clang_CXXRecord_isAbstract(definition)) || !ScanCallbacks(definition, scanned, seen)) {
                scanned.callbacks.clear();
            }
        }
        module.classes.push_back(std::move(scanned));
    }

    // `scope` is the class, or a template that it derives from, whose members with the names in `taken` are hidden.
    void ScanMembers(CXCursor scope, Class& into, std::set<std::string> taken) {
        const std::vector<CXCursor> members = Children(scope);
        for (const CXCursor member : members) {
            // Access labels mean nothing to a friend declaration, so it is let through.
            if (!IsPublic(member) && member.kind != CXCursor_FriendDecl) continue;
            if (HasMark(member, "no_script") || IsDeleted(member) || taken.contains(NameOf(member))) continue;
            try {
                ScanMember(scope, member, into);
            } catch (const Unbindable& problem) {
                // A template's member that does not fit these arguments is skipped quietly; a
                // class's own member is an error, so that its author decides.
                if (!IsClass(scope)) continue;
                Report(member,
                       fmt::format("cannot be bound to scripts: {}. Change it, or put NO_SCRIPT in front of the "
                                   "member (or `class NO_SCRIPT {}` if no script needs the class)",
                                   problem.reason, NameOf(scope)));
            }
        }
        // Names are added after the class's own members are read, so overloads do not hide each
        // other, but a base's member of the same name is hidden, as in C++. Private and NO_SCRIPT
        // members hide names too.
        for (const CXCursor member : members) taken.insert(NameOf(member));
        for (const CXCursor member : members) {
            if (member.kind != CXCursor_CXXBaseSpecifier || !IsPublic(member)) continue;
            ScanTemplateBase(member, into, taken);
            ScanFieldGroup(member, into, taken);
        }
    }

    // A NO_SCRIPT struct that a class derives from is a group of its fields, not a class of its own: its members are
    // the class's, so that a script names them flat and reaches them through the class.
    void ScanFieldGroup(CXCursor specifier, Class& into, const std::set<std::string>& taken) {
        const CXType base = types.Resolve(clang_getCursorType(specifier));
        if (IsTemplated(base)) return;
        const CXCursor definition = DefinitionOf(base);
        // A base that is not hidden has its own entry in the table, so its members are not copied
        // here.
        if (clang_Cursor_isNull(definition) || !IsHidden(definition)) return;
        if (!QualifiedName(definition).starts_with("kage::")) return;
        // A counter and not a flag, since a group may derive from another group.
        ++mGroupDepth;
        ScanMembers(definition, into, taken);
        --mGroupDepth;
    }

    void ScanMember(CXCursor scope, CXCursor member, Class& into) {
        // A group's constructors and operators are not the class's.
        const bool owns = IsClass(scope) && mGroupDepth == 0;
        switch (member.kind) {
            case CXCursor_CXXMethod:
                if (IsOperator(NameOf(member))) {
                    if (owns) ScanOperator(member, into);
                } else if (!IsSettledByBase(member) || HasMark(member, "saved")) {
                    ScanMethod(member, into);
                }
                break;
            case CXCursor_Constructor:
                if (owns) ScanConstructor(scope, member, into);
                break;
            case CXCursor_FieldDecl:
            case CXCursor_VarDecl:
                ScanField(member, into);
                break;
            case CXCursor_FriendDecl:
                for (const CXCursor function : Children(member, CXCursor_FunctionDecl)) {
                    if (owns) ScanOperator(function, into);
                }
                break;
            default:
                break;
        }
    }

    // The table lists no templates, so a class takes over the members of one that it derives from.
    void ScanTemplateBase(CXCursor specifier, Class& into, const std::set<std::string>& taken) {
        const CXType base = types.Resolve(clang_getCursorType(specifier));
        if (!IsTemplated(base)) return;
        CXCursor pattern = clang_getTypeDeclaration(base);
        // The type may lead to a specialization, whose template has the members to read.
        if (pattern.kind != CXCursor_ClassTemplate) pattern = clang_getSpecializedCursorTemplate(pattern);
        pattern = clang_getCursorDefinition(pattern);
        const std::string name = QualifiedName(pattern);
        if (pattern.kind != CXCursor_ClassTemplate || !name.starts_with("kage::") || IsIdiom(name)) return;
        if (IsHidden(pattern)) return;

        // The arguments are resolved while the outer ones are still in force, then swapped in.
        // With A : Base<int> and Base<T> : Core<T>, T becomes int under Base's arguments before
        // Core's members are read. The second swap restores the outer arguments for the members
        // that follow.
        std::vector<CXType> arguments;
        for (int index = 0; index < clang_Type_getNumTemplateArguments(base); ++index) {
            arguments.push_back(types.Resolve(clang_Type_getTemplateArgumentAsType(base, index)));
        }
        std::swap(types.templateArguments, arguments);
        ScanMembers(pattern, into, taken);
        std::swap(types.templateArguments, arguments);
    }

    // Static is tested after const and the default is Mutable. Constructors and operators have
    // their form replaced by the caller. Throws Unbindable for a variadic function or more than
    // kMaxParameters parameters.
    Method ReadMethod(CXCursor function) {
        Method method{NameOf(function)};
        if (clang_CXXMethod_isConst(function)) method.form = Method::Form::Const;
        if (clang_CXXMethod_isStatic(function)) method.form = Method::Form::Static;
        const int count = clang_Cursor_getNumArguments(function);
        if (clang_Cursor_isVariadic(function) || count > kMaxParameters) throw Unbindable{"it has too many parameters"};
        method.result = types.ReadResult(clang_getCursorResultType(function));
        for (int index = 0; index < count; ++index) {
            const CXCursor parameter = clang_Cursor_getArgument(function, index);
            method.parameters.push_back(types.ReadParameter(clang_getCursorType(parameter)));
            if (HasMark(parameter, "null_if_destroyed")) MarkNullIfDestroyed(method.parameters.back());
        }
        return method;
    }

    static void MarkNullIfDestroyed(Parameter& parameter) {
        const bool isHandle = parameter.type.starts_with("::kage::Ref<") || parameter.type == "::kage::Any";
        // Relies on the order of Pass: the values before ConstPointer are by value or by
        // reference, which cannot be null unless the type is itself a handle.
        if (!isHandle && parameter.pass < Pass::ConstPointer) {
            throw Unbindable{"NULL_IF_DESTROYED is only for a Ref, an Any or a pointer, which can be null"};
        }
        parameter.nullIfDestroyed = true;
    }

    // Once for each number of arguments that it can be called with.
    static void AddForms(std::vector<Method>& methods, CXCursor function, Method method) {
        AddUnique(methods, method);
        // Peels defaults off the end. f(int a, int b = 1, int c = 2) gives forms with 3, 2 and 1
        // parameters, whose `defaulted` is 0, 1 and 2; the loop stops at a, which has no default.
        while (!method.parameters.empty() &&
               HasInitializer(clang_Cursor_getArgument(function, method.parameters.size() - 1))) {
            method.parameters.pop_back();
            ++method.defaulted;
            AddUnique(methods, method);
        }
    }

    void ScanMethod(CXCursor function, Class& into) {
        // A method for temporaries cannot be called on an object that a script holds.
        if (clang_Type_getCXXRefQualifier(clang_getCursorType(function)) == CXRefQualifier_RValue) return;
        const Method method = ReadMethod(function);
        const bool saved = HasMark(function, "saved");
        // Without a mark it is a method. With one it becomes a field that is read through the
        // getter, and LinkSetters() looks for its setter later.
        if (!saved && !HasMark(function, "property")) return AddForms(into.methods, function, method);
        if (!method.parameters.empty() || method.result.type == "void") {
            return Report(function, "is a PROPERTY or SAVED, which only a getter without parameters can be");
        }
        into.fields.push_back({.name = method.name,
                               .type = method.result.type,
                               .isStatic = method.form == Method::Form::Static,
                               .saved = saved,
                               .getter = method});
    }

    // Pairs a getter Speed() with a method SetSpeed(value). The shortened forms from AddForms()
    // count as well, so SetSpeed(value, bool now = true) also fits.
    void LinkSetters(CXCursor definition, Class& scanned) {
        for (Field& field : scanned.fields) {
            if (!field.getter) continue;
            for (size_t index = 0; index < scanned.methods.size(); ++index) {
                const Method& method = scanned.methods[index];
                if (method.name != "Set" + field.name || method.parameters.size() != 1) continue;
                if (method.parameters[0].pass > Pass::ConstReference) continue;
                // The first candidate is taken and one with the getter's exact type replaces it:
                // for a float Speed(), SetSpeed(float) wins over SetSpeed(int) in either order.
                if (!field.setter || method.parameters[0].type == field.type) field.setter = index;
            }
            field.readOnly = !field.setter;
            if (field.saved && field.readOnly) {
                // Reported at the class, since the missing setter has no place of its own.
                Report(definition, fmt::format("has a SAVED {0}(), which needs a public Set{0}(value)", field.name));
            }
        }
    }

    void ScanConstructor(CXCursor definition, CXCursor constructor, Class& into) {
        if (clang_CXXConstructor_isCopyConstructor(constructor) ||
            clang_CXXConstructor_isMoveConstructor(constructor)) {
            return;
        }
        // An abstract class cannot be made. A constructor declared without parameters is not
        // listed, though one whose parameters all have defaults yields an empty form through
        // AddForms().
        if (clang_CXXRecord_isAbstract(definition) || clang_Cursor_getNumArguments(constructor) == 0) return;
        Method method = ReadMethod(constructor);
        method.form = Method::Form::Constructor;
        method.result = {into.type};
        AddForms(into.constructors, constructor, method);
    }

    void ScanField(CXCursor member, Class& into) {
        if (clang_Cursor_isBitField(member)) throw Unbindable{"it is a bit field"};
        if (clang_getCursorTLSKind(member) != CXTLS_None) throw Unbindable{"it is thread-local"};
        // The canonical type shows a const that an alias hides, which `readOnly` depends on.
        const CXType type = clang_getCanonicalType(clang_getCursorType(member));
        Field field{.name = NameOf(member),
                    .type = types.ReadField(type),
                    .isStatic = member.kind == CXCursor_VarDecl,
                    .readOnly = clang_isConstQualifiedType(type) != 0,
                    .saved = HasMark(member, "saved")};
        // The range covers bool, the character types and the integers up to long long. A static
        // const float falls outside it and stays an ordinary static field.
        field.isConstant = field.isStatic && field.readOnly && HasInitializer(member) &&
                           (type.kind == CXType_Enum || (type.kind >= CXType_Bool && type.kind <= CXType_LongLong));
        into.fields.push_back(std::move(field));
    }

    // An operator that Lua lacks, or that cannot be bound, is passed over.
    std::optional<Method> ReadOperator(CXCursor function) {
        // Lua turns a > b into b < a, and a ~= b into not (a == b), so those C++ operators need no
        // entry.
        static const std::set<std::string> kShared{"operator+",  "operator-", "operator*", "operator/",
                                                   "operator==", "operator<", "operator<="};
        if (!kShared.contains(NameOf(function)) || HasMark(function, "no_script") || IsDeleted(function)) return {};
        try {
            Method method = ReadMethod(function);
            method.form = Method::Form::Operator;
            // An operator that returns a reference or a pointer is passed over.
            return method.result.pass == Pass::Value ? std::optional(method) : std::nullopt;
        } catch (const Unbindable&) {
            return {};
        }
    }

    void ScanOperator(CXCursor function, Class& into) {
        std::optional<Method> method = ReadOperator(function);
        if (!method) return;
        if (function.kind == CXCursor_CXXMethod) {
            if (!clang_CXXMethod_isConst(function)) return;
            // The object becomes the first operand, so that a member a.operator+(b) has the same
            // two parameters as a friend or free operator+(a, b) and AddUnique() sees them as one.
            // An operator that may change its object is left out above.
            method->parameters.insert(method->parameters.begin(), {into.type, Pass::ConstReference});
        }
        AddUnique(into.methods, *method);
    }

    // It goes to the class of its first operand that has one.
    void ScanFreeOperator(CXCursor function) {
        const std::optional<Method> method = ReadOperator(function);
        if (!method) return;
        // For operator*(float, const Vec&) the float has no class, so the operator goes to Vec. If
        // no operand has one, it is dropped.
        for (const Parameter& operand : method->parameters) {
            const auto owner = std::ranges::find(module.classes, operand.type, &Class::type);
            if (owner != module.classes.end()) return AddUnique(owner->methods, *method);
        }
    }

    // False unless the class is a callback interface: no state, and nothing abstract that a script could not supply.
    bool ScanCallbacks(CXCursor definition, Class& into, std::set<std::string>& seen) {
        for (const CXCursor member : Children(definition)) {
            if (member.kind == CXCursor_FieldDecl || member.kind == CXCursor_CXXFinalAttr) return false;
            if (member.kind == CXCursor_Constructor && !clang_CXXMethod_isDefaulted(member)) return false;
            if (member.kind != CXCursor_CXXMethod || !clang_CXXMethod_isVirtual(member)) continue;
            // The display name includes the parameter types, which keeps overloads apart. As the
            // derived class comes first, its override is the one judged, and a pure virtual that
            // it implements no longer counts in the base.
            if (!seen.insert(Take(clang_getCursorDisplayName(member))).second) continue;
            if (const std::optional<Method> callback = ReadCallback(member)) {
                into.callbacks.push_back(*callback);
            } else if (clang_CXXMethod_isPureVirtual(member)) {
                return false;
            }
        }
        return std::ranges::all_of(Children(definition, CXCursor_CXXBaseSpecifier), [&](CXCursor specifier) {
            // A template base rules the class out, as its methods would have to be read with
            // template arguments.
            const CXType base = clang_getCursorType(specifier);
            return !IsTemplated(base) && ScanCallbacks(DefinitionOf(base), into, seen);
        });
    }

    std::optional<Method> ReadCallback(CXCursor function) {
        if (IsHidden(function) || !Children(function, CXCursor_CXXFinalAttr).empty()) return {};
        // An override must keep a base's noexcept, so a method with any exception specification is
        // not offered.
        if (clang_getCursorExceptionSpecificationType(function) != CXCursor_ExceptionSpecificationKind_None) return {};
        try {
            const Method method = ReadMethod(function);
            return method.result.pass == Pass::Value ? std::optional(method) : std::nullopt;
        } catch (const Unbindable&) {
            return {};
        }
    }

    // Collects instead of throwing, so that the scan goes on to further problems. The text has the
    // form of a compiler error, "file:line: error: Outer.Inner problem".
    void Report(CXCursor declaration, std::string_view problem) {
        errors.push_back(fmt::format("{}: error: {} {}", PlaceOf(declaration), ScriptName(declaration), problem));
    }

    // The headers to read, as clang names them.
    std::set<std::string> mFiles;
    // Above 0 while the members of a field group are being taken into a class.
    int mGroupDepth = 0;
};

}  // namespace

Module Scan(const ScanOptions& options) {
    std::vector<std::string> flags;
    for (const std::string& root : options.roots) flags.push_back("-I" + root);
    if (!options.precompiled.empty()) flags.insert(flags.end(), {"-include-pch", options.precompiled});

    Definitions definitions(options.roots);
    std::set<std::string> added;
    // Each round parses everything again with the headers wanted so far. `added` grows whenever
    // the loop repeats, so it ends once a round asks for nothing new.
    for (;;) {
        std::string source;
        for (const std::string& header : options.headers) source += "#include \"" + header + "\"\n";
        for (const std::string& header : added) source += "#include \"" + header + "\"\n";
        const Unit unit(source, flags);
        Scanner scanner(options, definitions);
        scanner.ScanNamespace(unit.Root());

        const size_t known = added.size();
        added.merge(scanner.types.wantedHeaders);
        // Comes before the errors are looked at: a type that could not be bound in this round may
        // be complete once its header is included.
        if (added.size() > known) continue;
        if (!scanner.errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(scanner.errors, "\n")));

        Module module = std::move(scanner.module);
        module.headers.insert(options.headers.begin(), options.headers.end());
        // What is still in `added` beyond the requested headers must be included by the written
        // code too. The set drops duplicates.
        module.headers.merge(added);
        module.dependencies = unit.Includes();
        return module;
    }
}

}  // namespace kage::bindgen
