#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.hpp"

/// The game as a player sees it.
namespace play {

/// Active and, for a UI object, on the screen and not faded away.
bool IsShown(const engine::SceneObject& object);

/// Whether it answers to one name of a path.
bool Matches(const engine::SceneObject& object, std::string_view name);

/// Names joined by "/", each a shown descendant of the one before. A name may end in "*"; "name[1]" is the second
/// match;
/// "@Handler" is a button bound to that handler. Null when nothing matches.
engine::SceneObject* FindShown(std::string_view path);

/// Its own text, or else the first shown one below it.
std::optional<std::string> TextOf(engine::SceneObject& object);
/// In screen pixels.
engine::Vec2 CenterOf(const engine::SceneObject& object);
/// Whether a pointer at its centre would get to it.
bool IsReachable(engine::SceneObject& object);
/// Shown and reachable objects that take taps.
std::vector<engine::SceneObject*> TappableObjects();
/// Shown and reachable objects that take drags, such as the cards in a battle's hand.
std::vector<engine::SceneObject*> DraggableObjects();

/// The paths and texts of the shown texts that hang over their rectangles, at the size they are drawn.
std::vector<std::string> OverflowingTexts();

/// One line for each shown UI object: its path, its rectangle from the top left, and its text.
std::string DescribeScreen();

}  // namespace play
