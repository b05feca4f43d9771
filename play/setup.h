// Pieces of the figure set-up that do not need the window: the paint-order reset and the text
// of the message for a figure whose cell count is not 60.
#pragma once

#include "playstate.h"

#include <optional>
#include <string>

constexpr int FigureCells = 60;

// DrawOrder slots 1..12 := 1..12; slot 0 and 13..25 are left alone.
void resetDrawOrder(PlayState& state);

// "Fehler: " + the whole entry + " / " + count, or nothing when count is 60.
std::optional<std::string> cellCountMessage(const std::string& entry, int32_t count);

// CellSize from the paint box height: Round(height x 28 / 573).
int32_t cellSizeForHeight(int height);
