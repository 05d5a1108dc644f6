#pragma once
// Marks a caption for the translation without needing Qt.

namespace cap {

// The translation's tool reads it as QT_TRANSLATE_NOOP; the layers with Qt look the text up
// in `context`.
constexpr const char* TranslatableText([[maybe_unused]] const char* context, const char* text) {
    return text;
}

} // namespace cap
