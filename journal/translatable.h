#pragma once

// Marks an English text the player reads as one the windows translate:
// lupdate reads ORVANE_TRANSLATABLE as Qt's QT_TRANSLATE_NOOP (ui/CMakeLists.txt
// tells it so), and `context` is the context the ui layer translates it in.
// The journal and the game keep the English text and stay free of Qt.
#define ORVANE_TRANSLATABLE(context, text) text
