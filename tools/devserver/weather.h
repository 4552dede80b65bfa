// The village's weather, which the development server holds and tells its players of: clear, rain or snow.
#pragma once

#include <optional>
#include <string>

#include "devserver/messages.h"

namespace devserver {

// The client's own numbers for them.
enum class Weather { Clear = 0, Rain = 1, Snow = 2 };

std::string NameOf(Weather weather);
std::optional<Weather> WeatherNamed(const std::string& name);

// The custom message that changes the weather: at once (for a player who has just come in), or, for snow, as a
// snowfall that settles over the client's fade time.
Bytes WeatherMessage(Weather weather, bool fades);

}  // namespace devserver
