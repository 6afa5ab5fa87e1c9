#pragma once

#include <string>

class UIBase;

/// Shows a short text in the middle of a screen for a moment, in place of the one that is showing there.
void showToast(UIBase& screen, const std::string& text);
