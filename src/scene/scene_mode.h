// The kinds of scene, numbered as the server's "SceneType".
#pragma once



namespace kage {

enum class SceneMode : int {
};

}  // namespace kage
