// The animator controller that a model must switch to before it can play a clip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class PlayerAnimatorData : public IConfigData {
public:
    static std::optional<std::string> GetClipAnimator(std::string_view resource, std::string_view clip);

    // By model resource, then by clip.
    static inline Map<std::string, Shared<Map<std::string, std::string>>> mPlayerAnimatorDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
