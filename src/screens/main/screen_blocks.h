// The blocks that the main screen shows over the scene, which the pointers on the screen stand beside rather than
// over: the left panel and its fold arrow, the player's own status, the locked target's frame, the mini map and its
// buttons, the move stick and the combat buttons, and for the pointers to jump points the chat box and the experience
// bar too.
#pragma once

#include <optional>
#include <string_view>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class Camera;
class RectTransform;
class SceneTransform;

// A block by the view that shows it and its path under the view's root.
struct ScreenBlock {
    std::string_view view;
    std::string_view path;
};

// Below this a graphic is a hit area or a faded one, and nobody sees it.
inline constexpr float kSeenAlpha = 0.05f;

// The rectangle, in `root`'s local space, that bounds what the block draws now: the graphics of it and of its active
// descendants that are seen, each cut by the masks above it. None when it draws nothing, is inactive, or a canvas
// group fades it out. `rootCamera` is the camera of `root`'s canvas, none for an overlay one.
std::optional<Rect> DrawnBounds(Ref<SceneTransform> block, const RectTransform& root, Ref<Camera> rootCamera);

// The same block as the rectangles of the graphics that it draws, each on its own, cut by the masks above it: a
// cluster of buttons without the scene that shows between them. Empty when it draws nothing.
List<Rect> DrawnPieces(Ref<SceneTransform> block, const RectTransform& root, Ref<Camera> rootCamera);

// The rectangles of the main screen's blocks that are drawn now, in `root`'s local space.
List<Rect> MainScreenBlocks(const RectTransform& root, Ref<Camera> rootCamera);

// Those and, for the pointers on the screen, which reach its bottom, the chat box and the experience bar under them.
List<Rect> PointerScreenBlocks(const RectTransform& root, Ref<Camera> rootCamera);

// Measures the main screen's blocks in the plates' root, for the plates' speech bubbles to stand clear of
// (`HUDManager::ScreenBlocks`), and of those the panels, with the chat window, the chat box and the experience bar's
// graphics beside them, under which a plate would read cut (`HUDManager::PanelBlocks`), and the stick's and the combat
// buttons' graphics (`HUDManager::ControlBlocks`); `shown` false leaves the plates no blocks, as when the main screen
// closes.
void TellPlatesTheBlocks(bool shown);

}  // namespace kage
