#include "engine/render/internal/shader_definition.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "base/errors.h"

namespace kage {
namespace {

// A keyword is a bit of a uint32_t, in `ahead` and in the keys of ShaderPass::programs, so a 33rd
// would have none. The engine's eight count too, which leaves 24 to a file.
constexpr size_t kMostKeywords = 32;

class Parser {
public:
    explicit Parser(std::string_view path) {
        mShader->path = path;
        // The order must match the constants in ShaderDefinition: MASK comes fourth, so its bit is
        // 1 << 3 = 8, which is kMask. They go in before any keyword of the file can take their
        // places.
        for (const char* keyword :
             {"SKINNED", "LIGHTMAP", "SHADOWS", "MASK", "FOG_LINEAR", "FOG_EXP", "FOG_EXP2", "WHITE_MAIN_TEX"})
            AddKeyword(keyword);
    }

    // Gives mShader away at the end, so a Parser runs only once.
    std::unique_ptr<ShaderDefinition> Run(std::string_view source) {
        std::istringstream lines{std::string(source)};
        for (std::string line; std::getline(lines, line);) {
            ++mLine;
            mWords = std::istringstream(line);
            std::string first;
            mWords >> first;
            // A directive leaves an empty line, so that the compiler's line numbers are the file's.
            if (first == "#pragma") {
                // Runs before the emptied line is appended, so for a "pass" directive that line
                // already goes to the new pass.
                Directive(Word());
                line.clear();
            }
            (mPass ? mPass->source : mShader->sharedSource) += line + '\n';
        }
        if (mShader->name.empty()) Fail("the shader has no name");
        // A plain search of the whole text, so a mention in a comment counts as well.
        mShader->readsWhiteMainTexture = source.find("WHITE_MAIN_TEX") != std::string_view::npos;
        // Sees to the last level only; the "lod" directive has checked each earlier one when it
        // opened the next.
        if (mShader->levels.empty() || mShader->levels.back().passes.empty()) Fail("a pass is missing");
        return std::move(mShader);
    }

private:
    void Directive(const std::string& directive) {
        if (directive == "shader") {
            mShader->name = Word();
        } else if (directive == "queue") {
            mShader->queue = Number<int>();
        } else if (directive == "tag") {
            const std::string tag = Word();
            // The tag is read in a statement of its own, because the order in which arguments are
            // evaluated is not fixed.
            mShader->tags.Set(tag, Word());
        } else if (directive == "property") {
            Property();
        } else if (directive == "keywords") {
            while (!AtEnd()) AddKeyword(Word());
        } else if (directive == "ahead") {
            while (!AtEnd()) {
                AddKeyword(Word());
                // The bit of the keyword just added: a file's first is the ninth in the list, so
                // it gets 1 << 8 = 256.
                mShader->ahead |= 1u << (mShader->keywords.size() - 1);
            }
        } else if (directive == "lod") {
            if (!mShader->levels.empty() && mShader->levels.back().passes.empty()) Fail("a pass is missing");
            mShader->levels.emplace_back().lod = Number<int>();
        } else if (directive == "pass") {
            // A file that names no lod before its first pass gets a single level of lod 0, which
            // suits any maximum from 0 up.
            if (mShader->levels.empty()) mShader->levels.emplace_back();
            // Levels and passes are deques, so adding more of them does not move the pass that
            // mPass points to.
            mPass = &mShader->levels.back().passes.emplace_back();
            // A copy, so what one pass changes does not reach the next.
            mPass->state = mSharedState;
            if (!AtEnd()) mPass->name = Word();
            mPass->source = fmt::format("#line {}\n", mLine);
        } else {
            State(directive, mPass ? mPass->state : mSharedState);
        }
        if (!AtEnd()) Fail(fmt::format("unexpected '{}'", Word()));
    }

    void State(const std::string& directive, PassState& state) {
        if (directive == "blend") {
            Blend(state);
        } else if (directive == "cull") {
            state.cull = Choice<CullFace>(Word(), {"Off", "Back", "Front"});
        } else if (directive == "ztest") {
            state.depthTest = Choice<DepthTest>(
                Word(), {"Never", "Less", "Equal", "LEqual", "Greater", "NotEqual", "GEqual", "Always"});
        } else if (directive == "zwrite") {
            state.depthWrite = Choice<bool>(Word(), {"Off", "On"});
        } else if (directive == "colorwrite") {
            state.colorWrite = Choice<bool>(Word(), {"Off", "On"});
        } else if (directive == "offset") {
            state.offsetFactor = Number<float>();
            state.offsetUnits = Number<float>();
        } else {
            Fail(fmt::format("unknown directive '{}'", directive));
        }
    }

    void Blend(PassState& state) {
        const auto factor = [this](const std::string& word) {
            return Choice<BlendFactor>(
                word, {"Zero", "One", "SrcColor", "OneMinusSrcColor", "SrcAlpha", "OneMinusSrcAlpha", "DstAlpha",
                       "OneMinusDstAlpha", "DstColor", "OneMinusDstColor"});
        };
        const std::string first = Word();
        // Set either way, so a pass that names its factors cancels a ByQueue copied from the
        // shared state.
        state.blendByQueue = first == "ByQueue";
        if (state.blendByQueue) return;
        state.source = factor(first);
        state.destination = factor(Word());
    }

    void Property() {
        const std::string name = Word();
        const std::string kind = Word();
        if (kind == "float") {
            mShader->defaults.SetFloat(name, Number<float>());
        } else if (kind == "color" || kind == "vector") {
            // Braces evaluate their items from left to right, so the four numbers are read in the
            // order written; parentheses would not promise that.
            mShader->defaults.SetVector(name, {Number<float>(), Number<float>(), Number<float>(), Number<float>()});
        } else if (kind == "texture") {
            mShader->defaults.SetTexture(name, nullptr);
        } else {
            Fail(fmt::format("unknown kind of property '{}'", kind));
        }
    }

    void AddKeyword(const std::string& name) {
        if (mShader->keywords.size() == kMostKeywords) Fail("too many keywords");
        mShader->keywords.push_back({name, ShaderValues::IdOf(name)});
    }

    // Skips white space first, so that trailing blanks or a carriage return do not pass for
    // another word.
    bool AtEnd() { return (mWords >> std::ws).peek() == EOF; }

    // A word in double quotes may contain spaces, as a shader's name may.
    std::string Word() {
        std::string word;
        if (!(mWords >> std::quoted(word))) Fail("the directive ends too soon");
        return word;
    }

    template <class T>
    T Number() {
        const std::string word = Word();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number has to fill the word: "2x" stops at the x and fails, as does a value too
        // large for T.
        if (error != std::errc() || end != word.data() + word.size()) Fail(fmt::format("'{}' is no number", word));
        return value;
    }

    // `names` are in the order of T's values.
    template <class T>
    T Choice(const std::string& word, std::initializer_list<std::string_view> names) {
        const auto found = std::find(names.begin(), names.end(), word);
        if (found == names.end()) Fail(fmt::format("'{}' is none of {}", word, fmt::join(names, ", ")));
        // The place in the list becomes the value: "LEqual" is at 3, which is DepthTest::LEqual,
        // and for a bool "Off" is 0 and "On" 1.
        return static_cast<T>(found - names.begin());
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw Error(fmt::format("{}:{}: {}", mShader->path, mLine, what));
    }

    std::unique_ptr<ShaderDefinition> mShader = std::make_unique<ShaderDefinition>();
    ShaderPass* mPass = nullptr;
    PassState mSharedState;
    std::istringstream mWords;
    int mLine = 0;
};

}  // namespace

std::unique_ptr<ShaderDefinition> ShaderDefinition::Parse(std::string_view source, std::string_view path) {
    return Parser(path).Run(source);
}

// Takes the first that fits in file order, so levels are to be listed from the highest lod down.
// With 600, 300 and 100, a maximum of 400 gives 300, and one of 50 fits none and gives the last.
// There must be at least one level, which Parse ensures.
ShaderLevel& ShaderDefinition::LevelFor(int maximumLod) {
    for (ShaderLevel& level : levels) {
        if (level.lod <= maximumLod) return level;
    }
    return levels.back();
}

}  // namespace kage
