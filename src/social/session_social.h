// The social data as the session sees it.
#pragma once

namespace kage {

class SocialService;

// Calls the classes there are at each call.
SocialService& SessionSocial();

}  // namespace kage
