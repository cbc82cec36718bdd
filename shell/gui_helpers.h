// Small helpers of the immediate-mode GUI that the table's screen and the lobby share.
#pragma once
#include <string>

#include "engine/gui/gui.h"

void SetGuiAlpha(float a);   // the GUI colour keeps its colour and takes alpha a (DataScript::SetAlpha)
// The largest font size, at most `size`, at which `text` (its longest word when `byWord`) fits `room`
// pixels in `style`; never below 6.
int FitFontSize(const engine::GUIStyle& style, const std::string& text, float room, int size, bool byWord);
