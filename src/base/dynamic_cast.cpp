#include "base/dynamic_cast.h"

#include <array>
#include <cstdint>

namespace kage::detail {
namespace {

struct Answer {
    const std::type_info* whole = nullptr;
    const std::type_info* target = nullptr;
    std::ptrdiff_t from = 0;
    std::ptrdiff_t offset = 0;
};

// A direct-mapped table: a question whose slot is taken by another replaces it. A program casts between a few dozen
// classes, so collisions are rare, and each thread has its own table.
constexpr size_t kSlots = 1024;
thread_local std::array<Answer, kSlots> tAnswers;

size_t SlotOf(const std::type_info& whole, std::ptrdiff_t from, const std::type_info& target) {
    auto bits = reinterpret_cast<uintptr_t>(&whole) * 0x9E3779B97F4A7C15u;
    bits ^= reinterpret_cast<uintptr_t>(&target) + static_cast<uintptr_t>(from) * 0x85EBCA6Bu;
    bits *= 0xC2B2AE3D27D4EB4Fu;
    return static_cast<size_t>(bits >> 54) & (kSlots - 1);
}

}  // namespace

std::ptrdiff_t CastOffset(const std::type_info& whole, std::ptrdiff_t from, const std::type_info& target, AskCast ask,
                          const void* source) {
    Answer& answer = tAnswers[SlotOf(whole, from, target)];
    if (answer.whole != &whole || answer.target != &target || answer.from != from) {
        answer = {&whole, &target, from, ask(source)};
    }
    return answer.offset;
}

}  // namespace kage::detail
