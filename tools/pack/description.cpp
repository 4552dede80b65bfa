/*
 * Runs Lua descriptions and turns what they return into content files. ExpandDescription makes a
 * new interpreter, gives it a small vocabulary through OpenVocabulary, compiles and runs the
 * source, and leaves the result on the Lua stack for ToFile, which keeps a string as it is and
 * writes other values as JSON. Base64, Png, Glyph, Film and Constants are the functions that a
 * description can call, and they follow Lua's convention of pushing a result and returning how
 * many there are. Errors of compiling or running come back as a status that Check turns into an
 * Error.
 */
#include "pack/description.h"

#include <cmath>
#include <memory>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "base/hash.h"
#include "base/json.h"
#include "base/reflection_values.h"
#include "engine/assets/asset_path.h"
#include "engine/canvas/font.h"
#include "engine/canvas/internal/font_face.h"
#include "engine/render/texture.h"
#include "pack/description_prelude.h"
#include "pack/film_writer.h"

namespace kage::pack {
namespace {

// Such a description returns a table of files, by their paths from its own folder.
constexpr std::string_view kManyFiles = ".files";
// A table that holds itself would recurse without end; tables nested more than 200 below the
// outermost are taken for one.
constexpr int kDeepestTable = 200;

using State = std::unique_ptr<lua_State, decltype(&lua_close)>;

State NewState() { return {luaL_newstate(), &lua_close}; }

// The view points into Lua's own memory, so it holds only while the value stays on the stack.
// Callers that walk a table test the key's type first, since lua_tolstring would turn a numeric
// key into a string and upset lua_next.
std::string_view TextAt(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string_view(text, length) : "an error that is not text";
}

void PushText(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }

void Check(lua_State* lua, int status) {
    if (status != LUA_OK) throw Error(std::string(TextAt(lua, -1)));
}

void Compile(lua_State* lua, const std::string& path, std::string_view source) {
    // The @ marks the name as a file's, so messages start with path and line, and "t" refuses
    // precompiled chunks.
    Check(lua, luaL_loadbufferx(lua, source.data(), source.size(), ("@" + path).c_str(), "t"));
}

int Base64(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TSTRING);
    PushText(lua, ToBase64(AsBytes(TextAt(lua, 1))));
    return 1;
}

// png(width, height, function(x, y) return r, g, b, a end), from the lower left, with channels from 0 to 1.
int Png(lua_State* lua) {
    const lua_Integer width = luaL_checkinteger(lua, 1), height = luaL_checkinteger(lua, 2);
    luaL_argcheck(lua, std::min(width, height) > 0 && std::max(width, height) <= Texture::kLargestSide, 1, "bad size");
    luaL_checktype(lua, 3, LUA_TFUNCTION);

    Texture image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // lua_call takes the function and its arguments off the stack, so a copy goes on for
            // each pixel.
            lua_pushvalue(lua, 3);
            lua_pushinteger(lua, x);
            lua_pushinteger(lua, y);
            lua_call(lua, 2, 4);
            const auto channel = [&](int index) { return static_cast<float>(lua_tonumber(lua, index)); };
            // Asking for four results pads short returns with nil: a function that returns 1, 0.5,
            // 0 gives an opaque pixel, and a missing colour channel reads as 0.
            image.SetPixel(x, y, {channel(-4), channel(-3), channel(-2), lua_isnil(lua, -1) ? 1 : channel(-1)});
            lua_pop(lua, 4);
        }
    }
    PushText(lua, AsText(image.EncodePng()));
    return 1;
}

// glyph(character, pixels, bold) is the character of the labels' default face drawn that many pixels to the em: a
// table of its `width` and `height`, its `left` from the pen and `top` above the baseline, the pen's `advance`, and
// `coverage(x, y)` from 0 to 1, from the upper left. Pictures of numbers that must look like the labels beside them
// are drawn from it.
int Glyph(lua_State* lua) {
    size_t length = 0;
    const char* character = luaL_checklstring(lua, 1, &length);
    luaL_argcheck(lua, length == 1, 1, "one ASCII character");
    const lua_Integer pixels = luaL_checkinteger(lua, 2);
    luaL_argcheck(lua, pixels > 0 && pixels <= Texture::kLargestSide, 2, "bad size");
    const Shared<Font> font = Font::Default();
    if (!font) return luaL_error(lua, "the labels' default face is not on this machine");
    detail::FontFace& face = font->Face();
    const detail::GlyphMetrics metrics = face.Metrics(static_cast<unsigned char>(character[0]));
    const detail::GlyphBitmap bitmap =
        face.Draw(metrics.index, static_cast<int>(pixels), lua_toboolean(lua, 3) ? FontStyle::Bold : FontStyle::Normal);

    lua_newtable(lua);
    const auto field = [lua](const char* name, lua_Integer value) {
        lua_pushinteger(lua, value);
        lua_setfield(lua, -2, name);
    };
    field("width", bitmap.width);
    field("height", bitmap.height);
    field("left", bitmap.left);
    field("top", bitmap.top);
    // The face gives the advance in ems: 0.5 at 32 pixels is 16.
    lua_pushnumber(lua, metrics.advance * static_cast<float>(pixels));
    lua_setfield(lua, -2, "advance");
    // The bitmap is good only until the face draws again, so its rows are copied into the closure.
    std::string rows;
    // Only the width of a row is kept, not the padding up to its pitch, so that with a width of 5
    // the pixel (2, 1) is at 1 * 5 + 2 = 7.
    for (int y = 0; y < bitmap.height; ++y)
        rows.append(reinterpret_cast<const char*>(bitmap.pixels + y * bitmap.pitch), bitmap.width);
    PushText(lua, rows);
    lua_pushinteger(lua, bitmap.width);
    lua_pushcclosure(
        lua,
        [](lua_State* inner) {
            size_t size = 0;
            const auto* data = reinterpret_cast<const unsigned char*>(lua_tolstring(inner, lua_upvalueindex(1), &size));
            const lua_Integer width = lua_tointeger(inner, lua_upvalueindex(2));
            const lua_Integer x = luaL_checkinteger(inner, 1), y = luaL_checkinteger(inner, 2);
            // x is checked by itself because x = 5 in a row of 5 would otherwise read the first
            // pixel of the next row.
            const bool inside =
                width > 0 && x >= 0 && x < width && y >= 0 && (y * width + x) < static_cast<lua_Integer>(size);
            lua_pushnumber(inner, inside ? data[y * width + x] / 255.0 : 0.0);
            return 1;
        },
        2);
    lua_setfield(lua, -2, "coverage");
    return 1;
}

// film(width, height, framesPerSecond, frameCount, function(x, y, frame) return r, g, b end), an MP4 film, with
// pixels from the lower left, frames from 0 and channels from 0 to 1.
int Film(lua_State* lua) {
    const FilmShape shape{.width = static_cast<int>(luaL_checkinteger(lua, 1)),
                          .height = static_cast<int>(luaL_checkinteger(lua, 2)),
                          .framesPerSecond = static_cast<int>(luaL_checkinteger(lua, 3)),
                          .frameCount = static_cast<int>(luaL_checkinteger(lua, 4))};
    luaL_argcheck(lua, std::max(shape.width, shape.height) <= Texture::kLargestSide, 1, "bad size");
    luaL_checktype(lua, 5, LUA_TFUNCTION);
    const Bytes film = WriteFilm(shape, [&](int x, int y, int frame) {
        lua_pushvalue(lua, 5);
        lua_pushinteger(lua, x);
        lua_pushinteger(lua, y);
        lua_pushinteger(lua, frame);
        lua_call(lua, 3, 3);
        const auto channel = [&](int index) { return static_cast<float>(lua_tonumber(lua, index)); };
        const Color color{channel(-3), channel(-2), channel(-1)};
        lua_pop(lua, 3);
        return color;
    });
    PushText(lua, AsText(film));
    return 1;
}

// constants("UIPanelIDDefine") is a table of the whole numbers that the class defines, by their names.
int Constants(lua_State* lua) {
    const reflect::Class* owner = reflect::FindClass(luaL_checkstring(lua, 1));
    luaL_argcheck(lua, owner, 1, "no such class");

    lua_newtable(lua);
    for (const reflect::Field& field : owner->fields) {
        // Takes only static read-only integers; having a static address, they can be read with no
        // object.
        if (!field.staticAddress || !field.Is(reflect::Field::ReadOnly) || !field.type->IsInteger()) continue;
        lua_pushinteger(lua, reflect::ReadInteger(field.In(nullptr)));
        lua_setfield(lua, -2, field.name);
    }
    return 1;
}

void OpenVocabulary(lua_State* lua, const Files& library) {
    // There is no io or os library here, which keeps the disk and the clock out of reach; the base
    // library's dofile and loadfile are removed by the prelude.
    for (const auto& [name, open] : {luaL_Reg{LUA_GNAME, &luaopen_base},
                                     {LUA_TABLIBNAME, &luaopen_table},
                                     {LUA_STRLIBNAME, &luaopen_string},
                                     {LUA_MATHLIBNAME, &luaopen_math},
                                     {LUA_UTF8LIBNAME, &luaopen_utf8}}) {
        luaL_requiref(lua, name, open, true);
        lua_pop(lua, 1);
    }
    lua_register(lua, "base64", &Base64);
    lua_register(lua, "constants", &Constants);
    lua_register(lua, "png", &Png);
    lua_register(lua, "film", &Film);
    lua_register(lua, "glyph", &Glyph);

    // The prelude comes after the libraries because it replaces pairs and drops functions that
    // opening the base library defines. It gets the library sources as its one argument.
    Compile(lua, "prelude", kDescriptionPrelude);
    lua_newtable(lua);
    for (const auto& [path, source] : library) {
        PushText(lua, AsText(source));
        lua_setfield(lua, -2, path.c_str());
    }
    Check(lua, lua_pcall(lua, 1, 0, 0));
}

Json ToJson(lua_State* lua, int depth);

// A table with names for keys is an object, in the order of the names; any other is an array.
Json TableToJson(lua_State* lua, int depth) {
    if (depth > kDeepestTable || !lua_checkstack(lua, 4)) throw Error("a table holds itself");
    // Sorted maps, since lua_next gives keys in an order that may change from run to run, and the
    // file must not.
    std::map<std::string, Json> members;
    std::map<lua_Integer, Json> items;
    // Popping one value leaves the key on top, from which lua_next goes on; ToJson must therefore
    // leave the stack as it found it.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        Json value = ToJson(lua, depth + 1);
        if (lua_type(lua, -2) == LUA_TSTRING) {
            members.emplace(TextAt(lua, -2), std::move(value));
        } else {
            // A key that is no whole number, such as 1.5 or true, becomes 0 here and fails one of
            // the checks below.
            items.emplace(lua_tointeger(lua, -2), std::move(value));
        }
    }
    if (!members.empty() && !items.empty()) {
        throw Error(fmt::format("the table with the key \"{}\" also has items without one", members.begin()->first));
    }

    Json json = Json::Array();
    for (auto& [name, value] : members) json.Set(name, std::move(value));
    for (auto& [index, value] : items) {
        // A list with the keys 1, 2 and 4 stops here with "a list has no item 3".
        if (index != json.Count() + 1) throw Error(fmt::format("a list has no item {}", json.Count() + 1));
        json.Add(std::move(value));
    }
    return json;
}

// The value on top of the stack.
Json ToJson(lua_State* lua, int depth) {
    switch (lua_type(lua, -1)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, -1) != 0;
        case LUA_TSTRING:
            return TextAt(lua, -1);
        case LUA_TTABLE:
            return TableToJson(lua, depth);
        case LUA_TNUMBER:
            if (!std::isfinite(lua_tonumber(lua, -1))) throw Error("a number is not finite");
            return lua_isinteger(lua, -1) ? Json(lua_tointeger(lua, -1)) : Json(lua_tonumber(lua, -1));
        default:
            throw Error(fmt::format("a {} cannot be written to a file", luaL_typename(lua, -1)));
    }
}

Bytes ToFile(lua_State* lua) {
    // The text from Dump lives until the end of this statement, so the view is still good while
    // ToBytes reads it.
    return ToBytes(lua_type(lua, -1) == LUA_TSTRING ? TextAt(lua, -1) : std::string_view(ToJson(lua, 0).Dump()));
}

}  // namespace

bool IsDescription(std::string_view path) {
    return path.ends_with(".lua") && !ExtensionOf(WithoutExtension(path)).empty();
}

Files ExpandDescription(const std::string& path, ByteView source, const Files& library) {
    // A new interpreter for each description keeps globals set by one from reaching the next.
    const State state = NewState();
    lua_State* lua = state.get();
    OpenVocabulary(lua, library);
    Compile(lua, path, AsText(source));
    Check(lua, lua_pcall(lua, 0, 1, 0));

    const std::string target(WithoutExtension(path));
    if (!target.ends_with(kManyFiles)) return {{target, ToFile(lua)}};

    if (!lua_istable(lua, -1)) throw Error("it must return a table of files");
    Files files;
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
        if (lua_type(lua, -2) != LUA_TSTRING) throw Error("the key of a file must be its name");
        // Keys count from the description's own folder: in assets/ui/all.files.lua the key
        // ../a.png means assets/a.png.
        const std::filesystem::path file = std::filesystem::path(FolderOf(path)) / TextAt(lua, -2);
        files.emplace(file.lexically_normal().string(), ToFile(lua));
    }
    return files;
}

// This text stands for the work in the cache, so what can change the result belongs in it. The
// whole library is listed, since what a description requires is not known before it runs; a change
// to one module therefore renews them all.
Bytes DescriptionInputs(const std::string& path, ByteView source, const Files& library) {
    std::string inputs = fmt::format("{} {} {}\n", Md5Hex(kDescriptionPrelude), path, Md5Hex(source));
    for (const auto& [name, module] : library) inputs += fmt::format("{} {}\n", name, Md5Hex(module));
    return ToBytes(inputs);
}

// The script is compiled and dropped, never run, so a bare interpreter without the vocabulary will
// do.
void CheckScript(const std::string& path, ByteView source) { Compile(NewState().get(), path, AsText(source)); }

}  // namespace kage::pack
