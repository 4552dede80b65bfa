#include "base/dynamic_cast.h"

#include <array>

namespace kage::detail {
namespace {

struct Answer {
    const void* vtable = nullptr;
    const std::type_info* from = nullptr;
    const std::type_info* target = nullptr;
    std::ptrdiff_t distance = 0;
};

// A direct-mapped table: a question whose slot is taken by another replaces it. A program casts between a few dozen
// classes, so collisions are rare, and each thread has its own table. A type_info or vtable that a shared library
// holds a copy of only makes a second question with the same answer.
constexpr size_t kSlots = 1024;
thread_local std::array<Answer, kSlots> tAnswers;

size_t SlotOf(const void* vtable, const std::type_info& from, const std::type_info& target) {
    auto bits = reinterpret_cast<uintptr_t>(vtable) * 0x9E3779B97F4A7C15u;
    bits ^= reinterpret_cast<uintptr_t>(&from) * 0x85EBCA6Bu + reinterpret_cast<uintptr_t>(&target);
    bits *= 0xC2B2AE3D27D4EB4Fu;
    return static_cast<size_t>(bits >> 54) & (kSlots - 1);
}

}  // namespace

std::ptrdiff_t CastDistance(const void* vtable, const std::type_info& from, const std::type_info& target, AskCast ask,
                            const void* source) {
    Answer& answer = tAnswers[SlotOf(vtable, from, target)];
    if (answer.vtable != vtable || answer.from != &from || answer.target != &target) {
        answer = {vtable, &from, &target, ask(source)};
    }
    return answer.distance;
}

}  // namespace kage::detail
